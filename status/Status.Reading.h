#pragma once

#include <QString>

// Readings are printed as "%.*f %s": fixed decimals, one blank, the unit. The decimal separator is
// the one of the current locale (the system's unless a default was set); no group separators.
QString FormatReading(double Value, int Decimals, const QString& Unit);

// The same number without unit: fixed decimals, locale decimal separator.
QString FormatFixed(double Value, int Decimals);

// Shortest form with up to 15 significant digits (41.6666666666667, 125, 0.5), locale decimal
// separator; used for scale labels and plain readings.
QString FormatGeneral(double Value);
