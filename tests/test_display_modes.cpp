// SPDX-License-Identifier: MIT
// Display-mode switching: the choice of refresh rate, test before apply, the restore
// to the desktop size, and the program's own display device.

#include <QApplication>
#include <QRegularExpression>
#include <QtTest>
#include <cstring>
#include <stdexcept>
#include <vector>

#include "platform/full_screen_view.h"
#include "platform/pump.h"
#include "services/screen_module.h"
#include "services/virtual_display.h"
#include "support/offscreen_screen.h"

using namespace vx;

namespace {

// Plain mode values parsed from text, compared member by member.
struct Mode {
    int32_t width = 0;
    int32_t height = 0;
    int32_t depth = 0;
    int32_t rate = 0;
    friend bool operator==(const Mode&, const Mode&) = default;
};

// "640x480x16@85"
Mode parseMode(const QString& text)
{
    // Only text of the form WxHxD@R is accepted; anything else stops the whole run with qFatal, so
    // every data table must be well formed.
    static const QRegularExpression pattern(QStringLiteral(R"(^(\d+)x(\d+)x(\d+)@(\d+)$)"));
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch())
        qFatal("bad mode text %s", qPrintable(text));
    return {match.captured(1).toInt(), match.captured(2).toInt(), match.captured(3).toInt(),
            match.captured(4).toInt()};
}

// Writes a record in the same form parseMode reads, so records and rows compare as text; depth and
// rate 0 show up as "x0@0".
QString modeText(const DisplayModeRecord& record)
{
    return QStringLiteral("%1x%2x%3@%4")
        .arg(record.width)
        .arg(record.height)
        .arg(record.bitsPerPixel)
        .arg(record.displayFrequency);
}

// A display device with a scripted mode list and scripted test results. Every request
// goes into the log, and so does every pump, so the log shows the order of the steps.
class ScriptedDisplay final : public DisplayDevice {
public:
    // Modes offered by EnumerateMode, by index in order of offer.
    std::vector<Mode> modes;
    QList<int> failingRates;  // a test of a record with one of these rates fails
    // What a failing test returns; most rows use BadMode, one uses Restart to show that it is not
    // treated as success.
    DisplayChange failure = DisplayChange::BadMode;
    bool throwOnEnumerate = false;
    bool throwOnTest = false;
    bool throwOnChange = false;

    QStringList log;
    std::vector<DisplayModeRecord> tested;
    std::vector<DisplayModeRecord> applied;

    // The pump hook captures this object, so the destructor clears it; otherwise a pump after the
    // display is gone would write into a destroyed log.
    ScriptedDisplay() { SetPumpHook([this] { log << QStringLiteral("pump"); }); }
    ~ScriptedDisplay() override { SetPumpHook({}); }

    void offer(const QStringList& texts)
    {
        for (const QString& text : texts)
            modes.push_back(parseMode(text));
    }

    // The index is logged before any throw, so a throwing enumeration still shows in the log; an
    // index outside the list returns false, which ends enumeration.
    bool EnumerateMode(int index, DisplayModeRecord& mode) override
    {
        log << QStringLiteral("enum %1").arg(index);
        if (throwOnEnumerate)
            throw std::runtime_error("enumerate");
        if (index < 0 || index >= static_cast<int>(modes.size()))
            return false;
        const Mode& offered = modes[static_cast<size_t>(index)];
        mode.width = offered.width;
        mode.height = offered.height;
        mode.bitsPerPixel = offered.depth;
        mode.displayFrequency = offered.rate;
        return true;
    }
    // The record is kept before a possible throw, so a throwing test still counts as an attempt in
    // tested.
    DisplayChange TestChange(const DisplayModeRecord& mode) override
    {
        log << QStringLiteral("test ") + modeText(mode);
        tested.push_back(mode);
        if (throwOnTest)
            throw std::runtime_error("test");
        return failingRates.contains(mode.displayFrequency) ? failure : DisplayChange::Successful;
    }
    DisplayChange ChangeFullScreen(const DisplayModeRecord& mode) override
    {
        log << QStringLiteral("apply ") + modeText(mode);
        applied.push_back(mode);
        if (throwOnChange)
            throw std::runtime_error("change");
        return DisplayChange::Successful;
    }

