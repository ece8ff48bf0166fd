/*
 * Plays a Modbus RTU controller in tests by implementing IByteChannel on the manual scheduler.
 * Write checks each frame the connection sends, decodes its function, start and count or value
 * (plus the values of a function-16 write), and appends it to Requests. It then asks Rule for a
 * reply and schedules the reply's bytes for Send after the reply's latency. AnswerTo serves reads
 * from Image and applies writes to Image, at the moment Write builds the answer rather than when
 * the answer is delivered. FixtureImage loads the simulator's fixture files for use as Image.
 */
#include "FakeController.h"

#include "Ctlsim.Fixture.h"
#include "Modbus.CRC16.h"

#include <stdexcept>

namespace {

// Reads big-endian, so bytes {0x4A, 0x49} give 0x4A49. The caller must make sure Index + 1 is
// inside Bytes.
std::uint16_t WordAt(std::span<const std::uint8_t> Bytes, std::size_t Index) {
    return static_cast<std::uint16_t>((Bytes[Index] << 8) | Bytes[Index + 1]);
}

void AppendWord(std::vector<std::uint8_t>& Frame, std::uint16_t Value) {
    Frame.push_back(static_cast<std::uint8_t>(Value >> 8));
    Frame.push_back(static_cast<std::uint8_t>(Value & 0xFF));
}

} // namespace

TFakeController::TFakeController(TManualScheduler& Scheduler, std::vector<std::uint16_t> Image_)
    : Image(std::move(Image_)), FScheduler(Scheduler) {}

// The CRC is appended low byte first, the Modbus RTU order. Running Generate_CRC over the result
// then gives 0, which is the check Write relies on.
std::vector<std::uint8_t> TFakeController::WithCRC(std::vector<std::uint8_t> Frame) {
    const std::uint16_t crc = TCRC16::Generate_CRC(&Frame);
    Frame.push_back(static_cast<std::uint8_t>(crc & 0xFF));
    Frame.push_back(static_cast<std::uint8_t>(crc >> 8));
    return Frame;
}

std::string TFakeController::Text(const TRequest& Request) {
    return std::to_string(Request.Function) + " " + std::to_string(Request.Start) + " " +
           std::to_string(Request.CountOrValue);
}

std::vector<std::string> TFakeController::Log() const {
    std::vector<std::string> log;
    for (const TRequest& request : Requests)
        log.push_back(Text(request));
    return log;
}

// A failing write returns false before the request is logged. A frame shorter than address,
// function, four data bytes and CRC (8 bytes), or one whose CRC residue is not 0, throws, so that
// the test stops at the bad frame.
bool TFakeController::Write(std::span<const std::uint8_t> Bytes) {
    if (WriteFails)
        return false;
    if (Bytes.size() < 8 || TCRC16::Generate_CRC(Bytes) != 0)
        throw std::logic_error("the connection wrote a malformed frame");
    TRequest request;
    request.Ms = FScheduler.NowMs();
    request.Function = Bytes[1];
    request.Start = WordAt(Bytes, 2);
    request.CountOrValue = WordAt(Bytes, 4);
    // For function 16, byte 6 is the byte count, so the values start at byte 7. With a count of 2
    // they are the words at bytes 7 and 9.
    if (request.Function == 16)
        for (std::size_t i = 0; i < static_cast<std::size_t>(request.CountOrValue); ++i)
            request.Values.push_back(WordAt(Bytes, 7 + 2 * i));
    Requests.push_back(request);
    // Index is the request's position in Requests. With no Rule, the default TReply is a normal
    // answer after 20 ms.
    const TReply reply = Rule ? Rule(request, Requests.size() - 1) : TReply{};
    std::vector<std::uint8_t> bytes;
    switch (reply.Kind) {
    // The request is still logged, but nothing is scheduled.
    case TReply::Silent:
        return true;
    case TReply::Answer:
        // Called now, so a write reaches Image at request time even though its answer arrives
        // LatencyMs later.
        bytes = AnswerTo(request);
        break;
    case TReply::Exception:
        // Echoes the request's address byte and sets the high bit of the function, so 3 becomes
        // 0x83.
        bytes = WithCRC({Bytes[0], static_cast<std::uint8_t>(request.Function | 0x80), reply.ExceptionCode});
        break;
    case TReply::Raw:
        bytes = reply.Bytes;
        break;
    }
    // The bytes move into the event, which calls Send when the clock reaches the due time.
    FScheduler.At(FScheduler.NowUs() + std::int64_t{reply.LatencyMs} * 1000,
                  [this, bytes = std::move(bytes)] { Send(bytes); });
    return true;
}

void TFakeController::Send(std::vector<std::uint8_t> Bytes) {
    if (FConnection)
        FConnection->BytesReceived(Bytes);
}

std::vector<std::uint8_t> TFakeController::AnswerTo(const TRequest& Request) {
    // The answer always carries address byte 1, whatever address the request used.
    std::vector<std::uint8_t> frame{1, static_cast<std::uint8_t>(Request.Function)};
    switch (Request.Function) {
    case 3:
        // Two bytes per register: a count of 30 gives 60. Image.at throws std::out_of_range for a
        // register past the end of the image.
        frame.push_back(static_cast<std::uint8_t>(Request.CountOrValue * 2));
        for (int i = 0; i < Request.CountOrValue; ++i)
            AppendWord(frame, Image.at(static_cast<std::size_t>(Request.Start + i)));
        break;
    case 6:
        Image.at(static_cast<std::size_t>(Request.Start)) = static_cast<std::uint16_t>(Request.CountOrValue);
        AppendWord(frame, static_cast<std::uint16_t>(Request.Start));
        AppendWord(frame, static_cast<std::uint16_t>(Request.CountOrValue));
        break;
    case 16:
        for (std::size_t i = 0; i < Request.Values.size(); ++i) {
            const auto reg = static_cast<std::uint16_t>(Request.Start + i);
            // A listed register stores one more than the value written, so 99 becomes 100. The
            // answer echoes only the start and count, so only a later read shows the change.
            const bool corrupt =
                std::find(CorruptWrites.begin(), CorruptWrites.end(), reg) != CorruptWrites.end();
            Image.at(reg) = static_cast<std::uint16_t>(Request.Values[i] + (corrupt ? 1 : 0));
        }
        AppendWord(frame, static_cast<std::uint16_t>(Request.Start));
        AppendWord(frame, static_cast<std::uint16_t>(Request.CountOrValue));
        break;
    // Any other function gets just the address and function bytes plus the CRC.
    default:
        break;
    }
    return WithCRC(std::move(frame));
}

std::vector<std::uint16_t> FixtureImage(const std::string& Fixture) {
    std::string error;
    // Fixture is a path under the folder named by TELVARO_CTLSIM_FIXTURES. A load error becomes a
    // runtime_error carrying the loader's message.
    auto image = ctlsim::LoadFixture(std::string(TELVARO_CTLSIM_FIXTURES) + "/" + Fixture, error);
    if (!image)
        throw std::runtime_error(error);
    return std::move(*image);
}
