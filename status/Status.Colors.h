#pragma once

#include <QColor>

// Colours shared by the status components, as the controller's own panel shows them.
namespace StatusColors {
inline constexpr QRgb LampLitArgb = 0xFF00FF00;  // lime
inline constexpr QRgb LampDarkArgb = 0xFF808080; // grey
inline constexpr QRgb LampUnsetArgb = 0xFF000000;
inline constexpr QRgb ButtonFillArgb = 0xFF5A5A5A;
inline constexpr QRgb ButtonHoverArgb = 0xFF6E6E6E;
inline constexpr QRgb DoubleCaptionArgb = 0xFFE3E3E3;
inline constexpr QRgb PanelBackgroundArgb = 0xFF2B2B2B;
inline constexpr QRgb ButtonBarArgb = 0xFF383838;
inline constexpr QRgb TextArgb = 0xFFFFFFFF;
inline constexpr QRgb TickArgb = 0xFF000000;
inline constexpr QRgb GaugeGradientDarkArgb = 0xFFC4C4C4;
inline constexpr QRgb GaugeGradientLightArgb = 0xFFFFFFFF;
inline constexpr QRgb DialFaceArgb = 0xFF1E1E1E;
inline constexpr QRgb DialMarkArgb = 0xFFF0F0F0;
inline constexpr QRgb DialRedZoneArgb = 0xFFE0301E;
} // namespace StatusColors