    QList<int> testedRates() const
    {
        QList<int> rates;
        for (const DisplayModeRecord& record : tested)
            rates << record.displayFrequency;
        return rates;
    }
    int pumps() const { return static_cast<int>(log.count(QStringLiteral("pump"))); }
};

const QStringList kFourRates = {"640x480x16@60", "640x480x16@72", "640x480x16@75",
                                "640x480x16@85"};

}  // namespace

class TestDisplayModes : public QObject {
    Q_OBJECT

private slots:
    // The shared resolution outlives each test, so it is reset to an empty size before and after
    // every slot.
    void init() { DisplayResolution::shared().setSize({}); }
    void cleanup() { DisplayResolution::shared().setSize({}); }

    void setDisplayModeTriesOfferedRatesDownwardThenTheDefault_data();
    void setDisplayModeTriesOfferedRatesDownwardThenTheDefault();
    void setDisplayModeRunsItsStepsInOrder();
    void findRefreshRateTakesTheHighestRateNotAboveTheCap_data();
    void findRefreshRateTakesTheHighestRateNotAboveTheCap();
    void restoreAsksForTheRoundedDesktopSizeAtDefaultDepthAndRate_data();
    void restoreAsksForTheRoundedDesktopSizeAtDefaultDepthAndRate();
    void restoreTwiceAsksForTheSameModeTwice();
    void deviceFailuresNeverEscape_data();
    void deviceFailuresNeverEscape();

    void virtualDisplayOffersClassicModesThatFitTheScreen();
    void virtualDisplayTestsWhatTheScreenCanShow_data();
    void virtualDisplayTestsWhatTheScreenCanShow();
    void virtualDisplaySwitchesFullScreenResolutionAndBack();
};

void TestDisplayModes::setDisplayModeTriesOfferedRatesDownwardThenTheDefault_data()
{
    QTest::addColumn<QStringList>("offered");
    QTest::addColumn<int>("depth");
    QTest::addColumn<QList<int>>("failingRates");
    QTest::addColumn<int>("failure");
    QTest::addColumn<QList<int>>("attempts");
    QTest::addColumn<QString>("result");
    QTest::addColumn<int>("pumps");

    const int badMode = static_cast<int>(DisplayChange::BadMode);
    // Pumps: one per enumerated mode in each attempt, one after each attempt, and two
    // around the applying change.
    QTest::newRow("highest offered rate first") << kFourRates << 16 << QList<int>{} << badMode
                                                << QList<int>{85} << "True" << 4 + 1 + 2;
    QTest::newRow("failed test falls back to the next lower rate")
        << kFourRates << 16 << QList<int>{85} << badMode << QList<int>{85, 75} << "True"
        << 2 * (4 + 1) + 2;
    // Restart counts as a failure, so after 85 and 75 the module goes on to 72.
    QTest::newRow("restart is not a success")
        << kFourRates << 16 << QList<int>{85, 75} << static_cast<int>(DisplayChange::Restart)
        << QList<int>{85, 75, 72} << "True" << 3 * (4 + 1) + 2;
    // Once every offered rate fails, a last attempt uses rate 0; when that fails too there is no
    // apply and so no two extra pumps: 5 times 5 = 25.
    QTest::newRow("every test failing ends at the default rate")
        << kFourRates << 16 << QList<int>{85, 75, 72, 60, 0} << badMode
        << QList<int>{85, 75, 72, 60, 0} << "False" << 5 * (4 + 1);
    QTest::newRow("default rate passes after the offered ones fail")
        << kFourRates << 16 << QList<int>{85, 75, 72, 60} << badMode
        << QList<int>{85, 75, 72, 60, 0} << "True" << 5 * (4 + 1) + 2;
    QTest::newRow("rate above the cap is never tried")
        << QStringList{"640x480x16@144", "640x480x16@60"} << 16 << QList<int>{} << badMode
        << QList<int>{60} << "True" << 2 + 1 + 2;
    QTest::newRow("rate equal to the cap is taken")
        << QStringList{"640x480x16@120", "640x480x16@100"} << 16 << QList<int>{} << badMode
        << QList<int>{120} << "True" << 2 + 1 + 2;
    QTest::newRow("other sizes and depths do not count")
        << QStringList{"800x600x16@100", "640x480x32@90", "640x400x16@88", "640x480x16@70"} << 16
        << QList<int>{} << badMode << QList<int>{70} << "True" << 4 + 1 + 2;
    // No mode matches the depth, so the rate found is 0 and the only attempt is at the default
    // rate.
    QTest::newRow("depth not offered: one attempt at the default rate")
        << QStringList{"640x480x32@60", "640x480x32@75"} << 16 << QList<int>{} << badMode
        << QList<int>{0} << "True" << 2 + 1 + 2;
    QTest::newRow("depth not offered and refused")
        << QStringList{"640x480x32@60", "640x480x32@75"} << 16 << QList<int>{0} << badMode
        << QList<int>{0} << "False" << 2 + 1;
    // Enumerating index 0 fails at once, so the only pump is the one after the single test.
    QTest::newRow("no modes at all") << QStringList{} << 16 << QList<int>{0} << badMode
                                     << QList<int>{0} << "False" << 1;
}

