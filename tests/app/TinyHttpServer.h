#pragma once

#include <QByteArray>
#include <QList>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>

// A one-page HTTP server on 127.0.0.1 for the update check: it answers every request with the status and
// body it is given, or holds the request unanswered until Release.
class TTinyHttpServer : public QObject {
public:
    TTinyHttpServer();

    quint16 Port() const { return FServer.serverPort(); }
    void Answer(int status, const QByteArray& body);
    void Hold() { FHold = true; }
    // Answers the held requests with the status and body last given.
    void Release();
    void Close() { FServer.close(); }

    // Every complete request head received, in order.
    QList<QByteArray> Requests;

private:
    void OnConnection();
    void OnReadyRead(QTcpSocket* socket);
    void Send(QTcpSocket* socket);

    QTcpServer FServer;
    int FStatus = 200;
    QByteArray FBody;
    bool FHold = false;
    QList<QPointer<QTcpSocket>> FHeld;
};
