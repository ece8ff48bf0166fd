#include "Ctlsim.Server.h"

#include <poll.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>

namespace ctlsim {

namespace {

volatile std::sig_atomic_t StopRequested = 0;

// How long a device that is not there at the start is waited for.
constexpr int DeviceAppearSeconds = 10;

// One character on the line at 19200 baud: start bit, eight data bits, stop bit.
constexpr std::int64_t ByteTimeNs = 10LL * 1'000'000'000 / 19200;

std::int64_t MonotonicNs() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return std::int64_t{now.tv_sec} * 1'000'000'000 + now.tv_nsec;
}

void SleepUntilNs(std::int64_t deadline) {
    timespec at{static_cast<time_t>(deadline / 1'000'000'000), static_cast<long>(deadline % 1'000'000'000)};
    while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &at, nullptr) == EINTR && StopRequested == 0) {
    }
}

// Waits in short steps so that a stop request ends the wait.
void SleepMs(int ms) {
    const std::int64_t end = MonotonicNs() + std::int64_t{ms} * 1'000'000;
    while (StopRequested == 0) {
        const std::int64_t now = MonotonicNs();
        if (now >= end)
            return;
        SleepUntilNs(std::min(end, now + 50'000'000));
    }
}

bool DeviceLost(int error) {
    return error == EIO || error == ECONNRESET || error == EBADF || error == ENXIO;
}

std::uint16_t WordAt(const std::uint8_t* bytes) {
    return static_cast<std::uint16_t>((bytes[0] << 8) | bytes[1]);
}

} // namespace

TServer::TServer(TServerSettings settings) : FSettings(std::move(settings)), FStartNs(MonotonicNs()) {
    if (FSettings.script)
        FScript.emplace(*FSettings.script);
}

TServer::~TServer() {
    Detach();
    if (FContext != nullptr)
        modbus_free(FContext);
    if (FMapping != nullptr)
        modbus_mapping_free(FMapping);
    for (int fd : FCapture)
        if (fd >= 0)
            close(fd);
    if (FLog != nullptr)
        std::fclose(FLog);
}

void TServer::RequestStop() {
    StopRequested = 1;
}

std::int64_t TServer::ElapsedNs() const {
    return MonotonicNs() - FStartNs;
}

bool TServer::Attach() {
    if (modbus_connect(FContext) != 0)
        return false;
    FAttached = true;
    std::printf("ctlsim: serving %s\n", FSettings.device.c_str());
    std::fflush(stdout);
    return true;
}

int TServer::DeviceFailed() const {
    std::fprintf(stderr, "ctlsim: %s: %s\n", FSettings.device.c_str(), modbus_strerror(errno));
    return 1;
}

void TServer::Detach() {
    if (!FAttached)
        return;
    modbus_close(FContext);
    FAttached = false;
}