void TestDisplayModes::setDisplayModeTriesOfferedRatesDownwardThenTheDefault()
{
    QFETCH(QStringList, offered);
    QFETCH(int, depth);
    QFETCH(QList<int>, failingRates);
    QFETCH(int, failure);
    QFETCH(QList<int>, attempts);
    QFETCH(QString, result);
    QFETCH(int, pumps);

    ScriptedDisplay display;
    display.offer(offered);
    display.failingRates = failingRates;
    display.failure = static_cast<DisplayChange>(failure);
    ScreenModule module(&display);

    // SetDisplayMode answers with the text "True" or "False", and 120 is the highest refresh rate
    // it may pick.
    QCOMPARE(module.SetDisplayMode(640, 480, depth, 120), result);
    QCOMPARE(display.testedRates(), attempts);
    for (const DisplayModeRecord& request : display.tested) {
        // Every test request must carry exactly this record size and field mask, along with the
        // requested size and depth.
        QCOMPARE(request.size, uint16_t(124));
        QCOMPARE(request.fields, uint32_t(0x5C0000));
        QCOMPARE(request.width, 640);
        QCOMPARE(request.height, 480);
        QCOMPARE(request.bitsPerPixel, depth);
    }
    if (result == QLatin1String("True")) {
        QCOMPARE(display.applied.size(), size_t(1));
        // The applied record must match the last record tested, that is, the one that passed.
        QCOMPARE(modeText(display.applied.front()), modeText(display.tested.back()));
    } else {
        QVERIFY(display.applied.empty());
    }
    QCOMPARE(display.pumps(), pumps);
}

void TestDisplayModes::setDisplayModeRunsItsStepsInOrder()
{
    ScriptedDisplay display;
    display.offer({"640x480x16@60", "640x480x16@75"});
    display.failingRates = {75};
    ScreenModule module(&display);

    QCOMPARE(module.SetDisplayMode(640, 480, 16, 120), QStringLiteral("True"));
    const QStringList expected = {
        // first attempt: enumerate (a pump per mode), test 75, which fails, then a pump
        "enum 0", "pump", "enum 1", "pump", "enum 2", "test 640x480x16@75", "pump",
        // second attempt with the cap at 74
        "enum 0", "pump", "enum 1", "pump", "enum 2", "test 640x480x16@60", "pump",
        "apply 640x480x16@60", "pump", "pump"};
    QCOMPARE(display.log, expected);
    // The module keeps the record it applied.
    QCOMPARE(modeText(module.record()), QStringLiteral("640x480x16@60"));
}

// FindRefreshRate returns the highest rate, no higher than the cap, among offered modes with the
// same width, height and depth, and 0 when there is none.
void TestDisplayModes::findRefreshRateTakesTheHighestRateNotAboveTheCap_data()
{
    QTest::addColumn<QStringList>("offered");
    QTest::addColumn<int>("cap");
    QTest::addColumn<int>("rate");

    QTest::newRow("highest of several") << kFourRates << 120 << 85;
    QTest::newRow("order of the list does not matter")
        << QStringList{"640x480x16@75", "640x480x16@85", "640x480x16@60"} << 120 << 85;
    QTest::newRow("cap between rates") << kFourRates << 74 << 72;
    QTest::newRow("cap below every rate") << kFourRates << 59 << 0;
    // With a negative cap no rate qualifies, so the answer is 0.
    QTest::newRow("negative cap") << kFourRates << -1 << 0;
    QTest::newRow("mode not offered") << QStringList{"800x600x16@85"} << 120 << 0;
}

