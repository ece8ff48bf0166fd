/*
 * Unit tests of the Modbus RTU client, driven by a hand-moved microsecond clock. ClientFixture
 * builds a client with the Manual watcher and a clock lambda that returns nowUs, and records every
 * frame given to SendListProcedure and every reported event as a string. A test sends requests,
 * feeds answer bytes through PutRxData, then moves the clock with Advance, whose ServiceClocks
 * call is the only point where a frame ends after 50 ms of silence or a missing answer is reported
 * after one second. Events are compared as whole ordered lists, so each case also proves nothing
 * was reported twice. The last two tests use a default-built client whose real watcher runs under
 * the Qt event loop.
 */
#include "uZelkModbusRTUClient.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

// The CRC goes low byte first, then high byte. For example, 01 03 4A 39 00 1E becomes 01 03 4A 39
// 00 1E 03 D7, as the wire test below expects. The frame is taken by value, so the caller's bytes
// stay as they were.
Bytes WithCRC(Bytes frame) {
    const std::uint16_t crc = TCRC16::Generate_CRC(&frame);
    frame.push_back(static_cast<std::uint8_t>(crc & 0xFF));
    frame.push_back(static_cast<std::uint8_t>(crc >> 8));
    return frame;
}

// A client with a hand-driven clock and a recording of everything it sends and reports.
struct ClientFixture : ::testing::Test {
    // In microseconds. nowUs is declared before client, so it already holds its value whenever the
    // client's clock lambda reads it. Tests move it either directly, with no servicing, or through
    // Advance.
    std::int64_t nowUs = 1'000'000;
    // With the Manual watcher nothing fires by itself. Frame ends and missing answers are checked
    // only when the test calls ServiceClocks.
    TZelkModbusClient client{nullptr, TZelkModbusClient::TWatcher::Manual, [this] { return nowUs; }};
    std::vector<Bytes> sent;
    std::vector<std::string> events;
    // Only the most recent read's registers are kept; each read answer replaces the map.
    TRegisterMap lastRegisters;

    ClientFixture() {
        client.SendListProcedure = [this](const Bytes& list) { sent.push_back(list); };
        client.OnReadHoldingRegisters = [this](TZelkModbusClient*, std::uint16_t start,
                                               const TRegisterMap& regs) {
            lastRegisters = regs;
            // The start in this string is the register the client filed the answer under. It need
            // not be the register the answered request asked for (see
            // ReadAnswerAfterALaterCommand...).
            events.push_back("read " + std::to_string(start) + " " + std::to_string(regs.size()));
        };
        client.OnWriteSingleRegister = [this](TZelkModbusClient*, std::uint16_t reg, std::uint16_t value) {
            events.push_back("write " + std::to_string(reg) + " " + std::to_string(value));
        };
        client.OnWriteMultipleRegister = [this](TZelkModbusClient*, std::uint16_t start,
                                                std::uint16_t count) {
            events.push_back("multiple " + std::to_string(start) + " " + std::to_string(count));
        };
        client.OnWriteSingleRegisterException = [this](TZelkModbusClient*, TServerException code,
                                                       const std::string& text) {
            events.push_back("exception6 " + std::to_string(static_cast<int>(code)) + " " + text);
        };
        client.OnReadHoldingRegistersException = [this](TZelkModbusClient*, TServerException code,
                                                        const std::string& text) {
            events.push_back("exception3 " + std::to_string(static_cast<int>(code)) + " " + text);
        };
        client.OnWriteMultipleRegisterException = [this](TZelkModbusClient*, TServerException code,
                                                         const std::string& text) {
            events.push_back("exception16 " + std::to_string(static_cast<int>(code)) + " " + text);
        };
        client.OnNoAnswer = [this](TZelkModbusClient*) { events.push_back("no answer"); };
    }

    // The clock jumps first, then the client is serviced once. A jump of 2000 ms therefore checks
    // every deadline at that single later moment.
    void Advance(std::int64_t ms) {
        nowUs += ms * 1000;
        client.ServiceClocks();
    }
    void Receive(const Bytes& bytes) {
        for (auto b : bytes)
            client.PutRxData(b);
    }
    // Bytes, then the 50 ms of silence that end the frame.
    void Answer(const Bytes& bytes) {
        // The following Advance(50) reaches the default 50 ms frame timeout exactly. The silence
        // test shows that 49 ms is not enough.
        Receive(bytes);
        Advance(50);
    }
};

