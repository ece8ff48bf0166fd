/*
 * Writes and reads parameter files and decides how each word read reaches the controller.
 * ParamsFileHeaderOf picks the header from the identification record. BuildParamsFile writes the
 * header and then the parameters, low byte first, and ReadParamsFile checks that header against
 * the running controller before it returns the parameter words. ImportedWordOf settles each word
 * against the controller's limits and the editor's view, and ImportedWordLine and ImportMessage
 * turn the words not taken as they were into the import message. The file filters and default
 * folder come from the product's model record.
 */
#include "Params.File.h"

#include "Controller.Models.h"
#include "Params.Registers.Codec.h"

#include <QDir>

const QString ParamsFileRejectedText = QStringLiteral(
    "O Arquivo salvo é de uma versão diferente de software e não poderá ser carregado neste controlador.");

namespace ParamsFileTexts {
const QString OpenFailed = QStringLiteral("Não foi possível abrir o arquivo %1: %2.");
const QString SaveFailed = QStringLiteral("Não foi possível salvar o arquivo %1: %2.");
const QString Missing = QStringLiteral("o arquivo não existe");
const QString NotRegular = QStringLiteral("não é um arquivo comum");
const QString NoReadPermission = QStringLiteral("sem permissão de leitura");
const QString ReadRefused = QStringLiteral("o sistema não permitiu a leitura");
const QString FolderMissing = QStringLiteral("a pasta não existe");
const QString NoWritePermission = QStringLiteral("sem permissão de gravação");
const QString WriteRefused = QStringLiteral("o sistema não permitiu a gravação");
const QString ImportChangedOne = QStringLiteral("Um valor do arquivo não foi importado como estava:");
const QString ImportChangedMany =
    QStringLiteral("Alguns valores do arquivo não foram importados como estavam:");
// Each line starts with a newline and a dash, so ImportMessage can append them straight after the
// heading.
const QString HeldAtMaximum = QStringLiteral("\n- %1: %2 está acima do máximo; foi usado o máximo, %3.");
const QString HeldAtMinimum = QStringLiteral("\n- %1: %2 está abaixo do mínimo; foi usado o mínimo, %3.");
const QString KeptAboveMaximum =
    QStringLiteral("\n- %1: %2 está acima do máximo; foi mantido o valor do controlador, %3.");
const QString KeptBelowMinimum =
    QStringLiteral("\n- %1: %2 está abaixo do mínimo; foi mantido o valor do controlador, %3.");
const QString KeptNoTime =
    QStringLiteral("\n- %1: o valor do arquivo não é um horário; foi mantido o valor do controlador, %2.");
const QString KeptNoDate =
    QStringLiteral("\n- %1: o valor do arquivo não é uma data; foi mantido o valor do controlador, %2.");
const QString KeptNoOption = QStringLiteral(
    "\n- %1: o valor do arquivo não é uma das opções; foi mantido o valor do controlador, %2.");
const QString KeptNoSwitch = QStringLiteral("\n- %1: o valor do arquivo não é Habilitado nem Desabilitado; "
                                            "foi mantido o valor do controlador, %2.");
const QString KeptNoValueAdmitted =
    QStringLiteral("\n- %1: o mínimo do controlador está acima do máximo e nenhum valor cabe nos limites; "
                   "foi mantido o valor do controlador, %2.");
} // namespace ParamsFileTexts

TParamsFileHeader ParamsFileHeaderOf(const TController_Version& Version) {
    // Order matters: the extended block is tested first, and only then is the firmware word in
    // register 2 tested for the fuel generation.
    if (!Version.IsExtendedIdentification())
        return TParamsFileHeader::Short;
    if (Version.Check_Version_that_included_fuel(Version.GetRegister(2)))
        return TParamsFileHeader::Extended;
    return TParamsFileHeader::Own;
}

int ParamsFileHeaderWords(TParamsFileHeader Header) {
    switch (Header) {
    case TParamsFileHeader::Extended:
    case TParamsFileHeader::Own:
        return 3;
    case TParamsFileHeader::Short:
        break;
    }
    // Only Short reaches here and gets two words; Extended and Own both carry the mark, the
    // product and the firmware word.
    return 2;
}

