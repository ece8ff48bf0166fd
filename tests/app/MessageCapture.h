#pragma once

#include "App.Messages.h"

#include <QPointer>
#include <QString>
#include <QWidget>

#include <vector>

// Takes the place of the message box while it lives, keeping each text and the window it was shown over.
class TMessageCapture {
public:
    struct TMessage {
        QPointer<QWidget> Parent;
        QString Text;
    };

    TMessageCapture() {
        const auto keep = [this](QWidget* parent, const QString& text) {
            Messages.push_back({parent, text});
        };
        FPrevious = SetShowMessageHook(keep);
    }
    ~TMessageCapture() { SetShowMessageHook(FPrevious); }
    TMessageCapture(const TMessageCapture&) = delete;
    TMessageCapture& operator=(const TMessageCapture&) = delete;

    std::vector<TMessage> Messages;

private:
    TShowMessageHook FPrevious;
};
