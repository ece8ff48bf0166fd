#pragma once

#include "App.Connection.h"
#include "ManualScheduler.h"

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

// A controller at the other end of a fake serial line, on the manual clock: it decodes each request the
// connection writes, logs it, and answers it from its register image after a latency, unless the test's
// rule says otherwise (silence, a refusal, a late answer, noise).
class TFakeController final : public IByteChannel {
public:
    struct TRequest {
        std::int64_t Ms = 0; // on the manual clock
        int Function = 0;
        int Start = 0;
        int CountOrValue = 0;              // register count, or the value of a single write
        std::vector<std::uint16_t> Values; // of a multiple write
    };
    struct TReply {
        enum TKind { Answer, Silent, Exception, Raw } Kind = Answer;
        int LatencyMs = 20;
        std::uint8_t ExceptionCode = 2;
        std::vector<std::uint8_t> Bytes; // Raw: sent as they are
    };
    // Decides the reply to a request; Index counts the requests from 0.
    using TRule = std::function<TReply(const TRequest& Request, std::size_t Index)>;

    TFakeController(TManualScheduler& Scheduler, std::vector<std::uint16_t> Image);

    // Where the answers go.
    void Attach(TShellConnection& Connection) { FConnection = &Connection; }

    bool Write(std::span<const std::uint8_t> Bytes) override;
    void Close() override { ++Closed; }

    // Puts bytes on the line now, as if the controller sent them.
    void Send(std::vector<std::uint8_t> Bytes);
    // The normal answer to a request, from the image (writes are applied when answered).
    std::vector<std::uint8_t> AnswerTo(const TRequest& Request);

    static std::vector<std::uint8_t> WithCRC(std::vector<std::uint8_t> Frame);
    // A line of the log: "3 19001 30", "6 19108 1", "16 301 99".
    static std::string Text(const TRequest& Request);
    std::vector<std::string> Log() const;

    std::vector<std::uint16_t> Image;
    std::vector<TRequest> Requests;
    TRule Rule;
    // Fails every write from now on, as a vanished adapter does.
    bool WriteFails = false;
    // Registers whose writes the controller changes (a read-back check then fails).
    std::vector<std::uint16_t> CorruptWrites;
    int Closed = 0;

private:
    TManualScheduler& FScheduler;
    TShellConnection* FConnection = nullptr;
};

// A register image from one of the simulator's fixture files (tools/ctlsim/fixtures).
std::vector<std::uint16_t> FixtureImage(const std::string& Fixture);