QByteArray BuildParamsFile(const TController_Version& Version, TProductCode Product,
                           std::uint16_t Serial_Number, std::span<const std::uint16_t> Parameters) {
    std::vector<std::uint16_t> Words;
    switch (ParamsFileHeaderOf(Version)) {
    case TParamsFileHeader::Extended:
    case TParamsFileHeader::Own:
        // The serial number is written only under the short header; under the marked headers the
        // firmware word takes its place.
        Words = {ParamsFileMark, Product, Version.GetRegister(2)};
        break;
    case TParamsFileHeader::Short:
        Words = {Product, Serial_Number};
        break;
    }
    Words.insert(Words.end(), Parameters.begin(), Parameters.end());
    QByteArray Bytes;
    Bytes.reserve(static_cast<qsizetype>(Words.size() * 2));
    for (std::uint16_t Word : Words) {
        // Little-endian: the word 0x1234 becomes the bytes 0x34 then 0x12.
        Bytes.append(static_cast<char>(Word & 0xFF));
        Bytes.append(static_cast<char>(Word >> 8));
    }
    return Bytes;
}

std::optional<std::vector<std::uint16_t>> ReadParamsFile(const QByteArray& Bytes,
                                                         const TController_Version& Version,
                                                         TProductCode Product, std::size_t ParameterCount) {
    const TParamsFileHeader Header = ParamsFileHeaderOf(Version);
    const std::size_t HeaderWords = static_cast<std::size_t>(ParamsFileHeaderWords(Header));
    // Integer division drops an odd trailing byte; 25 bytes count as 12 words.
    const std::size_t WordCount = static_cast<std::size_t>(Bytes.size()) / 2;
    // For example, a short header with 10 parameters needs at least 12 words, which is 24 bytes.
    if (WordCount < HeaderWords + ParameterCount)
        return std::nullopt;
    // The firmware word is not tested for the model's layout here, so the length must be exact.
    if (Header == TParamsFileHeader::Own &&
        static_cast<std::size_t>(Bytes.size()) != 2 * (HeaderWords + ParameterCount))
        return std::nullopt;

    const auto Word = [&Bytes](std::size_t Index) {
        // Each byte is cast to uint8_t first because QByteArray holds char, which may be signed; a
        // byte 0xFF would otherwise widen to -1 and fill the high bits when ORed.
        const auto Low = static_cast<std::uint8_t>(Bytes[static_cast<qsizetype>(2 * Index)]);
        const auto High = static_cast<std::uint8_t>(Bytes[static_cast<qsizetype>(2 * Index + 1)]);
        return static_cast<std::uint16_t>(Low | (High << 8));
    };
    switch (Header) {
    case TParamsFileHeader::Extended:
        if (Word(0) != ParamsFileMark || Word(1) != Product ||
            !Version.Check_Version_that_included_fuel(Word(2)))
            return std::nullopt;
        break;
    case TParamsFileHeader::Short:
        // Under the short header only the product code is checked; the serial number word is not
        // compared.
        if (Word(0) != Product)
            return std::nullopt;
        break;
    case TParamsFileHeader::Own:
        // A file of the fuel generation holds another layout, even of the same model.
        if (Word(0) != ParamsFileMark || Word(1) != Product ||
            Version.Check_Version_that_included_fuel(Word(2)))
            return std::nullopt;
        break;
    }
    // Words past the parameters are ignored, except under Own, where the exact length was already
    // enforced.
    std::vector<std::uint16_t> Parameters(ParameterCount);
    for (std::size_t I = 0; I < ParameterCount; ++I)
        Parameters[I] = Word(HeaderWords + I);
    return Parameters;
}

