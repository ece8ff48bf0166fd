// One model's parameters page as a technician meets it, once per process: the program builds the page
// hidden when the first status block names the controller, pushes the maximums, the minimums and the
// values of the fixture's blocks while it is still hidden, and lays it out and paints it at the first
// visit of the parameters tab. A fresh process pays what only the first page of a run pays (fonts, styles,
// the first layouts), as the program does. Prints one line, "FIXTURE build-ms B push-ms P show-ms S";
// bench/params_page.sh runs it once per process for each fixture and compares the figures with the
// targets. Exits 1 when the fixture cannot be read or its product code gets no page. Run it under the X
// server the program would draw on (bench/params_page.sh starts Xvfb); without a display it draws
// offscreen.
//   params_page_bench FIXTURE        (a file name in tools/ctlsim/fixtures, or a path)
#include "Ctlsim.Fixture.h"
#include "Frame.Params.Controller.Base.h"
#include "Params.Pages.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QEventLoop>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace {

using TWords = std::vector<std::uint16_t>;

struct TController {
    TProductCode Code = 0;
    TWords Identification;
    TWords Values;
    TWords Minimums;
    TWords Maximums;
};

std::optional<TController> Load(const std::string& Fixture) {
    const std::string Path =
        Fixture.find('/') == std::string::npos ? std::string(TELVARO_CTLSIM_FIXTURES "/") + Fixture : Fixture;
    std::string Error;
    const auto Image = ctlsim::LoadFixture(Path, Error);
    if (!Image) {
        std::fprintf(stderr, "params_page_bench: %s\n", Error.c_str());
        return std::nullopt;
    }
    const auto Slice = [&](std::size_t First, std::size_t Count) {
        return TWords(Image->begin() + static_cast<std::ptrdiff_t>(First),
                      Image->begin() + static_cast<std::ptrdiff_t>(First + Count));
    };
    const std::size_t Count = (*Image)[19001 + 24];
    return TController{static_cast<TProductCode>((*Image)[19001]), Slice(20401, 19), Slice(301, Count),
                       Slice(1201, Count), Slice(2201, Count)};
}

// Notes the first paint of the page and ends the wait for it.
class TPaintWatch : public QObject {
public:
    bool Painted = false;
    QEventLoop Wait;
    bool eventFilter(QObject*, QEvent* Event) override {
        if (Event->type() == QEvent::Paint && !Painted) {
            Painted = true;
            Wait.quit();
        }
        return false;
    }
};

double MsSince(const QElapsedTimer& Clock) {
    return static_cast<double>(Clock.nsecsElapsed()) / 1e6;
}

} // namespace

int main(int argc, char** argv) {
    if (std::getenv("QT_QPA_PLATFORM") == nullptr && std::getenv("DISPLAY") == nullptr)
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication App(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: params_page_bench FIXTURE\n");
        return 2;
    }
    const char* Fixture = argv[1];
    const auto Controller = Load(Fixture);
    if (!Controller)
        return 1;

    // The parameters tab of the window, not shown yet.
    QWidget Tab;
    Tab.resize(1100, 780);
    auto* Layout = new QVBoxLayout(&Tab);
    Layout->setContentsMargins(0, 0, 0, 0);

    QElapsedTimer Clock;
    Clock.start();
    TfraParamsController* Page =
        CreateParamsPage(Controller->Code, &Tab, TController_Version(Controller->Identification));
    if (Page == nullptr) {
        std::fprintf(stderr, "params_page_bench: %s: no page for product code %u\n", Fixture,
                     static_cast<unsigned>(Controller->Code));
        return 1;
    }
    Layout->addWidget(Page);
    const double Built = MsSince(Clock);

    Clock.restart();
    Page->SetRegMaxList(Controller->Maximums);
    Page->SetRegMinList(Controller->Minimums);
    Page->SetRegValuesList(Controller->Values);
    QApplication::processEvents();
    const double Pushed = MsSince(Clock);

    TPaintWatch Watch;
    Page->installEventFilter(&Watch);
    Clock.restart();
    Tab.show();
    // Ten seconds only stop a page that never paints from hanging the bench.
    QTimer::singleShot(10000, &Watch.Wait, &QEventLoop::quit);
    if (!Watch.Painted)
        Watch.Wait.exec();
    const double Shown = MsSince(Clock);
    Page->removeEventFilter(&Watch);
    if (!Watch.Painted) {
        std::fprintf(stderr, "params_page_bench: %s: the page was never painted in 10 s\n", Fixture);
        return 1;
    }

    std::printf("%s build-ms %.1f push-ms %.1f show-ms %.1f\n", Fixture, Built, Pushed, Shown);
    return 0;
}
