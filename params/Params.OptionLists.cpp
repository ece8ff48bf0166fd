/*
 * Builds once the numbered lists of option texts and hands them out by number through OptionList.
 * BuildOptionLists fills an array one longer than OptionListCount, so list N sits at index N. Some
 * lists are written out here and others are copied from text tables through ToStringList.
 * OptionList builds the array on its first call in a function-local static and returns a shared
 * empty list for any number outside 1 to OptionListCount.
 */
#include "Params.OptionLists.h"

#include "Provolt.Consts.h"

#include <array>

namespace {

using TOptionLists = std::array<QStringList, OptionListCount + 1>;

// Index 0 stays empty so that a list is found under its own number. The auxiliary function lists that
// the status screens also name come from their text tables, so that a page and a screen never disagree.
TOptionLists BuildOptionLists() {
    // A default-constructed array, so index 0 and any index not assigned below hold an empty list.
    TOptionLists L;
    // General choices.
    L[1] = {"Monofásica", "Trifásica"};
    L[2] = {"Não", "Sim"};
    // Two entries: the first is the disabled state, the second the enabled one.
    L[3] = {"Desabilitado", "Habilitado"};
    L[4] = {"Fechar para ativar", "Abrir para ativar"};
    // Mains frequency.
    L[5] = {"50 Hz", "60 Hz"};
    // Speed sensor.
    L[6] = {"Frequência do gerador", "Pickup magnético"};
    // Temperature sensor.
    L[7] = {"Desativado", "PT-100"};
    // Extends list 7 to four entries, with the two thermostat states placed between "Desativado"
    // and "PT-100".
    L[8] = {"Desativado", "Termostato aberto", "Termostato fechado", "PT-100"};
    // Pressure sensor.
    L[9] = {"Desativado", "Sensor 0-10 bar"};
    L[10] = {"Desativado", "Sensor Zelk 0-10 bar"};
    // Extends list 9 to four entries, with the two switch states before the sensor.
    L[11] = {"Desativado", "Pressostato aberto", "Pressostato fechado", "Sensor 0-10 bar"};
    // Breaker confirmation contacts.
    L[12] = {"Sem confirmação", "Contatos N/F", "Contatos N/A"};
    // The same three choices as list 12, spelled out in full.
    L[13] = {"Sem confirmação", "Contato normalmente fechado (NF)", "Contato normalmente aberto (NA)"};
    // Breaker type: 14 and 15 differ in one slash.
    L[14] = {"Contator magnético", "Disjuntor Pulso On Pulso Off"};
    // Kept as a separate list from 14 so that each editor shows exactly the text its number names.
    L[15] = {"Contator magnético", "Disjuntor Pulso On/Pulso Off"};
    // Actions.
    L[16] = {"Resfriar e parar", "Parar"};
    // List 17 puts "Nenhuma ação" in front of the two entries of list 16, which shifts each of
    // them one place later.
    L[17] = {"Nenhuma ação", "Resfriar e parar", "Parar"};
    L[18] = {"Nenhuma ação", "Aviso", "Ligar bomba de transferência"};
    L[19] = {"Nenhuma ação", "Aviso", "Desligar bomba de transferência"};
    // Eleven entries: no action, warning, the steps from 20% to 90% in tens, and the whole load.
    L[20] = {"Nenhuma ação",   "Aviso",          "GMG assume 20%",    "GMG assume 30%",
             "GMG assume 40%", "GMG assume 50%", "GMG assume 60%",    "GMG assume 70%",
             "GMG assume 80%", "GMG assume 90%", "GMG assume a carga"};
    // Breaker and transfer modes.
    L[21] = {"Aberta", "Fechada", "Suave (Rampa)"};
    // Twelve entries: open, closed, the steps from 10% to 90% in tens, and the whole load.
    L[22] = {"Aberta",
             "Fechada",
             "Assumir 10% da carga",
             "Assumir 20% da carga",
             "Assumir 30% da carga",
             "Assumir 40% da carga",
             "Assumir 50% da carga",
             "Assumir 60% da carga",
             "Assumir 70% da carga",
             "Assumir 80% da carga",
             "Assumir 90% da carga",
             "Assumir toda carga"};
    // Analogue signal ranges.
    L[23] = {"-1V à 1V", "-3V à 3V", "-5V à 5V", "-9V à 9V"};
    L[24] = {"0V à 5V", "0V à 10V"};
    // Engines and engine control units.
    L[25] = {"0 - Injeção mecânica", "1 - Standard J1939", "2 - Scania EMS2 S6", "3 - Iveco",
             "4 - Perkins",          "5 - Cummins CM570",  "6 - Cummins CM850"};
    // Fourteen entries; the first is the conventional engine without an engine control unit.
    L[26] = {"Convencional",      "Standard J1939",   "Scania EMS2 S6",   "Iveco J1939",
             "Caterpillar J1939", "Daimler Chrysler", "Deutz EMR2 2.3",   "Perkins J1939",
             "Cummins CM570 1.2", "Cummins CM850",    "Volvo EMS2 J1939", "Detroit DDEC IV",
             "Detroit DDEC",      "John Deere JDEC"};
    L[27] = {"Injeção mecânica", "Standard J1939",    "Scania EMS2 S6", "Iveco J1939",
             "Cummins CM850",    "Caterpillar J1939", "Volvo EMS2 GE"};
    // List 27 with "Perkins" added as an eighth entry.
    L[28] = {"Injeção mecânica", "Standard J1939",    "Scania EMS2 S6", "Iveco J1939",
             "Cummins CM850",    "Caterpillar J1939", "Volvo EMS2 GE",  "Perkins"};
    // Days and day sets: 33 and 34 differ in the capital of "Sexta".
    L[29] = {"Desativado",   "Domingo",      "Segunda-feira", "Terça-feira",
             "Quarta-feira", "Quinta-feira", "Sexta-feira",   "Sábado"};
    // List 29 with "Diariamente" added as a ninth entry.
    L[30] = {"Desativado",   "Domingo",     "Segunda-feira", "Terça-feira", "Quarta-feira",
             "Quinta-feira", "Sexta-feira", "Sábado",        "Diariamente"};
    // Lists 31 and 32 share their first eight entries; the last three differ in the capitals of
    // the day names and in the text for every day.
    L[31] = {"Desativado",
             "Domingo",
             "Segunda-feira",
             "Terça-feira",
             "Quarta-feira",
             "Quinta-feira",
             "Sexta-feira",
             "Sábado",
             "Segunda, quarta e sexta",
             "Terça, quinta e sábado",
             "Todos os dias"};
    L[32] = {"Desativado",
             "Domingo",
             "Segunda-feira",
             "Terça-feira",
             "Quarta-feira",
             "Quinta-feira",
             "Sexta-feira",
             "Sábado",
             "Segunda, Quarta e Sexta",
             "Terça, Quinta e Sábado",
             "Diariamente"};
    // Four entries; list 34 differs in the capitals of "sexta" and "sábado" and adds a fifth
    // entry.
    L[33] = {"Desativado", "Segunda à Sexta", "Segunda à Sábado", "Diariamente"};
    L[34] = {"Desativado", "Segunda à sexta", "Segunda à sábado", "Diariamente", "Segunda, quarta e sexta"};
    // Auxiliary-input functions.
    L[35] = ToStringList(Aux_Input_Functions_Q71Mirk);
    L[36] = ToStringList(Aux_Input_Functions_Jax);
    // Written out here, unlike its neighbours, which are copied from text tables.
    L[37] = {
        "Desativada",          "Parada de emergência", "Defeito no carregador", "Baixo nível de combustível",
        "Baixo nível de água", "Reset remoto",         "Partida remota",        "Partida condicionada",
        "Baixa pressão",       "Alta temperatura",     "Simular rede"};
    L[38] = ToStringList(Aux_Input_Functions_Orvane_200);
    L[39] = ToStringList(Aux_Input_Functions_Mirk);
    // Auxiliary-output functions: the disabled entry first, "Estrangulador" second.
    L[40] = ToStringList(Aux_Output_Functions_Mirk_300);
    L[41] = ToStringList(Aux_Output_Functions_Mirk);
    // Eleven entries written out here, with the disabled output first.
    L[42] = {"Saída Desativada", "Estrangulador",         "Pré-aquecimento de vela",
             "Partida",          "Relé de funcionamento", "Modo automático",
             "Alarme sonoro",    "Relé liga/desliga CRD", "Relé liga/desliga CGR",
             "Pré-aquecedor",    "Marcha lenta"};
    L[43] = ToStringList(Aux_Output_Functions_Jax);
    // "vela(preglow)" without a blank, unlike list 41.
    L[44] = {"Desativada",
             "Estrangulador",
             "Aquecedor de vela(preglow)",
             "Sinalizar GMG em modo Manual",
             "Sinalizar GMG em modo Auto",
             "Alarme sonoro",
             "Sinaliza falha na partida",
             "Sinaliza sobre-frequência",
             "Sinaliza baixa pressão",
             "Sinaliza alta temperatura",
             "Sinaliza sobrecarga",
             "Sinaliza sub-frequência",
             "Sinaliza tensão anormal GMG",
             "Sinaliza tensão GMG normal",
             "Sinaliza tensão da rede normal",
             "Sinaliza bateria descarregada",
             "Sinaliza rede alimentando",
             "Sinaliza grupo alimentando",
             "Sinaliza motor em funcionamento",
             "Acionar motor de partida",
             "Acionar válvula de combustível"};
    L[45] = ToStringList(Aux_Output_Functions_Orvane_200);
    L[46] = ToStringList(Aux_Output_Functions_Orvane_Zuvix);
    // Returned by value and held for the life of the program in the static inside OptionList.
    return L;
}

} // namespace

const QStringList& OptionList(int Number) {
    // Built on the first call; C++ makes this initialisation happen once even when several threads
    // call at the same time.
    static const TOptionLists Lists = BuildOptionLists();
    static const QStringList None;
    // Zero, negative numbers and numbers above OptionListCount all get the same empty list rather
    // than an index outside the array.
    if (Number < 1 || Number > OptionListCount)
        return None;
    // The cast is safe to make only after the range test, which guarantees a number from 1 to
    // OptionListCount.
    return Lists[static_cast<std::size_t>(Number)];
}
