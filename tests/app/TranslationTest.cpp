/*
 * Checks that installing Qt's Portuguese catalogue changes the text of the standard message-box
 * and button-box buttons, and that a folder without the catalogue yields no translator and leaves
 * Qt's English words.
 */
#include "App.Translation.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTranslator>

namespace {

QString ButtonText(QMessageBox& box, QMessageBox::StandardButton which) {
    QAbstractButton* button = box.button(which);
    // Mnemonic ampersands are stripped so the text compares as shown, and a missing button gives
    // an empty string.
    return button ? button->text().remove(QLatin1Char('&')) : QString();
}

} // namespace

// The routine main() runs makes Qt's standard buttons speak Portuguese.
TEST(QtTranslations, StandardButtonsReadPortuguese) {
    QTranslator* translator = InstallQtTranslations();
    ASSERT_NE(translator, nullptr) << "qtbase_pt_BR missing in " << QtTranslationsFolder().toStdString();
    {
        // The boxes live in their own scope, so they are gone before the translator is removed and
        // deleted.
        QMessageBox box(QMessageBox::Question, QStringLiteral("Telvaro"), QStringLiteral("?"),
                        QMessageBox::Yes | QMessageBox::No);
        EXPECT_EQ(ButtonText(box, QMessageBox::Yes), QStringLiteral("Sim"));
        EXPECT_EQ(ButtonText(box, QMessageBox::No), QStringLiteral("Não"));
        QDialogButtonBox buttons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
        EXPECT_EQ(buttons.button(QDialogButtonBox::Cancel)->text().remove(QLatin1Char('&')),
                  QStringLiteral("Cancelar"));
    }
    // Removing the translator matters because the next test in the same process expects Qt's
    // untranslated "Yes".
    QCoreApplication::removeTranslator(translator);
    delete translator;
}

// Without the catalogue nothing is installed and the buttons keep Qt's own words.
TEST(QtTranslations, AMissingCatalogueLeavesTheProgramRunning) {
    QTemporaryDir empty;
    EXPECT_EQ(InstallQtTranslations(empty.path()), nullptr);
    QMessageBox box(QMessageBox::Question, QStringLiteral("Telvaro"), QStringLiteral("?"),
                    QMessageBox::Yes | QMessageBox::No);
    EXPECT_EQ(ButtonText(box, QMessageBox::Yes), QStringLiteral("Yes"));
}
