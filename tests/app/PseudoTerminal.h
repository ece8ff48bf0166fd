#pragma once

#include <QString>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <fcntl.h>
#include <unistd.h>
#include <vector>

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
    ~PseudoTerminal() { CloseController(); }
    PseudoTerminal(const PseudoTerminal&) = delete;
    PseudoTerminal& operator=(const PseudoTerminal&) = delete;

    // The controller's end goes away, as when the other end of a line hangs up.
    void CloseController() {
        if (Controller >= 0)
            close(Controller);
        Controller = -1;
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
