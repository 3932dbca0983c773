// SPDX-License-Identifier: MIT
#pragma once
// One running copy per user and display: the first copy listens on a local
// socket in a folder only its user can enter, and a later start hands its
// arguments over that socket and ends. No session bus is needed.

#include <QObject>
#include <QString>
#include <QStringList>

class QLocalServer;
class QLocalSocket;

namespace vx {

class SingleInstance : public QObject {
    Q_OBJECT
public:
    /// The socket named for this user and `key` (which copies share one), in
    /// $XDG_RUNTIME_DIR or else a folder of the user's own under the temporary
    /// folder. Empty where no such folder can be had safely (another user's, open
    /// to others, a link): then every start runs on its own.
    static QString SocketPath(const QString& application, const QString& key);

    /// Gives arguments to the copy listening at path; true once it has taken them.
    /// Blocks for at most timeoutMs; false when nobody listens there.
    static bool HandOver(const QString& path, const QStringList& arguments, int timeoutMs);

    /// Listens at path as the first copy; a socket left by a copy that ended is
    /// replaced. False when another copy listens there already, or on any failure.
    bool Listen(const QString& path);

signals:
    /// A later start's arguments (without the program's name).
    void Requested(const QStringList& arguments);

private:
    void Read(QLocalSocket* socket);

    QLocalServer* server_ = nullptr;
};

}  // namespace vx
