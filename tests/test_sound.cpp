// SPDX-License-Identifier: MIT
// The sound-clip controls, the sound bank and the SDL output.
//
// Most checks run against a fake output that records what it was asked and
// keeps one current clip. The SDL checks play through SDL's disk driver, which
// writes the device's samples to a file at the device's own pace.

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>
#include <algorithm>
#include <chrono>
#include <cstring>
#include <optional>
#include <thread>

#include "platform/pump.h"
#include "services/audio_output.h"
#include "services/embed_sound.h"
#include "services/sound_bank.h"
#include "shell/form1.h"
#include "support/fake_audio_output.h"

using namespace vx;
using vx::test::FakeAudioOutput;

namespace {

// ---------------------------------------------------------------------------
// WAVE images built byte by byte

QByteArray le16(uint16_t v)
{
    // Writes the value low byte first, as RIFF headers store it: 0x1234 gives the two bytes 0x34,
    // 0x12.
    QByteArray out(2, '\0');
    out[0] = static_cast<char>(v & 0xFF);
    out[1] = static_cast<char>(v >> 8);
    return out;
}

// Builds the four little-endian bytes from two halves, low half first: 11025 (0x2B11) gives 0x11,
// 0x2B, 0x00, 0x00.
QByteArray le32(uint32_t v)
{
    return le16(static_cast<uint16_t>(v & 0xFFFF)) + le16(static_cast<uint16_t>(v >> 16));
}

// A chunk with its real size, or a declared one; an odd body gets its pad byte unless told not to.
QByteArray chunk(const char* tag, const QByteArray& body, std::optional<uint32_t> declared = {},
                 bool pad = true)
{
    // Only the size field follows `declared`; the body is written in full either way, so a test
    // can make a chunk claim more or fewer bytes than it holds. Example: chunk("INAM", "abc") is 4
    // + 4 + 3 bytes plus one pad byte, 12 in all, with size field 3.
    QByteArray out = QByteArray(tag, 4) + le32(declared.value_or(static_cast<uint32_t>(body.size()))) + body;
    // The pad byte keeps the next chunk on an even offset and is not counted in the size field;
    // leaving it out lets a test build an image whose later chunks are misaligned.
    if (pad && body.size() % 2)
        out.append('\0');
    return out;
}

// The 16-byte PCM format body: tag, channels, rate, byte rate, block align, bits. The defaults
// describe mono 8-bit samples at 11025 Hz.
QByteArray fmtBody(uint16_t formatTag = 1, uint16_t channels = 1, uint32_t rate = 11025,
                   uint16_t blockAlign = 1, uint16_t bits = 8)
{
    // The byte rate is always rate × blockAlign, so a row that changes only the block align still
    // carries a consistent byte rate and fails, if it fails, for the block align alone.
    return le16(formatTag) + le16(channels) + le32(rate) + le32(rate * blockAlign) + le16(blockAlign) +
           le16(bits);
}

QByteArray riff(const QByteArray& chunks, std::optional<uint32_t> declared = {})
{
    // The RIFF size counts the 4-byte "WAVE" form type plus the chunks. Example: a 24-byte fmt
    // chunk and a 608-byte data chunk of 600 samples give 636, and an image of 644 bytes.
    return "RIFF" + le32(declared.value_or(static_cast<uint32_t>(chunks.size() + 4))) + "WAVE" + chunks;
}

// 8-bit samples from a fixed pseudo-random sequence, so no stretch of them repeats.
QByteArray samples8(int count, uint32_t seed = 12345)
{
    // `count` must not be negative, since it sizes the array directly.
    QByteArray out(count, '\0');
    for (int i = 0; i < count; ++i) {
        // The state wraps modulo 2^32 in unsigned arithmetic, and only its top byte becomes the
        // sample. Different seeds give different clips, so a test can tell in the output which
        // clip was written.
        seed = seed * 1103515245u + 12345u;
        out[i] = static_cast<char>(seed >> 24);
    }
    return out;
}

QByteArray infoList()
{
    // The INAM body is 6 bytes, an even count, so no pad is needed. The INAM chunk is 14 bytes,
    // the LIST body 18 and the whole LIST chunk 26.
    return chunk("LIST", "INFO" + chunk("INAM", QByteArray("tune\0\0", 6)));
}

QByteArray plainWave(const QByteArray& samples, uint32_t rate = 11025)
{
    // A minimal image: mono 8-bit PCM at `rate`, with only a fmt and a data chunk.
    return riff(chunk("fmt ", fmtBody(1, 1, rate)) + chunk("data", samples));
}

// The image as the embed operation leaves it: the file and one 0 byte.
QByteArray embedded(const QByteArray& image)
{
    // The control's MemWav keeps this extra byte. The embed and bank tests compare against the
    // file plus this single 0 byte.
    return image + QByteArray(1, '\0');
}

std::span<const uint8_t> bytesOf(const QByteArray& image)
{
    // The span only views the array's bytes. Callers use it within the same expression that made
    // the array, as in DecodeClip(bytesOf(embedded(...))), where the temporary lives until the
    // call returns.
    return {reinterpret_cast<const uint8_t*>(image.constData()), static_cast<size_t>(image.size())};
}

// syncSnd defaults to false here, unlike the control's own default of true, so a test playing
// through the fake output does not wait for the clip. setMemWav decodes the image at once, so
// clip() is ready when this returns.
std::unique_ptr<EmbedSound> clipControl(const QByteArray& image, bool stopSnd = true, bool syncSnd = false,
                                        bool loopSnd = false)
{
    auto control = std::make_unique<EmbedSound>();
    control->setMemWav(embedded(image));
    control->setStopSnd(stopSnd);
    control->setSyncSnd(syncSnd);
    control->setLoopSnd(loopSnd);
    return control;
}

// ---------------------------------------------------------------------------
// SDL output through the disk driver

class ScopedEnv {
public:
    // `had_` is read separately because qgetenv returns an empty array both for an unset variable
    // and for one set to empty; the destructor needs to tell the two apart to restore the exact
    // prior state.
    ScopedEnv(const char* name, const QByteArray& value)
        : name_(name), had_(qEnvironmentVariableIsSet(name)), old_(qgetenv(name))
    {
        qputenv(name, value);
    }
    ~ScopedEnv()
    {
        // A variable that was unset before is unset again, not left set to empty.
        if (had_)
            qputenv(name_, old_);
        else
            qunsetenv(name_);
    }

private:
    // Only the pointer is kept, so `name` must outlive the object; the callers pass string
    // literals.
    const char* name_;
    bool had_;
    QByteArray old_;
};

// An SDL output whose device writes what it plays to a file.
class DiskOutput {
public:
    // Members are built in declaration order: dir_, then path_ inside it, then both environment
    // variables, and only then the SDL output. The output therefore opens with the disk driver
    // writing to path_. On destruction the order reverses, so the device closes before the
    // variables are restored and the folder is removed.
    DiskOutput()
        : path_(dir_.filePath(QStringLiteral("out.raw"))), driver_("SDL_AUDIODRIVER", "disk"),
          file_("SDL_DISKAUDIOFILE", QFile::encodeName(path_)), output_(std::make_unique<SdlAudioOutput>())
    {
    }
    SdlAudioOutput& output() { return *output_; }

