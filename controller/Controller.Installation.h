#pragma once

#include "Provolt.Consts.h"

#include <QString>

#include <cstdint>
#include <span>
#include <vector>

// The installation as the controller's parameter values describe it: sensor enables, auxiliary input
// and output functions, nominal values. The status screens show it; it is read only.

// How a sensor-choice parameter tells that the sensor is fitted.
enum class TSensorTest : std::uint8_t {
    None,     // the model has no such choice: never fitted
    NonZero,  // any choice but the first ("Desativado")
    AboveTwo, // only the analogue sensor, beyond the two switch choices
};

struct TSensorSource {
    int Parameter = 0;
    TSensorTest Test = TSensorTest::None;
};

// Where a model keeps each property in its parameter block. Parameter numbers count from 1; 0 means the
// model has no such parameter.
struct TInstallationSources {
    // Auxiliary input i (below AuxInputCount) has its function in parameter AuxInputFirst + 3 i and its
    // contact logic in the next one; the function word is the position in AuxInputFunctions.
    int AuxInputFirst = 0;
    int AuxInputCount = 0;
    std::span<const char* const> AuxInputFunctions;
    // Auxiliary output i has its function in parameter AuxOutputFirst + i; AuxOutputCount limits it.
    int AuxOutputFirst = 0;
    int AuxOutputCount = 0;
    std::span<const char* const> AuxOutputFunctions;
    TSensorSource Oil;
    TSensorSource Temperature;
    // Low byte 0 single-phase, 1 three-phase; three-phase when the model has no such parameter.
    int MainsSupervision = 0;
    // Raw value times the description's scale gives amperes.
    int GensetCurrentMax = 0;
    int GensetCurrentScale = 10;
    int GensetTcRatio = 0;
    int GensetTcRatioScale = 5;
    int GensetVoltageMax = 0;
    int MainsVoltageMax = 0;
    // A parameter holding the nominal power in kW; without one it is computed from voltage and current.
    int NominalPower = 0;
    // Positions of the pressure switch and the thermostat in the input-function list; 0 for none.
    int PressurestatFunction = 0;
    int ThermostatFunction = 0;
};

// The face the status screens receive. The parameters page answers it too, and so does a plain value
// (TInstallationProperties) that outlives the page.
class IInstallationProperties {
public:
    virtual ~IInstallationProperties() = default;
    // Index i counts inputs or outputs from 0.
    virtual QString Aux_Input_Function(int I) const = 0;
    virtual bool Aux_Input_Logic(int I) const = 0;
    virtual QString Aux_Output_Function(int I) const = 0;
    virtual bool Is_Oil_Enabled() const = 0;
    virtual bool Is_Temperature_Enabled() const = 0;
    virtual TMainsSupervisionType Mains_Supervision_Type() const = 0;
    virtual std::uint16_t Genset_Current_Max() const = 0;
    virtual std::uint16_t Genset_TC_Ratio() const = 0;
    virtual std::uint16_t Genset_Voltage_Max() const = 0;
    virtual std::uint16_t Mains_Voltage_Max() const = 0;
    virtual std::uint16_t Nominal_Power() const = 0;
    // The first auxiliary input (0 to 4) set to the pressure switch or the thermostat; -1 for none.
    virtual int HasPressurestatConfigured() const = 0;
    virtual int HasThermostatConfigured() const = 0;
};

// The properties as plain functions of the product code and the parameter values (parameter n at
// position n - 1). A parameter beyond the values reads as absent.
namespace Installation {
extern const QString DisabledText;
QString Aux_Input_Function(TProductCode Code, std::span<const std::uint16_t> Values, int I);
bool Aux_Input_Logic(TProductCode Code, std::span<const std::uint16_t> Values, int I);
QString Aux_Output_Function(TProductCode Code, std::span<const std::uint16_t> Values, int I);
bool Is_Oil_Enabled(TProductCode Code, std::span<const std::uint16_t> Values);
bool Is_Temperature_Enabled(TProductCode Code, std::span<const std::uint16_t> Values);
TMainsSupervisionType Mains_Supervision_Type(TProductCode Code, std::span<const std::uint16_t> Values);
std::uint16_t Genset_Current_Max(TProductCode Code, std::span<const std::uint16_t> Values);
std::uint16_t Genset_TC_Ratio(TProductCode Code, std::span<const std::uint16_t> Values);
std::uint16_t Genset_Voltage_Max(TProductCode Code, std::span<const std::uint16_t> Values);
std::uint16_t Mains_Voltage_Max(TProductCode Code, std::span<const std::uint16_t> Values);
std::uint16_t Nominal_Power(TProductCode Code, std::span<const std::uint16_t> Values);
int HasPressurestatConfigured(TProductCode Code, std::span<const std::uint16_t> Values);
int HasThermostatConfigured(TProductCode Code, std::span<const std::uint16_t> Values);
} // namespace Installation

// A copy of the product code and the parameter values read, answering the properties. The connection
// keeps one and hands it to the screens, so they never depend on the parameters page's lifetime.
class TInstallationProperties final : public IInstallationProperties {
public:
    TInstallationProperties() = default;
    TInstallationProperties(TProductCode Code, std::vector<std::uint16_t> Values)
        : FCode(Code), FValues(std::move(Values)) {}

    TProductCode ProductCode() const { return FCode; }
    const std::vector<std::uint16_t>& Values() const { return FValues; }

    QString Aux_Input_Function(int I) const override {
        return Installation::Aux_Input_Function(FCode, FValues, I);
    }
    bool Aux_Input_Logic(int I) const override { return Installation::Aux_Input_Logic(FCode, FValues, I); }
    QString Aux_Output_Function(int I) const override {
        return Installation::Aux_Output_Function(FCode, FValues, I);
    }
    bool Is_Oil_Enabled() const override { return Installation::Is_Oil_Enabled(FCode, FValues); }
    bool Is_Temperature_Enabled() const override {
        return Installation::Is_Temperature_Enabled(FCode, FValues);
    }
    TMainsSupervisionType Mains_Supervision_Type() const override {
        return Installation::Mains_Supervision_Type(FCode, FValues);
    }
    std::uint16_t Genset_Current_Max() const override {
        return Installation::Genset_Current_Max(FCode, FValues);
    }
    std::uint16_t Genset_TC_Ratio() const override { return Installation::Genset_TC_Ratio(FCode, FValues); }
    std::uint16_t Genset_Voltage_Max() const override {
        return Installation::Genset_Voltage_Max(FCode, FValues);
    }
    std::uint16_t Mains_Voltage_Max() const override {
        return Installation::Mains_Voltage_Max(FCode, FValues);
    }
    std::uint16_t Nominal_Power() const override { return Installation::Nominal_Power(FCode, FValues); }
    int HasPressurestatConfigured() const override {
        return Installation::HasPressurestatConfigured(FCode, FValues);
    }
    int HasThermostatConfigured() const override {
        return Installation::HasThermostatConfigured(FCode, FValues);
    }

private:
    TProductCode FCode = 0;
    std::vector<std::uint16_t> FValues;
};
