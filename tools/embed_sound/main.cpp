// SPDX-License-Identifier: MIT
// Embeds a WAVE file into a clip control as authoring does, prints the
// message the author would see (its caption, then its text), and writes the
// embedded image (the file's bytes and one 0 byte) where asked.
//
// Usage: embed_sound <wave file> [<image output>]

#include <QApplication>
#include <QFile>
#include <cstdio>

#include "services/embed_sound.h"

int main(int argc, char* argv[])
{
    if (argc < 2 || argc > 3) {
        std::fputs("usage: embed_sound <wave file> [<image output>]\n", stderr);
        return 2;
    }
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("VexlorPack"));

    bool failed = false;
    vx::EmbedSound control;
    control.setAuthoring(true);
    control.setMessageSink([&failed](const vx::EmbedMessage& message) {
        failed = message.warning;
        std::printf("%s\n%s\n", qPrintable(message.caption), qPrintable(message.text));
    });
    control.setSndFile(QString::fromLocal8Bit(argv[1]));
    if (failed)
        return 1;

    if (argc == 3) {
        QFile out(QString::fromLocal8Bit(argv[2]));
        if (!out.open(QIODevice::WriteOnly) || out.write(control.MemWav()) != control.MemWav().size()) {
            std::fprintf(stderr, "cannot write %s\n", argv[2]);
            return 1;
        }
    }
    return 0;
}