    // Pumps events until the clip is over; false when it never ends.
    bool WaitWhilePlaying(double limitSeconds = 30.0)
    {
        // Returns false if the clip is still playing after `limitSeconds`, so a clip that never
        // ends fails the test instead of hanging it.
        return PumpUntil([this] { return !output_->IsPlaying(); }, limitSeconds);
    }
    // Pumps events until the device has written at least seconds of output.
    bool WaitForOutput(double seconds, double limitSeconds = 60.0)
    {
        // Each output sample is one 16-bit value, so seconds × Clip::kRate samples take twice that
        // many bytes. Example: 2.0 s at the 22050 Hz output rate that newImageIsDecodedAgain
        // relies on is 44100 samples, or 88200 bytes.
        const qint64 bytes = static_cast<qint64>(seconds * Clip::kRate) * 2;
        return PumpUntil([&] { return QFileInfo(path_).size() >= bytes; }, limitSeconds);
    }
    // Closes the device and gives every sample it wrote.
    std::vector<int16_t> Written()
    {
        // Destroying the output closes the device before the file is read, so the read sees
        // everything it wrote. After this, output() must not be called, so Written comes last in
        // each test.
        output_.reset();
        QFile file(path_);
        if (!file.open(QIODevice::ReadOnly))
            return {};
        const QByteArray raw = file.readAll();
        // An odd trailing byte is dropped by the division by 2.
        std::vector<int16_t> out(static_cast<size_t>(raw.size()) / 2);
        // The raw bytes are copied as they are, in the host's byte order, matching how the samples
        // are compared with Clip::samples.
        std::memcpy(out.data(), raw.constData(), out.size() * 2);
        return out;
    }

private:
    template <typename Done>
    static bool PumpUntil(Done done, double limitSeconds)
    {
        // A steady clock keeps the deadline from moving if the wall clock is changed.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(limitSeconds);
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline)
                return false;
            // The Qt event loop keeps turning while the test waits, so any work the output posts
            // to it can run.
            QCoreApplication::processEvents();
            // The short sleep keeps the wait from spinning a core at full speed while the device
            // writes at its own pace.
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return true;
    }

    QTemporaryDir dir_;
    QString path_;
    ScopedEnv driver_;
    ScopedEnv file_;
    std::unique_ptr<SdlAudioOutput> output_;
};

// Where needle starts in haystack, or -1.
qsizetype find(const std::vector<int16_t>& haystack, const std::vector<int16_t>& needle, qsizetype from = 0)
{
    // std::search starts at offset `from`, so a caller can look for a second copy past the first.
    // An empty needle matches at `from` itself.
    const auto at = std::search(haystack.begin() + from, haystack.end(), needle.begin(), needle.end());
    // The offset counts from the start of the haystack, not from `from`.
    return at == haystack.end() ? -1 : at - haystack.begin();
}

// How many samples of clip follow each other in output from its start there.
qsizetype matchedPrefix(const std::vector<int16_t>& output, qsizetype at, const std::vector<int16_t>& clip)
{
    // Counts until the first mismatch, the end of the output or the end of the clip. A result
    // equal to clip.size() therefore means a whole copy starts at `at`. Example: if the output
    // holds 10 matching samples before the clip was cut, the result is 10.
    qsizetype n = 0;
    while (at + n < static_cast<qsizetype>(output.size()) && n < static_cast<qsizetype>(clip.size()) &&
           output[at + n] == clip[n])
        ++n;
    return n;
}

// One expected bank entry: its index in the control array, the SndFile it was embedded from,
// whether it interrupts (stopSnd), its source rate, its frame count and the size of its file
// without the extra 0 byte.
struct BankRow {
    int index;
    const char* sndFile;
    bool stopSnd;
    int rate;
    int frames;
    int imageBytes;
};

// Indices 6 to 9 are absent. playBankSoundOnAMissingIndexDoesNothing relies on those gaps having
// no control.
constexpr BankRow kBankTable[] = {
    {1, "..\\Sounds\\z2_ld.wav", false, 11025, 2862, 3002},
    {2, "..\\Sounds\\z3_udario.wav", false, 11025, 1150, 1290},
    {3, "..\\Sounds\\z4_zidld.wav", false, 11025, 1086, 1226},
    {4, "..\\Sounds\\z5_plafon.wav", false, 11025, 1950, 2090},
    {5, "..\\Sounds\\z6_gd.wav", false, 11025, 4156, 4296},
    {10, "..\\Sounds\\skrenuo2.wav", true, 11025, 5552, 5610},
    {11, "..\\Sounds\\lova4.wav", true, 11025, 1402, 1486},
    {12, "..\\Sounds\\repair3.wav", true, 11025, 3130, 3216},
    {13, "..\\Sounds\\shot8.wav", true, 22050, 6832, 6876},
};

// The index is padded to two digits: 1 reads ":/sounds/bank01.wav" and 13 reads
// ":/sounds/bank13.wav". A missing resource gives an empty array, which makes the comparisons that
// use it fail rather than crash.
QByteArray bankFile(int index)
{
    QFile file(QStringLiteral(":/sounds/bank%1.wav").arg(index, 2, 10, QLatin1Char('0')));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

struct Bank {
    QWidget host;
    ControlArray<EmbedSound> clips;
    // The clips are built with `host` as their parent at the given position. `host` is declared
    // first, so it is constructed before the array the bank fills.
    Bank() { BuildSoundBank(host, clips, QPoint(300, 0)); }
};

}  // namespace

// QtTest runs the slots in declaration order, calling each `_data` slot first to supply the rows
// of the test of the same name.
class SoundTest : public QObject {
    Q_OBJECT

private slots:
    // --- the control ------------------------------------------------------
    void newControlHasItsDefaultsAndMeasures32By32();
    void controlPaintsASpeakerOnAnOrangePlate();
    void newClipMeetsAPlayingClip_data();
    void newClipMeetsAPlayingClip();
    void playSoundPassesItsOptions_data();
    void playSoundPassesItsOptions();
    void playSoundPumpsPendingEventsOnceBeforePlaying();
    void stopSoundSilencesAClipOfAnotherControl();
    void destroyingAControlStopsTheCurrentClip();
    void controlWithoutImageGivesFalseAndLeavesThePlayingClip();
    void outputThatCannotPlayMakesPlaySoundFalse();
    void malformedImageGivesFalseAndSilence_data();
    void malformedImageGivesFalseAndSilence();
    void looseImagePlaysAsItIsRead_data();
    void looseImagePlaysAsItIsRead();
    void unplayableImageStopsThePlayingClipUnlessItYields_data();
    void unplayableImageStopsThePlayingClipUnlessItYields();
    void extraChunksPlayTheSamplesOnly_data();
    void extraChunksPlayTheSamplesOnly();
    void newImageIsDecodedAgain();
    void sndFileCannotBeUsedAtRunTime();
    void savedPropertiesIgnoreLetterCaseAndOmitDefaults();
    void embedReadsTheFileAndReportsItsSize_data();
    void embedReadsTheFileAndReportsItsSize();
    void embedFailureReportsAndKeepsTheImage_data();
    void embedFailureReportsAndKeepsTheImage();

