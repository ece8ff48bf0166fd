#pragma once

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QTimer>

#include <functional>
#include <memory>

// How long a box may take to open, and to close once acted on: only a hung program takes this long,
// however busy the machine.
constexpr int BoxHungMs = 60000;

// Runs `act` on the first modal box once it is open, for tests that let the real box open. A box still
// open BoxHungMs later is closed and `leftOpen` set, so a box that fails to close cannot hang the test.
inline void WhenBoxOpens(std::function<void(QDialog*)> act, bool& leftOpen) {
    auto* poll = new QTimer(qApp);
    auto started = std::make_shared<QElapsedTimer>();
    started->start();
    QObject::connect(poll, &QTimer::timeout, poll, [poll, started, act = std::move(act), &leftOpen] {
        auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!box) {
            if (started->elapsed() > BoxHungMs)
                poll->deleteLater();
            return;
        }
        poll->stop();
        poll->deleteLater();
        QTimer::singleShot(BoxHungMs, box, [box, &leftOpen] {
            leftOpen = true;
            box->reject();
        });
        act(box);
    });
    poll->start(10);
}
