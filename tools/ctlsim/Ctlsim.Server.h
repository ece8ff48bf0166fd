#pragma once

#include "Ctlsim.Faults.h"
#include "Ctlsim.Script.h"

#include <modbus.h>

#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

namespace ctlsim {

struct TServerSettings {
    std::string device;
    int address = 1;
    std::string logPath;     // empty: no request log
    bool logAnswers = false; // times to the microsecond, and a line when each answer's last byte is out
    std::vector<std::uint16_t> image;
    TFaultPlan faults;
    std::optional<TScript> script;
};

// The Modbus RTU server on one serial device, 19200 8N1. Answers are built by libmodbus; the faults
// only change what reaches the line, and when.
class TServer {
public:
    explicit TServer(TServerSettings settings);
    ~TServer();

    TServer(const TServer&) = delete;
    TServer& operator=(const TServer&) = delete;

    // Serves until RequestStop(); returns the process exit code. A device that does not exist yet is
    // waited for a few seconds. When the device goes away (the pty pair was closed) it waits for the same
    // path to come back and serves it again, keeping its registers.
    int Run();

    // Safe to call from a signal handler.
    static void RequestStop();

private:
    bool Attach();
    // Prints why the device cannot be opened (from errno) and returns the exit code.
    int DeviceFailed() const;
    void Detach();
    void Handle(const std::uint8_t* query, int length);
    std::vector<std::uint8_t> BuildAnswer(const std::uint8_t* query, int length, bool exception);
    void Log(std::int64_t elapsedNs, const TRequest& request, const std::string& tags);
    void LogAnswer(std::int64_t elapsedNs, std::size_t bytes);
    void NoteAccess(const std::uint8_t* query, int length, std::int64_t nowMs);
    void RunScript(std::int64_t nowMs);
    std::string LogTime(std::int64_t elapsedNs) const;
    std::size_t Write(const std::vector<std::uint8_t>& bytes, bool paced);
    std::int64_t ElapsedNs() const;

    TServerSettings FSettings;
    modbus_t* FContext = nullptr;
    modbus_mapping_t* FMapping = nullptr;
    int FCapture[2] = {-1, -1};
    std::FILE* FLog = nullptr;
    bool FAttached = false;
    unsigned FRequestNumber = 0;
    std::int64_t FStartNs = 0;
    std::optional<TScriptRunner> FScript;
};

} // namespace ctlsim
