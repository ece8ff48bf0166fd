#pragma once

#include <QString>

#include <functional>

class QWidget;

// Every message box and input box of the program goes through these functions, so that a test (or a
// caller with other needs) can replace them and read their texts without a blocking dialog.

// Shows `text` in a modal message box with one button, titled with the application name.
using TShowMessageHook = std::function<void(QWidget* parent, const QString& text)>;

// Asks for one line of text in a modal input box; returns true when closed with OK, and then `text`
// holds the entry. `text` is the default on entry.
using TInputQueryHook =
    std::function<bool(QWidget* parent, const QString& title, const QString& prompt, QString& text)>;

// Asks a yes/no question; No is the default button. Returns true only for Yes.
using TConfirmHook = std::function<bool(QWidget* parent, const QString& text)>;

// What a message tells: a failure or a warning (most of them), or plain information.
enum class TMessageKind { Warning, Information };

void ShowMessage(QWidget* parent, const QString& text, TMessageKind kind = TMessageKind::Warning);
// The questions of this program (the clock, the password) are about the connection: they close when it
// ends (CloseConnectionBoxes), and a question closed so gives No or Cancel, whatever was answered.
bool AskYesNo(QWidget* parent, const QString& text);
// Asks for the password in a one-line input box; the entry is masked as it is typed.
bool InputPassword(QWidget* parent, const QString& title, const QString& prompt, QString& text);
// The connection has ended: every question box that is open closes as cancelled.
void CloseConnectionBoxes();

// Replace the function behind each box; an empty function brings back the real box.
// Each returns the function it replaced, so a test can put it back.
TShowMessageHook SetShowMessageHook(TShowMessageHook hook);
TConfirmHook SetConfirmHook(TConfirmHook hook);
TInputQueryHook SetInputPasswordHook(TInputQueryHook hook);
