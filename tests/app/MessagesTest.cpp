#include "App.Messages.h"
#include "ModalBox.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

// The clock question: the connection ends while it is open, and it closes as a No.
TEST(ConnectionBoxes, AnOpenQuestionClosesWhenTheConnectionEnds) {
    bool leftOpen = false;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    WhenBoxOpens(
        [&](QDialog* box) {
            auto* message = qobject_cast<QMessageBox*>(box);
            ASSERT_NE(message, nullptr);
            icon = message->icon();
            CloseConnectionBoxes();
        },
        leftOpen);
    EXPECT_FALSE(AskYesNo(nullptr, QStringLiteral("Deseja sincronizar?")));
    EXPECT_FALSE(leftOpen);
    EXPECT_EQ(icon, QMessageBox::Question);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

// The password box closes the same way; what was typed is not taken.
TEST(ConnectionBoxes, AnOpenPasswordBoxClosesWhenTheConnectionEnds) {
    bool leftOpen = false;
    WhenBoxOpens(
        [&](QDialog* box) {
            auto* input = qobject_cast<QInputDialog*>(box);
            ASSERT_NE(input, nullptr);
            input->setTextValue(QStringLiteral("12345"));
            CloseConnectionBoxes();
        },
        leftOpen);
    QString text;
    EXPECT_FALSE(InputPassword(nullptr, QStringLiteral("Telvaro"), QStringLiteral("Digite a senha"), text));
    EXPECT_FALSE(leftOpen);
    EXPECT_TRUE(text.isEmpty());
}

// An answer given after the connection ended counts for nothing, also through the replaceable functions.
TEST(ConnectionBoxes, AnAnswerAfterTheEndIsNo) {
    const auto confirm = SetConfirmHook([](QWidget*, const QString&) {
        CloseConnectionBoxes();
        return true;
    });
    const auto password = SetInputPasswordHook([](QWidget*, const QString&, const QString&, QString& text) {
        CloseConnectionBoxes();
        text = QStringLiteral("12345");
        return true;
    });
    EXPECT_FALSE(AskYesNo(nullptr, QStringLiteral("?")));
    QString text;
    EXPECT_FALSE(InputPassword(nullptr, QStringLiteral("Telvaro"), QStringLiteral("?"), text));
    EXPECT_TRUE(text.isEmpty());
    // Boxes asked after the end are not touched by it.
    SetConfirmHook([](QWidget*, const QString&) { return true; });
    EXPECT_TRUE(AskYesNo(nullptr, QStringLiteral("?")));
    SetConfirmHook(confirm);
    SetInputPasswordHook(password);
}

// A short message keeps its title whole and carries the usual icon; the message itself stays open.
TEST(MessageBoxes, AShortMessageIsWideEnoughForItsTitleAndHasItsIcon) {
    QApplication::setApplicationDisplayName(QStringLiteral("Telvaro"));
    for (const auto kind : {TMessageKind::Warning, TMessageKind::Information}) {
        bool leftOpen = false;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        int width = 0;
        int titleWidth = 0;
        WhenBoxOpens(
            [&](QDialog* box) {
                auto* message = qobject_cast<QMessageBox*>(box);
                ASSERT_NE(message, nullptr);
                icon = message->icon();
                width = message->width();
                titleWidth = message->fontMetrics().horizontalAdvance(message->windowTitle());
                CloseConnectionBoxes(); // not a question: stays
                QTimer::singleShot(50, message, [message] { message->button(QMessageBox::Ok)->click(); });
            },
            leftOpen);
        ShowMessage(nullptr, QStringLiteral("Leitura incorreta"), kind);
        EXPECT_FALSE(leftOpen);
        EXPECT_EQ(icon, kind == TMessageKind::Warning ? QMessageBox::Warning : QMessageBox::Information);
        EXPECT_GE(width, titleWidth + 160);
    }
}
