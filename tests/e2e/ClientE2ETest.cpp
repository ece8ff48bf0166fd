// The Modbus RTU client over a real serial port (a socat pty pair) against the controller simulator,
// an independent Modbus implementation built on libmodbus.
#include "SimulatorHarness.h"
#include "uZelkModbusRTUClient.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QSerialPort>

#include <algorithm>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace {

// What the client reported, with the time since the request was sent.
struct Event {
    std::string kind; // "read", "write", "multiple", "exception3", "exception6", "exception16", "no answer"
    qint64 ms = 0;
    int start = 0;
    int countOrValue = 0;
    int code = 0;
    std::string text;
    TRegisterMap registers;
};

// A read of 30 registers is answered in 65 bytes.
constexpr std::size_t AnswerOf30 = 5 + 2 * 30;

class ClientE2E : public ::testing::Test {
protected:
    SimulatorHarness sim;
    QSerialPort port;
    std::unique_ptr<TZelkModbusClient> client;
    std::vector<Event> events;
    QElapsedTimer sinceSend;
    // On the test's clock (ConnectOnTestClock) the client ends a frame and gives up on an answer only when
    // the test moves the clock, as the connection core drives it: what it decides at a given time after
    // its request does not hang on how soon a busy machine wakes it.
    bool onTestClock = false;
    std::int64_t nowUs = 0;
    std::int64_t sentUs = 0;
    std::size_t receivedSinceSend = 0;

    void ConnectOnTestClock(const QStringList& options) {
        onTestClock = true;
        Connect(options);
    }

    // Starts the simulator and connects the client to it through the serial port.
    void Connect(const QStringList& options = {}, const QString& fixture = QStringLiteral("q71jax.txt")) {
        ASSERT_TRUE(sim.Start(fixture, options)) << sim.ErrorText().toStdString();
        port.setPortName(sim.ProgramPort());
        port.setBaudRate(QSerialPort::Baud19200);
        port.setDataBits(QSerialPort::Data8);
        port.setParity(QSerialPort::NoParity);
        port.setStopBits(QSerialPort::OneStop);
        port.setFlowControl(QSerialPort::NoFlowControl);
        ASSERT_TRUE(port.open(QIODevice::ReadWrite)) << port.errorString().toStdString();
        // A pty has no modem lines; the calls matter only on a real adapter.
        port.setDataTerminalReady(false);
        port.setRequestToSend(false);

        client = onTestClock ? std::make_unique<TZelkModbusClient>(
                                   nullptr, TZelkModbusClient::TWatcher::Manual, [this] { return nowUs; })
                             : std::make_unique<TZelkModbusClient>();
        QObject::connect(&port, &QSerialPort::readyRead, client.get(), [this] {
            const QByteArray bytes = port.readAll();
            receivedSinceSend += static_cast<std::size_t>(bytes.size());
            for (char byte : bytes)
                client->PutRxData(static_cast<std::uint8_t>(byte));
        });
        client->SendListProcedure = [this](const std::vector<std::uint8_t>& list) {
            port.write(reinterpret_cast<const char*>(list.data()), static_cast<qint64>(list.size()));
            sinceSend.start();
            sentUs = nowUs;
            receivedSinceSend = 0;
        };
        client->OnReadHoldingRegisters = [this](TZelkModbusClient*, std::uint16_t start,
                                                const TRegisterMap& regs) {
            Record({"read", 0, start, static_cast<int>(regs.size()), 0, {}, regs});
        };
        client->OnWriteSingleRegister = [this](TZelkModbusClient*, std::uint16_t reg, std::uint16_t value) {
            Record({"write", 0, reg, value, 0, {}, {}});
        };
        client->OnWriteMultipleRegister = [this](TZelkModbusClient*, std::uint16_t start,
                                                 std::uint16_t count) {
            Record({"multiple", 0, start, count, 0, {}, {}});
        };
        auto exception = [this](const char* kind) {
            return [this, kind](TZelkModbusClient*, TServerException code, const std::string& text) {
                Record({kind, 0, 0, 0, static_cast<int>(code), text, {}});
            };
        };
        client->OnReadHoldingRegistersException = exception("exception3");
        client->OnWriteSingleRegisterException = exception("exception6");
        client->OnWriteMultipleRegisterException = exception("exception16");
        client->OnNoAnswer = [this](TZelkModbusClient*) { Record({"no answer", 0, 0, 0, 0, {}, {}}); };
    }