    // --- the bank ---------------------------------------------------------
    void bankEntryMatchesItsTable_data();
    void bankEntryMatchesItsTable();
    void playBankSoundOnAMissingIndexDoesNothing_data();
    void playBankSoundOnAMissingIndexDoesNothing();
    void bankClipsMeet_data();
    void bankClipsMeet();
    void launcherHoldsTheBankOutsideItsClientArea();

    // --- the SDL output ---------------------------------------------------
    void sdlOutputWithoutADeviceStaysSilent();
    void diskDriverPlaysTheClipSamples();
    void diskDriverCutsAnInterruptedClipShort();
    void diskDriverDropsAYieldingClipWhileAnotherPlays();
    void blockingPlayReturnsWhenTheClipHasPlayed();
    void loopingClipRepeatsUntilStopped();
};

// ---------------------------------------------------------------------------
// The control

void SoundTest::newControlHasItsDefaultsAndMeasures32By32()
{
    // A default control loops nothing, blocks on play and interrupts what plays.
    EmbedSound control;
    QCOMPARE(control.LoopSnd(), false);
    QCOMPARE(control.SyncSnd(), true);
    QCOMPARE(control.StopSnd(), true);
    QVERIFY(control.MemWav().isEmpty());
    QVERIFY(!control.clip());
    // Resizing is ignored: the control keeps 32 × 32 whatever it is asked.
    control.resize(100, 60);
    QCOMPARE(control.size(), QSize(32, 32));
    // setGeometry keeps the asked position but still forces the 32 × 32 size.
    control.setGeometry(5, 6, 7, 8);
    QCOMPARE(control.geometry(), QRect(5, 6, 32, 32));
}

void SoundTest::controlPaintsASpeakerOnAnOrangePlate()
{
    EmbedSound control;
    // grab renders the control off screen, so the check needs no shown window.
    const QImage picture = control.grab().toImage();
    QCOMPARE(picture.size(), QSize(32, 32));
    // The colour bands accept any orange of the plate rather than one exact value, so small
    // changes in rendering do not fail the test.
    const auto isOrange = [](QColor c) {
        return c.red() > 200 && c.green() > 100 && c.green() < 170 && c.blue() < 80;
    };
    const auto isGrey = [](QColor c) {
        return c.red() > 150 && std::abs(c.red() - c.green()) < 12 && std::abs(c.red() - c.blue()) < 12;
    };
    // Middle points near the top and bottom edges, where the plate shows and the speaker does not.
    QVERIFY(isOrange(picture.pixelColor(16, 3)));
    QVERIFY(isOrange(picture.pixelColor(16, 28)));
    // The four corners, each 4 pixels in from both edges, carry grey rivets.
    for (const QPoint rivet : {QPoint(4, 4), QPoint(27, 4), QPoint(4, 27), QPoint(27, 27)})
        QVERIFY2(isGrey(picture.pixelColor(rivet)),
                 qPrintable(QStringLiteral("rivet at %1,%2").arg(rivet.x()).arg(rivet.y())));
    QVERIFY(picture.pixelColor(11, 16).lightness() < 80);  // the speaker's body
    QVERIFY(picture.pixelColor(15, 16).lightness() < 80);  // its cone
}

void SoundTest::newClipMeetsAPlayingClip_data()
{
    QTest::addColumn<bool>("stopSnd");
    QTest::addColumn<bool>("somethingPlays");
    QTest::addColumn<bool>("newClipPlays");
    QTest::newRow("an interrupting clip replaces the playing one") << true << true << true;
    QTest::newRow("a yielding clip is dropped while another plays") << false << true << false;
    QTest::newRow("a yielding clip plays when nothing plays") << false << false << true;
    QTest::newRow("an interrupting clip plays when nothing plays") << true << false << true;
}

// The fake output keeps one current clip, so `fake.current` shows whether the new clip replaced
// the old one.
void SoundTest::newClipMeetsAPlayingClip()
{
    QFETCH(bool, stopSnd);
    QFETCH(bool, somethingPlays);
    QFETCH(bool, newClipPlays);
    FakeAudioOutput fake;
    auto playing = clipControl(plainWave(samples8(400, 1)));
    auto next = clipControl(plainWave(samples8(300, 2)), stopSnd);
    if (somethingPlays)
        QVERIFY(playing->PlaySound());

    // PlaySound reports true in every row, even when a yielding clip is dropped because another
    // plays.
    QCOMPARE(next->PlaySound(), true);
    QCOMPARE(fake.current, newClipPlays ? next->clip() : playing->clip());
    // The control's StopSnd reaches the output inverted as `yield`: StopSnd false becomes a
    // yielding request.
    QCOMPARE(fake.requests.back().mode.yield, !stopSnd);
}

void SoundTest::playSoundPassesItsOptions_data()
{
    QTest::addColumn<bool>("loopSnd");
    QTest::addColumn<bool>("syncSnd");
    QTest::addColumn<bool>("stopSnd");
    QTest::newRow("defaults: blocking, interrupting") << false << true << true;
    QTest::newRow("background, yielding") << false << false << false;
    QTest::newRow("looping in the background") << true << false << true;
    QTest::newRow("looping, yielding") << true << false << false;
}

// Each flag maps to one PlayMode field: LoopSnd to loop, SyncSnd to blocking, and StopSnd inverted
// to yield.
void SoundTest::playSoundPassesItsOptions()
{
    QFETCH(bool, loopSnd);
    QFETCH(bool, syncSnd);
    QFETCH(bool, stopSnd);
    FakeAudioOutput fake;
    auto control = clipControl(plainWave(samples8(200)), stopSnd, syncSnd, loopSnd);
    QVERIFY(control->PlaySound());
    QCOMPARE(fake.requests.size(), size_t{1});
    QCOMPARE(fake.requests[0].clip, control->clip());
    QCOMPARE(fake.requests[0].mode.loop, loopSnd);
    QCOMPARE(fake.requests[0].mode.blocking, syncSnd);
    QCOMPARE(fake.requests[0].mode.yield, !stopSnd);
}

