/*
 * Routes every message box, yes/no question and password box through a replaceable hook or a real
 * modal Qt box, and lets the end of a connection cancel the questions still open. Each question
 * puts itself in a static list for as long as it is asked. CloseConnectionBoxes marks each listed
 * question closed and rejects its box, so the caller gets No or Cancel even when a hook answered.
 * The hooks are function-local statics that the Set functions swap.
 */
#include "App.Messages.h"

#include <QApplication>
#include <QGridLayout>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QSpacerItem>

#include <algorithm>
#include <utility>
#include <vector>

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

// A question box while it is open, real or answered by a hook; CloseConnectionBoxes marks it closed.
struct TOpenQuestion {
    // This is a guarded pointer, so it becomes null once the box is destroyed. It stays null when
    // a hook answers, and then CloseConnectionBoxes can only mark the question.
    QPointer<QDialog> Box;
    bool Closed = false;
};

std::vector<TOpenQuestion*>& OpenQuestions() {
    static std::vector<TOpenQuestion*> open;
    return open;
}

// Registers a question for as long as it is asked.
class TQuestionScope {
public:
    // The address of FQuestion goes into the list. The scope can be neither copied nor moved, so
    // that address stays valid until the destructor erases it.
    TQuestionScope() { OpenQuestions().push_back(&FQuestion); }
    ~TQuestionScope() { std::erase(OpenQuestions(), &FQuestion); }
    TQuestionScope(const TQuestionScope&) = delete;
    TQuestionScope& operator=(const TQuestionScope&) = delete;

    TOpenQuestion* operator->() { return &FQuestion; }

private:
    TOpenQuestion FQuestion;
};

// A message box sizes itself to its text: a short text would cut its title to a few letters.
void MakeWideEnoughForTitle(QMessageBox& box) {
    auto* layout = qobject_cast<QGridLayout*>(box.layout());
    if (!layout)
        return;
    const int titleWidth = box.fontMetrics().horizontalAdvance(box.windowTitle());
    // The window manager's buttons and margins beside the title.
    const int width = std::max(320, titleWidth + 160);
    // The spacer fills a new bottom row across every column, so the grid cannot shrink below that
    // width.
    layout->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Expanding),
                    layout->rowCount(), 0, 1, layout->columnCount());
}

} // namespace

void ShowMessage(QWidget* parent, const QString& text, TMessageKind kind) {
    if (MessageHook()) {
        MessageHook()(parent, text);
        return;
    }
    QMessageBox box(kind == TMessageKind::Information ? QMessageBox::Information : QMessageBox::Warning,
                    QApplication::applicationDisplayName(), text, QMessageBox::Ok, parent);
    MakeWideEnoughForTitle(box);
    box.exec();
}

bool AskYesNo(QWidget* parent, const QString& text) {
    TQuestionScope question;
    bool yes = false;
    if (ConfirmHook()) {
        yes = ConfirmHook()(parent, text);
    } else {
        QMessageBox box(QMessageBox::Question, QApplication::applicationDisplayName(), text,
                        QMessageBox::Yes | QMessageBox::No, parent);
        box.setDefaultButton(QMessageBox::No);
        MakeWideEnoughForTitle(box);
        // This is recorded so that CloseConnectionBoxes can reject the box while exec runs its
        // loop.
        question->Box = &box;
        yes = box.exec() == QMessageBox::Yes;
    }
    return yes && !question->Closed;
}

bool InputPassword(QWidget* parent, const QString& title, const QString& prompt, QString& text) {
    TQuestionScope question;
    QString entry = text;
    bool ok = false;
    if (PasswordHook()) {
        ok = PasswordHook()(parent, title, prompt, entry);
    } else {
        QInputDialog dialog(parent);
        dialog.setInputMode(QInputDialog::TextInput);
        dialog.setWindowTitle(title);
        dialog.setLabelText(prompt);
        dialog.setTextEchoMode(QLineEdit::Password);
        dialog.setTextValue(entry);
        question->Box = &dialog;
        ok = dialog.exec() == QDialog::Accepted;
        if (ok)
            entry = dialog.textValue();
    }
    // A question closed by the connection's end overrides OK, and the caller's text is then left
    // as it came in.
    ok = ok && !question->Closed;
    if (ok)
        text = entry;
    // This blanks only the local copy. QString's copy-on-write keeps the text assigned above
    // unchanged.
    entry.fill(QLatin1Char(' '));
    return ok;
}

void CloseConnectionBoxes() {
    // A copy: rejecting a box returns from its loop only after this has run, but stay safe either way.
    const std::vector<TOpenQuestion*> open = OpenQuestions();
    for (TOpenQuestion* question : open) {
        // The flag is set before reject, so it is already true when the box's exec returns.
        question->Closed = true;
        if (question->Box)
            question->Box->reject();
    }
}

TShowMessageHook SetShowMessageHook(TShowMessageHook hook) {
    // std::exchange installs the new hook and returns the old one. An empty hook makes ShowMessage
    // build the real box again.
    return std::exchange(MessageHook(), std::move(hook));
}

TConfirmHook SetConfirmHook(TConfirmHook hook) {
    return std::exchange(ConfirmHook(), std::move(hook));
}

TInputQueryHook SetInputPasswordHook(TInputQueryHook hook) {
    return std::exchange(PasswordHook(), std::move(hook));
}
