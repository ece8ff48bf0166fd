/*
 * Tests the update check in two ways. Pure functions turn the server's answer, or a network error,
 * into the Portuguese message. Full checks run against a local TTinyHttpServer, whose URL the
 * fixture installs before each test and clears after it. Run starts a check, spins the event loop
 * until Finished, and returns every message text captured so far, so tests that run several checks
 * clear the capture between them. The last two tests start the check from the configuration
 * dialog's button and check which window the message is parented to.
 */
#include "App.UpdateCheck.h"
#include "MessageCapture.h"
#include "TinyHttpServer.h"
#include "ufrmConfig.h"

#include <gtest/gtest.h>

#include <QMainWindow>
#include <QPushButton>
#include <QTest>

#include <memory>

namespace {

const QString NoUpdate = QStringLiteral("Não há nenhuma atualização");

QString Newer(const QString& site) {
    return QStringLiteral("Há uma versão mais nova deste software. Visite %1 para obtê-la").arg(site);
}

QString VersionText(TVersion v) {
    return QStringLiteral("%1.%2.%3").arg(v.Major).arg(v.Minor).arg(v.Release);
}

} // namespace

TEST(UpdateAnswer, ComparesMajorMinorReleaseInOrder) {
    // Only an answer that starts with the exact, case-sensitive program name and three numeric
    // parts is read. Parts are compared from left to right, so 1.3.0 beats the local 1.2.11
    // because minor 3 > 2 decides before release. Two parts, an empty or non-numeric part, or a
    // wrapped answer all give no update. A trailing line break or a fourth part is tolerated.
    const TVersion local{1, 2, 11};
    const QString site = QStringLiteral("https://example.invalid");
    const struct {
        const char* Answer;
        bool Newer;
    } cases[] = {
        {"Telvaro:1.3.0", true}, // weighted 130 against 131 would call it older
        {"Telvaro:1.2.12", true},
        {"Telvaro:2.0.0", true},
        {"Telvaro:1.2.11", false},
        {"Telvaro:1.2.10", false},
        {"Telvaro:0.99.99", false},
        {"Telvaro:1.2.12\r\n", true},
        {"Telvaro:1.2.12.7", true},
        {"telvaro:9.9.9", false},
        {"Other:9.9.9", false},
        {"Telvaro:9.9", false},
        {"Telvaro:9..9", false},
        {"Telvaro:a.b.c", false},
        {"Telvaro:9.9.x", false},
        {"Telvaro", false},
        {"", false},
        {"<html>Telvaro:9.9.9</html>", false},
    };
    // The answer is printed with any failure, so the failing row is named.
    for (const auto& c : cases)
        EXPECT_EQ(UpdateAnswerMessage(QString::fromUtf8(c.Answer), local, site),
                  c.Newer ? Newer(site) : NoUpdate)
            << c.Answer;
}

TEST(UpdateAnswer, LocalVersionIsTheProgramVersion) {
    // The version macro of the build is the reference, and VersionText formats the parts as
    // major.minor.release.
    EXPECT_EQ(VersionText(LocalVersion()), QStringLiteral(TELVARO_VERSION));
}

namespace {

class UpdateCheck : public ::testing::Test {
protected:
    void SetUp() override {
        // The server member is already listening when SetUp runs, so its port is known. The path
        // is the one the first test expects in the request line.
        SetUpdateCheckUrl(QUrl(QStringLiteral("http://127.0.0.1:%1/provolt/Test.php").arg(Server.Port())));
    }
    void TearDown() override {
        // Both settings are reset after each test, so a later test inherits neither this port nor
        // a shortened time limit.
        SetUpdateCheckUrl(QUrl());
        SetUpdateCheckTimeout(0);
    }

    QString Site() const { return QStringLiteral("http://127.0.0.1:%1").arg(Server.Port()); }

    // Runs one check to its end and answers its messages.
    QStringList Run() {
        bool finished = false;
        // No parent window is passed. If Finished never fires, the 10-second wait fails the test,
        // but the texts captured so far are still returned.
        TUpdateCheck* check = TUpdateCheck::Start(nullptr);
        QObject::connect(check, &TUpdateCheck::Finished, [&] { finished = true; });
        EXPECT_TRUE(QTest::qWaitFor([&] { return finished; }, 10000));
        QStringList texts;
        for (const auto& message : Messages.Messages)
            texts << message.Text;
        return texts;
    }

    TTinyHttpServer Server;
    TMessageCapture Messages;
};

} // namespace

TEST_F(UpdateCheck, AsksThePageWithTheBrowserNameAndAnnouncesANewerVersion) {
    // Major + 1 makes the answer newer whatever the local version is.
    Server.Answer(200, "Telvaro:" + VersionText({LocalVersion().Major + 1, 0, 0}).toUtf8());
    EXPECT_EQ(Run(), QStringList{Newer(Site())});
    ASSERT_EQ(Server.Requests.size(), 1);
    const QByteArray request = Server.Requests[0];
    EXPECT_TRUE(request.startsWith("GET /provolt/Test.php HTTP/1.1\r\n")) << request.constData();
    // Header names are case-insensitive, and Qt 6.8 sends them in lower case where 6.4 did not.
    QByteArray userAgent;
    // Splitting on '\n' leaves a '\r' at the end of each line, which trimmed() removes together
    // with the spaces around the value.
    for (const QByteArray& line : request.split('\n')) {
        const qsizetype colon = line.indexOf(':');
        if (colon > 0 && line.left(colon).trimmed().toLower() == "user-agent")
            userAgent = line.mid(colon + 1).trimmed();
    }
    EXPECT_EQ(userAgent, "Mozilla/5.0 (Windows NT 6.1; WOW64; rv:12.0) Gecko/20100101 Firefox/12.0")
        << request.constData();
}

