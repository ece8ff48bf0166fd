#pragma once

#include "Controller.Version.h"
#include "Params.Registers.Codec.h"
#include "Params.Registers.Interf.h"
#include "Provolt.Consts.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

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
// The import's message: a heading for one line or for several, then one line per parameter whose word
// was not taken as it was.
extern const QString ImportChangedOne;
extern const QString ImportChangedMany;
// Arguments: the parameter's name (as the page names it in its messages), the file's value, the value
// taken.
extern const QString HeldAtMaximum;
extern const QString HeldAtMinimum;
extern const QString KeptAboveMaximum;
extern const QString KeptBelowMinimum;
// Arguments: the parameter's name, the controller's value.
extern const QString KeptNoTime;
extern const QString KeptNoDate;
extern const QString KeptNoOption;
extern const QString KeptNoSwitch;
extern const QString KeptNoValueAdmitted;
} // namespace ParamsFileTexts

// What an import makes of a file's word for a parameter.
struct TImportedWord {
    enum TKind {
        // Within the controller's limits and shown by the editor: taken as it is.
        Taken,
        // A number outside the limits: held at the nearer bound.
        HeldAtLimit,
        // The controller's own value is kept, the one choice known to be valid for it: the word names
        // nothing its editor shows (no option of the list, no time, no date, neither on nor off), or it
        // is a coded word outside the limits, whose nearer bound would mean something else.
        ControllerValueKept,
    } Kind = Taken;
    enum TReason {
        Within,
        AboveMaximum,
        BelowMinimum,
        NamesNothing,
        // The limits contradict each other (minimum above maximum) and admit no value.
        NoValueAdmitted,
    } Reason = Within;
    std::uint16_t Word = 0;
};

// A file may come from a controller with other limits, or have been edited: nothing it holds may reach
// the controller outside the limits it gave or as a word its editor cannot show, except the word the
// controller holds itself. View: how the parameter's editor shows a word; only a number can stand at a
// bound.
TImportedWord ImportedWordOf(const TRegistersProperty& Property, std::uint16_t FileWord, TWordView View);

// The message line for a word not taken as it was, with values as the editor shows them.
QString ImportedWordLine(const QString& Name, const TRegistersProperty& Property, TWordView View,
                         std::uint16_t FileWord, const TImportedWord& Imported);
// The import's message for its lines (each starting on a new line); empty without lines.
QString ImportMessage(const QStringList& Lines);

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
