/*
 * Tests the constant tables. It checks which register each device command is written to and how a
 * product code selects one of five fault and warning text sets. It also checks the contents of
 * those bit tables, indexed 0 to 31, and the auxiliary input and output function lists.
 * Parameterised suites run product codes and lists through one test body each, and PrintTo
 * overloads and name generators make failures readable.
 */
#include "Provolt.Consts.h"

#include <gtest/gtest.h>

#include <QString>

#include <map>
#include <ostream>
#include <span>
#include <string>
#include <vector>

namespace {

// The literals hold accented characters, so they must be decoded as UTF-8 to compare equal with
// the QStrings from the tables.
QString U(const char* Text) {
    return QString::fromUtf8(Text);
}

// --- Command registers -------------------------------------------------------------------------

struct CommandCase {
    std::uint16_t Code;
    std::uint16_t Register;
};

TEST(CommandRegister, OperatingCommandsGoTo19108AndEveryOtherCodeTo11111) {
    // Eleven operating commands map to 19108. DC_CLEAR_FAULTS and every unnamed code, between or
    // beyond the named ones, map to 11111.
    const std::vector<CommandCase> cases{
        {DC_MCB_OFF, 19108},
        {DC_AUTO, 19108},
        {DC_MANUAL, 19108},
        {DC_INHIBITED, 19108},
        {DC_SILENCE_HORN, 19108},
        {DC_ENGINE_START, 19108},
        {DC_ENGINE_STOP, 19108},
        {DC_GCB_ON, 19108},
        {DC_GCB_OFF, 19108},
        {DC_MCB_ON, 19108},
        {DC_TEST, 19108},
        {DC_CLEAR_FAULTS, 11111},
        {10, 11111},
        {18, 11111},
        {20, 11111},
        {65535, 11111},
    };
    // The cast lets codes with no enumerator be tested too.
    for (const CommandCase& c : cases)
        EXPECT_EQ(GetCommandRegister(static_cast<TDeviceCommand>(c.Code)), c.Register) << "code " << c.Code;
}

// Each enumerator's value is the word sent, and the static_assert pins the enum to two bytes at
// compile time.
TEST(CommandRegister, CodesTravelAsTheirOwnWords) {
    EXPECT_EQ(static_cast<std::uint16_t>(DC_MCB_OFF), 0);
    EXPECT_EQ(static_cast<std::uint16_t>(DC_TEST), 19);
    EXPECT_EQ(static_cast<std::uint16_t>(DC_CLEAR_FAULTS), 80);
    static_assert(sizeof(TDeviceCommand) == 2);
}

// --- Product code to text set ------------------------------------------------------------------

// Bits whose texts tell the five sets apart: fault bits 4, 11, 13 and warning bits 2, 12.
struct SetSignature {
    const char* Fault4;
    const char* Fault11;
    const char* Fault13;
    const char* Warning2;
    const char* Warning12;
};

// The entry for '-' stands for "no set": every distinguishing bit is an empty text.
const std::map<char, SetSignature> Signatures{
    {'A',
     {"Sem Sensores de Partida", "RESERVADO", "Sem Combustível", "CAN Desconectada",
      "Sem Sensor de Combustível"}},
    {'B', {"Erro de Sequência de Fase GMG", "RESERVADO", "RESERVADO", "CAN Desconectada", "RESERVADO"}},
    {'C',
     {"Erro de Sequência de Fase GMG", "RESERVADO", "Sem Combustível", "CAN Desconectada",
      "Sem Sensor de Combustível"}},
    {'D',
     {"Erro de Sequência de Fase GMG", "Nível Crítico de Combustível", "Sem Combustível", "CAN Desconectada",
      "Nível de Combustível baixo"}},
    {'E',
     {"Erro de Sequência de Fase GMG", "Falha Externa 2", "Falha Externa 3", "Perda da J1939", "RESERVADO"}},
    {'-', {"", "", "", "", ""}},
};

struct ProductSet {
    TProductCode Code;
    char Set;
};

// Argument-dependent lookup finds this overload, so gtest prints a failing parameter by code and
// set rather than as raw bytes.
void PrintTo(const ProductSet& Param, std::ostream* Out) {
    *Out << "product code " << Param.Code << ", set " << Param.Set;
}

class TextSetByProductCode : public ::testing::TestWithParam<ProductSet> {};

TEST_P(TextSetByProductCode, SelectsItsSetForFaultsAndWarnings) {
    const ProductSet p = GetParam();
    // at() throws if a set letter is not in Signatures, and the exception fails the test.
    const SetSignature& s = Signatures.at(p.Set);
    const TBitTexts faults = GetFaultTexts(p.Code);
    const TBitTexts warnings = GetAlertTexts(p.Code);
    EXPECT_EQ(faults[4], U(s.Fault4));
    EXPECT_EQ(faults[11], U(s.Fault11));
    EXPECT_EQ(faults[13], U(s.Fault13));
    EXPECT_EQ(warnings[2], U(s.Warning2));
    EXPECT_EQ(warnings[12], U(s.Warning12));
}

// Codes 1 to 15 spread over sets A to E, while 0, 8, 16 and above have no set. Code 302 is set E,
// but its neighbours 301 and 303 have none.
INSTANTIATE_TEST_SUITE_P(ProductCodes, TextSetByProductCode,
                         ::testing::Values(ProductSet{0, '-'}, ProductSet{1, 'A'}, ProductSet{2, 'A'},
                                           ProductSet{3, 'A'}, ProductSet{4, 'A'}, ProductSet{5, 'B'},
                                           ProductSet{6, 'C'}, ProductSet{7, 'B'}, ProductSet{8, '-'},
                                           ProductSet{9, 'E'}, ProductSet{10, 'B'}, ProductSet{11, 'B'},
                                           ProductSet{12, 'D'}, ProductSet{13, 'B'}, ProductSet{14, 'B'},
                                           ProductSet{15, 'E'}, ProductSet{16, '-'}, ProductSet{301, '-'},
                                           ProductSet{302, 'E'}, ProductSet{303, '-'},
                                           ProductSet{65535, '-'}),
                         [](const ::testing::TestParamInfo<ProductSet>& Param) {
                             // Instances get names like Code302, so a failure names its product
                             // code.
                             return "Code" + std::to_string(Param.param.Code);
                         });

// A code without a set still gives a full table, but every entry is empty. The loop therefore
// checks every entry, not an absent table.
TEST(BitTexts, ProductCodeWithoutSetGivesOnlyEmptyTexts) {
    for (const TProductCode code : {TProductCode{0}, TProductCode{8}, TProductCode{16}, TProductCode{500}}) {
        for (const QString& text : GetFaultTexts(code))
            EXPECT_TRUE(text.isEmpty()) << "code " << code;
        for (const QString& text : GetAlertTexts(code))
            EXPECT_TRUE(text.isEmpty()) << "code " << code;
    }
}

// --- The fault and warning tables --------------------------------------------------------------

struct TextRow {
    TProductCode Code;
    int Bit;
    const char* Text;
};

// Every set has a text for each of the 27 bits and nothing after them.
void ExpectFullTables(TBitTexts (*Texts)(TProductCode)) {
    // One code per set: 1 is A, 5 is B, 6 is C, 12 is D and 9 is E.
    for (const TProductCode code : {1, 5, 6, 12, 9}) {
        const TBitTexts texts = Texts(code);
        int filled = 0;
        // Counting all 32 entries and then checking 27 to 31 separately pins the filled entries to
        // exactly bits 0 to 26.
        for (int bit = 0; bit < 32; ++bit)
            filled += texts[static_cast<std::size_t>(bit)].isEmpty() ? 0 : 1;
        EXPECT_EQ(filled, 27) << "code " << code;
        for (int bit = 27; bit < 32; ++bit)
            EXPECT_TRUE(texts[static_cast<std::size_t>(bit)].isEmpty()) << "code " << code << " bit " << bit;
    }
}

void ExpectRows(TBitTexts (*Texts)(TProductCode), const std::vector<TextRow>& Rows) {
    // Each row calls Texts again for its code and compares only its one bit.
    for (const TextRow& row : Rows)
        EXPECT_EQ(Texts(row.Code)[static_cast<std::size_t>(row.Bit)], U(row.Text))
            << "code " << row.Code << " bit " << row.Bit;
}

TEST(BitTexts, FaultTable) {
    ExpectFullTables(GetFaultTexts);
    // Some texts are shared across sets, such as codes 1 and 302 at bit 0. Others are RESERVADO in
    // one set and named in another, such as bit 3 for codes 3 and 9.
    ExpectRows(GetFaultTexts, {
                                  {1, 0, "Chave de Grupo não Fecha"},
                                  {302, 0, "Chave de Grupo não Fecha"},
                                  {2, 1, "Parada de Emergência"},
                                  {9, 3, "Falha Externa 1"},
                                  {3, 3, "RESERVADO"},
                                  {4, 8, "Subfrequência"},
                                  {7, 9, "Subfrequência"},
                                  {4, 9, "RESERVADO"},
                                  {11, 5, "Sem Sensores de Partida"},
                                  {1, 7, "Sobrecarga no Gerador"},
                                  {6, 6, "Sobretensão no Gerador"},
                                  {12, 12, "Baixa Pressão do Óleo"},
                                  {14, 13, "RESERVADO"},
                                  {6, 13, "Sem Combustível"},
                                  {13, 14, "Falha no Arrefecimento"},
                                  {10, 15, "Falha de Sobrevelocidade"},
                                  {1, 16, "Falha no Pick-up"},
                                  {5, 17, "Alta Temperatura"},
                                  {15, 18, "Baixo Nível de Água"},
                                  {15, 19, "Falha de Sincronismo"},
                                  {302, 20, "POTENCIA INVERSA"},
                                  {9, 21, "PERDA SENSOR PRESSAO"},
                                  {9, 22, "PERDA SENSOR TEMP"},
                                  {12, 22, "RESERVADO"},
                                  {9, 23, "RESERVADO"},
                                  {1, 26, "RESERVADO"},
                                  {302, 26, "RESERVADO"},
                              });
}

TEST(BitTexts, WarningTable) {
    ExpectFullTables(GetAlertTexts);
    // Bit 12 shows the split between sets: code 12 (set D) names it, while 302 (set E) reserves
    // it.
    ExpectRows(GetAlertTexts, {
                                  {1, 0, "Chave de Grupo não Abre"},
                                  {302, 0, "Chave de Grupo não Abre"},
                                  {5, 1, "Manutenção preventiva vencida"},
                                  {15, 2, "Perda da J1939"},
                                  {6, 3, "Falha no Carregador de Baterias"},
                                  {7, 4, "Bateria Descarregada"},
                                  {12, 5, "Baixo Nível de Combustível"},
                                  {13, 6, "Motor Frio"},
                                  {14, 7, "Sem Sensor de Óleo"},
                                  {2, 8, "Erro no Sensor de Pressão"},
                                  {9, 9, "Erro no Pressostato"},
                                  {10, 10, "Sem Sensor de Temperatura"},
                                  {11, 11, "Erro no Sensor de Temperatura"},
                                  {12, 12, "Nível de Combustível baixo"},
                                  {302, 12, "RESERVADO"},
                                  {3, 13, "Fora do Horário de Serviço"},
                                  {4, 14, "Chave de Rede não Fecha"},
                                  {9, 15, "Potência Reversa de Rede"},
                                  {1, 15, "RESERVADO"},
                                  {6, 16, "Erro de Sequência de Fase de Rede"},
                                  {302, 17, "BARRA VIVA"},
                                  {15, 18, "Falha de Sincronismo"},
                                  {12, 18, "RESERVADO"},
                                  {302, 19, "RESERVADO"},
                                  {1, 26, "RESERVADO"},
                                  {302, 26, "RESERVADO"},
                              });
}

// --- Auxiliary function lists ------------------------------------------------------------------

struct AuxListCase {
    const char* Name;
    // A span lets arrays of any length share one parameter type.
    std::span<const char* const> List;
    // Count is the expected length, and each Rows entry pairs an index into the list with the text
    // expected there.
    std::size_t Count;
    std::vector<std::pair<std::size_t, const char*>> Rows;
};

void PrintTo(const AuxListCase& Param, std::ostream* Out) {
    *Out << Param.Name;
}

class AuxFunctionList : public ::testing::TestWithParam<AuxListCase> {};

TEST_P(AuxFunctionList, HoldsItsTextsInOrder) {
    const AuxListCase& c = GetParam();
    // This ASSERT stops the test before Rows index past the end of a shorter list.
    ASSERT_EQ(c.List.size(), c.Count);
    // Every entry must be non-null and non-empty, and the fixed positions in Rows mean an inserted
    // or dropped entry shifts them and fails.
    for (const char* text : c.List) {
        ASSERT_NE(text, nullptr);
        EXPECT_FALSE(U(text).isEmpty());
    }
    for (const auto& [value, text] : c.Rows)
        EXPECT_EQ(U(c.List[value]), U(text)) << "value " << value;
}

INSTANTIATE_TEST_SUITE_P(
    Lists, AuxFunctionList,
    ::testing::Values(AuxListCase{"InputsJax",
                                  Aux_Input_Functions_Jax,
                                  15,
                                  {{0, "Desativada"},
                                   {1, "Parada de emergência"},
                                   {8, "Inibir horário de ponta"},
                                   {12, "Partida Remota em Modo Escravo"},
                                   {14, "Trocar Tensão Nominal"}}},
                      AuxListCase{"OutputsJax",
                                  Aux_Output_Functions_Jax,
                                  12,
                                  {{0, "Saída Desativada"},
                                   {2, "Pré-aquecimento de vela"},
                                   {4, "Relé de funcionamento"},
                                   {10, "Marcha lenta"},
                                   {11, "Bomba de transferência de diesel"}}},
                      AuxListCase{"InputsMirk",
                                  Aux_Input_Functions_Mirk,
                                  14,
                                  {{0, "Desativada"},
                                   {4, "Falha de arrefecimento"},
                                   {9, "Termostato"},
                                   {10, "Pressostato"},
                                   {13, "Trocar tensão nominal"}}},
                      AuxListCase{"OutputsMirk",
                                  Aux_Output_Functions_Mirk,
                                  11,
                                  {{0, "Desativada"},
                                   {2, "Aquecedor de vela (preglow)"},
                                   {4, "Acionar válvula de combustível"},
                                   {5, "Sinalizar GMG em modo automático"},
                                   {10, "Bomba de transferência de diesel"}}},
                      AuxListCase{"OutputsMirk300",
                                  Aux_Output_Functions_Mirk_300,
                                  10,
                                  {{0, "Desativada"},
                                   {3, "Acionar motor de partida"},
                                   {8, "Relé liga/desliga CGR"},
                                   {9, "Pré-aquecedor"}}},
                      AuxListCase{"InputsOrvane200",
                                  Aux_Input_Functions_Orvane_200,
                                  13,
                                  {{0, "Desativada"},
                                   {3, "Baixo nível de combustível"},
                                   {11, "Partida Remota Sem Carga"},
                                   {12, "Motor funcionando"}}},
                      AuxListCase{"OutputsOrvane200",
                                  Aux_Output_Functions_Orvane_200,
                                  15,
                                  {{0, "Saída Desativada"},
                                   {5, "Pré-aquecedor"},
                                   {8, "Modo automático"},
                                   {12, "Banco de capacitores"},
                                   {14, "ByPass sincronismo"}}},
                      AuxListCase{
                          "InputsOrvaneZuvix",
                          Aux_Input_Functions_Orvane_Zuvix,
                          13,
                          {{0, "Desativada"}, {8, "Inibir horário de ponta"}, {12, "Motor funcionando"}}},
                      AuxListCase{"OutputsOrvaneZuvix",
                                  Aux_Output_Functions_Orvane_Zuvix,
                                  16,
                                  {{0, "Saída Desativada"},
                                   {2, "Pré-aquecimento de vela"},
                                   {14, "ByPass sincronismo"},
                                   {15, "Bomba de transferência de diesel"}}}),
    [](const ::testing::TestParamInfo<AuxListCase>& Param) { return std::string(Param.param.Name); });

TEST(AuxFunctionLists, SharedListsRepeatTheirSource) {
    // Each loop runs over its source list's length. The input lists match in full (13 each), the
    // 16-entry output list begins with the 15 entries of its source, and the 10-entry output list
    // matches the first 10 of the 11-entry list.
    for (std::size_t i = 0; i < Aux_Input_Functions_Orvane_200.size(); ++i)
        EXPECT_EQ(U(Aux_Input_Functions_Orvane_Zuvix[i]), U(Aux_Input_Functions_Orvane_200[i]));
    for (std::size_t i = 0; i < Aux_Output_Functions_Orvane_200.size(); ++i)
        EXPECT_EQ(U(Aux_Output_Functions_Orvane_Zuvix[i]), U(Aux_Output_Functions_Orvane_200[i]));
    for (std::size_t i = 0; i < Aux_Output_Functions_Mirk_300.size(); ++i)
        EXPECT_EQ(U(Aux_Output_Functions_Mirk_300[i]), U(Aux_Output_Functions_Mirk[i]));
}

TEST(AuxFunctionLists, ConvertToAStringListForListControls) {
    const QStringList list = ToStringList(Aux_Output_Functions_Jax);
    ASSERT_EQ(list.size(), 12);
    EXPECT_EQ(list.at(2), QString::fromUtf8("Pré-aquecimento de vela"));
    // The expected 23 counts QChars, not UTF-8 bytes: "é" is one character, so a wrong decoding
    // would give a different length.
    EXPECT_EQ(list.at(2).size(), 23);
}

} // namespace