TEST_F(UpdateCheck, SameOlderOrUnreadableAnswersFindNoUpdate) {
    const TVersion local = LocalVersion();
    // A lower major and a lower release test both ends of the comparison. Bytes with embedded NUL
    // and an empty body must also give no update.
    const QByteArray answers[] = {
        "Telvaro:" + VersionText(local).toUtf8(),
        "Telvaro:" + VersionText({local.Major - 1, 9, 9}).toUtf8(),
        "Telvaro:" + VersionText({local.Major, local.Minor, local.Release - 1}).toUtf8(),
        QByteArray("\x00\x01\xfe garbage", 12),
        "",
    };
    for (const QByteArray& answer : answers) {
        Messages.Messages.clear();
        Server.Answer(200, answer);
        // The answer is printed as hex because some bodies hold control bytes.
        EXPECT_EQ(Run(), QStringList{NoUpdate}) << answer.toHex().constData();
    }
}

// A check without an answer never claims there is no update: one message says it failed, and why.
TEST_F(UpdateCheck, AFailedCheckIsToldOnceAsAFailure) {
    const QString failed = QStringLiteral("Não foi possível verificar se há atualização.\n");
    const QString host = QStringLiteral("127.0.0.1");
    {
        // The body would announce a newer version, so this expects the 404 status to override the
        // body.
        Server.Answer(404, "Telvaro:99.0.0");
        EXPECT_EQ(
            Run(),
            QStringList{failed + QStringLiteral("O servidor de atualização respondeu com o erro HTTP 404.")});
    }
    {
        Messages.Messages.clear();
        // Closing the listener makes the next connection be refused, which tests the second
        // failure reason.
        Server.Close();
        EXPECT_EQ(Run(),
                  QStringList{failed +
                              QStringLiteral("O servidor de atualização (%1) recusou a conexão.").arg(host)});
    }
}

TEST_F(UpdateCheck, ASilentServerIsGivenUpAtTheTimeLimit) {
    // A 200 ms limit together with a held request reaches the timeout path quickly.
    SetUpdateCheckTimeout(200);
    Server.Hold();
    EXPECT_EQ(Run(),
              QStringList{QStringLiteral("Não foi possível verificar se há atualização.\nO servidor de "
                                         "atualização não respondeu a tempo.")});
}

TEST(UpdateFailure, NamesTheReasonInPortuguese) {
    const QString failed = QStringLiteral("Não foi possível verificar se há atualização.\n");
    // A known error gets a Portuguese reason that names the host. An error without its own text,
    // like the handshake failure below, falls back to the system text passed last.
    EXPECT_EQ(UpdateFailureMessage(QNetworkReply::HostNotFoundError, 0, QStringLiteral("atualiza.example"),
                                   QStringLiteral("Host atualiza.example not found")),
              failed + QStringLiteral("O servidor de atualização (atualiza.example) não foi encontrado. "
                                      "Verifique a conexão com a internet."));
    EXPECT_EQ(UpdateFailureMessage(QNetworkReply::SslHandshakeFailedError, 0, QStringLiteral("x"),
                                   QStringLiteral("texto do sistema")),
              failed + QStringLiteral("texto do sistema"));
}

TEST_F(UpdateCheck, AnAnswerAfterTheDialogClosedIsShownOverTheWindow) {
    Server.Hold();
    QMainWindow window;
    TSerialSettings serial;
    // The dialog is held in a unique_ptr so it can be destroyed mid-check, which shows the late
    // answer then goes to the main window.
    auto dialog = std::make_unique<TfrmConfig>(&window, serial, 1, [] { return QStringList(); });
    auto* button = dialog->findChild<QPushButton*>(QStringLiteral("Button1"));
    ASSERT_NE(button, nullptr);
    QTest::mouseClick(button, Qt::LeftButton);
    // The click returned while the server still holds the answer: the window is not blocked.
    EXPECT_FALSE(button->isEnabled());
    ASSERT_TRUE(QTest::qWaitFor([&] { return Server.Requests.size() == 1; }, 10000));
    // No message exists yet because the server is still holding the response.
    EXPECT_TRUE(Messages.Messages.empty());
    dialog.reset();

    // Answer comes before Release because held requests get the status and body current when they
    // are released.
    Server.Answer(200, "Telvaro:99.0.0");
    Server.Release();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !Messages.Messages.empty(); }, 10000));
    ASSERT_EQ(Messages.Messages.size(), 1u);
    EXPECT_EQ(Messages.Messages[0].Text, Newer(Site()));
    EXPECT_EQ(Messages.Messages[0].Parent, &window);
}

TEST_F(UpdateCheck, TheDialogButtonIsFreeAgainAfterTheCheck) {
    Server.Answer(200, "Telvaro:0.0.0");
    TSerialSettings serial;
    TfrmConfig dialog(nullptr, serial, 1, [] { return QStringList(); });
    auto* button = dialog.findChild<QPushButton*>(QStringLiteral("Button1"));
    ASSERT_NE(button, nullptr);
    QTest::mouseClick(button, Qt::LeftButton);
    // The button is enabled again only when the check ends, so waiting for it waits for the
    // message.
    ASSERT_TRUE(QTest::qWaitFor([&] { return button->isEnabled(); }, 10000));
    ASSERT_EQ(Messages.Messages.size(), 1u);
    EXPECT_EQ(Messages.Messages[0].Text, NoUpdate);
    // While the dialog still exists, it is the message's parent.
    EXPECT_EQ(Messages.Messages[0].Parent, &dialog);
}
