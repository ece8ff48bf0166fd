#pragma once

#include <QObject>
#include <QSerialPort>
#include <QTimer>

#include <optional>
#include <utility>

// The native handle of an open serial port: a file descriptor or a Windows handle.
using TPortHandle = decltype(std::declval<QSerialPort>().handle());

// Whether the line behind a serial port's native handle has hung up or failed (the other end of a
// pseudo-terminal closed, a USB adapter pulled), looked at without waiting. Where the platform gives no
// such look it is false, and the port's own error report is all there is.
bool LineHasHungUp(TPortHandle Handle);

// Looks at an open port's line twice a second. Qt 6.8's serial port no longer reports a line that hangs
// up, and with polling paused on the parameters tab nothing else would notice it.
class TLineWatch : public QObject {
    Q_OBJECT
public:
    explicit TLineWatch(QObject* Parent = nullptr);

    // Watches the line of the open port whose native handle this is, until Stop.
    void Start(TPortHandle Handle);
    void Stop();
    bool IsWatching() const { return FLooks.isActive(); }
    std::optional<TPortHandle> Handle() const { return FHandle; }
    // One look, as each tick of the watch takes it; reports HungUp when the line has gone.
    void LookNow();

    static constexpr int IntervalMs = 500;

signals:
    void HungUp();

private:
    QTimer FLooks;
    std::optional<TPortHandle> FHandle;
};
