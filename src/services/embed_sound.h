// SPDX-License-Identifier: MIT
#pragma once
// The sound-clip control: a WAVE image carried in memory and played on request.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <QWidget>
#include <functional>
#include <memory>

#include "services/audio_output.h"

namespace vx {

/// A property used where the current mode does not allow it; number is the
/// run-time error it raises (393: not readable at run time, 382: not settable).
struct PropertyError {
    int number = 0;
};

/// What the embed operation tells the author, as a message box shows it.
struct EmbedMessage {
    bool warning = false;
    QString caption;
    QString text;
};

class EmbedSound : public QWidget {
    Q_OBJECT
public:
    static constexpr int kSide = 32;
    static constexpr int kNotReadableAtRunTime = 393;
    static constexpr int kNotSettableAtRunTime = 382;

    explicit EmbedSound(QWidget* parent = nullptr);
    /// Stops the clip that is playing, wherever it came from.
    ~EmbedSound() override;

    /// Plays MemWav with the options of LoopSnd, StopSnd and SyncSnd, after
    /// pumping the pending window events once. True when the request was made
    /// (also when the clip yielded and was dropped); false without an image or
    /// when the image cannot be played.
    bool PlaySound();
    /// Stops the clip that is playing anywhere in the program, if any.
    void StopSound();

    /// The path of the embedded file: authoring only. At run time reading
    /// throws PropertyError 393 and writing PropertyError 382; writing while
    /// authoring embeds that file.
    QString SndFile() const;
    void setSndFile(const QString& New_SndFile);

    bool LoopSnd() const { return loopSnd_; }
    void setLoopSnd(bool New_LoopSnd);
    bool SyncSnd() const { return syncSnd_; }
    void setSyncSnd(bool New_SyncSnd);
    bool StopSnd() const { return stopSnd_; }
    void setStopSnd(bool New_StopSnd);

    /// The embedded WAVE image: the file's bytes and one extra 0 byte.
    const QByteArray& MemWav() const { return memWav_; }
    /// Sets the image; it is decoded once, when first needed, for every later play.
    void setMemWav(const QByteArray& image);
    /// The decoded MemWav, decoded now if it was not yet; nullptr without an image
    /// or when it cannot be played.
    std::shared_ptr<const Clip> clip() const;

    /// Loads the saved control data (keys in any letter case; missing keys take their defaults).
    void ReadProperties(const QVariantMap& saved);
    /// The data to save: lower-case keys, values equal to their defaults left out.
    QVariantMap WriteProperties() const;

    /// While authoring, SndFile can be read and written; by default the control runs.
    void setAuthoring(bool authoring) { authoring_ = authoring; }
    bool authoring() const { return authoring_; }
    /// Properties written since the control was made, in the order of their first change.
    const QStringList& changedProperties() const { return changed_; }
    /// Where the embed operation shows its messages; by default a message box.
    void setMessageSink(std::function<void(const EmbedMessage&)> sink) { sink_ = std::move(sink); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool RequestPlay(const PlayMode& mode);
    void Embed();
    void EmbedFailed(const QString& description);
    void MarkChanged(const QString& property);

    QString sndFile_;
    bool loopSnd_ = false;
    bool syncSnd_ = true;
    bool stopSnd_ = true;
    QByteArray memWav_;
    // Decoding needs the sound library, which is loaded on first use: a control
    // made while the program starts does not load it before the first picture.
    mutable std::shared_ptr<const Clip> clip_;
    mutable bool decoded_ = false;
    bool authoring_ = false;
    QStringList changed_;
    std::function<void(const EmbedMessage&)> sink_;
};

}  // namespace vx