void SoundTest::playSoundPumpsPendingEventsOnceBeforePlaying()
{
    FakeAudioOutput fake;
    auto control = clipControl(plainWave(samples8(200)));
    int pumps = 0;
    size_t requestsAtPump = 99;
    bool postedRan = false;
    size_t requestsWhenPostedRan = 99;
    // The queued call is posted before PlaySound, so its running shows that the pump delivered
    // pending events.
    QMetaObject::invokeMethod(
        control.get(),
        [&] {
            postedRan = true;
            requestsWhenPostedRan = fake.requests.size();
        },
        Qt::QueuedConnection);
    // SetPumpHook hands back the hook it replaced, which is put back right after the call so later
    // tests see the original pump.
    const auto previous = SetPumpHook([&] {
        ++pumps;
        requestsAtPump = fake.requests.size();
    });
    const bool played = control->PlaySound();
    SetPumpHook(previous);

    QVERIFY(played);
    // Exactly one pump, made while no request had reached the output: the events are pumped before
    // the clip is asked for, not after.
    QCOMPARE(pumps, 1);
    QCOMPARE(requestsAtPump, size_t{0});
    QVERIFY(postedRan);
    QCOMPARE(requestsWhenPostedRan, size_t{0});
    QCOMPARE(fake.requests.size(), size_t{1});
}

// The stop acts on the shared output, not on the control's own clip: a control without an image
// still silences a looping clip started elsewhere.
void SoundTest::stopSoundSilencesAClipOfAnotherControl()
{
    FakeAudioOutput fake;
    auto playing = clipControl(plainWave(samples8(400)), true, false, true);
    EmbedSound other;  // has no image of its own
    QVERIFY(playing->PlaySound());
    QVERIFY(fake.IsPlaying());
    other.StopSound();
    QVERIFY(!fake.IsPlaying());
    QCOMPARE(fake.stops, 1);
}

// Destroying any control stops the current clip, even one that never played. The fake counts
// exactly one stop.
void SoundTest::destroyingAControlStopsTheCurrentClip()
{
    FakeAudioOutput fake;
    auto playing = clipControl(plainWave(samples8(400)));
    auto other = std::make_unique<EmbedSound>();
    QVERIFY(playing->PlaySound());
    other.reset();
    QVERIFY(!fake.IsPlaying());
    QCOMPARE(fake.stops, 1);
}

// An empty image is refused before the output is touched: no request and no stop, so the clip that
// plays goes on.
void SoundTest::controlWithoutImageGivesFalseAndLeavesThePlayingClip()
{
    FakeAudioOutput fake;
    auto playing = clipControl(plainWave(samples8(400)));
    EmbedSound empty;
    QVERIFY(playing->PlaySound());
    QCOMPARE(empty.PlaySound(), false);
    QCOMPARE(fake.current, playing->clip());
    QCOMPARE(fake.requests.size(), size_t{1});
    QCOMPARE(fake.stops, 0);
}

// With `working` false the fake refuses to play, and PlaySound passes that refusal on as false.
void SoundTest::outputThatCannotPlayMakesPlaySoundFalse()
{
    FakeAudioOutput fake;
    fake.working = false;
    auto control = clipControl(plainWave(samples8(400)));
    QCOMPARE(control->PlaySound(), false);
    QVERIFY(!fake.IsPlaying());
}

// Rows are built from one good image. Its header is 12 bytes (RIFF, size, WAVE) and its fmt chunk
// 24, so left(12 + 8 + 6) ends 6 bytes into the fmt body. Dropping 300 bytes cuts the 600 samples
// in half.
void SoundTest::malformedImageGivesFalseAndSilence_data()
{
    QTest::addColumn<QByteArray>("image");
    const QByteArray pcm = samples8(600);
    const QByteArray fmt = chunk("fmt ", fmtBody());
    const QByteArray data = chunk("data", pcm);
    const QByteArray good = riff(fmt + data);

    QTest::newRow("nothing but the extra byte") << QByteArray();
    QTest::newRow("cut inside the RIFF header") << good.left(10);
    QTest::newRow("cut inside the fmt chunk") << good.left(12 + 8 + 6);
    QTest::newRow("cut inside the samples") << good.left(good.size() - 300);
    QTest::newRow("not RIFF") << "RIFX" + good.mid(4);
    QTest::newRow("not WAVE") << good.left(8) + "AVI " + good.mid(12);
    QTest::newRow("RIFF size 0xFFFFFFFF") << riff(fmt + data, 0xFFFFFFFFu);
    QTest::newRow("RIFF size beyond the end") << riff(fmt + data, static_cast<uint32_t>(good.size() + 100));
    QTest::newRow("RIFF size 0") << riff(fmt + data, 0u);
    // The declared size 4 + 24 covers "WAVE" and the fmt chunk only, so the data chunk lies past
    // the RIFF end.
    QTest::newRow("RIFF size ends before the data")
        << riff(fmt + data, 4u + static_cast<uint32_t>(fmt.size()));
    QTest::newRow("data size beyond the end") << riff(fmt + chunk("data", pcm, 1000u));
    QTest::newRow("data size 0xFFFFFFFF") << riff(fmt + chunk("data", pcm, 0xFFFFFFFFu));
    QTest::newRow("LIST size beyond the end before fmt") << riff(chunk("LIST", "INFO", 5000u) + fmt + data);
    QTest::newRow("LIST size 0xFFFFFFFF before fmt") << riff(chunk("LIST", "INFO", 0xFFFFFFFFu) + fmt + data);
    QTest::newRow("fmt size 0xFFFFFFFF") << riff(chunk("fmt ", fmtBody(), 0xFFFFFFFFu) + data);
    QTest::newRow("fmt of 14 bytes") << riff(chunk("fmt ", fmtBody().left(14)) + data);
    QTest::newRow("fmt of 0 bytes") << riff(chunk("fmt ", QByteArray()) + data);
    QTest::newRow("zero channels") << riff(chunk("fmt ", fmtBody(1, 0)) + data);
    QTest::newRow("zero block align") << riff(chunk("fmt ", fmtBody(1, 1, 11025, 0)) + data);
    // A stereo 16-bit frame is 4 bytes, and a block align of 8 claims two frames per block.
    QTest::newRow("block align of two frames") << riff(chunk("fmt ", fmtBody(1, 2, 11025, 8, 16)) + data);
    QTest::newRow("zero sample rate") << riff(chunk("fmt ", fmtBody(1, 1, 0)) + data);
    QTest::newRow("12 bits per sample") << riff(chunk("fmt ", fmtBody(1, 1, 11025, 2, 12)) + data);
    QTest::newRow("unknown format tag") << riff(chunk("fmt ", fmtBody(0x1234)) + data);
    QTest::newRow("no data chunk") << riff(fmt + infoList());
    QTest::newRow("no fmt chunk") << riff(data);
    QTest::newRow("data before fmt") << riff(data + fmt);
    QTest::newRow("no samples") << riff(fmt + chunk("data", QByteArray()));
    QTest::newRow("odd LIST without its pad byte")
        << riff(fmt + chunk("LIST", "INFO" + chunk("INAM", "abc", {}, false), {}, false) + data);
    // 600 one-byte frames at 4 Hz last 150 seconds.
    QTest::newRow("a minute and more at 4 Hz") << riff(chunk("fmt ", fmtBody(1, 1, 4)) + data);
    QTest::newRow("one frame at 192 kHz: nothing left at the output rate")
        << riff(chunk("fmt ", fmtBody(1, 1, 192000)) + chunk("data", samples8(1)));
    // The converter's padding overflows on such a rate (found by the fuzz run).
    QTest::newRow("stereo at 4 194 288 Hz") << riff(chunk("fmt ", fmtBody(1, 2, 4194288, 2)) + data);
    QTest::newRow("just above 384 kHz") << riff(chunk("fmt ", fmtBody(1, 1, 384001)) + data);
}