void TestDisplayModes::findRefreshRateTakesTheHighestRateNotAboveTheCap()
{
    QFETCH(QStringList, offered);
    QFETCH(int, cap);
    QFETCH(int, rate);

    ScriptedDisplay display;
    display.offer(offered);
    ScreenModule module(&display);
    const DisplayModeRecord before = module.record();

    QCOMPARE(module.FindRefreshRate(640, 480, 16, cap), rate);
    // Only enumeration runs: one pump per offered mode and no test.
    QCOMPARE(display.pumps(), offered.size());
    QVERIFY(display.tested.empty());
    // Enumeration fills a record of its own, never the module's.
    QCOMPARE(modeText(module.record()), modeText(before));
}

void TestDisplayModes::restoreAsksForTheRoundedDesktopSizeAtDefaultDepthAndRate_data()
{
    QTest::addColumn<bool>("appliedBefore");
    QTest::addColumn<float>("scrx");
    QTest::addColumn<float>("scry");
    QTest::addColumn<bool>("testFails");
    QTest::addColumn<QString>("request");
    QTest::addColumn<int>("recordSize");
    QTest::addColumn<uint>("fields");
    QTest::addColumn<bool>("applies");

    // After an earlier apply the restore record keeps its size and mask, yet asks for depth and
    // rate 0.
    QTest::newRow("1280x1024 after 640x480")
        << true << 1280.0F << 1024.0F << false << "1280x1024x0@0" << 124 << 0x5C0000U << true;
    // The desktop size is rounded to the nearest integer: 1279.6 becomes 1280 and 1023.4 becomes
    // 1023.
    QTest::newRow("nearest integer")
        << true << 1279.6F << 1023.4F << false << "1280x1023x0@0" << 124 << 0x5C0000U << true;
    // Halves round to even: 1280.5 becomes 1280 and 1023.5 becomes 1024.
    QTest::newRow("ties to even")
        << true << 1280.5F << 1023.5F << false << "1280x1024x0@0" << 124 << 0x5C0000U << true;
    QTest::newRow("failed test changes nothing")
        << true << 1280.0F << 1024.0F << true << "1280x1024x0@0" << 124 << 0x5C0000U << false;
    // Size and mask come only from an earlier apply.
    QTest::newRow("no apply before") << false << 1280.0F << 1024.0F << false << "1280x1024x0@0"
                                     << 0 << 0U << true;
}

void TestDisplayModes::restoreAsksForTheRoundedDesktopSizeAtDefaultDepthAndRate()
{
    QFETCH(bool, appliedBefore);
    QFETCH(float, scrx);
    QFETCH(float, scry);
    QFETCH(bool, testFails);
    QFETCH(QString, request);
    QFETCH(int, recordSize);
    QFETCH(uint, fields);
    QFETCH(bool, applies);

    ScriptedDisplay display;
    display.offer(kFourRates);
    ScreenModule module(&display);
    if (appliedBefore)
        QCOMPARE(module.SetDisplayMode(640, 480, 16, 120), QStringLiteral("True"));
    // The earlier SetDisplayMode run is cleared so only the restore's steps are checked.
    display.log.clear();
    display.tested.clear();
    display.applied.clear();
    if (testFails)
        display.failingRates = {0};

    module.RestoreDisplayMode(scrx, scry);

    QCOMPARE(display.tested.size(), size_t(1));
    QCOMPARE(modeText(display.tested.front()), request);
    QCOMPARE(int(display.tested.front().size), recordSize);
    QCOMPARE(uint(display.tested.front().fields), fields);
    if (applies) {
        // A passing restore runs test, pump, apply, pump; a failing one stops after its test, with
        // no pump and no apply.
        QCOMPARE(display.log, (QStringList{"test " + request, "pump", "apply " + request, "pump"}));
    } else {
        QCOMPARE(display.log, QStringList{"test " + request});
    }
}

