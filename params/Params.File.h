#pragma once

#include "Controller.Version.h"
#include "Params.Registers.Interf.h"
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
    // The same three words for controllers with the extended block whose firmware the fuel test does
    // not accept. Nothing else tells these files apart, so the product code must match, the firmware
    // word must not be one of the fuel generation, and the length must be exact.
    Own,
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
// a trailing odd byte too, except under our own header, whose length must be exact.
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

// The page's file messages; the reasons stand for the system's own (English) texts.
namespace ParamsFileTexts {
// Arguments: the path, the reason.
extern const QString OpenFailed;
extern const QString SaveFailed;
extern const QString Missing;
extern const QString NotRegular;
extern const QString NoReadPermission;
extern const QString ReadRefused;
extern const QString FolderMissing;
extern const QString NoWritePermission;
extern const QString WriteRefused;
// Followed by one line per parameter changed; the lines' arguments: the caption, the file's value, the
// value taken.
extern const QString Adjusted;
extern const QString HeldAtLimit;
extern const QString ControllerValueKept;
} // namespace ParamsFileTexts

// What an import makes of a file's word for a parameter.
struct TImportedWord {
    enum TKind {
        // Within the controller's limits (and an option, for a parameter with options): taken as it is.
        Taken,
        // A number outside the limits: held at the nearer bound.
        HeldAtLimit,
        // Names no option of the parameter's list, or is a coded word (a time, a date, a switch) outside
        // the limits, whose nearer bound would mean something else: the controller's own value is kept,
        // the one choice known to be valid for it.
        ControllerValueKept,
    } Kind = Taken;
    std::uint16_t Word = 0;
};

// A file may come from a controller with other limits, or have been edited: nothing it holds may reach
// the controller outside the limits it gave, except the word the controller holds itself. Limits that
// contradict each other (minimum above maximum) admit no value, and the controller's value is kept.
// IsNumber: the parameter's editor is a number, which a bound can stand for.
TImportedWord ImportedWordOf(const TRegistersProperty& Property, std::uint16_t FileWord, bool IsNumber);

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
