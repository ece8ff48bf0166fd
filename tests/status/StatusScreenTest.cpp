// The status screen the model table gives a controller, and what each kind does with the answers.
#include "Controller.Models.h"
#include "Status.Panel.Gauges.h"
#include "Status.Panel.Q71.Base.h"
#include "Status.Screen.h"

#include <QApplication>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

TController_Version Identification(std::uint16_t Family, bool Extended) {
    std::vector<std::uint16_t> words(19, 0);
    words[0] = Family;
    words[1] = Family;
    words[11] = Extended ? 12345 : 0;
    return TController_Version::Create(words);
}

TControllerRegisters Status(TProductCode Code, std::size_t Length) {
    std::vector<std::uint16_t> words(Length, 0);
    words[0] = Code;
    return TControllerRegisters::Create(words);
}

TEST(StatusScreen, TheModelTableChoosesTheGaugeScreenOrThePanel) {
    struct Case {
        TProductCode code;
        std::uint16_t family;
        bool extended;
        bool gauge;
    };
    const Case cases[] = {
        {PC_Q71JAX_11, 720, true, true},    {PC_Q71JAX_11, 720, false, false},
        {PC_ORVANE_ZUVIX, 302, true, true}, {PC_Q71VANTA, 300, true, false},
        {PC_ORVANE_2_00, 200, true, false}, {PC_Q71JAXE_QUOR, 810, true, false},
        {PC_Q71MIRK_300, 300, true, false},
    };
    for (const Case& c : cases) {
        QWidget page;
        const std::unique_ptr<IStatusScreen> screen =
            CreateStatusScreen(Identification(c.family, c.extended), Status(c.code, 30), &page, {});
        ASSERT_NE(screen, nullptr) << c.code;
        EXPECT_EQ(screen->Widget()->parentWidget(), &page);
        EXPECT_EQ(GaugeScreenOf(screen.get()) != nullptr, c.gauge) << c.code;
        EXPECT_EQ(StatusPanelOf(screen.get()) != nullptr, !c.gauge) << c.code;
        EXPECT_EQ(screen->Pages().size(), c.gauge ? TfraStatusPanelGauge::PageCount : 0) << c.code;
    }
    QWidget page;
    EXPECT_EQ(CreateStatusScreen(Identification(810, false), Status(PC_Q71JAXE_OLD, 30), &page, {}), nullptr)
        << "a model without a panel gets no screen";
}

// The gauge screen reads the status block alone: a model block leaves it as it was.
TEST(StatusScreen, TheGaugeScreenTakesOnlyStatusAnswers) {
    QWidget page;
    const TController_Version version = Identification(720, true);
    const TControllerRegisters record = Status(PC_Q71JAX_11, 60);
    const std::unique_ptr<IStatusScreen> screen = CreateStatusScreen(version, record, &page, {});
    TfraStatusPanelGauge* gauge = GaugeScreenOf(screen.get());
    ASSERT_NE(gauge, nullptr);
    const TInstallationProperties installation(PC_Q71JAX_11, std::vector<std::uint16_t>(99, 0));
    screen->ModelBlockAnswer(std::vector<std::uint16_t>(60, 0), record, version, installation);
    EXPECT_EQ(gauge->UpdateCount(), 0);
    screen->StatusAnswer(std::vector<std::uint16_t>(60, 0), record, version, installation);
    EXPECT_EQ(gauge->UpdateCount(), 1);
}

// In a tab smaller than its smallest size, a screen shows the scroll bar of each way it does not fit,
// so the user sees that more lies beyond; in a tab large enough, it shows none. For the panel and for the
// gauge screen, which build their scroll area alike.
TEST(StatusScreen, BelowItsSmallestSizeAScreenShowsItsScrollBars) {
    struct TScreen {
        TProductCode Code;
        std::uint16_t Family;
    };
    // Each way, the tab is either half the screen's smallest size or 200 pixels more than it.
    struct TTab {
        bool Narrow;
        bool Short;
    };
    const TTab tabs[] = {{true, true}, {true, false}, {false, true}, {false, false}};
    for (const TScreen& s : {TScreen{PC_Q71VANTA, 300}, TScreen{PC_Q71JAX_11, 720}}) {
        for (const TTab& t : tabs) {
            QWidget tab;
            auto* layout = new QVBoxLayout(&tab);
            layout->setContentsMargins(0, 0, 0, 0);
            const std::unique_ptr<IStatusScreen> screen =
                CreateStatusScreen(Identification(s.Family, true), Status(s.Code, 30), &tab, {});
            ASSERT_NE(screen, nullptr) << s.Code;
            layout->addWidget(screen->Widget());
            QScrollArea* scroller = StatusPanelOf(screen.get()) != nullptr
                                        ? StatusPanelOf(screen.get())->Scroller()
                                        : GaugeScreenOf(screen.get())->Scroller();
            const QWidget* content = scroller->widget();
            const QSize smallest = content->minimumSizeHint().expandedTo(content->minimumSize());
            const auto side = [](int Smallest, bool Less) { return Less ? Smallest / 2 : Smallest + 200; };
            tab.resize(side(smallest.width(), t.Narrow), side(smallest.height(), t.Short));
            tab.show();
            QApplication::processEvents();
            SCOPED_TRACE(testing::Message() << "product code " << s.Code << (t.Narrow ? ", narrow" : ", wide")
                                            << (t.Short ? " and short" : " and tall"));
            EXPECT_EQ(scroller->horizontalScrollBar()->isVisible(), t.Narrow);
            EXPECT_EQ(scroller->verticalScrollBar()->isVisible(), t.Short);
        }
    }
}

// The screen's widget belongs to its page: once the page has freed it, the screen does nothing.
TEST(StatusScreen, AScreenWhoseWidgetIsGoneIsHarmless) {
    auto page = std::make_unique<QWidget>();
    const TController_Version version = Identification(300, true);
    const TControllerRegisters record = Status(PC_Q71VANTA, 30);
    const std::unique_ptr<IStatusScreen> screen = CreateStatusScreen(version, record, page.get(), {});
    ASSERT_NE(screen, nullptr);
    page.reset();
    EXPECT_EQ(screen->Widget(), nullptr);
    const TInstallationProperties installation(PC_Q71VANTA, std::vector<std::uint16_t>(60, 0));
    screen->StatusAnswer(std::vector<std::uint16_t>(30, 0), record, version, installation);
    screen->ModelBlockAnswer(std::vector<std::uint16_t>(61, 0), record, version, installation);
    screen->Supervision(installation.Mains_Supervision_Type(), PC_Q71VANTA);
}

} // namespace
