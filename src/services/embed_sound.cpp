// SPDX-License-Identifier: MIT
#include "services/embed_sound.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPainter>
#include <QPainterPath>
#include <climits>

#include "platform/pump.h"

namespace vx {

namespace {

// These lower-case keys are what WriteProperties saves under. ReadProperties matches them in any
// letter case through savedValue.
constexpr char kKeySndFile[] = "sndfile";
constexpr char kKeyLoopSnd[] = "loopsnd";
constexpr char kKeySyncSnd[] = "syncsnd";
constexpr char kKeyStopSnd[] = "stopsnd";
constexpr char kKeyMemWav[] = "memwav";

// Saved data is looked up without regard to letter case.
QVariant savedValue(const QVariantMap& saved, const char* key)
{
    // This is a linear scan because QVariantMap lookups are case-sensitive. When several keys
    // differ only in case, the first one in the map's sorted order wins: "LoopSnd" comes before
    // "loopsnd".
    for (auto it = saved.cbegin(); it != saved.cend(); ++it) {
        if (it.key().compare(QLatin1String(key), Qt::CaseInsensitive) == 0)
            return it.value();
    }
    // An invalid QVariant marks a missing key. ReadProperties' flag lambda turns it into that
    // property's default.
    return {};
}

void showMessage(const EmbedMessage& message)
{
    // This is the default sink: a modal box, so Embed does not return until the author closes it.
    QMessageBox box(message.warning ? QMessageBox::Warning : QMessageBox::NoIcon, message.caption,
                    message.text, QMessageBox::Ok);
    box.exec();
}

// The authored paths are Windows paths ("..\Sounds\z2_ld.wav").
QString hostPath(const QString& path)
{
    QString host = path;
    // Only the separators change, so "..\Sounds\z2_ld.wav" becomes "../Sounds/z2_ld.wav". It is
    // still relative, and QFile resolves it against the working directory.
    host.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return host;
}

}  // namespace

EmbedSound::EmbedSound(QWidget* parent) : QWidget(parent), sink_(showMessage)
{
    setFixedSize(kSide, kSide);
}

EmbedSound::~EmbedSound()
{
    StopSound();
}

bool EmbedSound::PlaySound()
{
    // From memory, and never the platform's default sound in place of a bad image.
    PlayMode mode;
    mode.loop = loopSnd_;
    // With StopSnd false the clip yields: it is dropped while another clip plays, and the playing
    // clip is left alone.
    mode.yield = !stopSnd_;
    mode.blocking = syncSnd_;
    // Events are pumped before the request, because with SyncSnd set the request can hold the
    // caller until the clip ends.
    PumpEvents();
    return RequestPlay(mode);
}

// An image the platform cannot play still takes the place of the playing clip,
// as an empty image does for StopSound: unless it yields, the playing clip
// stops and silence follows.
bool EmbedSound::RequestPlay(const PlayMode& mode)
{
    // With no image at all, nothing is stopped. This differs from an image that fails to decode,
    // handled below.
    if (memWav_.isEmpty())
        return false;
    AudioOutput& output = SharedAudioOutput();
    const std::shared_ptr<const Clip> decoded = clip();
    if (!decoded) {
        // Suppose yield is set. If another clip plays, it keeps playing. If nothing plays, Stop is
        // called on an idle output. Without yield, the playing clip always stops.
        if (!mode.yield || !output.IsPlaying())
            output.Stop();
        return false;
    }
    // Play's result passes through unchanged, so a yielding clip that was dropped still returns
    // true.
    return output.Play(decoded, mode);
}

void EmbedSound::StopSound()
{
    SharedAudioOutput().Stop();
}

QString EmbedSound::SndFile() const
{
    if (!authoring_)
        throw PropertyError{kNotReadableAtRunTime};
    return sndFile_;
}

void EmbedSound::setSndFile(const QString& New_SndFile)
{
    if (!authoring_)
        throw PropertyError{kNotSettableAtRunTime};
    sndFile_ = New_SndFile;
    // This is marked before Embed runs, so changedProperties lists "SndFile" ahead of "MemWav". If
    // embedding fails, the previous MemWav stays in place.
    MarkChanged(QStringLiteral("SndFile"));
    Embed();
}

void EmbedSound::setLoopSnd(bool New_LoopSnd)
{
    loopSnd_ = New_LoopSnd;
    MarkChanged(QStringLiteral("LoopSnd"));
}

void EmbedSound::setSyncSnd(bool New_SyncSnd)
{
    syncSnd_ = New_SyncSnd;
    MarkChanged(QStringLiteral("SyncSnd"));
}

void EmbedSound::setStopSnd(bool New_StopSnd)
{
    stopSnd_ = New_StopSnd;
    MarkChanged(QStringLiteral("StopSnd"));
}

void EmbedSound::setMemWav(const QByteArray& image)
{
    memWav_ = image;
    // This drops the cached decode of the old image. clip() decodes the new one on its next call.
    clip_.reset();
    decoded_ = false;
}

std::shared_ptr<const Clip> EmbedSound::clip() const
{
    if (!decoded_) {
        // The flag is set before decoding, so a failed decode caches nullptr. A bad image is then
        // not decoded again on each play.
        decoded_ = true;
        if (!memWav_.isEmpty())
            clip_ = DecodeClip(std::span(reinterpret_cast<const uint8_t*>(memWav_.constData()),
                                         static_cast<size_t>(memWav_.size())));
    }
    return clip_;
}

void EmbedSound::MarkChanged(const QString& property)
{
    if (!changed_.contains(property))
        changed_.append(property);
}

void EmbedSound::ReadProperties(const QVariantMap& saved)
{
    const auto flag = [&saved](const char* key, bool fallback) {
        const QVariant value = savedValue(saved, key);
        return value.isValid() ? value.toBool() : fallback;
    };
    sndFile_ = savedValue(saved, kKeySndFile).toString();
    loopSnd_ = flag(kKeyLoopSnd, false);
    // These defaults match the member initialisers, and WriteProperties leaves them out. Saving
    // and then loading therefore gives the same values back.
    syncSnd_ = flag(kKeySyncSnd, true);
    stopSnd_ = flag(kKeyStopSnd, true);
    // This goes through setMemWav so the cached clip is reset. Loading does not add anything to
    // changedProperties.
    setMemWav(savedValue(saved, kKeyMemWav).toByteArray());
}

QVariantMap EmbedSound::WriteProperties() const
{
    QVariantMap saved;
    if (!sndFile_.isEmpty())
        saved.insert(QLatin1String(kKeySndFile), sndFile_);
    if (loopSnd_)
        saved.insert(QLatin1String(kKeyLoopSnd), true);
    if (!syncSnd_)
        saved.insert(QLatin1String(kKeySyncSnd), false);
    if (!stopSnd_)
        saved.insert(QLatin1String(kKeyStopSnd), false);
    if (!memWav_.isEmpty())
        saved.insert(QLatin1String(kKeyMemWav), memWav_);
    return saved;
}

// Reads the file SndFile names into MemWav, followed by one 0 byte, and
// reports the outcome to the author.
void EmbedSound::Embed()
{
    QFile file(hostPath(sndFile_));
    if (!file.exists()) {
        EmbedFailed(QStringLiteral("File not found"));
        return;
    }
    const qint64 length = file.size();
    if (length == 0) {
        EmbedFailed(QString());
        return;
    }
    // Refusing lengths of INT_MAX or more keeps the file, plus the 0 byte appended below, within
    // an int.
    if (length >= INT_MAX) {
        EmbedFailed(QStringLiteral("Out of memory"));
        return;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        EmbedFailed(QStringLiteral("Path/File access error"));
        return;
    }
    QByteArray image = file.read(length);
    // A read shorter than the size reported earlier counts as a failure. In that case MemWav is
    // left untouched.
    if (image.size() != length) {
        EmbedFailed(QStringLiteral("Input past end of file"));
        return;
    }
    // The stored image is one byte longer than the file. DecodeClip receives that byte as part of
    // the span.
    image.append('\0');
    setMemWav(image);
    MarkChanged(QStringLiteral("MemWav"));
    const QString title = QGuiApplication::applicationDisplayName();
    // The size is shown in whole kilobytes using integer division, so a 1500-byte file shows "1
    // Kb." and a 900-byte file "0 Kb.".
    sink_({false, title,
           QStringLiteral("File ") + sndFile_ + QStringLiteral(" was successfully embed.\r\nFile Size : ") +
               QString::number(length / 1024) + QStringLiteral(" Kb.")});
}

void EmbedSound::EmbedFailed(const QString& description)
{
    sink_({true, QStringLiteral("EmbedSound Error"), QStringLiteral("An error occured.\r\n") + description});
}

// A speaker on an orange plate held by four rivets.
void EmbedSound::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The half-pixel offset puts the 1-pixel outline on pixel centres inside the 32-pixel square.
    const QRectF plate(0.5, 0.5, kSide - 1.0, kSide - 1.0);
    painter.setPen(QPen(QColor(0x8A, 0x4A, 0x0E), 1.0));
    painter.setBrush(QColor(0xF5, 0x8A, 0x1F));
    painter.drawRoundedRect(plate, 4.0, 4.0);

