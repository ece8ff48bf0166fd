#include "Controller.Installation.h"
#include "Controller.Models.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using TWords = std::vector<std::uint16_t>;

// A parameter block in which every parameter holds its own number, so a numeric property tells which
// parameter it was read from.
TWords Numbered(std::size_t Count = 120) {
    TWords Words(Count);
    for (std::size_t I = 0; I < Count; ++I)
        Words[I] = static_cast<std::uint16_t>(I + 1);
    return Words;
}

TWords With(std::size_t Count, int Parameter, std::uint16_t Value) {
    TWords Words(Count, 0);
    if (Parameter >= 1)
        Words[static_cast<std::size_t>(Parameter - 1)] = Value;
    return Words;
}

struct TExpected {
    TProductCode Code;
    std::uint16_t VoltageMax; // Genset_Voltage_Max of the numbered block: its parameter
    std::uint16_t CurrentMax; // parameter x 10
    std::uint16_t TcRatio;    // parameter x 5
    std::uint16_t MainsMax;   // parameter
    std::uint16_t Power;      // parameter, or voltage x current / 1000
    int Supervision;          // parameter whose low byte 0 means single-phase; 0: always three-phase
    int Oil;                  // sensor choice parameter; 0: never fitted
    int Temperature;
    int FirstInput;  // function parameter of input 0; 0: no inputs
    int FirstOutput; // function parameter of output 0; 0: no outputs
};