// Every malformed row gives the same result: false, no decoded clip, and nothing asked of the
// output.
void SoundTest::malformedImageGivesFalseAndSilence()
{
    QFETCH(QByteArray, image);
    FakeAudioOutput fake;
    auto control = clipControl(image);
    QCOMPARE(control->PlaySound(), false);
    QVERIFY(!control->clip());
    QVERIFY(fake.requests.empty());
    QVERIFY(!fake.IsPlaying());
}

// Images that bend the format but still say what to play: they play as read.
void SoundTest::looseImagePlaysAsItIsRead_data()
{
    QTest::addColumn<QByteArray>("image");
    QTest::addColumn<int>("frames");
    QTest::addColumn<int>("rate");
    QTest::addColumn<int>("channels");
    const QByteArray data = chunk("data", samples8(600));
    QTest::newRow("two fmt chunks: the first one counts")
        << riff(chunk("fmt ", fmtBody()) + chunk("fmt ", fmtBody(1, 2, 22050, 2)) + data) << 600 << 11025
        << 1;
    QTest::newRow("PCM block align below the frame: frames by bits and channels")
        << riff(chunk("fmt ", fmtBody(1, 2, 11025, 2, 16)) + data) << 150 << 11025 << 2;
}

void SoundTest::looseImagePlaysAsItIsRead()
{
    QFETCH(QByteArray, image);
    QFETCH(int, frames);
    QFETCH(int, rate);
    QFETCH(int, channels);
    FakeAudioOutput fake;
    auto control = clipControl(image);
    QCOMPARE(control->PlaySound(), true);
    QVERIFY(control->clip());
    QCOMPARE(control->clip()->sourceFrames, static_cast<uint32_t>(frames));
    QCOMPARE(control->clip()->sourceRate, rate);
    QCOMPARE(control->clip()->sourceChannels, channels);
    // The output holds one sample per output frame even for a stereo source. Example: 600 frames
    // at 11025 Hz become 600 × 22050 / 11025 = 1200 samples.
    QCOMPARE(control->clip()->samples.size(), static_cast<size_t>(frames) * Clip::kRate / rate);
    QCOMPARE(fake.current, control->clip());
}

void SoundTest::unplayableImageStopsThePlayingClipUnlessItYields_data()
{
    QTest::addColumn<bool>("stopSnd");
    QTest::addColumn<bool>("playingClipGoesOn");
    QTest::newRow("an interrupting bad image stops the playing clip") << true << false;
    QTest::newRow("a yielding bad image leaves it") << false << true;
}

void SoundTest::unplayableImageStopsThePlayingClipUnlessItYields()
{
    QFETCH(bool, stopSnd);
    QFETCH(bool, playingClipGoesOn);
    FakeAudioOutput fake;
    auto playing = clipControl(plainWave(samples8(400)));
    auto bad = clipControl(riff(chunk("fmt ", fmtBody(0x1234)) + chunk("data", samples8(10))), stopSnd);
    QVERIFY(playing->PlaySound());
    QCOMPARE(bad->PlaySound(), false);
    QCOMPARE(fake.IsPlaying(), playingClipGoesOn);
    QCOMPARE(fake.requests.size(), size_t{1});
}

void SoundTest::extraChunksPlayTheSamplesOnly_data()
{
    QTest::addColumn<QByteArray>("image");
    // The same seed as the reference in the test below, so both images carry identical samples.
    const QByteArray pcm = samples8(601);  // odd: the data chunk carries a pad byte
    const QByteArray fmt = chunk("fmt ", fmtBody());
    // An 18-byte fmt body whose two extra bytes, a zero extension size, must be skipped.
    const QByteArray fmt18 = chunk("fmt ", fmtBody() + le16(0));
    const QByteArray fact = chunk("fact", le32(601));
    const QByteArray data = chunk("data", pcm);
    QTest::newRow("LIST and fact before fmt") << riff(infoList() + fact + fmt + data);
    QTest::newRow("18-byte fmt and fact") << riff(fmt18 + fact + data);
    QTest::newRow("LIST between fmt and data") << riff(fmt + infoList() + data);
    QTest::newRow("LIST after the data") << riff(fmt + data + infoList());
    QTest::newRow("odd chunks with their pad bytes")
        << riff(fmt + chunk("LIST", "INFO" + chunk("INAM", "abc")) + chunk("junk", "xyz") + data);
    QTest::newRow("unknown chunk before fmt") << riff(chunk("bext", QByteArray(37, 'b')) + fmt + data);
    // The fact chunk's count of 100 is ignored: all 601 frames of the data play.
    QTest::newRow("fact counting fewer samples") << riff(fmt + chunk("fact", le32(100)) + data);
    // Bytes past the declared RIFF end are ignored.
    QTest::newRow("bytes after the RIFF end") << riff(fmt + data) + QByteArray(33, '\x7F');
}

void SoundTest::extraChunksPlayTheSamplesOnly()
{
    QFETCH(QByteArray, image);
    FakeAudioOutput fake;
    // The reference is decoded straight from a plain image of the same samples, so every row must
    // decode to identical output.
    const auto plain = DecodeClip(bytesOf(embedded(plainWave(samples8(601)))));
    QVERIFY(plain);
    auto control = clipControl(image);
    QCOMPARE(control->PlaySound(), true);
    QVERIFY(control->clip());
    QCOMPARE(control->clip()->sourceFrames, 601u);
    QVERIFY(control->clip()->samples == plain->samples);
    QCOMPARE(fake.current, control->clip());
}

