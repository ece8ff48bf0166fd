/*
 * Builds the fault and warning texts for a product code from two constant tables, one row per bit
 * and one column per text set. The product code's model row chooses the column, and a model
 * without a set yields only empty texts. Callers index the result by bit number, so the row order
 * must follow the controller's bit order. ToStringList turns the header's auxiliary input and
 * output function tables into list-control strings in the same order, since a parameter value is a
 * position in its list.
 */
#include "Provolt.Consts.h"

#include "Controller.Models.h"

namespace {

// The models share one bit layout but name some bits differently; each product code reads one of
// five text sets (its model row says which), the columns A to E below.
using TTextRow = std::array<const char*, 5>;
using TBitTextTable = std::array<TTextRow, FaultAndWarningBitCount>;

// Shown for a bit that has no meaning in a set, so a controller that sets such a bit still gets a
// listed text. In the fault table set A has bit 9 reserved because its texts for bits 4 to 8 stand
// one bit lower than in sets B to E, and set A has no generator phase-sequence fault; only set E
// names bits 3 and 19 to 22, and bits 23 to 26 are reserved in every set.
constexpr const char* Reserved = "RESERVADO";

// One row per bit, columns are the sets A to E.
constexpr TBitTextTable FaultTexts{{
    {"Chave de Grupo não Fecha", "Chave de Grupo não Fecha", "Chave de Grupo não Fecha",
     "Chave de Grupo não Fecha", "Chave de Grupo não Fecha"},
    {"Parada de Emergência", "Parada de Emergência", "Parada de Emergência", "Parada de Emergência",
     "Parada de Emergência"},
    {"Chave de Rede não Abre", "Chave de Rede não Abre", "Chave de Rede não Abre", "Chave de Rede não Abre",
     "Chave de Rede não Abre"},
    {Reserved, Reserved, Reserved, Reserved, "Falha Externa 1"},
    {"Sem Sensores de Partida", "Erro de Sequência de Fase GMG", "Erro de Sequência de Fase GMG",
     "Erro de Sequência de Fase GMG", "Erro de Sequência de Fase GMG"},
    {"Sobretensão no Gerador", "Sem Sensores de Partida", "Sem Sensores de Partida",
     "Sem Sensores de Partida", "Sem Sensores de Partida"},
    {"Subtensão no Gerador", "Sobretensão no Gerador", "Sobretensão no Gerador", "Sobretensão no Gerador",
     "Sobretensão no Gerador"},
    {"Sobrecarga no Gerador", "Subtensão no Gerador", "Subtensão no Gerador", "Subtensão no Gerador",
     "Subtensão no Gerador"},
    {"Subfrequência", "Sobrecarga no Gerador", "Sobrecarga no Gerador", "Sobrecarga no Gerador",
     "Sobrecarga no Gerador"},
    {Reserved, "Subfrequência", "Subfrequência", "Subfrequência", "Subfrequência"},
    {"Falha na Partida", "Falha na Partida", "Falha na Partida", "Falha na Partida", "Falha na Partida"},
    {Reserved, Reserved, Reserved, "Nível Crítico de Combustível", "Falha Externa 2"},
    {"Baixa Pressão do Óleo", "Baixa Pressão do Óleo", "Baixa Pressão do Óleo", "Baixa Pressão do Óleo",
     "Baixa Pressão do Óleo"},
    {"Sem Combustível", Reserved, "Sem Combustível", "Sem Combustível", "Falha Externa 3"},
    {"Falha no Arrefecimento", "Falha no Arrefecimento", "Falha no Arrefecimento", "Falha no Arrefecimento",
     "Falha no Arrefecimento"},
    {"Falha de Sobrevelocidade", "Falha de Sobrevelocidade", "Falha de Sobrevelocidade",
     "Falha de Sobrevelocidade", "Falha de Sobrevelocidade"},
    {"Falha no Pick-up", "Falha no Pick-up", "Falha no Pick-up", "Falha no Pick-up", "Falha no Pick-up"},
    {"Alta Temperatura", "Alta Temperatura", "Alta Temperatura", "Alta Temperatura", "Alta Temperatura"},
    {"Baixo Nível de Água", "Baixo Nível de Água", "Baixo Nível de Água", "Baixo Nível de Água",
     "Baixo Nível de Água"},
    {Reserved, Reserved, Reserved, Reserved, "Falha de Sincronismo"},
    {Reserved, Reserved, Reserved, Reserved, "POTENCIA INVERSA"},
    {Reserved, Reserved, Reserved, Reserved, "PERDA SENSOR PRESSAO"},
    {Reserved, Reserved, Reserved, Reserved, "PERDA SENSOR TEMP"},
    {Reserved, Reserved, Reserved, Reserved, Reserved},
    {Reserved, Reserved, Reserved, Reserved, Reserved},
    {Reserved, Reserved, Reserved, Reserved, Reserved},
    {Reserved, Reserved, Reserved, Reserved, Reserved},
}};

// Set E alone names bits 15, 17 and 18 and calls bit 2 a J1939 loss. Sets B and E reserve bit 12,
// where the others name a fuel sensor text, and bits 19 to 26 are reserved in every set.
constexpr TBitTextTable WarningTexts{{
    {"Chave de Grupo não Abre", "Chave de Grupo não Abre", "Chave de Grupo não Abre",
     "Chave de Grupo não Abre", "Chave de Grupo não Abre"},
    {"Manutenção preventiva vencida", "Manutenção preventiva vencida", "Manutenção preventiva vencida",
     "Manutenção preventiva vencida", "Manutenção preventiva vencida"},
    {"CAN Desconectada", "CAN Desconectada", "CAN Desconectada", "CAN Desconectada", "Perda da J1939"},
    {"Falha no Carregador de Baterias", "Falha no Carregador de Baterias", "Falha no Carregador de Baterias",
     "Falha no Carregador de Baterias", "Falha no Carregador de Baterias"},
    {"Bateria Descarregada", "Bateria Descarregada", "Bateria Descarregada", "Bateria Descarregada",
     "Bateria Descarregada"},
    {"Baixo Nível de Combustível", "Baixo Nível de Combustível", "Baixo Nível de Combustível",
     "Baixo Nível de Combustível", "Baixo Nível de Combustível"},
    {"Motor Frio", "Motor Frio", "Motor Frio", "Motor Frio", "Motor Frio"},
    {"Sem Sensor de Óleo", "Sem Sensor de Óleo", "Sem Sensor de Óleo", "Sem Sensor de Óleo",
     "Sem Sensor de Óleo"},
    {"Erro no Sensor de Pressão", "Erro no Sensor de Pressão", "Erro no Sensor de Pressão",
     "Erro no Sensor de Pressão", "Erro no Sensor de Pressão"},
    {"Erro no Pressostato", "Erro no Pressostato", "Erro no Pressostato", "Erro no Pressostato",
     "Erro no Pressostato"},
    {"Sem Sensor de Temperatura", "Sem Sensor de Temperatura", "Sem Sensor de Temperatura",
     "Sem Sensor de Temperatura", "Sem Sensor de Temperatura"},
    {"Erro no Sensor de Temperatura", "Erro no Sensor de Temperatura", "Erro no Sensor de Temperatura",
     "Erro no Sensor de Temperatura", "Erro no Sensor de Temperatura"},
    {"Sem Sensor de Combustível", Reserved, "Sem Sensor de Combustível", "Nível de Combustível baixo",
     Reserved},
    {"Fora do Horário de Serviço", "Fora do Horário de Serviço", "Fora do Horário de Serviço",
     "Fora do Horário de Serviço", "Fora do Horário de Serviço"},
    {"Chave de Rede não Fecha", "Chave de Rede não Fecha", "Chave de Rede não Fecha",
     "Chave de Rede não Fecha", "Chave de Rede não Fecha"},
    {Reserved, Reserved, Reserved, Reserved, "Potência Reversa de Rede"},
    {"Erro de Sequência de Fase de Rede", "Erro de Sequência de Fase de Rede",
     "Erro de Sequência de Fase de Rede", "Erro de Sequência de Fase de Rede",
     "Erro de Sequência de Fase de Rede"},
    {Reserved, Reserved, Reserved, Reserved, "BARRA VIVA"},
    {Reserved, Reserved, Reserved, Reserved, "Falha de Sincronismo"},
    {Reserved, Reserved, Reserved, Reserved, Reserved},
    {Reserved, Reserved, Reserved, Reserved, Reserved},
    {Reserved, Reserved, Reserved, Reserved, Reserved},
    {Reserved, Reserved, Reserved, Reserved, Reserved},
    {Reserved, Reserved, Reserved, Reserved, Reserved},
    {Reserved, Reserved, Reserved, Reserved, Reserved},
    {Reserved, Reserved, Reserved, Reserved, Reserved},
    {Reserved, Reserved, Reserved, Reserved, Reserved},
}};

// Copies one column of a table, converting each UTF-8 literal, into a fixed array of 32 texts.
TBitTexts TextsOf(const TBitTextTable& Table, TProductCode ProductCode) {
    TBitTexts texts;
    // A model whose row has no set (None) gets the default array, with every entry empty.
    const TBitTextSet set = ModelOf(ProductCode).Texts;
    if (set == TBitTextSet::None)
        return texts;
    // The column is the set's distance from A in the enum, so the enum's sets must stay in the
    // tables' column order.
    const auto column = static_cast<std::size_t>(set) - static_cast<std::size_t>(TBitTextSet::A);
    for (std::size_t bit = 0; bit < Table.size(); ++bit)
        texts[bit] = QString::fromUtf8(Table[bit][column]);
    return texts;
}

} // namespace

// Both getters share one conversion and differ only in the table, so a new text set must be added
// as a column to both tables.
TBitTexts GetFaultTexts(TProductCode ProductCode) {
    return TextsOf(FaultTexts, ProductCode);
}

TBitTexts GetAlertTexts(TProductCode ProductCode) {
    return TextsOf(WarningTexts, ProductCode);
}

// Keeps the table's order, so list position n is the text at index n, which is the parameter value
// the list control selects.
QStringList ToStringList(std::span<const char* const> Table) {
    QStringList list;
    list.reserve(static_cast<qsizetype>(Table.size()));
    for (const char* text : Table)
        list.append(QString::fromUtf8(text));
    return list;
}
