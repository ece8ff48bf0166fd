#include "App.SerialByteChannel.h"

bool TSerialByteChannel::Write(std::span<const std::uint8_t> Bytes) {
    // A frame for a closed port is dropped without a word; its missing answer is counted.
    if (!FPort.isOpen())
        return true;
    const auto size = static_cast<qint64>(Bytes.size());
    if (FPort.write(reinterpret_cast<const char*>(Bytes.data()), size) != size)
        return false;
    // A failing flush reports itself through the port's error signal, which ends the connection.
    FPort.flush();
    return true;
}

void TSerialByteChannel::Close() {
    if (FPort.isOpen())
        FPort.close();
    FPort.clearError();
}