// The decoded clip is held by the control and replaced only when a new image is set; an
// undecodable image leaves it empty.
void SoundTest::newImageIsDecodedAgain()
{
    EmbedSound control;
    control.setMemWav(embedded(plainWave(samples8(300))));
    const auto first = control.clip();
    QVERIFY(first);
    QCOMPARE(control.clip(), first);  // kept between plays
    control.setMemWav(embedded(plainWave(samples8(500), 22050)));
    QVERIFY(control.clip());
    QCOMPARE(control.clip()->sourceFrames, 500u);
    QCOMPARE(control.clip()->samples.size(), size_t{500});  // same rate as the output: no resampling
    control.setMemWav(embedded(QByteArray("garbage")));
    QVERIFY(!control.clip());
}

// The control here is not authoring, which is its default. Reading or writing SndFile throws
// PropertyError, and the numbers are compared as the control defines them.
void SoundTest::sndFileCannotBeUsedAtRunTime()
{
    EmbedSound control;
    control.setMemWav(embedded(plainWave(samples8(100))));
    const QByteArray image = control.MemWav();
    int readError = 0;
    int writeError = 0;
    try {
        (void)control.SndFile();
    } catch (const PropertyError& error) {
        readError = error.number;
    }
    try {
        control.setSndFile(QStringLiteral("other.wav"));
    } catch (const PropertyError& error) {
        writeError = error.number;
    }
    QCOMPARE(readError, 393);
    QCOMPARE(writeError, 382);
    // The refused write leaves the image and the changed-property list as they were.
    QCOMPARE(control.MemWav(), image);
    QVERIFY(control.changedProperties().isEmpty());
}

// Names are read without regard to letter case and written back in lower case. StopSnd keeps its
// default and is left out of the written map, and a default control writes an empty map.
void SoundTest::savedPropertiesIgnoreLetterCaseAndOmitDefaults()
{
    const QByteArray image = embedded(plainWave(samples8(100)));
    EmbedSound control;
    control.ReadProperties({{QStringLiteral("LoopSnd"), true},
                            {QStringLiteral("SYNCSND"), false},
                            {QStringLiteral("MemWav"), image}});
    QCOMPARE(control.LoopSnd(), true);
    QCOMPARE(control.SyncSnd(), false);
    QCOMPARE(control.StopSnd(), true);  // missing: its default
    QCOMPARE(control.MemWav(), image);
    QVERIFY(control.clip());
    const QVariantMap expected{{QStringLiteral("loopsnd"), true},
                               {QStringLiteral("syncsnd"), false},
                               {QStringLiteral("memwav"), image}};
    QCOMPARE(control.WriteProperties(), expected);
    QCOMPARE(EmbedSound().WriteProperties(), QVariantMap());
}

// The size in kilobytes is truncated: 3002 / 1024 gives 2, 1023 gives 0 and 1024 gives 1.
void SoundTest::embedReadsTheFileAndReportsItsSize_data()
{
    QTest::addColumn<int>("length");
    QTest::addColumn<QString>("kilobytes");
    QTest::newRow("3002 bytes") << 3002 << QStringLiteral("2");
    QTest::newRow("1023 bytes") << 1023 << QStringLiteral("0");
    QTest::newRow("1024 bytes") << 1024 << QStringLiteral("1");
}

// The path "..\\Sounds\\z2_ld.wav" is resolved against the current folder, so the test makes
// Project current for the call.
void SoundTest::embedReadsTheFileAndReportsItsSize()
{
    QFETCH(int, length);
    QFETCH(QString, kilobytes);
    QTemporaryDir root;
    QVERIFY(QDir(root.path()).mkpath(QStringLiteral("Project")));
    QVERIFY(QDir(root.path()).mkpath(QStringLiteral("Sounds")));
    // Random bytes, not a WAVE image: embedding stores the file as it is, without decoding it.
    const QByteArray bytes = samples8(length, 77);
    QFile file(root.filePath(QStringLiteral("Sounds/z2_ld.wav")));
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(bytes) == length);
    file.close();
    const QString before = QDir::currentPath();
    QVERIFY(QDir::setCurrent(root.filePath(QStringLiteral("Project"))));

    std::vector<EmbedMessage> messages;
    EmbedSound control;
    control.setAuthoring(true);
    control.setMessageSink([&](const EmbedMessage& message) { messages.push_back(message); });
    control.setSndFile(QStringLiteral("..\\Sounds\\z2_ld.wav"));
    // The folder is restored before any check, so a failing check that returns early cannot leave
    // later tests in the temporary folder.
    QDir::setCurrent(before);

    QCOMPARE(control.MemWav(), bytes + QByteArray(1, '\0'));
    QCOMPARE(control.SndFile(), QStringLiteral("..\\Sounds\\z2_ld.wav"));
    // SndFile is recorded as changed before MemWav.
    QCOMPARE(control.changedProperties(), QStringList({QStringLiteral("SndFile"), QStringLiteral("MemWav")}));
    QCOMPARE(messages.size(), size_t{1});
    QCOMPARE(messages[0].warning, false);
    QCOMPARE(messages[0].caption, QGuiApplication::applicationDisplayName());
    // The message uses "\r\n" line breaks and the wording exactly as the control builds it.
    QCOMPARE(messages[0].text,
             QStringLiteral("File ..\\Sounds\\z2_ld.wav was successfully embed.\r\nFile Size : ") + kilobytes +
                 QStringLiteral(" Kb."));
}

void SoundTest::embedFailureReportsAndKeepsTheImage_data()
{
    QTest::addColumn<bool>("fileExists");
    QTest::addColumn<QString>("text");
    QTest::newRow("an empty file") << true << QStringLiteral("An error occured.\r\n");
    QTest::newRow("a missing file") << false << QStringLiteral("An error occured.\r\nFile not found");
}

// The file is created empty when asked for and closed as its QFile leaves scope. The failing embed
// must keep the earlier image and not mark MemWav changed.
void SoundTest::embedFailureReportsAndKeepsTheImage()
{
    QFETCH(bool, fileExists);
    QFETCH(QString, text);
    QTemporaryDir root;
    const QString path = root.filePath(QStringLiteral("empty.wav"));
    if (fileExists) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    const QByteArray image = embedded(plainWave(samples8(100)));
    std::vector<EmbedMessage> messages;
    EmbedSound control;
    control.setMemWav(image);
    control.setAuthoring(true);
    control.setMessageSink([&](const EmbedMessage& message) { messages.push_back(message); });
    control.setSndFile(path);

    QCOMPARE(control.MemWav(), image);
    QVERIFY(!control.changedProperties().contains(QStringLiteral("MemWav")));
    QCOMPARE(messages.size(), size_t{1});
    QCOMPARE(messages[0].warning, true);
    QCOMPARE(messages[0].caption, QStringLiteral("EmbedSound Error"));
    QCOMPARE(messages[0].text, text);
}

// ---------------------------------------------------------------------------
// The bank

