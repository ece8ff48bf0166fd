#include "Params.Registers.Interf.h"

QString RegisterEditorName(int ID) {
    return QStringLiteral("Reg") + QString::number(300 + ID);
}
