/*
 * Maps parameter IDs to editor names and back.
 */
#include "Params.Registers.Interf.h"

QString RegisterEditorName(int ID) {
    return QStringLiteral("Reg") + QString::number(300 + ID);
}

std::optional<int> RegisterEditorID(const QString& Name) {
    if (!Name.startsWith(QStringLiteral("Reg")))
        return std::nullopt;
    bool IsNumber = false;
    const int Register = Name.mid(3).toInt(&IsNumber);
    // The round trip rejects names that toInt still accepts, such as "Reg0301", and the bound
    // rejects ID 0 and below.
    if (!IsNumber || Register <= 300 || RegisterEditorName(Register - 300) != Name)
        return std::nullopt;
    return Register - 300;
}