void SoundTest::bankEntryMatchesItsTable_data()
{
    QTest::addColumn<int>("row");
    // One row per table entry, named by its bank index.
    for (int row = 0; row < static_cast<int>(std::size(kBankTable)); ++row)
        QTest::newRow(qPrintable(QStringLiteral("entry %1").arg(kBankTable[row].index))) << row;
}

void SoundTest::bankEntryMatchesItsTable()
{
    QFETCH(int, row);
    const BankRow& entry = kBankTable[row];
    Bank bank;
    EmbedSound* control = bank.clips(entry.index);
    QVERIFY(control);
    QCOMPARE(control->LoopSnd(), false);
    QCOMPARE(control->SyncSnd(), false);
    QCOMPARE(control->StopSnd(), entry.stopSnd);
    // SndFile is still saved with the bank entry, though reading it directly is refused outside
    // authoring.
    QCOMPARE(control->WriteProperties().value(QStringLiteral("sndfile")).toString(),
             QString::fromLatin1(entry.sndFile));
    QCOMPARE(control->MemWav().size(), entry.imageBytes + 1);
    // The image is the resource file plus the extra 0 byte that embedding leaves.
    QCOMPARE(control->MemWav(), bankFile(entry.index) + QByteArray(1, '\0'));
    QVERIFY(control->clip());
    QCOMPARE(control->clip()->sourceFrames, static_cast<uint32_t>(entry.frames));
    QCOMPARE(control->clip()->sourceRate, entry.rate);
    QCOMPARE(control->clip()->sourceChannels, 1);
    // Converted to the output rate, the clip keeps its length to within a sample or two.
    const double outputFrames = static_cast<double>(entry.frames) * Clip::kRate / entry.rate;
    QVERIFY2(std::abs(static_cast<double>(control->clip()->samples.size()) - outputFrames) <= 2.0,
             qPrintable(QString::number(control->clip()->samples.size())));
}

void SoundTest::playBankSoundOnAMissingIndexDoesNothing_data()
{
    QTest::addColumn<int>("index");
    // Index 0, the gap 6 to 9, and indices past the last entry, 14 and 255.
    for (int index : {0, 6, 7, 8, 9, 14, 255})
        QTest::newRow(qPrintable(QString::number(index))) << index;
}

void SoundTest::playBankSoundOnAMissingIndexDoesNothing()
{
    QFETCH(int, index);
    FakeAudioOutput fake;
    Bank bank;
    // Entry 11 is started first, so a wrong stop or replacement by the missing index would show in
    // the fake's state.
    QVERIFY(PlayBankSound(bank.clips, 11));
    QVERIFY(!bank.clips(index));
    QCOMPARE(PlayBankSound(bank.clips, static_cast<uint8_t>(index)), false);
    QCOMPARE(fake.requests.size(), size_t{1});
    QCOMPARE(fake.stops, 0);
    QCOMPARE(fake.current, bank.clips(11)->clip());
}

void SoundTest::bankClipsMeet_data()
{
    QTest::addColumn<int>("playing");  // 0: nothing plays
    QTest::addColumn<bool>("stop");    // the second step stops instead of playing
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("nowPlaying");  // 0: silence
    QTest::newRow("1 while 11 plays is dropped") << 11 << false << 1 << 11;
    QTest::newRow("11 while 1 plays interrupts it") << 1 << false << 11 << 11;
    QTest::newRow("3 while 5 plays is dropped") << 5 << false << 3 << 5;
    QTest::newRow("13 while 10 plays interrupts it") << 10 << false << 13 << 13;
    QTest::newRow("1 plays when nothing plays") << 0 << false << 1 << 1;
    QTest::newRow("StopSound on 2 while 13 plays stops 13") << 13 << true << 2 << 0;
    QTest::newRow("StopSound on 11 while 1 plays stops 1") << 1 << true << 11 << 0;
}

void SoundTest::bankClipsMeet()
{
    QFETCH(int, playing);
    QFETCH(bool, stop);
    QFETCH(int, index);
    QFETCH(int, nowPlaying);
    FakeAudioOutput fake;
    Bank bank;
    if (playing)
        QVERIFY(PlayBankSound(bank.clips, static_cast<uint8_t>(playing)));
    if (stop)
        bank.clips(index)->StopSound();
    else
        QCOMPARE(PlayBankSound(bank.clips, static_cast<uint8_t>(index)), true);
    // A nowPlaying of 0 means the fake must hold no clip at all.
    QCOMPARE(fake.current, nowPlaying ? bank.clips(nowPlaying)->clip() : nullptr);
}

void SoundTest::launcherHoldsTheBankOutsideItsClientArea()
{
    FakeAudioOutput fake;
    QTemporaryDir store;
    {
        Form1 launcher{SettingsStore(store.path())};
        launcher.show();
        std::vector<int> indices;
        // The array lists its controls by ascending index.
        for (const auto& item : launcher.EmbedSound1.items())
            indices.push_back(item.first);
        QCOMPARE(indices, std::vector<int>({1, 2, 3, 4, 5, 10, 11, 12, 13}));
        for (const auto& [index, control] : launcher.EmbedSound1.items()) {
            QCOMPARE(control->parentWidget(), launcher.centralWidget());
            QVERIFY(!control->isVisible());
            // Every control sits right of the client width and stays hidden, so the bank never
            // shows in the launcher.
            QVERIFY(control->x() >= Form1::kClientWidth);
            QCOMPARE(control->size(), QSize(32, 32));
            QVERIFY(control->clip());
        }
        QVERIFY(PlayBankSound(launcher.EmbedSound1, 12));
        QCOMPARE(fake.current, launcher.EmbedSound1(12)->clip());
    }
    // The launcher's controls went with it and stopped the clip as they went.
    QVERIFY(!fake.IsPlaying());
}

// ---------------------------------------------------------------------------
// The SDL output

void SoundTest::sdlOutputWithoutADeviceStaysSilent()
{
    // An unknown driver makes the device fail to open and leaves an error text to report.
    ScopedEnv driver("SDL_AUDIODRIVER", "no-such-driver");
    SdlAudioOutput output;
    QVERIFY(!output.IsOpen());
    QVERIFY(!output.OpenError().isEmpty());
    const auto clip = DecodeClip(bytesOf(embedded(plainWave(samples8(300)))));
    QVERIFY(clip);
    // PlayMode's fields are loop, yield and blocking, in that order: the first call is a blocking
    // play and the second a looping one, and both fail at once on the closed device.
    QCOMPARE(output.Play(clip, PlayMode{false, false, true}), false);
    QCOMPARE(output.Play(clip, PlayMode{true, false, false}), false);
    QVERIFY(!output.IsPlaying());
    output.Stop();

    // Through the control: silence and false, without waiting for the clip.
    SetSharedAudioOutput(&output);
    auto control = clipControl(plainWave(samples8(300)), true, true);
    QCOMPARE(control->PlaySound(), false);
    SetSharedAudioOutput(nullptr);
}

