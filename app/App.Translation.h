#pragma once

#include <QString>

class QTranslator;

// Qt's own texts (standard buttons, the file dialog, input boxes) in Portuguese, like the program's own,
// whatever the desktop's language.

// The folder where Qt keeps its translations on this machine.
QString QtTranslationsFolder();

// Loads Qt's Portuguese catalogue from `folder` and installs it on the application. Returns the installed
// translator (owned by the application), or none when the catalogue is missing: Qt's texts then stay in
// English and the program runs on.
QTranslator* InstallQtTranslations(const QString& folder = QtTranslationsFolder());
