#include "App.Messages.h"

#include <QApplication>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>

#include <utility>

namespace {

TShowMessageHook& MessageHook() {
    static TShowMessageHook hook;
    return hook;
}

TConfirmHook& ConfirmHook() {
    static TConfirmHook hook;
    return hook;
}

TInputQueryHook& PasswordHook() {
    static TInputQueryHook hook;
    return hook;
}

bool AskText(QWidget* parent, const QString& title, const QString& prompt, QString& text,
             QLineEdit::EchoMode mode) {
    bool ok = false;
    const QString entry = QInputDialog::getText(parent, title, prompt, mode, text, &ok);
    if (ok)
        text = entry;
    return ok;
}

} // namespace

void ShowMessage(QWidget* parent, const QString& text) {
    if (MessageHook()) {
        MessageHook()(parent, text);
        return;
    }
    QMessageBox box(QMessageBox::NoIcon, QApplication::applicationDisplayName(), text, QMessageBox::Ok,
                    parent);
    box.exec();
}

bool AskYesNo(QWidget* parent, const QString& text) {
    if (ConfirmHook())
        return ConfirmHook()(parent, text);
    QMessageBox box(QMessageBox::Question, QApplication::applicationDisplayName(), text,
                    QMessageBox::Yes | QMessageBox::No, parent);
    box.setDefaultButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

bool InputPassword(QWidget* parent, const QString& title, const QString& prompt, QString& text) {
    if (PasswordHook())
        return PasswordHook()(parent, title, prompt, text);
    return AskText(parent, title, prompt, text, QLineEdit::Password);
}

TShowMessageHook SetShowMessageHook(TShowMessageHook hook) {
    return std::exchange(MessageHook(), std::move(hook));
}

TConfirmHook SetConfirmHook(TConfirmHook hook) {
    return std::exchange(ConfirmHook(), std::move(hook));
}

TInputQueryHook SetInputPasswordHook(TInputQueryHook hook) {
    return std::exchange(PasswordHook(), std::move(hook));
}
