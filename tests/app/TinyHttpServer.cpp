/*
 * Serves each local connection one fixed HTTP reply. Bytes are gathered per socket until the blank
 * line that ends the head, and that head is recorded once. The reply is then sent at once or,
 * while held, when Release runs. Status and body are shared state read at send time, so an Answer
 * given before Release sets what the held requests get.
 */
#include "TinyHttpServer.h"

#include <QHostAddress>

TTinyHttpServer::TTinyHttpServer() {
    // Port 0 lets the system pick a free port, which Port() reads back.
    FServer.listen(QHostAddress::LocalHost, 0);
    connect(&FServer, &QTcpServer::newConnection, this, &TTinyHttpServer::OnConnection);
}

void TTinyHttpServer::Answer(int status, const QByteArray& body) {
    FStatus = status;
    FBody = body;
    FHold = false;
}

void TTinyHttpServer::Release() {
    FHold = false;
    for (const QPointer<QTcpSocket>& socket : FHeld)
        if (socket)
            Send(socket);
    FHeld.clear();
}

void TTinyHttpServer::OnConnection() {
    while (QTcpSocket* socket = FServer.nextPendingConnection()) {
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { OnReadyRead(socket); });
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    }
}

void TTinyHttpServer::OnReadyRead(QTcpSocket* socket) {
    // The head builds up in a socket property because it may arrive over several readyRead
    // signals.
    QByteArray head = socket->property("head").toByteArray() + socket->readAll();
    socket->setProperty("head", head);
    // Once the head is complete, the "seen" flag keeps later data from recording or answering the
    // same request twice.
    if (!head.contains("\r\n\r\n") || socket->property("seen").toBool())
        return;
    socket->setProperty("seen", true);
    Requests.append(head.left(head.indexOf("\r\n\r\n")));
    if (FHold)
        FHeld.append(socket);
    else
        Send(socket);
}

void TTinyHttpServer::Send(QTcpSocket* socket) {
    const QByteArray reason = FStatus == 200 ? "OK" : "Error";
    socket->write("HTTP/1.1 " + QByteArray::number(FStatus) + ' ' + reason +
                  "\r\nContent-Type: text/plain\r\nContent-Length: " + QByteArray::number(FBody.size()) +
                  "\r\nConnection: close\r\n\r\n" + FBody);
    socket->disconnectFromHost();
}
