/*
 * Prints, as JSON on standard output, the parameter descriptions that the parameters page for one
 * product code builds. The arguments give the product code and optionally --extended. A made-up
 * identification block, with or without the extended mark, is handed to the page. The page then
 * gets the widest limits and zero values so that it builds its descriptions, and each description
 * is written out by hand as a JSON object.
 */
#include "Paramdump.h"

#include "Controller.Models.h"
#include "Controller.Version.h"
#include "Frame.Params.Controller.Base.h"
#include "Params.Pages.h"

#include <QLocale>
#include <QString>

#include <cstdio>
#include <memory>
#include <optional>
#include <vector>

namespace {

// Every description up to the longest table is built when the page is given this many values.
constexpr std::size_t DumpedParameters = 125;

QString JsonString(const QString& Text) {
    QString Out = QStringLiteral("\"");
    for (const QChar Char : Text) {
        if (Char == u'"' || Char == u'\\')
            Out += QLatin1Char('\\') + Char;
        else if (Char.unicode() < 0x20)
            Out += QStringLiteral("\\u%1").arg(Char.unicode(), 4, 16, QLatin1Char('0'));
        else
            Out += Char;
    }
    return Out + QLatin1Char('"');
}

// The shortest text that reads back as the same number: 0.1, not 0.10000000000000001.
QString JsonNumber(double Value) {
    return QString::number(Value, 'g', QLocale::FloatingPointShortest);
}

QString JsonBool(bool Value) {
    return Value ? QStringLiteral("true") : QStringLiteral("false");
}

// Built by concatenation: option texts hold "%", which QString::arg would take for its markers.
QString DescriptionJson(const TRegistersProperty& Property) {
    QStringList Options;
    for (const QString& Option : Property.Input_Register_List)
        Options << JsonString(Option);
    return QStringLiteral("{\"index\": ") + QString::number(Property.ID) + QStringLiteral(", \"unit\": ") +
           JsonString(Property.Unit) + QStringLiteral(", \"scale\": ") + JsonNumber(Property.Scale) +
           QStringLiteral(", \"step\": ") + JsonNumber(Property.Increment) +
           QStringLiteral(", \"options\": [") + Options.join(QStringLiteral(", ")) +
           QStringLiteral("], \"first_option_value\": ") + QString::number(Property.List_Index_Start) +
           QStringLiteral(", \"min_as_disabled\": ") + JsonBool(Property.Has_To_USe_Min_As_Disabled) +
           QStringLiteral(", \"input_register\": ") + JsonBool(Property.Is_Input_Register) + QLatin1Char('}');
}

int Usage() {
    std::fputs("usage: paramdump PRODUCT_CODE [--extended]\n"
               "       paramdump --groups PRODUCT_CODE [--extended] [--fixture FILE]\n",
               stderr);
    return 2;
}

} // namespace

int DumpDescriptions(const QStringList& Arguments) {
    bool Extended = false;
    std::optional<TProductCode> Code;
    // Arguments may come in any order. The first number up to 65535 is the product code; a second
    // number or any other word prints the usage text and gives exit code 2.
    for (const QString& Argument : Arguments) {
        bool IsNumber = false;
        const uint Number = Argument.toUInt(&IsNumber);
        if (Argument == QStringLiteral("--extended"))
            Extended = true;
        else if (IsNumber && Number <= 0xFFFF && !Code)
            Code = static_cast<TProductCode>(Number);
        else
            return Usage();
    }
    if (!Code)
        return Usage();
    const TParamsPageKind Kind = ModelOf(*Code).Page;
    if (Kind == TParamsPageKind::None) {
        std::fprintf(stderr, "paramdump: product code %u has no parameters page\n", unsigned{*Code});
        return 2;
    }

    // An identification block that carries the extended mark or not; the rest stays 0.
    std::vector<std::uint16_t> Identification(19, 0);
    if (Extended)
        Identification[11] = 12345;
    const std::unique_ptr<TfraParamsController> Page(
        CreateParamsPage(*Code, nullptr, TController_Version(Identification)));
    // The version read back from the block must agree with the requested mode; otherwise the page
    // was not built as asked and nothing is printed.
    if (!Page || Page->Version().IsExtendedIdentification() != Extended) {
        std::fputs("paramdump: the page could not be built\n", stderr);
        return 1;
    }
    // A maximum of 0xFFFF and a minimum of 0 for each of the 125 parameters give every one the
    // widest range, with all values at 0.
    Page->SetRegMaxList(TfraParamsController::TWordList(DumpedParameters, 0xFFFF));
    Page->SetRegMinList(TfraParamsController::TWordList(DumpedParameters, 0));
    Page->SetRegValuesList(TfraParamsController::TWordList(DumpedParameters, 0));

    QStringList Parameters;
    for (const TRegistersProperty& Property : Page->RegPropertyList())
        Parameters << QStringLiteral("    ") + DescriptionJson(Property);
    const QString Json = QStringLiteral("{\n  \"page\": ") +
                         JsonString(QString::fromLatin1(ParamsPageClassName(Kind))) +
                         QStringLiteral(",\n  \"product\": ") + QString::number(*Code) +
                         QStringLiteral(",\n  \"extended\": ") + JsonBool(Extended) +
                         QStringLiteral(",\n  \"parameters\": [\n") + Parameters.join(QStringLiteral(",\n")) +
                         QStringLiteral("\n  ]\n}\n");
    const QByteArray Bytes = Json.toUtf8();
    std::fwrite(Bytes.constData(), 1, static_cast<std::size_t>(Bytes.size()), stdout);
    // The JSON is written as UTF-8 bytes, and the exit code is 1 only when standard output cannot
    // be flushed.
    return std::fflush(stdout) == 0 ? 0 : 1;
}
