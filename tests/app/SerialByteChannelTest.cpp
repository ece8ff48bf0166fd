// The serial channel on a pseudo-terminal: a request is on the line when Write returns, before the event
// loop turns again.
#include "App.SerialByteChannel.h"

#include <gtest/gtest.h>

#include <QSerialPort>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <fcntl.h>
#include <unistd.h>
#include <vector>

namespace {

// The controller's end of a pseudo-terminal pair; the port opens the other end.
struct PseudoTerminal {
    int Controller = -1;
    QString ProgramEnd;

    PseudoTerminal() {
        Controller = posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK);
        if (Controller < 0 || grantpt(Controller) != 0 || unlockpt(Controller) != 0)
            return;
        ProgramEnd = QString::fromLocal8Bit(ptsname(Controller));
    }
    ~PseudoTerminal() {
        if (Controller >= 0)
            close(Controller);
    }
    // What has reached the controller's end so far, without waiting.
    std::vector<std::uint8_t> Received() const {
        std::vector<std::uint8_t> bytes;
        std::array<std::uint8_t, 64> buffer{};
        for (;;) {
            const ssize_t count = read(Controller, buffer.data(), buffer.size());
            if (count <= 0)
                return bytes;
            bytes.insert(bytes.end(), buffer.begin(), buffer.begin() + count);
        }
    }
};

TEST(SerialByteChannel, ARequestIsOnTheLineWhenWriteReturns) {
    PseudoTerminal line;
    ASSERT_FALSE(line.ProgramEnd.isEmpty());
    QSerialPort port(line.ProgramEnd);
    ASSERT_TRUE(port.open(QIODevice::ReadWrite)) << port.errorString().toStdString();
    TSerialByteChannel channel(port);

    const std::vector<std::uint8_t> request{0x01, 0x03, 0x4A, 0x39, 0x00, 0x1E, 0x03, 0xD7};
    ASSERT_TRUE(channel.Write(request));
    // No event is processed in between: the port's own write would wait for the next turn of the loop.
    EXPECT_EQ(port.bytesToWrite(), 0);
    EXPECT_EQ(line.Received(), request);
}

} // namespace
