#pragma once

#include "App.Connection.h"

#include <QSerialPort>

#include <cstdint>
#include <span>

// The serial port as the connection's byte channel. A request is on the line when Write returns: the
// port is flushed at once instead of at the event loop's next turn, which would come only after the
// repaint the same turn scheduled (the overlay, the online page) and hold the controller back by it.
class TSerialByteChannel final : public IByteChannel {
public:
    explicit TSerialByteChannel(QSerialPort& Port) : FPort(Port) {}

    bool Write(std::span<const std::uint8_t> Bytes) override;
    void Close() override;

private:
    QSerialPort& FPort;
};
