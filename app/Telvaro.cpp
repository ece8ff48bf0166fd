/*
 * Creates the application, installs Qt's Portuguese texts, runs the program's start-up
 * initialisers, gives the main window its first geometry for its screen before showing it, and
 * runs the event loop.
 */
#include "App.Translation.h"
#include "App.WindowGeometry.h"
#include "Status.AnimationClock.h"
#include "Telvaro.Resources.h"
#include "uMain.h"

#include <QApplication>
#include <QScreen>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    InstallQtTranslations();
    InitTelvaroResources();
    UseAnimationClock();
    TformMain window;
    if (const QScreen* screen = window.screen())
        ApplyFirstWindowGeometry(window, MainWindowDesignSize, screen->availableGeometry());
    window.show();
    return app.exec();
}
