/*
 * Answers the installation questions from a product code and a block of parameter values. ModelOf
 * supplies the model's TInstallationSources, which names the parameter holding each property, and
 * the helpers read that parameter from the span. A parameter number that is 0, negative or past
 * the end of the span reads as absent, giving 0, false or DisabledText. Nothing is kept between
 * calls.
 */
#include "Controller.Installation.h"

#include "Controller.Models.h"

namespace Installation {

const QString DisabledText = QStringLiteral("Desativado");

namespace {

const TInstallationSources& SourcesOf(TProductCode Code) {
    return ModelOf(Code).Installation;
}

// Parameter 0, meaning the model has no such parameter, fails the first test; with 10 values,
// parameters 1 to 10 exist and 11 does not.
bool Has(std::span<const std::uint16_t> Values, int Parameter) {
    return Parameter >= 1 && static_cast<std::size_t>(Parameter) <= Values.size();
}

std::uint16_t Value(std::span<const std::uint16_t> Values, int Parameter) {
    return Has(Values, Parameter) ? Values[static_cast<std::size_t>(Parameter - 1)] : 0;
}

// The text of a function word. A word beyond the list is a function this program does not know; it
// must not pass for a disabled input or output.
QString FunctionText(std::span<const char* const> List, std::span<const std::uint16_t> Values,
                     int Parameter) {
    // A missing parameter, or a model without a function list, reads as disabled.
    if (!Has(Values, Parameter) || List.empty())
        return DisabledText;
    const std::uint16_t Word = Value(Values, Parameter);
    // The word is an index into the list: with 12 names, word 12 gives "Função desconhecida (12)".
    if (Word >= List.size())
        return QStringLiteral("Função desconhecida (%1)").arg(Word);
    return QString::fromUtf8(List[Word]);
}

// A word of 2 counts as fitted under NonZero but not under AboveTwo. An absent parameter reads as
// 0, which is never fitted.
bool SensorFitted(const TSensorSource& Source, std::span<const std::uint16_t> Values) {
    const std::uint16_t Word = Value(Values, Source.Parameter);
    switch (Source.Test) {
    case TSensorTest::NonZero:
        return Word != 0;
    case TSensorTest::AboveTwo:
        return Word > 2;
    case TSensorTest::None:
        break;
    }
    return false;
}

// A raw 50 with a scale of 10 gives 500.
std::uint16_t Scaled(std::span<const std::uint16_t> Values, int Parameter, int Scale) {
    return static_cast<std::uint16_t>(Value(Values, Parameter) * Scale);
}

// The first of the first five inputs whose function word is Function; the screens have room for five.
int FirstInputWith(const TInstallationSources& Sources, std::span<const std::uint16_t> Values, int Function) {
    // Function 0 means the model has no such input function, and AuxInputFirst 0 means it has no
    // inputs. With AuxInputFirst 40, the five function words are read at 40, 43, 46, 49 and 52.
    if (Function == 0 || Sources.AuxInputFirst == 0)
        return -1;
    for (int I = 0; I < 5; ++I) {
        const int Parameter = Sources.AuxInputFirst + 3 * I;
        if (Has(Values, Parameter) && Value(Values, Parameter) == Function)
            return I;
    }
    return -1;
}

} // namespace

QString Aux_Input_Function(TProductCode Code, std::span<const std::uint16_t> Values, int I) {
    const TInstallationSources& Sources = SourcesOf(Code);
    if (I < 0 || I >= Sources.AuxInputCount)
        return DisabledText;
    return FunctionText(Sources.AuxInputFunctions, Values, Sources.AuxInputFirst + 3 * I);
}

bool Aux_Input_Logic(TProductCode Code, std::span<const std::uint16_t> Values, int I) {
    const TInstallationSources& Sources = SourcesOf(Code);
    if (I < 0 || I >= Sources.AuxInputCount)
        return false;
    // The logic word follows the function word; non-zero means true.
    return Value(Values, Sources.AuxInputFirst + 3 * I + 1) != 0;
}

QString Aux_Output_Function(TProductCode Code, std::span<const std::uint16_t> Values, int I) {
    const TInstallationSources& Sources = SourcesOf(Code);
    if (I < 0 || I >= Sources.AuxOutputCount)
        return DisabledText;
    // Outputs are one parameter apart, unlike inputs, which are three apart.
    return FunctionText(Sources.AuxOutputFunctions, Values, Sources.AuxOutputFirst + I);
}

bool Is_Oil_Enabled(TProductCode Code, std::span<const std::uint16_t> Values) {
    return SensorFitted(SourcesOf(Code).Oil, Values);
}

bool Is_Temperature_Enabled(TProductCode Code, std::span<const std::uint16_t> Values) {
    return SensorFitted(SourcesOf(Code).Temperature, Values);
}

TMainsSupervisionType Mains_Supervision_Type(TProductCode Code, std::span<const std::uint16_t> Values) {
    const int Parameter = SourcesOf(Code).MainsSupervision;
    if (!Has(Values, Parameter))
        return THREE_PHASE_SUPERVISION;
    // Only the low byte is compared; any other low byte, or a missing parameter, gives
    // three-phase.
    return (Value(Values, Parameter) & 0xFF) == SINGLE_PHASE_SUPERVISION ? SINGLE_PHASE_SUPERVISION
                                                                         : THREE_PHASE_SUPERVISION;
}

std::uint16_t Genset_Current_Max(TProductCode Code, std::span<const std::uint16_t> Values) {
    const TInstallationSources& Sources = SourcesOf(Code);
    return Scaled(Values, Sources.GensetCurrentMax, Sources.GensetCurrentScale);
}

std::uint16_t Genset_TC_Ratio(TProductCode Code, std::span<const std::uint16_t> Values) {
    const TInstallationSources& Sources = SourcesOf(Code);
    return Scaled(Values, Sources.GensetTcRatio, Sources.GensetTcRatioScale);
}

std::uint16_t Genset_Voltage_Max(TProductCode Code, std::span<const std::uint16_t> Values) {
    return Value(Values, SourcesOf(Code).GensetVoltageMax);
}

std::uint16_t Mains_Voltage_Max(TProductCode Code, std::span<const std::uint16_t> Values) {
    return Value(Values, SourcesOf(Code).MainsVoltageMax);
}

std::uint16_t Nominal_Power(TProductCode Code, std::span<const std::uint16_t> Values) {
    const TInstallationSources& Sources = SourcesOf(Code);
    // Without a power parameter, the product is taken in 32 bits: 400 V × 500 A = 200000, divided
    // by 1000 gives 200 kW.
    if (Sources.NominalPower != 0)
        return Value(Values, Sources.NominalPower);
    const std::uint32_t Power = std::uint32_t{Genset_Voltage_Max(Code, Values)} *
                                std::uint32_t{Genset_Current_Max(Code, Values)} / 1000;
    return static_cast<std::uint16_t>(Power);
}

int HasPressurestatConfigured(TProductCode Code, std::span<const std::uint16_t> Values) {
    const TInstallationSources& Sources = SourcesOf(Code);
    // Gives the input index from 0 to 4, or -1 when no input is a pressure switch.
    return FirstInputWith(Sources, Values, Sources.PressurestatFunction);
}

int HasThermostatConfigured(TProductCode Code, std::span<const std::uint16_t> Values) {
    const TInstallationSources& Sources = SourcesOf(Code);
    return FirstInputWith(Sources, Values, Sources.ThermostatFunction);
}

} // namespace Installation
