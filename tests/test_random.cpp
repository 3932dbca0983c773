// SPDX-License-Identifier: MIT
// The games' random source: uniform values in [0, 1), seeded or scripted.

#include <QtTest>

#include "platform/random.h"

using namespace vx;

class TestRandom : public QObject {
    Q_OBJECT

private slots:
    void sameSeedGivesTheSameValuesInRange();
    void queuedValuesComeFirstInOrder();
    void belowIsTheIntegerPartOfNTimesTheValue_data();
    void belowIsTheIntegerPartOfNTimesTheValue();
    void clockSeedsTakenBackToBackDiffer();
    void fixedSeedReplaysEachCallInOrder_data();
    void fixedSeedReplaysEachCallInOrder();
};

namespace {

QList<double> firstValues(Random& random)
{
    QList<double> values;
    for (int i = 0; i < 4; ++i)
        values << random.Next();
    return values;
}

// Sets VEXLOR_SEED for one test and takes it away after.
class SeedVariable {
public:
    explicit SeedVariable(const QByteArray& value) { qputenv("VEXLOR_SEED", value); }
    ~SeedVariable() { qunsetenv("VEXLOR_SEED"); }
};

}  // namespace

// Each window seeds from the clock when it loads: two loads in the same second,
// or the same millisecond, must still deal different games.
void TestRandom::clockSeedsTakenBackToBackDiffer()
{
    QSet<QList<double>> seen;
    Random same;
    for (int i = 0; i < 50; ++i) {
        same.Randomize();
        seen << firstValues(same);
        Random fresh;
        fresh.Randomize();
        seen << firstValues(fresh);
    }
    QCOMPARE(seen.size(), 100);
}

// VEXLOR_SEED makes a run's clock seeds repeat from one run to the next; a value
// that is not a whole number leaves the clock in charge.
void TestRandom::fixedSeedReplaysEachCallInOrder_data()
{
    QTest::addColumn<QByteArray>("first");
    QTest::addColumn<QByteArray>("second");
    QTest::addColumn<bool>("replays");
    QTest::newRow("same seed") << QByteArray("1832") << QByteArray("1832") << true;
    QTest::newRow("blanks around it") << QByteArray("1832") << QByteArray(" 1832 ") << true;
    QTest::newRow("another seed") << QByteArray("1832") << QByteArray("1833") << false;
    QTest::newRow("not a number") << QByteArray("seed") << QByteArray("seed") << false;
    QTest::newRow("empty") << QByteArray("") << QByteArray("") << false;
}

void TestRandom::fixedSeedReplaysEachCallInOrder()
{
    QFETCH(QByteArray, first);
    QFETCH(QByteArray, second);
    QFETCH(bool, replays);
    // Two runs: each randomizes three times, as three games opened in turn.
    auto run = [](const QByteArray& seed) {
        const SeedVariable variable(seed);
        Random random;
        QList<QList<double>> games;
        for (int game = 0; game < 3; ++game) {
            random.Randomize();
            games << firstValues(random);
        }
        return games;
    };
    const QList<QList<double>> firstRun = run(first);
    const QList<QList<double>> secondRun = run(second);
    QCOMPARE(firstRun == secondRun, replays);
    // Within a run every game has its own sequence.
    QCOMPARE(QSet<QList<double>>(firstRun.begin(), firstRun.end()).size(), 3);
}

void TestRandom::sameSeedGivesTheSameValuesInRange()
{
    Random first;
    Random second;
    first.Seed(42);
    second.Seed(42);
    QList<double> values;
    for (int i = 0; i < 1000; ++i) {
        const double value = first.Next();
        QCOMPARE(second.Next(), value);
        QVERIFY2(value >= 0.0 && value < 1.0, qPrintable(QString::number(value)));
        values << value;
    }
    second.Seed(43);
    QVERIFY(second.Next() != values.first());
    // All ten tenths are hit: the values are spread, not stuck.
    QSet<int> tenths;
    for (double value : values)
        tenths << int(value * 10);
    QCOMPARE(tenths.size(), 10);
}

void TestRandom::queuedValuesComeFirstInOrder()
{
    Random random;
    random.Seed(7);
    Random reference;
    reference.Seed(7);
    random.Queue({0.25, 0.5});
    random.Queue({0.75});
    QCOMPARE(random.Next(), 0.25);
    QCOMPARE(random.Next(), 0.5);
    QCOMPARE(random.Next(), 0.75);
    QCOMPARE(random.Next(), reference.Next());
    random.Queue({0.1});
    random.ClearQueue();
    QCOMPARE(random.Next(), reference.Next());
}

void TestRandom::belowIsTheIntegerPartOfNTimesTheValue_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("expected");
    QTest::newRow("zero") << 0.0 << 30 << 0;
    QTest::newRow("just below a step") << 0.0999999 << 10 << 0;
    QTest::newRow("on a step") << 0.1 << 10 << 1;
    QTest::newRow("largest value") << 0.9999999999 << 30 << 29;
}

void TestRandom::belowIsTheIntegerPartOfNTimesTheValue()
{
    QFETCH(double, value);
    QFETCH(int, n);
    QFETCH(int, expected);
    Random random;
    random.Queue({value});
    QCOMPARE(random.Below(n), expected);
}

QTEST_MAIN(TestRandom)
#include "test_random.moc"