TEST(CRC16, MatchesTheModbusCatalogueValue) {
    const Bytes digits{'1', '2', '3', '4', '5', '6', '7', '8', '9'};
    // 0x4B37 is the published check value of CRC-16/MODBUS over the ASCII digits 1 to 9.
    EXPECT_EQ(TCRC16::Generate_CRC(&digits), 0x4B37);
}

TEST(CRC16, RejectsMissingAndEmptyBuffers) {
    const Bytes empty;
    // FAIL() is reached only when no exception is thrown. Both cases must throw
    // std::invalid_argument with their exact texts.
    try {
        TCRC16::Generate_CRC(&empty);
        FAIL();
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "Buffer is empty");
    }
    try {
        TCRC16::Generate_CRC(static_cast<const Bytes*>(nullptr));
        FAIL();
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "Parameter is not created");
    }
}

TEST(ExceptionTexts, CoverCodesZeroToEightAndFallBackAboveThem) {
    // Codes 1 to 8 have their own texts. Code 0 and every code above 8 fall back to the unknown
    // text.
    EXPECT_EQ(ServerExceptionText(0), "Unknown exception code");
    EXPECT_EQ(ServerExceptionText(2), "Illegal data address");
    EXPECT_EQ(ServerExceptionText(6), "Server is busy");
    EXPECT_EQ(ServerExceptionText(8), "Memory parity error");
    EXPECT_EQ(ServerExceptionText(9), "Unknown exception code");
    EXPECT_EQ(ServerExceptionText(255), "Unknown exception code");
}

TEST_F(ClientFixture, StartsWithAddressOneAndFiftyMilliseconds) {
    EXPECT_EQ(client.ServerAddress(), 1);
    EXPECT_EQ(client.TimeOutInMiliSeconds(), 50U);
}

TEST_F(ClientFixture, RequestsHaveTheExactWireBytes) {
    client.ReadHoldingRegister(19001, 30);
    client.WriteSingleRegister(19108, 1);
    const std::vector<std::uint16_t> clock{13, 5, 30, 15, 2, 19};
    client.WriteMultipleRegisters(901, clock);
    ASSERT_EQ(sent.size(), 3U);
    // Big-endian fields: 19001 is 0x4A39 and 30 is 0x1E. In the next frame, 19108 is 0x4AA4. For
    // the multiple write, 901 is 0x0385, six registers take 0x0C = 12 data bytes, and each value
    // goes high byte first.
    EXPECT_EQ(sent[0], (Bytes{0x01, 0x03, 0x4A, 0x39, 0x00, 0x1E, 0x03, 0xD7}));
    EXPECT_EQ(sent[1], (Bytes{0x01, 0x06, 0x4A, 0xA4, 0x00, 0x01, 0x1F, 0xF1}));
    EXPECT_EQ(sent[2],
              WithCRC({0x01, 0x10, 0x03, 0x85, 0x00, 0x06, 0x0C, 0, 13, 0, 5, 0, 30, 0, 15, 0, 2, 0, 19}));
}

TEST_F(ClientFixture, ServerAddressGoesIntoEveryRequest) {
    client.SetServerAddress(247);
    client.ReadHoldingRegister(20401, 19);
    // 20401 is 0x4FB1 and 19 is 0x13. The address byte 247 leads the frame and is covered by the
    // CRC.
    EXPECT_EQ(sent.at(0), WithCRC({247, 0x03, 0x4F, 0xB1, 0x00, 0x13}));
}

TEST_F(ClientFixture, ByteCountOfMultipleWriteKeepsOnlyItsLowEightBits) {
    const std::vector<std::uint16_t> values(128, 0);
    client.WriteMultipleRegisters(301, values);
    // 128 registers need 256 data bytes, and 256 kept to eight bits is 0. The frame is still
    // whole: 7 header bytes, 256 data bytes and 2 CRC bytes make 265.
    EXPECT_EQ(sent.at(0)[6], 0);
    EXPECT_EQ(sent.at(0).size(), 9U + 256U);
    client.WriteMultipleRegisters(301, std::vector<std::uint16_t>{});
    // An empty list still sends a frame, with count 0 and byte count 0 (301 is 0x012D).
    EXPECT_EQ(sent.at(1), WithCRC({0x01, 0x10, 0x01, 0x2D, 0x00, 0x00, 0x00}));
}

