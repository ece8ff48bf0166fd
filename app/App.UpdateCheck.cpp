/*
 * Checks a web address for a newer version without blocking. Start creates a TUpdateCheck owned by
 * the application object; its constructor sends a GET and arms a single-shot time limit. When the
 * reply finishes, OnReplyFinished builds a failure message or the answer message from
 * ParseUpdateAnswer, and shows it over the first window still alive. It then emits Finished and
 * schedules its own deletion. The address and the limit are read once, when a check starts.
 */
#include "App.UpdateCheck.h"

#include "App.Messages.h"

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QRegularExpression>
#include <QTimer>
#include <QWidget>

namespace {

constexpr int DefaultTimeout = 10000;
constexpr char UserAgent[] = "Mozilla/5.0 (Windows NT 6.1; WOW64; rv:12.0) Gecko/20100101 Firefox/12.0";
constexpr char TimeoutText[] = "O servidor de atualização não respondeu a tempo.";
constexpr char FailureText[] = "Não foi possível verificar se há atualização.";

// The overrides are read only when a check starts, so setting them affects later checks, not one
// already in flight.
QUrl& UrlOverride() {
    static QUrl url;
    return url;
}

int& TimeoutOverride() {
    static int timeout = 0;
    return timeout;
}

// The site named in the message: the server of the update address.
QString WebSite(const QUrl& url) {
    // Drops user info, path, query and fragment, so only scheme, host and port remain in the named
    // site.
    return url.adjusted(QUrl::RemoveUserInfo | QUrl::RemovePath | QUrl::RemoveQuery | QUrl::RemoveFragment)
        .toString();
}

} // namespace

TVersion LocalVersion() {
    return {TELVARO_VERSION_MAJOR, TELVARO_VERSION_MINOR, TELVARO_VERSION_PATCH};
}

std::optional<TVersion> ParseUpdateAnswer(const QString& answer) {
    static const QRegularExpression separators(QStringLiteral("[:.]"));
    // Splitting on both ':' and '.' turns "<name>:1.4.2" into four parts; parts after the third
    // number are ignored. KeepEmptyParts makes "<name>:1..2" fail on the empty number instead of
    // shifting the fields. The name must match exactly, case included.
    const QStringList parts = answer.trimmed().split(separators, Qt::KeepEmptyParts);
    if (parts.size() < 4 || parts[0] != QLatin1String("Telvaro"))
        return std::nullopt;
    bool ok[3] = {};
    const TVersion version{parts[1].toInt(&ok[0]), parts[2].toInt(&ok[1]), parts[3].toInt(&ok[2])};
    if (!ok[0] || !ok[1] || !ok[2])
        return std::nullopt;
    return version;
}

QString UpdateAnswerMessage(const QString& answer, const TVersion& local, const QString& webSite) {
    const std::optional<TVersion> remote = ParseUpdateAnswer(answer);
    // The defaulted <=> compares Major, then Minor, then Release, so 1.10.0 is newer than 1.9.5.
    // An equal, older or unparsable answer gives the no-update text.
    if (remote && *remote > local)
        return QStringLiteral("Há uma versão mais nova deste software. Visite ") + webSite +
               QStringLiteral(" para obtê-la");
    return QString::fromUtf8(NoUpdateText);
}

QUrl UpdateCheckUrl() {
    if (!UrlOverride().isEmpty())
        return UrlOverride();
    return QUrl(QStringLiteral(TELVARO_UPDATE_URL));
}

void SetUpdateCheckUrl(const QUrl& url) {
    UrlOverride() = url;
}

int UpdateCheckTimeout() {
    return TimeoutOverride() > 0 ? TimeoutOverride() : DefaultTimeout;
}

void SetUpdateCheckTimeout(int milliseconds) {
    TimeoutOverride() = milliseconds;
}