void TestDisplayModes::restoreTwiceAsksForTheSameModeTwice()
{
    ScriptedDisplay display;
    display.offer(kFourRates);
    ScreenModule module(&display);
    module.SetDisplayMode(640, 480, 16, 120);
    display.log.clear();

    module.RestoreDisplayMode(1280.0F, 1024.0F);
    module.RestoreDisplayMode(1280.0F, 1024.0F);

    const QStringList once = {"test 1280x1024x0@0", "pump", "apply 1280x1024x0@0", "pump"};
    QCOMPARE(display.log, once + once);
    // One apply from SetDisplayMode plus one per restore; the two restore records must be equal
    // byte for byte, padding included.
    QCOMPARE(display.applied.size(), size_t(3));
    QCOMPARE(std::memcmp(&display.applied[1], &display.applied[2], sizeof(DisplayModeRecord)), 0);
}

void TestDisplayModes::deviceFailuresNeverEscape_data()
{
    QTest::addColumn<bool>("throwOnEnumerate");
    QTest::addColumn<bool>("throwOnTest");
    QTest::addColumn<bool>("throwOnChange");
    QTest::addColumn<QString>("result");
    QTest::addColumn<QList<int>>("attempts");

    // A throwing enumeration counts as the end of the list, a throwing test as a
    // refusal, and the applying change's outcome is never looked at.
    QTest::newRow("enumeration") << true << false << false << "True" << QList<int>{0};
    // Every throwing test counts as a refusal, so all five attempts are made and nothing is
    // applied.
    QTest::newRow("test") << false << true << false << "False" << QList<int>{85, 75, 72, 60, 0};
    // The throw from the applying change is swallowed and the result is still "True".
    QTest::newRow("change") << false << false << true << "True" << QList<int>{85};
}

void TestDisplayModes::deviceFailuresNeverEscape()
{
    QFETCH(bool, throwOnEnumerate);
    QFETCH(bool, throwOnTest);
    QFETCH(bool, throwOnChange);
    QFETCH(QString, result);
    QFETCH(QList<int>, attempts);

    ScriptedDisplay display;
    display.offer(kFourRates);
    display.throwOnEnumerate = throwOnEnumerate;
    display.throwOnTest = throwOnTest;
    display.throwOnChange = throwOnChange;
    ScreenModule module(&display);

    QCOMPARE(module.SetDisplayMode(640, 480, 16, 120), result);
    QCOMPARE(display.testedRates(), attempts);
    module.RestoreDisplayMode(1280.0F, 1024.0F);
    // A restore still reaches the device after any of these throws.
    QCOMPARE(display.tested.back().width, 1280);

    // With no device, SetDisplayMode answers "False" and RestoreDisplayMode must simply return.
    ScreenModule withoutDevice(nullptr);
    QCOMPARE(withoutDevice.SetDisplayMode(640, 480, 16, 120), QStringLiteral("False"));
    withoutDevice.RestoreDisplayMode(1280.0F, 1024.0F);
}

void TestDisplayModes::virtualDisplayOffersClassicModesThatFitTheScreen()
{
    VirtualDisplay display;
    QStringList offered;
    DisplayModeRecord mode;
    // Enumeration runs until EnumerateMode returns false, so the list of offered modes ends at the
    // first index that fails.
    for (int index = 0; display.EnumerateMode(index, mode); ++index)
        offered << modeText(mode);

    // The offered rate is the primary screen's refresh rate, rounded to an integer.
    const int rate = qRound(QGuiApplication::primaryScreen()->refreshRate());
    QStringList expected;
    // The 1920x1080 screen made in main fits all seven sizes, each offered at depth 16 and at
    // depth 32.
    for (const char* size : {"640x480", "800x600", "1024x768", "1152x864", "1280x960",
                             "1280x1024", "1920x1080"}) {
        for (const int depth : {16, 32})
            expected << QStringLiteral("%1x%2@%3").arg(QLatin1String(size)).arg(depth).arg(rate);
    }
    QCOMPARE(offered, expected);
    QVERIFY(!display.EnumerateMode(-1, mode));
}

