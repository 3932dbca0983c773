#include <QApplication>

#include "games/game_list.h"
#include "shell/form1.h"

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("VexlorPack"));
    QApplication::setApplicationName(QStringLiteral("VexlorPack"));
    vx::Form1 launcher;
    vx::RegisterGames(launcher);
    launcher.show();
    return QApplication::exec();
}
