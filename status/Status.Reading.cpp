/*
 * Prints numbers with snprintf and replaces each '.' in the result with the current QLocale's
 * decimal separator. No group separators are added.
 */
#include "Status.Reading.h"

#include <QLocale>

#include <array>
#include <cstdio>

namespace {

QString WithLocaleSeparator(const char* text) {
    QString result = QString::fromLatin1(text);
    const QString separator = QLocale().decimalPoint();
    if (separator != QStringLiteral("."))
        result.replace(QLatin1Char('.'), separator);
    return result;
}

} // namespace

QString FormatFixed(double Value, int Decimals) {
    // %f writes every integer digit, and a large double has over 300 of them, hence a far larger
    // buffer than the one in FormatGeneral.
    std::array<char, 512> buffer{};
    std::snprintf(buffer.data(), buffer.size(), "%.*f", Decimals, Value);
    return WithLocaleSeparator(buffer.data());
}

QString FormatReading(double Value, int Decimals, const QString& Unit) {
    return FormatFixed(Value, Decimals) + QLatin1Char(' ') + Unit;
}

QString FormatGeneral(double Value) {
    std::array<char, 64> buffer{};
    // %.15g needs at most about 24 characters, such as -1.23456789012345e-308.
    std::snprintf(buffer.data(), buffer.size(), "%.15g", Value);
    return WithLocaleSeparator(buffer.data());
}