    painter.setPen(QPen(QColor(0x7A, 0x7A, 0x7A), 0.8));
    painter.setBrush(QColor(0xD8, 0xD8, 0xD8));
    // There is one rivet near each corner, 4.5 from each edge, since 32 - 4.5 = 27.5.
    for (const qreal y : {4.5, 27.5}) {
        for (const qreal x : {4.5, 27.5})
            painter.drawEllipse(QPointF(x, y), 2.0, 2.0);
    }

    QPainterPath speaker;
    // The speaker outline is symmetric about y = 16: the box spans 13 to 19 and the cone spans 8.5
    // to 23.5.
    speaker.moveTo(8.0, 13.0);
    speaker.lineTo(12.0, 13.0);
    speaker.lineTo(17.0, 8.5);
    speaker.lineTo(17.0, 23.5);
    speaker.lineTo(12.0, 19.0);
    speaker.lineTo(8.0, 19.0);
    speaker.closeSubpath();
    painter.setPen(QPen(Qt::black, 1.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(QColor(0x30, 0x30, 0x30));
    painter.drawPath(speaker);

    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Qt::black, 1.6, Qt::SolidLine, Qt::RoundCap));
    // Qt measures these angles in sixteenths of a degree. Each arc starts at -50° and sweeps 100°,
    // opening to the right. Both arc rectangles are centred on y = 16, level with the speaker.
    painter.drawArc(QRectF(15.0, 12.0, 7.0, 8.0), -50 * 16, 100 * 16);
    painter.drawArc(QRectF(14.0, 9.0, 11.0, 14.0), -50 * 16, 100 * 16);
}

}  // namespace vx
