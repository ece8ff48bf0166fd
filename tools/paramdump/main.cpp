/*
 * Picks the mode from the first argument: --groups is removed and the rest goes to DumpGroups,
 * while anything else goes to DumpDescriptions. The offscreen platform is used unless one is
 * already set.
 */
#include "Paramdump.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    // The groups are widgets; nothing is shown.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication App(argc, argv);
    QStringList Arguments = QApplication::arguments();
    Arguments.removeFirst();
    if (!Arguments.isEmpty() && Arguments.constFirst() == QStringLiteral("--groups")) {
        Arguments.removeFirst();
        return DumpGroups(Arguments);
    }
    return DumpDescriptions(Arguments);
}
