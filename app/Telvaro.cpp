#include "App.Translation.h"
#include "Status.AnimationClock.h"
#include "Telvaro.Resources.h"
#include "uMain.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    InstallQtTranslations();
    InitTelvaroResources();
    UseAnimationClock();
    TformMain window;
    window.show();
    return app.exec();
}