TEST_F(ClientFixture, ReadAnswerIsFiledUnderTheRequestStartRegister) {
    client.ReadHoldingRegister(301, 2);
    // Each pair of data bytes becomes one register, high byte first, keyed from the start register
    // upward: 0x1234 at 301 and 0xABCD at 302.
    Answer(WithCRC({0x01, 0x03, 0x04, 0x12, 0x34, 0xAB, 0xCD}));
    ASSERT_EQ(events, std::vector<std::string>{"read 301 2"});
    EXPECT_EQ(lastRegisters.at(301), 0x1234);
    EXPECT_EQ(lastRegisters.at(302), 0xABCD);
    Advance(2000);
    EXPECT_EQ(events.size(), 1U) << "an answered request must not time out";
}

TEST_F(ClientFixture, ReadAnswerAfterALaterCommandIsFiledUnderTheCommandRegister) {
    client.ReadHoldingRegister(19001, 1);
    client.WriteSingleRegister(19108, 1);
    // The answer is a function 3 reply to the read. The client still files it under 19108, the
    // start of its most recent request.
    Answer(WithCRC({0x01, 0x03, 0x02, 0x00, 0x0C}));
    EXPECT_EQ(events, std::vector<std::string>{"read 19108 1"});
}

TEST_F(ClientFixture, ReadKeysWrapAroundSixteenBits) {
    // Keys are 16-bit, so the register after 0xFFFF is 0.
    client.ReadHoldingRegister(0xFFFF, 2);
    Answer(WithCRC({0x01, 0x03, 0x04, 0, 1, 0, 2}));
    EXPECT_EQ(lastRegisters.at(0xFFFF), 1);
    EXPECT_EQ(lastRegisters.at(0), 2);
}

TEST_F(ClientFixture, EmptyAndOddByteCounts) {
    client.ReadHoldingRegister(1, 0);
    // A byte count of 0 still reports a read, with an empty map.
    Answer(WithCRC({0x01, 0x03, 0x00}));
    client.ReadHoldingRegister(1, 1);
    // A byte count of 3 yields one register from the first two bytes (0x0007); the odd third byte,
    // 0x09, is dropped.
    Answer(WithCRC({0x01, 0x03, 0x03, 0x00, 0x07, 0x09}));
    EXPECT_EQ(events, (std::vector<std::string>{"read 1 0", "read 1 1"}));
    EXPECT_EQ(lastRegisters.at(1), 7);
}

// Each of these ends the outstanding request with exactly one event and never a second one.
struct FrameCase {
    // The name is what PrintTo and the instantiation's name generator show, in place of a byte
    // dump.
    const char* name;
    Bytes frame;
    std::string event;
};

// googletest finds this overload by argument-dependent lookup when it prints a failing parameter.
void PrintTo(const FrameCase& c, std::ostream* os) {
    *os << c.name;
}

class FrameOutcome : public ClientFixture, public ::testing::WithParamInterface<FrameCase> {};

TEST_P(FrameOutcome, ReportsExactlyOneEvent) {
    client.ReadHoldingRegister(19001, 30);
    Answer(GetParam().frame);
    // Two further seconds pass after the answer, so a second, late "no answer" would show up in
    // the event list.
    Advance(1000);
    Advance(1000);
    EXPECT_EQ(events, std::vector<std::string>{GetParam().event});
}