TImportedWord ImportedWordOf(const TRegistersProperty& Property, std::uint16_t FileWord, TWordView View) {
    // Keeping means returning the controller's own word, the one value known to suit its editor
    // and limits.
    const auto Kept = [&Property](TImportedWord::TReason Reason) {
        return TImportedWord{TImportedWord::ControllerValueKept, Reason, Property.Value};
    };
    // The controller's own word is tested first, so it is taken even when it lies outside the
    // limits or its editor cannot show it.
    if (FileWord == Property.Value)
        return {TImportedWord::Taken, TImportedWord::Within, FileWord};
    if (!ShownWord(View, Property, FileWord))
        return Kept(TImportedWord::NamesNothing);
    // With the minimum above the maximum no word fits the range, so both the range test and
    // holding at a bound are skipped.
    if (Property.Min > Property.Max)
        return Kept(TImportedWord::NoValueAdmitted);
    // Both bounds are inclusive.
    if (FileWord >= Property.Min && FileWord <= Property.Max)
        return {TImportedWord::Taken, TImportedWord::Within, FileWord};
    const bool Above = FileWord > Property.Max;
    const TImportedWord::TReason Reason = Above ? TImportedWord::AboveMaximum : TImportedWord::BelowMinimum;
    const std::uint16_t Bound = Above ? Property.Max : Property.Min;
    // Only a number may be held at a bound, and only when the editor can show it. For example,
    // with Min 10 and Max 50, a file word 70 in Number view becomes HeldAtLimit with 50; in Option
    // view the controller's word is kept.
    if (View != TWordView::Number || !ShownWord(View, Property, Bound))
        return Kept(Reason);
    return {TImportedWord::HeldAtLimit, Reason, Bound};
}

QString ImportedWordLine(const QString& Name, const TRegistersProperty& Property, TWordView View,
                         std::uint16_t FileWord, const TImportedWord& Imported) {
    // Taken is the word the import ends with, either the bound or the controller's value, shown as
    // the editor would show it.
    const QString Taken = ShownWordOrNumber(View, Property, Imported.Word);
    const bool Held = Imported.Kind == TImportedWord::HeldAtLimit;
    switch (Imported.Reason) {
    case TImportedWord::AboveMaximum:
    case TImportedWord::BelowMinimum: {
        const bool Above = Imported.Reason == TImportedWord::AboveMaximum;
        const QString& Line =
            Held ? (Above ? ParamsFileTexts::HeldAtMaximum : ParamsFileTexts::HeldAtMinimum)
                 : (Above ? ParamsFileTexts::KeptAboveMaximum : ParamsFileTexts::KeptBelowMinimum);
        return Line.arg(Name, ShownWordOrNumber(View, Property, FileWord), Taken);
    }
    case TImportedWord::NamesNothing:
        switch (View) {
        case TWordView::Time:
            return ParamsFileTexts::KeptNoTime.arg(Name, Taken);
        case TWordView::Date:
            return ParamsFileTexts::KeptNoDate.arg(Name, Taken);
        case TWordView::Switch:
            return ParamsFileTexts::KeptNoSwitch.arg(Name, Taken);
        case TWordView::Option:
        case TWordView::Number:
            break;
        }
        // Option and Number views share the text for a word that is not one of the options.
        return ParamsFileTexts::KeptNoOption.arg(Name, Taken);
    case TImportedWord::NoValueAdmitted:
        return ParamsFileTexts::KeptNoValueAdmitted.arg(Name, Taken);
    case TImportedWord::Within:
        break;
    }
    // A word taken as it was produces an empty line.
    return {};
}

QString ImportMessage(const QStringList& Lines) {
    if (Lines.isEmpty())
        return {};
    // The heading is singular for one line and plural otherwise. The lines are joined with nothing
    // because each already starts on a new line.
    return (Lines.size() == 1 ? ParamsFileTexts::ImportChangedOne : ParamsFileTexts::ImportChangedMany) +
           Lines.join(QString());
}

TParamsFileType ParamsFileTypeOf(TProductCode Product) {
    const TParamsFileNames& Names = ModelOf(Product).File;
    // The model record holds these names as UTF-8.
    return TParamsFileType{QString::fromUtf8(Names.SaveFilter), QString::fromUtf8(Names.OpenFilter),
                           QString::fromUtf8(Names.Extension)};
}

QString ParamsDefaultFolder(const QString& Documents, TProductCode Product) {
    const QString Folder = QDir(Documents).filePath(QStringLiteral("Zelk/Telvaro/") +
                                                    ParamsFileTypeOf(Product).Extension.toUpper());
    // cleanPath removes the trailing slash and doubled separators, and one slash is appended
    // again. With an empty extension the result is the fixed subfolder itself, ending in a slash.
    return QDir::cleanPath(Folder) + QLatin1Char('/');
}
