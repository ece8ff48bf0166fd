#include "Status.Gauges.Square.h"

TGaugeScaleGroup GaugeScaleGroupOf(int Index) {
    using G = TGaugeScaleGroup;
    if (Index >= 2 && Index <= 7)
        return G::LineVoltage;
    if (Index >= 44 && Index <= 49)
        return G::PhaseVoltage;
    if ((Index >= 8 && Index <= 10) || Index == 59)
        return G::Current;
    if (Index == 30 || (Index >= 32 && Index <= 35))
        return G::ActivePower;
    if ((Index >= 36 && Index <= 39) || Index == 56)
        return G::ReactivePower;
    if (Index == 58 || (Index >= 100 && Index <= 103))
        return G::ApparentPower;
    return G::None;
}

QString GaugeUnitOf(TGaugeScaleGroup Group) {
    switch (Group) {
    case TGaugeScaleGroup::LineVoltage:
    case TGaugeScaleGroup::PhaseVoltage:
        return QStringLiteral("V");
    case TGaugeScaleGroup::Current:
        return QStringLiteral("A");
    case TGaugeScaleGroup::ActivePower:
        return QStringLiteral("kW");
    case TGaugeScaleGroup::ReactivePower:
        return QStringLiteral("kVAr");
    case TGaugeScaleGroup::ApparentPower:
        return QStringLiteral("kVA");
    case TGaugeScaleGroup::None:
        break;
    }
    return {};
}

std::optional<float> GaugeValueOf(int Index, const TControllerRegisters& Registers) {
    const TGaugeScaleGroup group = GaugeScaleGroupOf(Index);
    if (group == TGaugeScaleGroup::None || !Registers.HasRegisterValueByIndex(Index))
        return std::nullopt;
    const float value = Registers.GetRegisterValueByIndex(Index);
    switch (group) {
    case TGaugeScaleGroup::ActivePower:
    case TGaugeScaleGroup::ReactivePower:
    case TGaugeScaleGroup::ApparentPower:
        return value / 10.0F;
    default:
        return value;
    }
}