    void Record(Event event) {
        event.ms = onTestClock ? (nowUs - sentUs) / 1000 : sinceSend.elapsed();
        events.push_back(std::move(event));
    }

    // Sends a request and waits for the one event it brings.
    Event Exchange(const std::function<void()>& request) {
        const std::size_t before = events.size();
        request();
        if (!WaitUntil([&] { return events.size() > before; }))
            return {"nothing", sinceSend.elapsed(), 0, 0, 0, {}, {}};
        return events.back();
    }

    // On the test's clock: moves it on, or to `ms` after the request, and lets the client do what has
    // fallen due.
    void Advance(int ms) {
        nowUs += std::int64_t{ms} * 1000;
        client->ServiceClocks();
    }
    void AdvanceTo(int ms) { Advance(static_cast<int>(sentUs / 1000 + ms - nowUs / 1000)); }
    // On the test's clock: waits until the line has brought `bytes` since the request, then lets the
    // silence that ends a frame pass.
    void AnswerArrives(std::size_t bytes) {
        ASSERT_TRUE(WaitUntil([&] { return receivedSinceSend >= bytes; })) << receivedSinceSend << " bytes";
        Advance(static_cast<int>(client->TimeOutInMiliSeconds()));
    }
    // On the test's clock: the simulator has taken the request (and chosen its fault for it).
    void RequestTaken(std::size_t count) {
        ASSERT_TRUE(WaitUntil([&] { return sim.Requests().size() >= count; }));
    }
    Event Read(std::uint16_t start, std::uint16_t count) {
        return Exchange([&] { client->ReadHoldingRegister(start, count); });
    }
    Event WriteSingle(std::uint16_t reg, std::uint16_t value) {
        return Exchange([&] { client->WriteSingleRegister(reg, value); });
    }
    Event WriteMultiple(std::uint16_t start, const std::vector<std::uint16_t>& values) {
        return Exchange([&] { client->WriteMultipleRegisters(start, values); });
    }

    void ExpectRegisters(const Event& event, std::uint16_t start,
                         const std::vector<std::uint16_t>& expected) {
        ASSERT_EQ(event.kind, "read");
        EXPECT_EQ(event.start, start);
        TRegisterMap want;
        for (std::size_t i = 0; i < expected.size(); ++i)
            want[static_cast<std::uint16_t>(start + i)] = expected[i];
        EXPECT_EQ(event.registers, want);
    }

    static std::vector<std::uint16_t> Slice(const std::vector<std::uint16_t>& image, std::size_t start,
                                            std::size_t count) {
        if (image.size() < start + count)
            return {};
        return {image.begin() + static_cast<std::ptrdiff_t>(start),
                image.begin() + static_cast<std::ptrdiff_t>(start + count)};
    }

    // On the test's clock: a read of the 30 status registers, answered whole, comes back as they are: the
    // line works again after a fault.
    void ReadTheStatusWhole() {
        const std::size_t before = events.size();
        client->ReadHoldingRegister(19001, 30);
        AnswerArrives(AnswerOf30);
        ASSERT_EQ(events.size(), before + 1);
        ExpectRegisters(events.back(), 19001, Slice(SimulatorHarness::FixtureImage("q71jax.txt"), 19001, 30));
    }

    std::size_t NoAnswers() const {
        return static_cast<std::size_t>(std::count_if(events.begin(), events.end(),
                                                      [](const Event& e) { return e.kind == "no answer"; }));
    }
};

// Every fixture, read the way the program reads a controller on connecting.
struct FixtureCase {
    const char* file;
    int productCode;
    bool extended;
};
void PrintTo(const FixtureCase& c, std::ostream* out) {
    *out << c.file;
}

class FixtureE2E : public ClientE2E, public ::testing::WithParamInterface<FixtureCase> {};