// Every product code the program knows, and one it does not.
const TExpected Expected[] = {
    {PC_Q71JAX, 8, 180, 85, 3, 1, 16, 49, 45, 25, 40},
    {PC_Q71JAXE_OLD, 0, 0, 0, 3, 0, 16, 0, 0, 0, 0},
    {PC_TEXTS_ONLY_3, 0, 0, 0, 3, 0, 0, 0, 0, 0, 0},
    {PC_TEXTS_ONLY_4, 0, 0, 0, 3, 0, 0, 0, 0, 25, 40},
    {PC_Q71MIRK, 0, 0, 0, 3, 0, 15, 0, 33, 24, 31},
    {PC_Q71JAXE_QUOR, 0, 0, 0, 3, 0, 16, 0, 45, 25, 40},
    {PC_Q71JAX_7, 0, 0, 0, 3, 0, 16, 49, 45, 25, 40},
    {PC_ORVANE_2_00, 0, 0, 0, 2, 0, 0, 52, 48, 0, 0},
    {PC_Q71VANTA, 0, 0, 0, 2, 0, 0, 39, 35, 0, 0},
    {PC_Q71JAX_11, 8, 180, 85, 3, 1, 16, 49, 45, 25, 40},
    {PC_Q71JAXE, 8, 180, 85, 3, 1, 16, 0, 45, 25, 40},
    {PC_Q71MIRK_300, 8, 170, 80, 3, 1, 15, 0, 43, 24, 39},
    {PC_Q71MIRK_300_VANTA, 8, 170, 80, 3, 1, 15, 0, 43, 24, 39},
    {PC_ORVANE_200, 6, 150, 420, 2, 94, 0, 52, 48, 22, 41},
    {PC_ORVANE_ZUVIX, 8, 220, 435, 3, 90, 0, 60, 55, 30, 48},
    {8, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
};

TEST(Installation, EveryProductCodeReadsItsOwnParameters) {
    const TWords Block = Numbered();
    for (const TExpected& E : Expected) {
        SCOPED_TRACE(E.Code);
        TInstallationProperties Properties(E.Code, Block);
        EXPECT_EQ(Properties.Genset_Voltage_Max(), E.VoltageMax);
        EXPECT_EQ(Properties.Genset_Current_Max(), E.CurrentMax);
        EXPECT_EQ(Properties.Genset_TC_Ratio(), E.TcRatio);
        EXPECT_EQ(Properties.Mains_Voltage_Max(), E.MainsMax);
        EXPECT_EQ(Properties.Nominal_Power(), E.Power);

        // Single-phase only through the model's own parameter, by its low byte.
        EXPECT_EQ(TInstallationProperties(E.Code, With(120, E.Supervision, 0x0100)).Mains_Supervision_Type(),
                  E.Supervision ? SINGLE_PHASE_SUPERVISION : THREE_PHASE_SUPERVISION);
        TWords AllOnes(120, 1);
        EXPECT_EQ(TInstallationProperties(E.Code, AllOnes).Mains_Supervision_Type(), THREE_PHASE_SUPERVISION);

        // A sensor is fitted through its choice parameter only.
        EXPECT_EQ(TInstallationProperties(E.Code, With(120, E.Oil, 3)).Is_Oil_Enabled(), E.Oil != 0);
        EXPECT_EQ(TInstallationProperties(E.Code, With(120, E.Temperature, 3)).Is_Temperature_Enabled(),
                  E.Temperature != 0);
        EXPECT_FALSE(TInstallationProperties(E.Code, TWords(120, 0)).Is_Oil_Enabled());
        EXPECT_FALSE(TInstallationProperties(E.Code, TWords(120, 0)).Is_Temperature_Enabled());

        // The first input and output read their function word from their own parameter.
        const QString Input =
            TInstallationProperties(E.Code, With(120, E.FirstInput, 1)).Aux_Input_Function(0);
        EXPECT_EQ(Input,
                  E.FirstInput ? QStringLiteral("Parada de emergência") : QStringLiteral("Desativado"));
        const QString Output =
            TInstallationProperties(E.Code, With(120, E.FirstOutput, 1)).Aux_Output_Function(0);
        EXPECT_EQ(Output, E.FirstOutput ? QStringLiteral("Estrangulador") : QStringLiteral("Desativado"));
    }
}

TEST(Installation, ASensorChoiceBeyondTheSwitchesIsNeededWhereTheModelAsksForIt) {
    // Q71Vanta: 1 and 2 are the thermostat or pressure switch, 3 the analogue sensor.
    EXPECT_FALSE(TInstallationProperties(PC_Q71VANTA, With(60, 35, 2)).Is_Temperature_Enabled());
    EXPECT_TRUE(TInstallationProperties(PC_Q71VANTA, With(60, 35, 3)).Is_Temperature_Enabled());
    // A configured PT-100 on a Q71Jaxe is a fitted sensor, not "Desativado".
    EXPECT_TRUE(TInstallationProperties(PC_Q71JAXE, With(60, 45, 1)).Is_Temperature_Enabled());
    EXPECT_TRUE(TInstallationProperties(PC_Q71JAXE_QUOR, With(60, 45, 1)).Is_Temperature_Enabled());
}

TEST(Installation, FunctionWordsAndTheirEdges) {
    TWords Block(60, 0);
    Block[24] = 14; // input 0 of a Q71Jax: the last function
    Block[27] = 15; // input 1: one past the list
    Block[28] = 1;  // input 1 logic
    Block[39] = 11; // output 0: the last function
    Block[40] = 40; // output 1: beyond the list
    const TInstallationProperties Jax(PC_Q71JAX, Block);
    EXPECT_EQ(Jax.Aux_Input_Function(0), QStringLiteral("Trocar Tensão Nominal"));
    EXPECT_EQ(Jax.Aux_Input_Function(1), QStringLiteral("Função desconhecida (15)"));
    EXPECT_FALSE(Jax.Aux_Input_Logic(0));
    EXPECT_TRUE(Jax.Aux_Input_Logic(1));
    EXPECT_EQ(Jax.Aux_Output_Function(0), QStringLiteral("Bomba de transferência de diesel"));
    EXPECT_EQ(Jax.Aux_Output_Function(1), QStringLiteral("Função desconhecida (40)"));
    // Inputs and outputs the model does not have.
    EXPECT_EQ(Jax.Aux_Input_Function(5), QStringLiteral("Desativado"));
    EXPECT_EQ(Jax.Aux_Output_Function(4), QStringLiteral("Desativado"));
    EXPECT_EQ(Jax.Aux_Input_Function(-1), QStringLiteral("Desativado"));
    // A block that ends before the parameter.
    EXPECT_EQ(TInstallationProperties(PC_Q71JAX, TWords(20, 1)).Aux_Input_Function(0),
              QStringLiteral("Desativado"));

    // The Q71Mirk's single input has its own list: position 9 is not the thermostat there.
    EXPECT_EQ(TInstallationProperties(PC_Q71MIRK, With(60, 24, 9)).Aux_Input_Function(0),
              QStringLiteral("Trocar tensão nominal"));
    EXPECT_EQ(TInstallationProperties(PC_Q71MIRK_300, With(60, 24, 9)).Aux_Input_Function(0),
              QStringLiteral("Termostato"));
    EXPECT_EQ(TInstallationProperties(PC_Q71MIRK, With(60, 31, 9)).Aux_Output_Function(0),
              QStringLiteral("Pré-aquecedor"));
}

TEST(Installation, PressureSwitchAndThermostatAreFoundAmongTheFirstFiveInputs) {
    struct TCase {
        TProductCode Code;
        int FirstInput;
        std::uint16_t Pressurestat;
        std::uint16_t Thermostat;
    };
    const TCase Cases[] = {
        {PC_Q71JAX, 25, 9, 10},     {PC_Q71JAXE, 25, 9, 10},      {PC_Q71MIRK_300, 24, 10, 9},
        {PC_ORVANE_200, 22, 9, 10}, {PC_ORVANE_ZUVIX, 30, 9, 10},
    };
    for (const TCase& C : Cases) {
        SCOPED_TRACE(C.Code);
        TWords Block(120, 0);
        Block[static_cast<std::size_t>(C.FirstInput - 1 + 3 * 2)] = C.Pressurestat;
        Block[static_cast<std::size_t>(C.FirstInput - 1 + 3 * 4)] = C.Thermostat;
        const TInstallationProperties Properties(C.Code, Block);
        EXPECT_EQ(Properties.HasPressurestatConfigured(), 2);
        EXPECT_EQ(Properties.HasThermostatConfigured(), 4);
    }
    // The sixth input of an Orvane 200 is not looked at.
    TWords Block(120, 0);
    Block[22 - 1 + 3 * 5] = 9;
    EXPECT_EQ(TInstallationProperties(PC_ORVANE_200, Block).HasPressurestatConfigured(), -1);
    // Models without the rule never report one.
    EXPECT_EQ(TInstallationProperties(PC_Q71JAX_7, With(60, 25, 9)).HasPressurestatConfigured(), -1);
}

TEST(Installation, NominalPowerIsComputedInThirtyTwoBits) {
    TWords Block(60, 0);
    Block[7] = 440;  // parameter 8: 440 V
    Block[17] = 300; // parameter 18: 3000 A
    EXPECT_EQ(TInstallationProperties(PC_Q71JAX, Block).Nominal_Power(), 1320);
    EXPECT_EQ(TInstallationProperties(PC_Q71JAX, TWords{}).Nominal_Power(), 0);
    EXPECT_EQ(TInstallationProperties(PC_Q71JAX, TWords{}).Mains_Supervision_Type(), THREE_PHASE_SUPERVISION);
}

} // namespace
