// The serial channel on a pseudo-terminal: a request is on the line when Write returns, before the event
// loop turns again.
#include "App.SerialByteChannel.h"
#include "PseudoTerminal.h"

#include <gtest/gtest.h>

#include <QSerialPort>

#include <cstdint>
#include <vector>

namespace {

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
