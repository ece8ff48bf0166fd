// pollbench: polls a controller the way the program does once connected (a status read a quarter of a
// second after each answer) for a while, then reports the answers and its own processor use.
#include "uZelkModbusRTUClient.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSerialPort>
#include <QTimer>

#include <sys/resource.h>

#include <cstdio>

namespace {

// Returns the processor time this process has used so far, user plus system, in seconds.
double CpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    auto seconds = [](const timeval& t) {
        return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6;
    };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Polls the status block and reports processor use."));
    parser.addHelpOption();
    parser.addOption({QStringLiteral("port"), QStringLiteral("Serial device."), QStringLiteral("path")});
    parser.addOption({QStringLiteral("seconds"), QStringLiteral("How long to poll (default 20)."),
                      QStringLiteral("n"), QStringLiteral("20")});
    parser.addOption({QStringLiteral("count"), QStringLiteral("Registers per read from 19001 (default 60)."),
                      QStringLiteral("n"), QStringLiteral("60")});
    parser.process(app);
    if (!parser.isSet(QStringLiteral("port"))) {
        std::fprintf(stderr, "pollbench: --port is required\n");
        return 2;
    }
    // Text that is not a number gives 0 seconds or 0 registers.
    const int seconds = parser.value(QStringLiteral("seconds")).toInt();
    const auto count = static_cast<std::uint16_t>(parser.value(QStringLiteral("count")).toUInt());

    QSerialPort port;
    port.setPortName(parser.value(QStringLiteral("port")));
    // Sets 19200 baud, 8 data bits, no parity, one stop bit and no flow control.
    port.setBaudRate(QSerialPort::Baud19200);
    port.setDataBits(QSerialPort::Data8);
    port.setParity(QSerialPort::NoParity);
    port.setStopBits(QSerialPort::OneStop);
    port.setFlowControl(QSerialPort::NoFlowControl);
    if (!port.open(QIODevice::ReadWrite)) {
        std::fprintf(stderr, "pollbench: %s\n", qPrintable(port.errorString()));
        return 1;
    }
    // Both control lines are held low once the port is open.
    port.setDataTerminalReady(false);
    port.setRequestToSend(false);

    TZelkModbusClient client;
    QTimer poll;
    poll.setSingleShot(true);
    poll.setInterval(250);
    int answers = 0;
    int missing = 0;
    // Every byte received is passed to the client in the order it arrived.
    QObject::connect(&port, &QSerialPort::readyRead, &client, [&] {
        for (char byte : port.readAll())
            client.PutRxData(static_cast<std::uint8_t>(byte));
    });
    client.SendListProcedure = [&](const std::vector<std::uint8_t>& list) {
        port.write(reinterpret_cast<const char*>(list.data()), static_cast<qint64>(list.size()));
    };
    client.OnReadHoldingRegisters = [&](TZelkModbusClient*, std::uint16_t, const TRegisterMap& registers) {
        // An answer counts only if it carries exactly the requested number of registers.
        if (registers.size() == count)
            ++answers;
        // Every outcome (an answer, silence or an exception) restarts the single-shot timer. So
        // only one request is outstanding at a time, and the next goes out 250 ms after the last
        // one ended.
        poll.start();
    };
    client.OnNoAnswer = [&](TZelkModbusClient*) {
        ++missing;
        poll.start();
    };
    client.OnReadHoldingRegistersException = [&](TZelkModbusClient*, TServerException, const std::string&) {
        ++missing;
        poll.start();
    };
    QObject::connect(&poll, &QTimer::timeout, &client, [&] { client.ReadHoldingRegister(19001, count); });

    const double cpuAtStart = CpuSeconds();
    QElapsedTimer wall;
    wall.start();
    QTimer::singleShot(seconds * 1000, &app, &QCoreApplication::quit);
    // This first read starts the chain; after it, only the timer sends requests until the quit
    // timer ends the event loop.
    client.ReadHoldingRegister(19001, count);
    app.exec();

    const double cpu = CpuSeconds() - cpuAtStart;
    const double wallSeconds = static_cast<double>(wall.elapsed()) / 1000.0;
    std::printf("answers %d\nno-answers %d\ncpu-seconds %.3f\nwall-seconds %.3f\ncpu-percent %.3f\n", answers,
                missing, cpu, wallSeconds, 100.0 * cpu / wallSeconds);
    return 0;
}