// The pointer stays valid only until Finished; the object deletes itself afterwards.
TUpdateCheck* TUpdateCheck::Start(QWidget* parent, QWidget* fallback) {
    return new TUpdateCheck(parent, fallback);
}

// The application is the parent, so the check outlives the window. The two widgets are held
// through QPointer only to choose the message's parent later.
TUpdateCheck::TUpdateCheck(QWidget* parent, QWidget* fallback)
    : QObject(QCoreApplication::instance()), FParent(parent), FFallback(fallback), FUrl(UpdateCheckUrl()),
      FManager(new QNetworkAccessManager(this)), FLimit(new QTimer(this)) {
    QNetworkRequest request(FUrl);
    request.setHeader(QNetworkRequest::UserAgentHeader, QString::fromLatin1(UserAgent));
    FReply = FManager->get(request);
    connect(FReply, &QNetworkReply::finished, this, &TUpdateCheck::OnReplyFinished);

    // A limit on the whole exchange, so a server that trickles its answer cannot hold the check open.
    FLimit->setSingleShot(true);
    // abort makes the reply finish with OperationCanceledError; FTimedOut lets OnReplyFinished
    // report it as a time-out.
    connect(FLimit, &QTimer::timeout, this, [this] {
        FTimedOut = true;
        FReply->abort();
    });
    FLimit->start(UpdateCheckTimeout());
}

// Cancel and time-out share one text. An HTTP status of 400 or more is used only for errors not
// handled above: a 404 gives the HTTP error line with 404, while a missing status (0) falls back
// to the system's text.
QString UpdateFailureMessage(QNetworkReply::NetworkError error, int httpStatus, const QString& host,
                             const QString& systemText) {
    QString reason;
    switch (error) {
    case QNetworkReply::OperationCanceledError:
    case QNetworkReply::TimeoutError:
        reason = QString::fromUtf8(TimeoutText);
        break;
    case QNetworkReply::HostNotFoundError:
        reason =
            QStringLiteral("O servidor de atualização (%1) não foi encontrado. Verifique a conexão com a "
                           "internet.")
                .arg(host);
        break;
    case QNetworkReply::ConnectionRefusedError:
        reason = QStringLiteral("O servidor de atualização (%1) recusou a conexão.").arg(host);
        break;
    default:
        if (httpStatus >= 400)
            reason =
                QStringLiteral("O servidor de atualização respondeu com o erro HTTP %1.").arg(httpStatus);
        else
            reason = systemText;
        break;
    }
    return QString::fromUtf8(FailureText) + QLatin1Char('\n') + reason;
}

void TUpdateCheck::OnReplyFinished() {
    // A check that got no answer says so; it cannot tell whether there is an update.
    QString message;
    TMessageKind kind = TMessageKind::Warning;
    // Checked first, because an aborted reply also carries an error that would otherwise be
    // reported with the system's cancel text.
    if (FTimedOut) {
        message = UpdateFailureMessage(QNetworkReply::TimeoutError, 0, FUrl.host(), QString());
    } else if (FReply->error() != QNetworkReply::NoError) {
        message = UpdateFailureMessage(FReply->error(),
                                       FReply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(),
                                       FUrl.host(), FReply->errorString());
    } else {
        // Any successful body ends as an information message, even one naming another product;
        // only transport and HTTP errors give a warning.
        message = UpdateAnswerMessage(QString::fromUtf8(FReply->readAll()), LocalVersion(), WebSite(FUrl));
        kind = TMessageKind::Information;
    }

    // The limit must not abort a reply that has ended while the box below is open.
    FLimit->stop();

    ShowMessage(MessageParent(), message, kind);
    // deleteLater comes after Finished, so receivers of the signal can still use the object while
    // handling it.
    emit Finished();
    deleteLater();
}

// A QPointer turns null when its widget is destroyed, so a closed window falls back to `fallback`,
// and with both gone the message has no parent.
QWidget* TUpdateCheck::MessageParent() const {
    if (FParent)
        return FParent;
    return FFallback;
}