int TServer::Run() {
    FContext = modbus_new_rtu(FSettings.device.c_str(), 19200, 'N', 8, 1);
    FMapping =
        modbus_mapping_new_start_address(0, 0, 0, 0, 0, static_cast<unsigned>(FSettings.image.size()), 0, 0);
    if (FContext == nullptr || FMapping == nullptr || pipe2(FCapture, O_CLOEXEC | O_NONBLOCK) != 0) {
        std::fprintf(stderr, "ctlsim: %s\n", std::strerror(errno));
        return 1;
    }
    std::copy(FSettings.image.begin(), FSettings.image.end(), FMapping->tab_registers);
    modbus_set_slave(FContext, FSettings.address);
    // A request that arrives incomplete or garbled is dropped after a few character times instead of
    // libmodbus's half second, so it cannot pass for a slow controller; the indication timeout lets the
    // loop see a stop request.
    modbus_set_byte_timeout(FContext, 0, 20'000);
    modbus_set_response_timeout(FContext, 0, 100'000);
    modbus_set_indication_timeout(FContext, 0, 100'000);

    if (!FSettings.logPath.empty()) {
        FLog = std::fopen(FSettings.logPath.c_str(), "w");
        if (FLog == nullptr) {
            std::fprintf(stderr, "ctlsim: %s: %s\n", FSettings.logPath.c_str(), std::strerror(errno));
            return 1;
        }
    }
    // A device that a command started at the same moment makes (socat's link) may not be there yet: it
    // is waited for as for one that went away, but only for a while, since a mistyped path never comes.
    std::int64_t appearByNs = 0;
    if (!Attach()) {
        if (errno != ENOENT)
            return DeviceFailed();
        std::fprintf(stderr, "ctlsim: waiting for %s to appear\n", FSettings.device.c_str());
        appearByNs = MonotonicNs() + std::int64_t{DeviceAppearSeconds} * 1'000'000'000;
    }

    std::uint8_t query[MODBUS_RTU_MAX_ADU_LENGTH];
    while (StopRequested == 0) {
        if (!FAttached) {
            if (Attach()) {
                appearByNs = 0;
            } else if (appearByNs != 0 && errno != ENOENT) {
                return DeviceFailed();
            } else if (appearByNs != 0 && MonotonicNs() >= appearByNs) {
                std::fprintf(stderr, "ctlsim: %s did not appear within %d s\n", FSettings.device.c_str(),
                             DeviceAppearSeconds);
                return 1;
            } else {
                SleepMs(50);
            }
            continue;
        }
        const int length = modbus_receive(FContext, query);
        if (length > 0) {
            Handle(query, length);
        } else if (length < 0 && DeviceLost(errno)) {
            std::printf("ctlsim: lost %s, waiting for it\n", FSettings.device.c_str());
            std::fflush(stdout);
            Detach();
        }
    }
    return 0;
}

void TServer::Handle(const std::uint8_t* query, int length) {
    // The frame is address, function, then (for 3, 6 and 16) two words, then the CRC.
    TRequest request;
    request.function = query[1];
    if (length >= 8) {
        request.start = WordAt(query + 2);
        request.countOrValue = WordAt(query + 4);
    }
    ++FRequestNumber;
    const std::int64_t elapsedNs = ElapsedNs();
    // The script's clock starts with the first request, so its times count from the program's connect.
    if (FScript && !FScript->Started())
        FScript->Start(elapsedNs / 1'000'000);
    RunScript(elapsedNs / 1'000'000);
    const TFaultChoice choice =
        ChooseFaults(FSettings.faults, request, FRequestNumber, elapsedNs / 1'000'000);
    Log(elapsedNs, request, choice.Tags());
    if (choice.silent)
        return;
    if (choice.late)
        SleepMs(FSettings.faults.lateMs);
    else if (FSettings.faults.latencyMs > 0)
        SleepMs(FSettings.faults.latencyMs);
    std::vector<std::uint8_t> answer = BuildAnswer(query, length, choice.exception);
    if (!answer.empty() && !choice.exception)
        NoteAccess(query, length, ElapsedNs() / 1'000'000);
    if (choice.corruptWrite) {
        std::uint16_t& word = FMapping->tab_registers[*FSettings.faults.corruptWrite];
        word ^= 0x0001;
    }
    if (answer.empty() || StopRequested != 0)
        return;
    answer = DamageAnswer(FSettings.faults, choice, std::move(answer));
    if (choice.stray) {
        Write(FSettings.faults.strayBytes, FSettings.faults.pace);
        if (FSettings.faults.strayGapMs > 0)
            SleepMs(FSettings.faults.strayGapMs);
    }
    const std::size_t written = Write(answer, FSettings.faults.pace);
    if (FSettings.logAnswers && written > 0)
        LogAnswer(ElapsedNs(), written);
}

// libmodbus writes its answer into a pipe instead of the line, so that faults can change it first.
std::vector<std::uint8_t> TServer::BuildAnswer(const std::uint8_t* query, int length, bool exception) {
    const int line = modbus_get_socket(FContext);
    modbus_set_socket(FContext, FCapture[1]);
    const int sent = exception ? modbus_reply_exception(FContext, query, FSettings.faults.exceptionCode)
                               : modbus_reply(FContext, query, length, FMapping);
    modbus_set_socket(FContext, line);
    std::vector<std::uint8_t> answer(MODBUS_RTU_MAX_ADU_LENGTH);
    const ssize_t got = sent > 0 ? read(FCapture[0], answer.data(), answer.size()) : 0;
    answer.resize(got > 0 ? static_cast<std::size_t>(got) : 0);
    return answer;
}

// Tells the script what a write stored or a read answered, so that steps waiting for a command or for
// the program to have seen a value fire.
void TServer::NoteAccess(const std::uint8_t* query, int length, std::int64_t nowMs) {
    if (!FScript || length < 8)
        return;
    const std::uint8_t function = query[1];
    const std::uint16_t start = WordAt(query + 2);
    std::uint16_t count = 0;
    if (function == 6)
        count = 1;
    else if (function == 3 || function == 16)
        count = WordAt(query + 4);
    for (std::uint32_t reg = start; reg < std::uint32_t{start} + count && reg < FSettings.image.size();
         ++reg) {
        const auto address = static_cast<std::uint16_t>(reg);
        if (function == 3)
            FScript->OnRead(address, FMapping->tab_registers[reg], nowMs);
        else
            FScript->OnWrite(address, FMapping->tab_registers[reg], nowMs);
    }
    RunScript(nowMs);
}

void TServer::RunScript(std::int64_t nowMs) {
    if (!FScript)
        return;
    const std::span<std::uint16_t> registers(FMapping->tab_registers, FSettings.image.size());
    for (const TScriptStep* step : FScript->TakeDue(nowMs)) {
        for (const TAssignment& assignment : step->assignments)
            Apply(assignment, registers);
        std::printf("ctlsim: script line %d at %lld ms\n", step->line, static_cast<long long>(nowMs));
    }
    std::fflush(stdout);
}

std::string TServer::LogTime(std::int64_t elapsedNs) const {
    char text[32];
    if (FSettings.logAnswers)
        std::snprintf(text, sizeof text, "%lld.%03lld", static_cast<long long>(elapsedNs / 1'000'000),
                      static_cast<long long>(elapsedNs / 1'000 % 1'000));
    else
        std::snprintf(text, sizeof text, "%lld", static_cast<long long>(elapsedNs / 1'000'000));
    return text;
}

void TServer::Log(std::int64_t elapsedNs, const TRequest& request, const std::string& tags) {
    if (FLog == nullptr)
        return;
    std::fprintf(FLog, "%s %u %u %u%s%s\n", LogTime(elapsedNs).c_str(), request.function, request.start,
                 request.countOrValue, tags.empty() ? "" : " ", tags.c_str());
    std::fflush(FLog);
}

void TServer::LogAnswer(std::int64_t elapsedNs, std::size_t bytes) {
    if (FLog == nullptr)
        return;
    std::fprintf(FLog, "%s answer %zu\n", LogTime(elapsedNs).c_str(), bytes);
    std::fflush(FLog);
}

std::size_t TServer::Write(const std::vector<std::uint8_t>& bytes, bool paced) {
    const int fd = modbus_get_socket(FContext);
    const std::int64_t start = MonotonicNs();
    std::size_t done = 0;
    while (done < bytes.size() && StopRequested == 0) {
        if (paced)
            SleepUntilNs(start + static_cast<std::int64_t>(done) * ByteTimeNs);
        const std::size_t chunk = paced ? 1 : bytes.size() - done;
        const ssize_t written = write(fd, bytes.data() + done, chunk);
        if (written > 0) {
            done += static_cast<std::size_t>(written);
        } else if (written < 0 && (errno == EAGAIN || errno == EINTR)) {
            pollfd out{fd, POLLOUT, 0};
            poll(&out, 1, 100);
        } else {
            return done; // the line is gone; the receive loop notices and waits for it
        }
    }
    return done;
}

} // namespace ctlsim