TEST_P(FixtureE2E, ReadsTheBlocksOfTheFixture) {
    const FixtureCase& fixture = GetParam();
    Connect({}, QString::fromLatin1(fixture.file));
    const std::vector<std::uint16_t> image =
        SimulatorHarness::FixtureImage(QString::fromLatin1(fixture.file));
    ASSERT_FALSE(image.empty());

    const Event ident = Read(20401, 19);
    ExpectRegisters(ident, 20401, Slice(image, 20401, 19));
    EXPECT_EQ(ident.registers.at(20401 + 11) == 12345, fixture.extended);

    const Event status = Read(19001, 60);
    ExpectRegisters(status, 19001, Slice(image, 19001, 60));
    ASSERT_EQ(status.registers.size(), 60U);
    EXPECT_EQ(status.registers.at(19001), fixture.productCode);

    // The whole parameter block travels in one request each, as the program asks for it.
    const std::uint16_t count = status.registers.at(19001 + 24);
    ASSERT_GT(count, 0);
    const Event maximums = Read(2201, count);
    const Event minimums = Read(1201, count);
    const Event values = Read(301, count);
    ExpectRegisters(maximums, 2201, Slice(image, 2201, count));
    ExpectRegisters(minimums, 1201, Slice(image, 1201, count));
    ExpectRegisters(values, 301, Slice(image, 301, count));
    for (std::uint16_t i = 0; i < count && values.kind == "read"; ++i) {
        const std::uint16_t value = values.registers.at(301 + i);
        EXPECT_LE(minimums.registers.at(1201 + i), value) << "parameter " << i + 1;
        EXPECT_LE(value, maximums.registers.at(2201 + i)) << "parameter " << i + 1;
    }

    const auto log = sim.Requests();
    ASSERT_EQ(log.size(), 5U);
    EXPECT_EQ(log[0].function, 3);
    EXPECT_EQ(log[0].start, 20401);
    EXPECT_EQ(log[0].countOrValue, 19);
    EXPECT_EQ(log[4].start, 301);
    EXPECT_EQ(log[4].countOrValue, count);
}

INSTANTIATE_TEST_SUITE_P(
    Fixtures, FixtureE2E,
    ::testing::Values(FixtureCase{"q71jax.txt", 1, false}, FixtureCase{"orvane200_2.txt", 9, false},
                      FixtureCase{"q71vanta.txt", 10, false}, FixtureCase{"q71jaxe.txt", 12, false},
                      FixtureCase{"q71jaxe_ext.txt", 12, true}, FixtureCase{"orvane200.txt", 15, true},
                      FixtureCase{"orvane_zuvix.txt", 302, true}, FixtureCase{"q71jax_11.txt", 11, false},
                      FixtureCase{"q71mirk_params.txt", 5, false}, FixtureCase{"q71jaxe_quor.txt", 6, false},
                      FixtureCase{"q71mirk300_ext.txt", 13, true},
                      FixtureCase{"q71mirk300_vanta.txt", 14, false},
                      FixtureCase{"orvane_zuvix_panel.txt", 302, false}),
    [](const auto& test) {
        std::string name = test.param.file;
        name.resize(name.find('.'));
        return name;
    });

TEST_F(ClientE2E, WritesOneRegisterAndReadsItBack) {
    Connect();
    const Event written = WriteSingle(305, 1234);
    EXPECT_EQ(written.kind, "write");
    EXPECT_EQ(written.start, 305);
    EXPECT_EQ(written.countOrValue, 1234);
    ExpectRegisters(Read(305, 1), 305, {1234});

    const auto log = sim.Requests();
    ASSERT_EQ(log.size(), 2U);
    EXPECT_EQ(log[0].function, 6);
    EXPECT_EQ(log[0].start, 305);
    EXPECT_EQ(log[0].countOrValue, 1234);
}

TEST_F(ClientE2E, WritesSeveralRegistersAndReadsThemBack) {
    Connect();
    const std::vector<std::uint16_t> clock{14, 25, 30, 15, 3, 24}; // hour, minute, second, day, month, year
    const Event written = WriteMultiple(901, clock);
    EXPECT_EQ(written.kind, "multiple");
    EXPECT_EQ(written.start, 901);
    EXPECT_EQ(written.countOrValue, 6);
    ExpectRegisters(Read(901, 6), 901, clock);

    const auto log = sim.Requests();
    ASSERT_EQ(log.size(), 2U);
    EXPECT_EQ(log[0].function, 16);
    EXPECT_EQ(log[0].start, 901);
    EXPECT_EQ(log[0].countOrValue, 6);
}

TEST_F(ClientE2E, ACorruptedWriteReadsBackDifferently) {
    Connect({"--corrupt-write", "303"});
    const std::vector<std::uint16_t> values{220, 10, 380, 60};
    EXPECT_EQ(WriteMultiple(301, values).kind, "multiple");
    const Event back = Read(301, 4);
    ASSERT_EQ(back.kind, "read");
    EXPECT_EQ(back.registers.at(301), 220);
    EXPECT_NE(back.registers.at(303), 380);
}