// Entry 11 is a short clip, so the whole run takes well under a second of device time.
void SoundTest::diskDriverPlaysTheClipSamples()
{
    Bank bank;
    const auto clip = bank.clips(11)->clip();
    DiskOutput disk;
    QVERIFY2(disk.output().IsOpen(), qPrintable(disk.output().OpenError()));
    QCOMPARE(disk.output().DriverName(), QStringLiteral("disk"));
    QVERIFY(disk.output().Play(clip, PlayMode{}));
    QVERIFY(disk.output().IsPlaying());
    QVERIFY(disk.WaitWhilePlaying());
    const std::vector<int16_t> written = disk.Written();

    const qsizetype at = find(written, clip->samples);
    QVERIFY(at >= 0);
    // Around the clip the device writes only zeros, which shows that nothing else was mixed in.
    QVERIFY(std::all_of(written.begin(), written.begin() + at, [](int16_t s) { return s == 0; }));
    QVERIFY(std::all_of(written.begin() + at + static_cast<qsizetype>(clip->samples.size()), written.end(),
                        [](int16_t s) { return s == 0; }));
}

void SoundTest::diskDriverCutsAnInterruptedClipShort()
{
    // 20 seconds of samples at 22050 Hz, far longer than the test waits, so it is certain to be
    // cut.
    const auto longClip = DecodeClip(bytesOf(embedded(plainWave(samples8(20 * 22050, 99), 22050))));
    Bank bank;
    const auto interrupting = bank.clips(13)->clip();
    QVERIFY(longClip && interrupting);
    DiskOutput disk;
    QVERIFY2(disk.output().IsOpen(), qPrintable(disk.output().OpenError()));
    QVERIFY(disk.output().Play(longClip, PlayMode{}));
    QVERIFY(disk.output().Play(interrupting, PlayMode{}));
    QVERIFY(disk.WaitWhilePlaying());
    const std::vector<int16_t> written = disk.Written();

    // The first 64 samples locate the long clip. If the cut came before any of it reached the
    // device, start is -1 and played counts 0.
    const std::vector<int16_t> opening(longClip->samples.begin(), longClip->samples.begin() + 64);
    const qsizetype start = find(written, opening);
    const qsizetype played = start >= 0 ? matchedPrefix(written, start, longClip->samples) : 0;
    QVERIFY(played < static_cast<qsizetype>(longClip->samples.size()));
    // The interrupting clip follows whatever of the long one had already gone to the device.
    const qsizetype at = find(written, interrupting->samples);
    QVERIFY(at >= 0);
    if (start >= 0)
        QCOMPARE(at, start + played);
}

void SoundTest::diskDriverDropsAYieldingClipWhileAnotherPlays()
{
    Bank bank;
    const auto playing = bank.clips(10)->clip();
    const auto yielding = bank.clips(1)->clip();
    DiskOutput disk;
    QVERIFY2(disk.output().IsOpen(), qPrintable(disk.output().OpenError()));
    QVERIFY(disk.output().Play(playing, PlayMode{}));
    // The yielding request comes while entry 10 plays, so it must be dropped, not queued.
    QVERIFY(disk.output().Play(yielding, PlayMode{false, true, false}));
    QVERIFY(disk.WaitWhilePlaying());
    // Once the first clip has ended, the same yielding request plays.
    QVERIFY(disk.output().Play(yielding, PlayMode{false, true, false}));  // nothing plays now
    QVERIFY(disk.WaitWhilePlaying());
    const std::vector<int16_t> written = disk.Written();

    const qsizetype first = find(written, playing->samples);
    const qsizetype second = find(written, yielding->samples);
    QVERIFY(first >= 0);
    QVERIFY(second >= first + static_cast<qsizetype>(playing->samples.size()));
    // No copy after the second shows the first request was dropped and did not wait its turn.
    QCOMPARE(find(written, yielding->samples, second + 1), -1);
}

void SoundTest::blockingPlayReturnsWhenTheClipHasPlayed()
{
    // Entry 12 is 3130 frames at 11025 Hz, about 284 ms, so the lower bound below is about 284 ms
    // less two device buffers.
    auto control = clipControl(bankFile(12), true, true);
    DiskOutput disk;
    QVERIFY2(disk.output().IsOpen(), qPrintable(disk.output().OpenError()));
    AudioOutput* previous = SetSharedAudioOutput(&disk.output());
    QElapsedTimer elapsed;
    elapsed.start();
    const bool played = control->PlaySound();
    const qint64 ms = elapsed.elapsed();
    const bool stillPlaying = disk.output().IsPlaying();
    SetSharedAudioOutput(previous);

    QVERIFY(played);
    QVERIFY(!stillPlaying);
    // The device takes the clip at its own pace: the call cannot return before
    // all but the device's last buffers of it were taken.
    const double bufferMs = 1000.0 * SdlAudioOutput::kBufferFrames / Clip::kRate;
    // Two buffers' worth of slack is allowed because the device may still hold the tail of the
    // clip when the call returns.
    QVERIFY2(ms >= control->clip()->Seconds() * 1000.0 - 2 * bufferMs, qPrintable(QString::number(ms)));
    const std::vector<int16_t> written = disk.Written();
    QVERIFY(find(written, control->clip()->samples) >= 0);
}

void SoundTest::loopingClipRepeatsUntilStopped()
{
    Bank bank;
    // 1150 frames at 11025 Hz is about 0.104 s.
    const auto clip = bank.clips(2)->clip();  // 0.1 s
    DiskOutput disk;
    QVERIFY2(disk.output().IsOpen(), qPrintable(disk.output().OpenError()));
    QVERIFY(disk.output().Play(clip, PlayMode{true, false, false}));
    // Longer than the output queues ahead of the device, so the loop must be topped up.
    QVERIFY(disk.WaitForOutput(2.0));
    QVERIFY(disk.output().IsPlaying());
    disk.output().Stop();
    QVERIFY(!disk.output().IsPlaying());
    const std::vector<int16_t> written = disk.Written();

    const qsizetype start = find(written, clip->samples);
    QVERIFY(start >= 0);
    const auto length = static_cast<qsizetype>(clip->samples.size());
    int copies = 0;
    // Counts whole copies back to back from the first one, so a gap or cut between repeats ends
    // the count.
    while (matchedPrefix(written, start + copies * length, clip->samples) == length)
        ++copies;
    // 1.5 s needs at least 15 whole copies of the 0.104 s clip, more than one filling of the
    // output's queue.
    QVERIFY2(copies * clip->Seconds() > 1.5, qPrintable(QString::number(copies)));
}

QTEST_MAIN(SoundTest)
#include "test_sound.moc"