INSTANTIATE_TEST_SUITE_P(
    Frames, FrameOutcome,
    ::testing::Values(
        FrameCase{"write_echo", WithCRC({0x01, 0x06, 0x4A, 0xA4, 0x00, 0x01}), "write 19108 1"},
        FrameCase{"multiple_echo", WithCRC({0x01, 0x10, 0x03, 0x85, 0x00, 0x06}), "multiple 901 6"},
        FrameCase{"other_server_address", WithCRC({0x07, 0x06, 0x00, 0x10, 0x00, 0x02}), "write 16 2"},
        FrameCase{"exception_to_write", WithCRC({0x01, 0x86, 0x02}), "exception6 2 Illegal data address"},
        FrameCase{"exception_to_read", WithCRC({0x01, 0x83, 0x02}), "exception3 2 Illegal data address"},
        FrameCase{"exception_to_multiple", WithCRC({0x01, 0x90, 0x04}), "exception16 4 Server failure"},
        FrameCase{"exception_code_above_eight", WithCRC({0x01, 0x86, 0x0B}),
                  "exception6 11 Unknown exception code"},
        FrameCase{"bad_crc", {0x01, 0x06, 0x4A, 0xA4, 0x00, 0x01, 0x1F, 0xF2}, "no answer"},
        FrameCase{"unknown_function", WithCRC({0x01, 0x04, 0x02, 0x00, 0x01}), "no answer"},
        FrameCase{"write_echo_too_short", WithCRC({0x01, 0x06}), "no answer"},
        FrameCase{"exception_too_short", WithCRC({0x01, 0x86}), "no answer"},
        FrameCase{"byte_count_beyond_frame", WithCRC({0x01, 0x03, 0x3C, 0x00, 0x01}), "no answer"},
        // One and two bytes more than the frame holds once its CRC is counted.
        FrameCase{"byte_count_one_over", WithCRC({0x01, 0x03, 0x03, 0x00, 0x05}), "no answer"},
        FrameCase{"byte_count_two_over", WithCRC({0x01, 0x03, 0x04, 0x00, 0x05}), "no answer"}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST_F(ClientFixture, MissingAnswerIsReportedOnceAfterOneSecond) {
    // The one-second limit counts from the request. At 999 ms nothing is reported; at exactly 1000
    // ms it is reported once, and another 5 s adds nothing.
    client.ReadHoldingRegister(19001, 30);
    Advance(999);
    EXPECT_TRUE(events.empty());
    Advance(1);
    EXPECT_EQ(events, std::vector<std::string>{"no answer"});
    Advance(5000);
    EXPECT_EQ(events.size(), 1U);
}

TEST_F(ClientFixture, SilenceShorterThanTheTimeoutDoesNotEndTheFrame) {
    client.ReadHoldingRegister(19108, 1);
    Receive({0x01, 0x06, 0x4A});
    // A gap of 49 ms between byte runs keeps them in one frame. The frame end then counts from the
    // last byte: 49 ms plus 1 ms gives the 50 ms that decodes it.
    Advance(49);
    Receive({0xA4, 0x00, 0x01, 0x1F, 0xF1});
    Advance(49);
    EXPECT_TRUE(events.empty());
    Advance(1);
    EXPECT_EQ(events, std::vector<std::string>{"write 19108 1"});
}

TEST_F(ClientFixture, FragmentStaysQueuedAndLeadsTheNextFrame) {
    client.ReadHoldingRegister(19108, 1);
    // Three bytes followed by 50 ms of silence make an incomplete frame. It is reported as nothing
    // and stays queued.
    Answer({0x01, 0x06, 0x4A});
    EXPECT_TRUE(events.empty());
    // 50 + 950 ms reaches the one-second limit of the read.
    Advance(950);
    EXPECT_EQ(events, std::vector<std::string>{"no answer"});
    // The next request's answer is spoiled by the stale fragment in front of it.
    client.WriteSingleRegister(19108, 1);
    // The stale 3 bytes plus these 8 make an 11-byte frame that does not decode, so it too ends as
    // "no answer".
    Answer({0x01, 0x06, 0x4A, 0xA4, 0x00, 0x01, 0x1F, 0xF1});
    EXPECT_EQ(events, (std::vector<std::string>{"no answer", "no answer"}));
}

TEST_F(ClientFixture, FragmentCompletedByTheRestOfTheAnswerDecodes) {
    client.WriteSingleRegister(19108, 1);
    Answer({0x01, 0x06, 0x4A});
    // The kept fragment and these 5 bytes join into the full 8-byte echo, which decodes once the
    // second silence passes.
    Answer({0xA4, 0x00, 0x01, 0x1F, 0xF1});
    EXPECT_EQ(events, std::vector<std::string>{"write 19108 1"});
}

TEST_F(ClientFixture, AnswerWhoseSilenceEndsWithTheLimitCountsAsAnAnswer) {
    client.WriteSingleRegister(19108, 1);
    // The answer arrives 950 ms after the request without servicing. Its 50 ms of silence ends
    // exactly at the 1000 ms limit, and the answer is decoded, not reported missing.
    nowUs += 950'000;
    Receive({0x01, 0x06, 0x4A, 0xA4, 0x00, 0x01, 0x1F, 0xF1});
    Advance(50);
    EXPECT_EQ(events, std::vector<std::string>{"write 19108 1"});
}

TEST_F(ClientFixture, AnswerBeforeAnyRequestIsDropped) {
    Answer(WithCRC({0x01, 0x03, 0x02, 0x00, 0x01}));
    // With no request outstanding, the well-formed read answer is not reported as a read; the
    // frame end reports "no answer" instead.
    EXPECT_EQ(events, std::vector<std::string>{"no answer"});
}

TEST_F(ClientFixture, ByteWiseSendingCountsTheLimitFromTheLastByte) {
    // Without the list callback, the byte callback sends the frame one byte at a time. Each byte
    // moves the clock 100 ms, so the last of the 8 bytes leaves 800 ms later. The 999/1000 ms
    // checks show that the limit counts from that last byte.
    client.SendListProcedure = nullptr;
    Bytes bytes;
    client.SendByteProcedure = [&](std::uint8_t b) {
        bytes.push_back(b);
        nowUs += 100'000; // a slow line: 100 ms per byte
    };
    client.ReadHoldingRegister(19001, 30);
    EXPECT_EQ(bytes, (Bytes{0x01, 0x03, 0x4A, 0x39, 0x00, 0x1E, 0x03, 0xD7}));
    Advance(999);
    EXPECT_TRUE(events.empty());
    Advance(1);
    EXPECT_EQ(events, std::vector<std::string>{"no answer"});
}

TEST_F(ClientFixture, WithoutSendCallbacksNothingIsSentAndNothingTimesOut) {
    client.SendListProcedure = nullptr;
    // With no send callback, nothing is sent and no limit is armed. The request is still recorded
    // as LastRequest.
    client.ReadHoldingRegister(19001, 30);
    Advance(5000);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(client.LastRequest().StartRegister(), 19001);
}

TEST_F(ClientFixture, AFailingHandlerLeavesTheClientWorking) {
    // This replaces the recording handler, so the echo adds no event. Only the later read, which
    // the client must still decode, appears in the list.
    client.OnWriteSingleRegister = [](TZelkModbusClient*, std::uint16_t, std::uint16_t) {
        throw std::runtime_error("handler failed");
    };
    client.WriteSingleRegister(19108, 1);
    EXPECT_NO_THROW(Answer({0x01, 0x06, 0x4A, 0xA4, 0x00, 0x01, 0x1F, 0xF1}));
    client.ReadHoldingRegister(301, 1);
    Answer(WithCRC({0x01, 0x03, 0x02, 0x00, 0x05}));
    EXPECT_EQ(events, std::vector<std::string>{"read 301 1"});
}

TEST_F(ClientFixture, UnassignedEventsAreSkipped) {
    TZelkModbusClient bare(nullptr, TZelkModbusClient::TWatcher::Manual, [this] { return nowUs; });
    bare.ReadHoldingRegister(1, 1);
    for (auto b : WithCRC({0x01, 0x03, 0x02, 0x00, 0x05}))
        bare.PutRxData(b);
    // Two seconds cover both the frame end and the missing-answer limit. With no events assigned,
    // both must be skipped without throwing.
    nowUs += 2'000'000;
    EXPECT_NO_THROW(bare.ServiceClocks());
}

TEST_F(ClientFixture, ResetLineForgetsAFragmentAndBothClocks) {
    client.ReadHoldingRegister(301, 1);
    Receive({0x01, 0x03, 0x02}); // a fragment, then the line is reset (a new connection)
    // This drops the queued fragment and both deadlines. NextDueUs is empty, and the abandoned
    // read is never reported.
    client.ResetLine();
    EXPECT_EQ(client.PendingBytes(), 0U);
    EXPECT_FALSE(client.NextDueUs().has_value());
    Advance(2000);
    EXPECT_TRUE(events.empty()) << "no missing answer is reported for a request given up";
    client.ReadHoldingRegister(301, 1);
    Answer(WithCRC({0x01, 0x03, 0x02, 0x00, 0x07}));
    EXPECT_EQ(events, std::vector<std::string>{"read 301 1"});
}

TEST_F(ClientFixture, KeepsAtMostOneFrameOfPendingBytes) {
    client.ReadHoldingRegister(301, 1);
    // 10000 bytes with no silence between them. The queue stops growing at MaxPendingBytes.
    for (int i = 0; i < 10000; ++i)
        client.PutRxData(0x55);
    EXPECT_EQ(client.PendingBytes(), TZelkModbusClient::MaxPendingBytes);
    // The frame end of the capped garbage reports "no answer" and empties the queue.
    Advance(50);
    EXPECT_EQ(events, std::vector<std::string>{"no answer"});
    EXPECT_EQ(client.PendingBytes(), 0U);
}

TEST_F(ClientFixture, NextDueIsTheNearerOfTheFrameEndAndTheNoAnswerLimit) {
    EXPECT_FALSE(client.NextDueUs().has_value());
    client.ReadHoldingRegister(301, 1);
    // After a request, only the one-second limit is due.
    EXPECT_EQ(client.NextDueUs(), nowUs + 1'000'000);
    nowUs += 20'000;
    client.PutRxData(0x01);
    // One byte 20 ms later puts the frame end 50 ms ahead. That is nearer than the limit, which is
    // still 980 ms away.
    EXPECT_EQ(client.NextDueUs(), nowUs + 50'000);
}

// The real watcher, a precise timer: frame ends and missing answers run on the client's thread.
TEST(ModbusClientWatcher, HandsFrameEndAndMissingAnswerToTheOwnerThread) {
    // The default-built client uses its real watcher, so the frame end and the limit fire from the
    // event loop rather than from the test.
    TZelkModbusClient client;
    std::vector<std::string> events;
    client.SendListProcedure = [](const Bytes&) {};
    client.OnWriteSingleRegister = [&](TZelkModbusClient*, std::uint16_t reg, std::uint16_t) {
        // The handler must run on the application object's thread, the one the test runs on.
        EXPECT_EQ(QThread::currentThread(), QCoreApplication::instance()->thread());
        events.push_back("write " + std::to_string(reg));
    };
    client.OnNoAnswer = [&](TZelkModbusClient*) { events.push_back("no answer"); };

    client.WriteSingleRegister(19108, 1);
    for (auto b : Bytes{0x01, 0x06, 0x4A, 0xA4, 0x00, 0x01, 0x1F, 0xF1})
        client.PutRxData(b);

    QElapsedTimer waited;
    waited.start();
    // The loop is polled in 10 ms slices until `count` events have arrived or 5 s have passed
    // since the last restart.
    auto waitFor = [&](std::size_t count) {
        while (events.size() < count && waited.elapsed() < 5000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    };
    waitFor(1);
    client.ReadHoldingRegister(19001, 30);
    waited.restart();
    waitFor(2);
    ASSERT_EQ(events, (std::vector<std::string>{"write 19108", "no answer"}));
    // The missing answer must not come early. 990 ms leaves room for timer granularity against the
    // one-second limit.
    EXPECT_GE(waited.elapsed(), 990);
}

TEST(ModbusClientWatcher, DestroysWhileAFrameEndIsPending) {
    int reports = 0;
    // Four bytes whose check fails, and no silence to wait for: the frame end is due at once.
    const auto withPendingFrameEnd = [&] {
        auto client = std::make_unique<TZelkModbusClient>();
        // A timeout of 0 makes the frame end due as soon as the bytes are queued.
        client->SetTimeOutInMiliSeconds(0);
        client->OnNoAnswer = [&](TZelkModbusClient*) { ++reports; };
        for (auto b : Bytes{0x01, 0x03, 0x00, 0x00})
            client->PutRxData(b);
        return client;
    };
    const auto runTheLoop = [](int ms) {
        QElapsedTimer waited;
        waited.start();
        while (waited.elapsed() < ms)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    };
    // A client left alive ends that frame on the next turn of the loop.
    auto kept = withPendingFrameEnd();
    runTheLoop(100);
    // Left alive, the client reports the failed frame exactly once within 100 ms of loop time.
    ASSERT_EQ(reports, 1);
    kept.reset();

    reports = 0;
    for (int i = 0; i < 20; ++i) {
        auto client = withPendingFrameEnd();
        client.reset(); // must neither hang nor run the frame end on a destroyed client
        // Any queued frame end gets a turn here, after its client is gone. The count of 0 below
        // proves none ran.
        QCoreApplication::processEvents();
    }
    runTheLoop(100);
    EXPECT_EQ(reports, 0);
}

} // namespace