// An exception answer to each request kind, then a normal answer to the same request.
struct ExceptionCase {
    const char* name;
    int function;
    int code;
    const char* event;
    const char* text;
};
void PrintTo(const ExceptionCase& c, std::ostream* out) {
    *out << c.name;
}

class ExceptionE2E : public ClientE2E, public ::testing::WithParamInterface<ExceptionCase> {};

TEST_P(ExceptionE2E, ReportsTheCodeAndItsTextThenRecovers) {
    const ExceptionCase& c = GetParam();
    Connect({"--exception", QStringLiteral("f%1#1").arg(c.function), "--exception-code",
             QString::number(c.code)});
    auto send = [&] {
        switch (c.function) {
        case 3:
            return Read(301, 2);
        case 6:
            return WriteSingle(19108, 1);
        default:
            return WriteMultiple(901, {12, 0, 0, 1, 1, 24});
        }
    };
    // Reported as the refusal it is: had the client missed it, the no-answer limit would have come first.
    const Event refused = send();
    EXPECT_EQ(refused.kind, c.event);
    EXPECT_EQ(refused.code, c.code);
    EXPECT_EQ(refused.text, c.text);

    const Event answered = send();
    EXPECT_NE(answered.kind, c.event);
    EXPECT_NE(answered.kind, "no answer");
    EXPECT_EQ(events.size(), 2U);
    const auto log = sim.Requests();
    ASSERT_EQ(log.size(), 2U);
    EXPECT_EQ(log[0].function, c.function);
    EXPECT_EQ(log[0].faults, QStringList{"exception"});
    EXPECT_TRUE(log[1].faults.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Answers, ExceptionE2E,
    ::testing::Values(ExceptionCase{"Command", 6, 2, "exception6", "Illegal data address"},
                      ExceptionCase{"UnknownCode", 6, 9, "exception6", "Unknown exception code"},
                      ExceptionCase{"Read", 3, 4, "exception3", "Server failure"},
                      ExceptionCase{"MultipleWrite", 16, 6, "exception16", "Server is busy"}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(ClientE2E, SilenceGivesOneNoAnswerAfterTheLimit) {
    ConnectOnTestClock({"--silent", "#1"});
    client->ReadHoldingRegister(19001, 30);
    RequestTaken(1);
    AdvanceTo(999);
    EXPECT_TRUE(events.empty());
    AdvanceTo(1000);
    ASSERT_EQ(events.size(), 1U);
    EXPECT_EQ(events[0].kind, "no answer");

    ASSERT_NO_FATAL_FAILURE(ReadTheStatusWhole());
    AdvanceTo(2000);
    EXPECT_EQ(NoAnswers(), 1U);
    const auto log = sim.Requests();
    ASSERT_EQ(log.size(), 2U);
    EXPECT_EQ(log[0].faults, QStringList{"silent"});
}

// Bytes that reach the client but do not make a sound answer: the no-answer event comes as soon as the
// frame has ended, well before the limit.
struct DamageCase {
    const char* name;
    const char* option;
    std::size_t bytes; // what reaches the client
};
void PrintTo(const DamageCase& c, std::ostream* out) {
    *out << c.option;
}

class DamagedAnswerE2E : public ClientE2E, public ::testing::WithParamInterface<DamageCase> {};

TEST_P(DamagedAnswerE2E, IsANoAnswerAtOnce) {
    ConnectOnTestClock({GetParam().option, "#1"});
    client->ReadHoldingRegister(19001, 30);
    AnswerArrives(GetParam().bytes);
    ASSERT_EQ(events.size(), 1U);
    EXPECT_EQ(events[0].kind, "no answer");
    EXPECT_LT(events[0].ms, 1000);
    // The limit then adds nothing.
    AdvanceTo(2000);
    EXPECT_EQ(events.size(), 1U);

    ASSERT_NO_FATAL_FAILURE(ReadTheStatusWhole());
    EXPECT_EQ(NoAnswers(), 1U);
}

// The stray bytes (two) come just before the answer, with no silence between.
INSTANTIATE_TEST_SUITE_P(Answers, DamagedAnswerE2E,
                         ::testing::Values(DamageCase{"BadCrc", "--bad-crc", AnswerOf30},
                                           DamageCase{"StrayBytes", "--stray", 2 + AnswerOf30}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(ClientE2E, AFragmentThenSilenceIsANoAnswerAndSpoilsTheNextFrame) {
    ConnectOnTestClock({"--truncate", "#1"});
    client->ReadHoldingRegister(19001, 30);
    AnswerArrives(3);
    AdvanceTo(999);
    EXPECT_TRUE(events.empty()) << "three bytes are no frame";
    AdvanceTo(1000);
    ASSERT_EQ(events.size(), 1U);
    EXPECT_EQ(events[0].kind, "no answer");

    // The fragment stays queued and leads the next answer, whose CRC then fails at its frame end.
    client->ReadHoldingRegister(19001, 30);
    AnswerArrives(AnswerOf30);
    ASSERT_EQ(events.size(), 2U);
    EXPECT_EQ(events[1].kind, "no answer");
    EXPECT_LT(events[1].ms, 1000);

    ASSERT_NO_FATAL_FAILURE(ReadTheStatusWhole());
    EXPECT_EQ(NoAnswers(), 2U);
}

TEST_F(ClientE2E, ALateAnswerComesAfterTheNoAnswer) {
    Connect({"--late", "#1", "--late-ms", "1300"});
    const Event missing = Read(19001, 30);
    EXPECT_EQ(missing.kind, "no answer");
    EXPECT_GE(missing.ms, 1000);

    // The answer still arrives, and is reported under the request the client last sent.
    ASSERT_TRUE(WaitUntil([&] { return events.size() == 2; }));
    EXPECT_EQ(events[1].kind, "read");
    EXPECT_GE(events[1].ms, 1300);
}

TEST_F(ClientE2E, AnAnswerPacedAtLineSpeedIsOneFrame) {
    Connect({"--pace"});
    const std::vector<std::uint16_t> image = SimulatorHarness::FixtureImage("q71jax.txt");
    // 60 registers: 125 bytes, about 65 ms on the line, far longer than the silence that ends a frame
    // but with gaps far shorter. A machine starved of processor time can still stretch one gap past the
    // silence, so a second and third try are allowed; a pacing fault fails them all.
    Event paced;
    for (int attempt = 0; attempt < 3 && paced.kind != "read"; ++attempt)
        paced = Read(19001, 60);
    ExpectRegisters(paced, 19001, Slice(image, 19001, 60));
    EXPECT_GE(paced.ms, 60);
}

TEST_F(ClientE2E, TheSimulatorComesBackAfterTheAdapterIsReplugged) {
    Connect();
    EXPECT_EQ(WriteSingle(320, 7).kind, "write");
    port.close();
    sim.Unplug();
    ASSERT_TRUE(sim.Replug()) << sim.ErrorText().toStdString();
    port.setPortName(sim.ProgramPort());
    ASSERT_TRUE(port.open(QIODevice::ReadWrite)) << port.errorString().toStdString();
    // The controller kept its registers while the line was away.
    ExpectRegisters(Read(320, 1), 320, {7});
}

// The script changes the registers the client reads: at once on the first request, later on the clock,
// and when a write stores the value a step waits for (in the same register or in a block).
TEST_F(ClientE2E, TheScriptChangesRegistersOnTimeAndOnWrites) {
    const QString path = sim.WriteScript("at 0 ms set 19017=0x0001\n"
                                         "at 400 ms setbits 19017=0x0100\n"
                                         "on write 19108=2 set 19017=0x0002 19021=0x0040\n"
                                         "on write 11111=80 after 100 ms clearbits 19021=0x0040\n");
    ASSERT_FALSE(path.isEmpty());
    Connect({"--script", path});

    ExpectRegisters(Read(19017, 1), 19017, {0x0001});
    ASSERT_TRUE(WaitUntil([&] { return Read(19017, 1).registers[19017] == 0x0101; }));
    EXPECT_EQ(WriteSingle(19108, 2).kind, "write");
    ExpectRegisters(Read(19017, 5), 19017, {0x0002, 0, 0, 2, 0x0040});
    EXPECT_EQ(WriteMultiple(11110, {0, 80}).kind, "multiple");
    ASSERT_TRUE(WaitUntil([&] { return Read(19021, 1).registers[19021] == 0; }));
}

} // namespace
