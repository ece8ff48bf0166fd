// The watch for a line that hangs up, on its own look at the port: Qt 6.8's serial port no longer
// reports a hang-up, so on such a Qt this look is all that notices a pulled adapter while polling waits.
#include "App.Connection.h"
#include "App.LineWatch.h"
#include "App.Settings.h"
#include "MessageCapture.h"
#include "PseudoTerminal.h"
#include "uMain.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTemporaryDir>

#include <fcntl.h>
#include <unistd.h>

namespace {

// Both ends of a pipe: a reader whose writer went away is hung up, a writer whose reader went away
// is in error.
struct Pipe {
    int Read = -1;
    int Write = -1;
    Pipe() {
        int ends[2];
        if (pipe(ends) == 0) {
            Read = ends[0];
            Write = ends[1];
        }
    }
    ~Pipe() {
        for (const int end : {Read, Write})
            if (end >= 0)
                close(end);
    }
    Pipe(const Pipe&) = delete;
    Pipe& operator=(const Pipe&) = delete;
    static void Close(int& End) {
        close(End);
        End = -1;
    }
};

TEST(LineWatch, ALineThatHungUpOrFailedIsSeen) {
    {
        Pipe open;
        EXPECT_FALSE(LineHasHungUp(open.Read));
        EXPECT_FALSE(LineHasHungUp(open.Write));
    }
    {
        Pipe writerGone;
        Pipe::Close(writerGone.Write);
        EXPECT_TRUE(LineHasHungUp(writerGone.Read)) << "a hang-up alone";
    }
    {
        Pipe readerGone;
        Pipe::Close(readerGone.Read);
        EXPECT_TRUE(LineHasHungUp(readerGone.Write)) << "an error alone";
    }
    {
        PseudoTerminal line;
        ASSERT_FALSE(line.ProgramEnd.isEmpty());
        const int program = open(line.ProgramEnd.toLocal8Bit().constData(), O_RDWR | O_NOCTTY | O_NONBLOCK);
        ASSERT_GE(program, 0);
        EXPECT_FALSE(LineHasHungUp(program));
        line.CloseController();
        EXPECT_TRUE(LineHasHungUp(program)) << "the other end of the pair closed";
        close(program);
    }
    EXPECT_FALSE(LineHasHungUp(-1));
}

TEST(LineWatch, ReportsOnlyWhileWatchingALineThatWent) {
    Pipe line;
    Pipe::Close(line.Write);
    TLineWatch watch;
    int reports = 0;
    QObject::connect(&watch, &TLineWatch::HungUp, [&] { ++reports; });
    watch.LookNow();
    EXPECT_EQ(reports, 0) << "nothing is watched yet";
    watch.Start(line.Read);
    EXPECT_TRUE(watch.IsWatching());
    watch.LookNow();
    EXPECT_EQ(reports, 1);
    watch.Stop();
    EXPECT_FALSE(watch.IsWatching());
    watch.LookNow();
    EXPECT_EQ(reports, 1);
}

// The window watches the port it opened, and the watch's own look ends the connection: no event is
// processed between the hang-up and the look, so the port's own report, on a Qt that still gives one,
// cannot come first.
TEST(LineWatch, TheWindowEndsTheConnectionWhenItsWatchSeesTheLineGo) {
    QTemporaryDir config;
    ASSERT_TRUE(config.isValid());
    qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
    SetSettingsProgramName(QStringLiteral("telvaro"));
    TMessageCapture messages;
    PseudoTerminal line;
    ASSERT_FALSE(line.ProgramEnd.isEmpty());
    {
        TformMain window;
        window.SerialSettings().Port = line.ProgramEnd;
        window.actConnectExecute();
        ASSERT_TRUE(window.SerialPort().isOpen());
        EXPECT_TRUE(window.LineWatch().IsWatching());
        EXPECT_EQ(window.LineWatch().Handle(), window.SerialPort().handle());

        line.CloseController();
        window.LineWatch().LookNow();
        EXPECT_FALSE(window.SerialPort().isOpen());
        EXPECT_EQ(window.ConnectionState(), CS_OFFLINE);
        EXPECT_FALSE(window.LineWatch().IsWatching());
        // The message box comes once the event that ended the connection has returned.
        QDeadlineTimer hung(60000);
        while (messages.Messages.empty() && !hung.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        ASSERT_EQ(messages.Messages.size(), 1U);
        EXPECT_EQ(messages.Messages.front().Text, ShellTexts::LineFailure);
    }
    SetSettingsProgramName(QString());
}

} // namespace
