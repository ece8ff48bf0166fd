#pragma once

#include <QString>
#include <QStringList>

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>

// 16-bit code naming the controller model (status register 0).
using TProductCode = std::uint16_t;

// Code written to the controller's command register. 0 is a real command (open the mains breaker),
// so nothing uses 0 to mean "no command".
enum TDeviceCommand : std::uint16_t {
    DC_MCB_OFF = 0,
    DC_AUTO = 1,
    DC_MANUAL = 2,
    DC_INHIBITED = 3,
    DC_SILENCE_HORN = 4,
    DC_ENGINE_START = 5,
    DC_ENGINE_STOP = 6,
    DC_GCB_ON = 7,
    DC_GCB_OFF = 8,
    DC_MCB_ON = 9,
    DC_TEST = 19,
    DC_CLEAR_FAULTS = 80,
};

// The controller takes its operating commands at one register and everything else at another.
constexpr std::uint16_t OperatingCommandRegister = 19108;
constexpr std::uint16_t OtherCommandRegister = 11111;

// Register to which a command code is written (the value written is the code itself).
constexpr std::uint16_t GetCommandRegister(TDeviceCommand Command) {
    const auto code = static_cast<std::uint16_t>(Command);
    return (code < 10 || code == DC_TEST) ? OperatingCommandRegister : OtherCommandRegister;
}

enum TMainsSupervisionType : std::uint8_t {
    SINGLE_PHASE_SUPERVISION = 0,
    THREE_PHASE_SUPERVISION = 1,
};

using TNotifyCommand = std::function<void(TDeviceCommand Command)>;
using TNotifyNoParameter = std::function<void()>;

// The controller reports faults and warnings in bits 0 to 26 of a 32-bit word.
constexpr int FaultAndWarningBitCount = 27;

// One text per fault or warning bit; entries 27 to 31 stay empty.
using TBitTexts = std::array<QString, 32>;

// Texts of the fault bits and of the warning bits for a product code. A product code without its own
// texts gives 32 empty texts, so a caller never keeps the texts of a model it had before.
TBitTexts GetFaultTexts(TProductCode ProductCode);
TBitTexts GetAlertTexts(TProductCode ProductCode);

// Functions that an auxiliary input or output can be given; the parameter value is the position in
// the list. Plain UTF-8 literals, so the lists are ready before any other static object needs them.
template <std::size_t N> using TTextTable = std::array<const char*, N>;

constexpr TTextTable<15> Aux_Input_Functions_Jax{
    "Desativada",
    "Parada de emergência",
    "Defeito no carregador",
    "Baixo nível de combustível",
    "Falha no arrefecimento",
    "Reset remoto",
    "Partida remota com carga",
    "Partida condicionada",
    "Inibir horário de ponta",
    "Pressostato",
    "Termostato",
    "Partida Remota Sem Carga",
    "Partida Remota em Modo Escravo",
    "Motor funcionando",
    "Trocar Tensão Nominal",
};

constexpr TTextTable<12> Aux_Output_Functions_Jax{
    "Saída Desativada", "Estrangulador",         "Pré-aquecimento de vela",
    "Partida",          "Relé de funcionamento", "Modo automático",
    "Alarme sonoro",    "Relé liga/desliga CRD", "Relé liga/desliga CGR",
    "Pré-aquecedor",    "Marcha lenta",          "Bomba de transferência de diesel",
};

constexpr TTextTable<14> Aux_Input_Functions_Mirk{
    "Desativada",
    "Parada de emergência",
    "Defeito no carregador",
    "Baixo nível de combustível",
    "Falha de arrefecimento",
    "Motor funcionando",
    "Partida remota com carga",
    "Partida remota sem carga",
    "Partida condicionada",
    "Termostato",
    "Pressostato",
    "Confirma CRD Fechada",
    "Confirma CGR Fechada",
    "Trocar tensão nominal",
};

// The single auxiliary input of the Q71Mirk (product code 5) has a shorter list of its own: from
// position 9 on it differs from the Q71Mirk 300 list above.
constexpr TTextTable<10> Aux_Input_Functions_Q71Mirk{
    "Desativada",
    "Parada de emergência",
    "Defeito no carregador",
    "Baixo nível de combustível",
    "Falha de arrefecimento",
    "Motor funcionando",
    "Partida remota com carga",
    "Partida remota sem carga",
    "Partida condicionada",
    "Trocar tensão nominal",
};

constexpr TTextTable<11> Aux_Output_Functions_Mirk{
    "Desativada",
    "Estrangulador",
    "Aquecedor de vela (preglow)",
    "Acionar motor de partida",
    "Acionar válvula de combustível",
    "Sinalizar GMG em modo automático",
    "Alarme sonoro",
    "Relé liga/desliga CRD",
    "Relé liga/desliga CGR",
    "Pré-aquecedor",
    "Bomba de transferência de diesel",
};

constexpr TTextTable<13> Aux_Input_Functions_Orvane_200{
    "Desativada",
    "Parada de emergência",
    "Defeito no carregador",
    "Baixo nível de combustível",
    "Falha no arrefecimento",
    "Reset remoto",
    "Partida remota com carga",
    "Partida condicionada",
    "Inibir horário de ponta",
    "Pressostato",
    "Termostato",
    "Partida Remota Sem Carga",
    "Motor funcionando",
};

constexpr TTextTable<15> Aux_Output_Functions_Orvane_200{
    "Saída Desativada",
    "Estrangulador",
    "Pré-aquecimento de vela",
    "Partida",
    "Acionar válvula de combustível",
    "Pré-aquecedor",
    "Modo inibido",
    "Modo manual",
    "Modo automático",
    "Alarme sonoro",
    "Relé liga/desliga CRD",
    "Relé liga/desliga CGR",
    "Banco de capacitores",
    "Marcha lenta",
    "ByPass sincronismo",
};

namespace TextTableDetail {
template <std::size_t M, std::size_t N> constexpr TTextTable<M> FirstOf(const TTextTable<N>& Table) {
    static_assert(M <= N);
    TTextTable<M> result{};
    for (std::size_t i = 0; i < M; ++i)
        result[i] = Table[i];
    return result;
}

template <std::size_t N> constexpr TTextTable<N + 1> Appended(const TTextTable<N>& Table, const char* Text) {
    TTextTable<N + 1> result{};
    for (std::size_t i = 0; i < N; ++i)
        result[i] = Table[i];
    result[N] = Text;
    return result;
}
} // namespace TextTableDetail

// The older Q71Mirk 300 firmware stops before the diesel transfer pump.
constexpr TTextTable<10> Aux_Output_Functions_Mirk_300 =
    TextTableDetail::FirstOf<10>(Aux_Output_Functions_Mirk);

constexpr TTextTable<13> Aux_Input_Functions_Orvane_Zuvix = Aux_Input_Functions_Orvane_200;

constexpr TTextTable<16> Aux_Output_Functions_Orvane_Zuvix =
    TextTableDetail::Appended(Aux_Output_Functions_Orvane_200, "Bomba de transferência de diesel");

// A text table as the strings a list control takes.
QStringList ToStringList(std::span<const char* const> Table);
