#pragma once

#include "Controller.Version.h"
#include "Provolt.Consts.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <vector>

// Parameter files: 16-bit words, low byte first, a header chosen by the identification record, then one
// word per parameter in parameter order.

enum class TParamsFileHeader {
    // 0xAAAA, product code, firmware date code (controllers with the extended block whose firmware
    // includes the fuel functions).
    Extended,
    // No header (controllers with the extended block and an older firmware).
    None,
    // Product code, serial number (controllers without the extended block).
    Short,
};

constexpr std::uint16_t ParamsFileMark = 0xAAAA;

TParamsFileHeader ParamsFileHeaderOf(const TController_Version& Version);
int ParamsFileHeaderWords(TParamsFileHeader Header);

// The bytes of a file for the given parameter words.
QByteArray BuildParamsFile(const TController_Version& Version, TProductCode Product,
                           std::uint16_t Serial_Number, std::span<const std::uint16_t> Parameters);

// The parameter words of a file, or nothing when the file does not belong to this controller: another
// model or firmware generation, or too short to hold every parameter. Extra words are ignored, and
// a trailing odd byte too.
std::optional<std::vector<std::uint16_t>> ReadParamsFile(const QByteArray& Bytes,
                                                         const TController_Version& Version,
                                                         TProductCode Product, std::size_t ParameterCount);

struct TParamsFileType {
    QString SaveFilter;
    QString OpenFilter;
    // Without the dot; empty for product codes without a file type.
    QString Extension;
};
TParamsFileType ParamsFileTypeOf(TProductCode Product);

// Documents/Zelk/Telvaro/<EXTENSION IN CAPITALS>/
QString ParamsDefaultFolder(const QString& Documents, TProductCode Product);

extern const QString ParamsFileRejectedText;

// What the page asks of the desktop around a parameter file; tests answer these without dialogs.
struct TParamsFileDialogs {
    // Title, starting folder, filter and default extension in; the chosen path out (empty: cancelled).
    std::function<QString(const QString& Title, const QString& Folder, const QString& Filter,
                          const QString& Extension)>
        AskSavePath;
    std::function<QString(const QString& Title, const QString& Folder, const QString& Filter,
                          const QString& Extension)>
        AskOpenPath;
    std::function<void(const QString& Text)> ShowMessage;
    std::function<QString()> DocumentsFolder;
};
