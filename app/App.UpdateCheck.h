#pragma once

#include <QNetworkReply>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>

#include <compare>
#include <functional>
#include <optional>

class QNetworkAccessManager;
class QTimer;
class QWidget;

// The check for a newer release on the maker's web server. It never blocks the window: the request runs
// in the event loop and its outcome is shown through ShowMessage when it arrives.

struct TVersion {
    int Major = 0;
    int Minor = 0;
    int Release = 0;

    auto operator<=>(const TVersion&) const = default;
};

// Version of this program (the build number is not part of it).
TVersion LocalVersion();

// The version an answer of the server announces: "Telvaro:<major>.<minor>.<release>"; none when the
// answer names another product or does not carry three whole numbers.
std::optional<TVersion> ParseUpdateAnswer(const QString& answer);

inline constexpr char NoUpdateText[] = "Não há nenhuma atualização";

// The message for an answer of the server, given the local version and the web site to name.
QString UpdateAnswerMessage(const QString& answer, const TVersion& local, const QString& webSite);

// The one message of a check that got no usable answer: that the check failed, and why (the time limit
// passed, the server was not found or refused, its HTTP error, else the system's text).
QString UpdateFailureMessage(QNetworkReply::NetworkError error, int httpStatus, const QString& host,
                             const QString& systemText);

// Address asked by the check (the build setting TELVARO_UPDATE_URL unless a test set another) and its
// time limit in milliseconds. An empty address or a limit of 0 or less brings back the default.
QUrl UpdateCheckUrl();
void SetUpdateCheckUrl(const QUrl& url);
int UpdateCheckTimeout();
void SetUpdateCheckTimeout(int milliseconds);

// One running check. It belongs to the application object, so it outlives the window that started it;
// it deletes itself after its message has been shown.
class TUpdateCheck : public QObject {
    Q_OBJECT

public:
    // Starts a check. Its messages are shown over `parent`, or over `fallback` when `parent` is gone by
    // then (a dialog closed meanwhile), or over no window when both are gone.
    static TUpdateCheck* Start(QWidget* parent, QWidget* fallback = nullptr);

signals:
    // After the message has been shown.
    void Finished();

private:
    TUpdateCheck(QWidget* parent, QWidget* fallback);
    void OnReplyFinished();
    QWidget* MessageParent() const;

    QPointer<QWidget> FParent;
    QPointer<QWidget> FFallback;
    QUrl FUrl;
    QNetworkAccessManager* FManager = nullptr;
    QTimer* FLimit = nullptr;
    QNetworkReply* FReply = nullptr;
    bool FTimedOut = false;
};