void TestDisplayModes::virtualDisplayTestsWhatTheScreenCanShow_data()
{
    const int rate = qRound(QGuiApplication::primaryScreen()->refreshRate());
    QTest::addColumn<QString>("mode");
    QTest::addColumn<int>("recordSize");
    QTest::addColumn<int>("result");

    const auto ok = static_cast<int>(DisplayChange::Successful);
    const auto badMode = static_cast<int>(DisplayChange::BadMode);
    QTest::newRow("offered mode") << QStringLiteral("640x480x16@%1").arg(rate) << 124 << ok;
    // Rate 0 asks for the default rate and is accepted for any size that fits.
    QTest::newRow("default rate") << "800x600x32@0" << 124 << ok;
    QTest::newRow("desktop at default depth and rate") << "1920x1080x0@0" << 124 << ok;
    QTest::newRow("odd size that fits") << "1000x700x16@0" << 124 << ok;
    // 1200 rows do not fit on the 1080-row screen.
    QTest::newRow("taller than the screen") << "1600x1200x16@0" << 124 << badMode;
    QTest::newRow("rate the screen does not run at") << "640x480x16@500" << 124 << badMode;
    QTest::newRow("depth not offered") << "640x480x8@0" << 124 << badMode;
    QTest::newRow("no size") << "0x0x16@0" << 124 << badMode;
    // A record whose size field is wrong is refused as a bad parameter rather than a bad mode.
    QTest::newRow("record of another size")
        << "640x480x16@0" << 0 << static_cast<int>(DisplayChange::BadParam);
}

void TestDisplayModes::virtualDisplayTestsWhatTheScreenCanShow()
{
    QFETCH(QString, mode);
    QFETCH(int, recordSize);
    QFETCH(int, result);

    const Mode wanted = parseMode(mode);
    DisplayModeRecord record;
    record.size = static_cast<uint16_t>(recordSize);
    record.fields = DisplayModeRecord::kModeFields;
    record.width = wanted.width;
    record.height = wanted.height;
    record.bitsPerPixel = wanted.depth;
    record.displayFrequency = wanted.rate;

    VirtualDisplay display;
    QCOMPARE(static_cast<int>(display.TestChange(record)), result);
    // A test never switches anything: the shared size stays empty and the display keeps its
    // desktop mode.
    QCOMPARE(DisplayResolution::shared().size(), QSize());
    QCOMPARE(display.currentMode(), VirtualDisplay::desktopMode());
}

void TestDisplayModes::virtualDisplaySwitchesFullScreenResolutionAndBack()
{
    VirtualDisplay display;
    ScreenModule module(&display);
    QSignalSpy changes(&DisplayResolution::shared(), &DisplayResolution::changed);
    const QRect desktop = QGuiApplication::primaryScreen()->geometry();

    QCOMPARE(module.SetDisplayMode(800, 600, 16, 120), QStringLiteral("True"));
    QCOMPARE(DisplayResolution::shared().size(), QSize(800, 600));
    QCOMPARE(display.currentMode().depth, 16);
    QCOMPARE(module.SetDisplayMode(640, 480, 16, 120), QStringLiteral("True"));
    QCOMPARE(DisplayResolution::shared().size(), QSize(640, 480));
    // Each successful switch emits changed once: two so far.
    QCOMPARE(changes.size(), 2);

    module.RestoreDisplayMode(float(desktop.width()), float(desktop.height()));
    QCOMPARE(DisplayResolution::shared().size(), QSize());
    QCOMPARE(display.currentMode(), VirtualDisplay::desktopMode());
    module.RestoreDisplayMode(float(desktop.width()), float(desktop.height()));
    // The first restore emits the third change; the second finds the desktop mode already set and
    // emits nothing.
    QCOMPARE(changes.size(), 3);
    // The real screen never changed.
    QCOMPARE(QGuiApplication::primaryScreen()->geometry(), desktop);

    // 2560x1440 is larger than the 1920x1080 screen, so every attempt is refused and the size
    // stays empty.
    QCOMPARE(module.SetDisplayMode(2560, 1440, 16, 120), QStringLiteral("False"));
    QCOMPARE(DisplayResolution::shared().size(), QSize());
}

int main(int argc, char* argv[])
{
    // The screen object is made before the QApplication, and the virtual display tests depend on
    // its 1920x1080 size: the offered list, the fit checks and the 2560x1440 refusal.
    const vx::test::OffscreenScreen screen(1920, 1080);
    QApplication app(argc, argv);
    TestDisplayModes test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_display_modes.moc"
