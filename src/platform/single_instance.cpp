// SPDX-License-Identifier: MIT
#include "platform/single_instance.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>

#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

namespace vx {

namespace {

// A request larger than this is no start's arguments: the connection is dropped.
constexpr qint64 kLongestRequest = 64 * 1024;
const QByteArray kTaken = QByteArrayLiteral("taken\n");

// A real folder (not a link) owned by this user that nobody else may enter.
bool ownPrivateFolder(const QString& path)
{
    struct stat info {};
    if (::lstat(QFile::encodeName(path).constData(), &info) != 0)
        return false;
    return S_ISDIR(info.st_mode) && info.st_uid == ::getuid() && (info.st_mode & 077) == 0;
}

QString runtimeFolder(const QString& application)
{
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (QDir::isAbsolutePath(runtime) && ownPrivateFolder(runtime))
        return runtime;
    // No runtime folder (a plain X login, su): one of our own under the temporary
    // folder, made private. One that exists but is not ours and private is not used.
    const QString folder = QDir::tempPath() + QStringLiteral("/%1-%2").arg(application).arg(::getuid());
    ::mkdir(QFile::encodeName(folder).constData(), 0700);
    return ownPrivateFolder(folder) ? folder : QString();
}

}  // namespace

QString SingleInstance::SocketPath(const QString& application, const QString& key)
{
    const QString folder = runtimeFolder(application);
    if (folder.isEmpty())
        return {};
    QString name;
    for (const QChar c : key)
        name += c.unicode() < 128 && (c.isLetterOrNumber() || c == QLatin1Char('.') || c == QLatin1Char('-'))
                    ? c
                    : QLatin1Char('_');
    QString path = QStringLiteral("%1/%2.%3").arg(folder, application, name);
    // A socket's path has room for about a hundred bytes: a long key goes as its hash.
    if (QFile::encodeName(path).size() > 100) {
        const QByteArray hash = QCryptographicHash::hash(key.toUtf8(), QCryptographicHash::Sha256).toHex().left(16);
        path = QStringLiteral("%1/%2.%3").arg(folder, application, QString::fromLatin1(hash));
    }
    return QFile::encodeName(path).size() > 100 ? QString() : path;
}

bool SingleInstance::HandOver(const QString& path, const QStringList& arguments, int timeoutMs)
{
    if (path.isEmpty())
        return false;
    QElapsedTimer waited;
    waited.start();
    QLocalSocket socket;
    socket.connectToServer(path);
    if (!socket.waitForConnected(timeoutMs))
        return false;
    QByteArray request;
    QDataStream out(&request, QIODevice::WriteOnly);
    out << arguments;
    socket.write(request);
    while (socket.bytesToWrite() > 0) {
        const int left = timeoutMs - int(waited.elapsed());
        if (left <= 0 || !socket.waitForBytesWritten(left))
            return false;
    }
    // Taken once the first copy says so: it may be busy in a game's frame loop
    // for a moment, which still answers between frames.
    QByteArray answer;
    while (!answer.endsWith('\n')) {
        const int left = timeoutMs - int(waited.elapsed());
        if (left <= 0 || (socket.bytesAvailable() == 0 && !socket.waitForReadyRead(left)))
            return false;
        answer += socket.read(kTaken.size() - answer.size());
        if (!kTaken.startsWith(answer))
            return false;
    }
    return answer == kTaken;
}

bool SingleInstance::Listen(const QString& path)
{
    if (path.isEmpty())
        return false;
    delete server_;
    server_ = new QLocalServer(this);
    // Bound in place, so that of two copies only one can hold the path (Qt's
    // access options would bind elsewhere and rename over a running copy's
    // socket). The folder keeps other users out; the socket is made the
    // user's alone besides.
    if (!server_->listen(path)) {
        if (server_->serverError() != QAbstractSocket::AddressInUseError)
            return false;
        // Someone answering there is a running copy; a socket nobody answers was
        // left by a copy that ended without closing it.
        QLocalSocket probe;
        probe.connectToServer(path);
        if (probe.waitForConnected(1000))
            return false;
        QLocalServer::removeServer(path);
        if (!server_->listen(path))
            return false;
    }
    ::chmod(QFile::encodeName(path).constData(), 0600);
    connect(server_, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* socket = server_->nextPendingConnection()) {
            connect(socket, &QLocalSocket::readyRead, this, [this, socket] { Read(socket); });
            connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            Read(socket);
        }
    });
    return true;
}

void SingleInstance::Read(QLocalSocket* socket)
{
    if (socket->bytesAvailable() > kLongestRequest) {
        socket->abort();
        return;
    }
    QDataStream in(socket);
    in.startTransaction();
    QStringList arguments;
    in >> arguments;
    if (!in.commitTransaction()) {
        if (in.status() == QDataStream::ReadCorruptData)
            socket->abort();
        return;  // otherwise the rest is still on its way
    }
    socket->write(kTaken);
    socket->flush();
    socket->disconnectFromServer();
    emit Requested(arguments);
}

}  // namespace vx
