// Bringing back hard questions: a weak answer's question returns on the schedule of boxes,
// the draw is unchanged with the review off, and the schedule survives a damaged or odd log.
// The daily goal reads today's speaking time from the log by the learner's local day.
#include "practice/AnswerLog.h"
#include "practice/AnswerMeasuring.h"
#include "practice/DailyGoal.h"
#include "practice/HardQuestions.h"
#include "practice/PracticeSession.h"
#include "practice/RepeatAfterMe.h"
#include "storage/PracticeLog.h"
#include "support/PracticeFixture.h"

#include <SQLiteCpp/Database.h>

#include <QTimeZone>
#include <QtTest>

#include <ctime>

using Rows = ProgramDir::Rows;
using Measures = SpeechMeasures::Measures;

namespace {

const Measures kSilence { 0, 0, 0, 0 };
const Measures kGood { 3000, 15, 1, 400 }; // 5 syllables a second

QStringList numbered(const QString& stem, int count)
{
    QStringList questions;
    for (int i = 1; i <= count; ++i)
        questions << stem + QString::number(i) + "?";
    return questions;
}

// A practice with the review on (unless said otherwise) and a clock the test moves.
struct Review {
    Practice f;
    QDateTime now = QDateTime(QDate(2026, 3, 2), QTime(9, 0), QTimeZone::utc());

    bool start(bool on = true, const QString& seedText = "1")
    {
        if (!f.start({ { "interval", "10" }, { "review", on ? "1" : "0" } }, nullptr, seedText.toUInt()))
            return false;
        f.session->setClock([this] { return now; });
        return true;
    }
    // Draws; returns the question shown.
    QString draw()
    {
        if (!f.draw())
            return "(failed)";
        return f.view.questionCaptionText;
    }
    qint64 shownSerial() const { return f.session->historyEntry(0).serial; }
    bool shownForReview() const { return f.session->historyEntry(0).review; }
    // The answer to the question on display was measured as `measures`, or its repetition
    // scored `match`: said as the measuring and the scoring say it.
    void answered(const Measures& measures) { f.session->reportMeasured(shownSerial(), measures); }
    void scored(int match)
    {
        RepeatAfterMe::Result result;
        result.serial = shownSerial();
        result.heard = true;
        result.value = match;
        f.session->reportScored(result);
    }
    QStringList reviews() const
    {
        if (!f.dir.exists("practice.sqlite"))
            return {};
        return f.dir.select("practice.sqlite",
            "SELECT code, question_id, box, due_at FROM reviews ORDER BY code, question_id;");
    }
    void wait(qint64 seconds) { now = now.addSecs(seconds); }
};

QString dueText(const QDateTime& when)
{
    return PracticeLog::timeText(when);
}

} // namespace

class TestHardQuestions : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void silentAnswerComesBackAfterFiveOtherQuestions();
    void withTheReviewOffTheDrawIsAsBefore();
    void goodAnswersWalkAQuestionThroughTheBoxesAndOut();
    void aWeakAnswerInAnyBoxStartsItOver();
    void whatMakesAnAnswerWeak_data();
    void whatMakesAnAnswerWeak();
    void aLowMatchIsWeakWhateverCameFirst();
    void slowMeansSlowForTheLearnerOnceTheLogKnowsTheirPace();
    void aQuestionGoneFromItsLanguageLeavesQuietly();
    void mostOverdueFirstAndOnlyTickedLanguages();
    void reviewDrawLeavesUsedMarksAlone();
    void scheduleSurvivesOddLogs_data();
    void scheduleSurvivesOddLogs();
    void dailyGoalCountsTheLocalDay();
};

void TestHardQuestions::initTestCase()
{
    // Days are the learner's: a zone an hour from UTC shows the midnight that matters.
    qputenv("TZ", "Europe/Berlin");
    tzset();
}

void TestHardQuestions::silentAnswerComesBackAfterFiveOtherQuestions()
{
    Review r;
    r.f.dir.writeLanguage("data_en.lgd", r.f.language("English"), numbered("Q", 30));
    QVERIFY(r.start());
    const QString hard = r.draw();
    r.answered(kSilence);
    QCOMPARE(r.reviews().size(), 1);
    QVERIFY(r.reviews().first().startsWith("en|"));
    QVERIFY(r.reviews().first().contains("|1|")); // the first box
    QStringList others;
    for (int i = 0; i < 5; ++i) {
        others << r.draw();
        r.answered(kGood);
        QVERIFY(!r.shownForReview());
    }
    QVERIFY(!others.contains(hard));
    // The sixth draw brings it back, marked in its history line.
    QCOMPARE(r.draw(), hard);
    QVERIFY(r.shownForReview());
    QVERIFY2(r.f.session->historyEntry(0).text.startsWith(QStringLiteral("\u21bb (English) ")),
        qPrintable(r.f.session->historyEntry(0).text));
    // Shown and not judged (nothing recorded), it waits its box again rather than coming back
    // at once.
    QVERIFY(r.draw() != hard);
}

void TestHardQuestions::withTheReviewOffTheDrawIsAsBefore()
{
    // The same seed draws the same questions whether the review is off or was never set, and
    // a silent answer does not bring its question back before the language is worked through.
    const auto drawAll = [](bool setOff) {
        Review r;
        r.f.dir.writeLanguage("data_en.lgd", r.f.language("English"), numbered("Q", 30));
        if (setOff ? !r.start(false) : !r.f.start())
            return QStringList { "(failed)" };
        QStringList shown;
        for (int i = 0; i < 30; ++i) {
            shown << r.draw();
            r.answered(kSilence);
        }
        if (!r.reviews().isEmpty())
            shown << "(scheduled)";
        return shown;
    };
    const QStringList off = drawAll(true);
    QCOMPARE(off, drawAll(false));
    QCOMPARE(QSet<QString>(off.begin(), off.end()).size(), 30);
}

void TestHardQuestions::goodAnswersWalkAQuestionThroughTheBoxesAndOut()
{
    Review r;
    r.f.dir.writeLanguage("data_en.lgd", r.f.language("English"), numbered("Q", 30));
    QVERIFY(r.start());
    const QString hard = r.draw();
    const QString id = QString::number(r.f.session->historyEntry(0).id);
    r.answered(kSilence);
    QCOMPARE(r.reviews(), QStringList({ "en|" + id + "|1|" + dueText(r.now.addSecs(600)) }));

    // Ten minutes later it is due by time, before five other questions were shown.
    r.draw();
    r.wait(601);
    QCOMPARE(r.draw(), hard);
    // Each good answer moves it up a box: due a day, 3 days, a week, 3 weeks later.
    const QList<int> days { 1, 3, 7, 21 };
    for (int box = 2; box <= 5; ++box) {
        r.answered(kGood);
        const int wait = days.at(box - 2);
        QCOMPARE(r.reviews(),
            QStringList({ "en|" + id + "|" + QString::number(box) + "|" + dueText(r.now.addDays(wait)) }));
        // Not due a minute early, due on time.
        r.wait(qint64(wait) * 86400 - 60);
        QVERIFY(r.draw() != hard);
        r.wait(60);
        QCOMPARE(r.draw(), hard);
        QVERIFY(r.shownForReview());
    }
    // A good answer in the last box: it leaves the review.
    r.answered(kGood);
    QCOMPARE(r.reviews(), QStringList());
}

void TestHardQuestions::aWeakAnswerInAnyBoxStartsItOver()
{
    Review r;
    r.f.dir.writeLanguage("data_en.lgd", r.f.language("English"), numbered("Q", 30));
    QVERIFY(r.start());
    const QString hard = r.draw();
    r.answered(kSilence);
    r.wait(601);
    QCOMPARE(r.draw(), hard);
    r.answered(kGood); // box 2
    r.wait(86400);
    QCOMPARE(r.draw(), hard);
    r.answered({ 4000, 20, 2, 2500 }); // a long pause: back to the first box
    QVERIFY(r.reviews().first().contains("|1|" + dueText(r.now.addSecs(600))));
}

void TestHardQuestions::whatMakesAnAnswerWeak_data()
{
    QTest::addColumn<qint64>("spokenMs");
    QTest::addColumn<int>("syllables");
    QTest::addColumn<qint64>("longestPauseMs");
    QTest::addColumn<double>("usualRate"); // 0: the log does not know it yet
    QTest::addColumn<int>("weakness");
    using W = HardQuestions::Weakness;
    QTest::newRow("nothing heard") << qint64(0) << 0 << qint64(0) << 5.0 << int(W::NoSpeech);
    QTest::newRow("a pause of 2 s") << qint64(3000) << 15 << qint64(2000) << 5.0 << int(W::None);
    QTest::newRow("a pause over 2 s") << qint64(3000) << 15 << qint64(2001) << 5.0 << int(W::LongPause);
    QTest::newRow("60 % of the usual pace") << qint64(3000) << 9 << qint64(0) << 5.0 << int(W::None);
    QTest::newRow("under 60 % of it") << qint64(3000) << 8 << qint64(0) << 5.0 << int(W::Slow);
    QTest::newRow("slow, pace unknown") << qint64(3000) << 3 << qint64(0) << 0.0 << int(W::None);
}

void TestHardQuestions::whatMakesAnAnswerWeak()
{
    QFETCH(qint64, spokenMs);
    QFETCH(int, syllables);
    QFETCH(qint64, longestPauseMs);
    QFETCH(double, usualRate);
    QFETCH(int, weakness);
    const Measures measures { spokenMs, syllables, 1, longestPauseMs };
    const std::optional<double> usual = usualRate > 0 ? std::optional<double>(usualRate) : std::nullopt;
    QCOMPARE(int(HardQuestions::weaknessOf(measures, usual)), weakness);
}

void TestHardQuestions::aLowMatchIsWeakWhateverCameFirst()
{
    // A repetition is judged by its figures and by its match; the two come in either order,
    // and one weak part makes the answer weak.
    for (const bool scoreFirst : { true, false }) {
        for (const int match : { 59, 60 }) {
            Review r;
            r.f.dir.writeLanguage("data_en.lgd", r.f.language("English"), numbered("Q", 30));
            QVERIFY(r.start());
            r.draw();
            if (scoreFirst)
                r.scored(match);
            r.answered(kGood);
            if (!scoreFirst)
                r.scored(match);
            QCOMPARE(r.reviews().size(), match < HardQuestions::kWeakMatch ? 1 : 0);
        }
    }
}

void TestHardQuestions::slowMeansSlowForTheLearnerOnceTheLogKnowsTheirPace()
{
    for (const int logged : { 19, 20 }) {
        Review r;
        r.f.dir.writeLanguage("data_en.lgd", r.f.language("English"), numbered("Q", 30));
        {
            PracticeLog log(r.f.dir.path());
            for (int i = 0; i < logged; ++i)
                log.add({ r.now, "en", 100 + i, "Old?", 4000, {}, PracticeLog::Measures { 4000, 20, 0, 0 } });
        }
        QVERIFY(r.start());
        r.draw();
        r.answered({ 4000, 10, 0, 0 }); // half the learner's usual 5 syllables a second
        QCOMPARE(r.reviews().size(), logged < HardQuestions::kRatesNeeded ? 0 : 1);
    }
}

void TestHardQuestions::aQuestionGoneFromItsLanguageLeavesQuietly()
{
    Review r;
    r.f.dir.writeLanguage("data_en.lgd", r.f.language("English"), numbered("Q", 30));
    QVERIFY(r.start());
    const QString hard = r.draw();
    const qint64 id = r.f.session->historyEntry(0).id;
    r.answered(kSilence);
    r.f.dir.exec("data_en.lgd", QString("DELETE FROM questions WHERE id = %1;").arg(id));
    r.wait(601);
    const QString shown = r.draw();
    QVERIFY(shown != hard && shown.startsWith("Q"));
    QVERIFY(!r.shownForReview());
    QCOMPARE(r.reviews(), QStringList());
    QCOMPARE(r.f.said, QStringList());
    QCOMPARE(r.f.interaction.messages.size(), 0);
}

void TestHardQuestions::mostOverdueFirstAndOnlyTickedLanguages()
{
    Review r;
    r.f.dir.writeLanguage("data_en.lgd", r.f.language("English"), numbered("Q", 30));
    r.f.dir.writeLanguage("data_de.lgd", r.f.language("Deutsch"), numbered("F", 30));
    r.f.dir.writeLanguage("data_fr.lgd", r.f.language("Français"), numbered("R", 30));
    QVERIFY(r.start());
    // Three reviews due at once: French the longest, but unticked; then English, then German.
    PracticeLog log(r.f.dir.path());
    log.putReview({ "fr", 3, 2, r.now.addDays(-3) });
    log.putReview({ "de", 2, 2, r.now.addDays(-1) });
    log.putReview({ "en", 5, 3, r.now.addDays(-2) });
    log.putReview({ "en", 6, 3, r.now.addDays(2) }); // not due yet
    for (int i = 0; i < r.f.view.languageCount(); ++i) {
        if (r.f.view.languages.at(i).label.contains("Fran"))
            r.f.tick(i);
    }
    // Two due at the same moment: in code order, then id order.
    log.putReview({ "en", 9, 1, r.now.addDays(-1) });
    log.putReview({ "de", 8, 1, r.now.addDays(-1) });
    QCOMPARE(r.draw(), QString("Q5?"));
    QCOMPARE(r.draw(), QString("F2?"));
    QCOMPARE(r.draw(), QString("F8?"));
    QCOMPARE(r.draw(), QString("Q9?"));
    QVERIFY(!r.draw().startsWith("R"));
    QVERIFY(!r.shownForReview());
}

void TestHardQuestions::reviewDrawLeavesUsedMarksAlone()
{
    // A question shown again for review stays used and counts once in its language's progress;
    // one that was unused (its language started over since) is marked used like any other.
    Review r;
    r.f.dir.writeLanguage("data_en.lgd", r.f.language("English"), numbered("Q", 4));
    r.f.dir.exec("data_en.lgd", "UPDATE questions SET used = 1 WHERE id IN (1, 2);");
    QVERIFY(r.start());
    PracticeLog log(r.f.dir.path());
    log.putReview({ "en", 1, 2, r.now.addDays(-1) });
    log.putReview({ "en", 3, 2, r.now.addSecs(-60) });
    QCOMPARE(r.draw(), QString("Q1?"));
    QCOMPARE(r.f.dir.questions("data_en.lgd").at(0).used, 1);
    QCOMPARE(r.f.dir.questions("data_en.lgd").at(2).used, 0);
    QCOMPARE(r.draw(), QString("Q3?"));
    QCOMPARE(r.f.dir.questions("data_en.lgd").at(2).used, 1);
    // The usual draw goes on with the one unused question left.
    QCOMPARE(r.draw(), QString("Q4?"));
}

void TestHardQuestions::scheduleSurvivesOddLogs_data()
{
    QTest::addColumn<QString>("odd");
    QTest::addColumn<bool>("said");
    QTest::newRow("damaged") << "damaged" << false;
    QTest::newRow("locked") << "locked" << false;
    QTest::newRow("reviews table without due_at") << "columns" << true;
}

void TestHardQuestions::scheduleSurvivesOddLogs()
{
    // Whatever the log is like, practice goes on and draws; a problem is said once at most.
    QFETCH(QString, odd);
    QFETCH(bool, said);
    Review r;
    r.f.dir.writeLanguage("data_en.lgd", r.f.language("English"), numbered("Q", 30));
    if (odd == "damaged")
        r.f.dir.writeBytes("practice.sqlite", QByteArray(4096, 'x'));
    if (odd == "columns") {
        SQLite::Database log(
            r.f.dir.file("practice.sqlite").toStdString(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
        log.exec("CREATE TABLE reviews (code TEXT, question_id INTEGER); PRAGMA user_version = 2;");
    }
    QVERIFY(r.start());
    std::unique_ptr<SQLite::Database> holder;
    if (odd == "locked") {
        PracticeLog(r.f.dir.path()).putReview({ "en", 1, 1, r.now.addSecs(-60) });
        holder = std::make_unique<SQLite::Database>(
            r.f.dir.file("practice.sqlite").toStdString(), SQLite::OPEN_READWRITE);
        holder->exec("BEGIN EXCLUSIVE;");
    }
    for (int i = 0; i < 7; ++i) {
        QVERIFY(r.draw().startsWith("Q"));
        r.answered(kSilence);
    }
    QCOMPARE(r.f.interaction.messages.size(), 0);
    const QStringList about = r.f.said.filter("Hard questions");
    QCOMPARE(about.size(), said ? 1 : 0);
    if (odd == "locked") {
        // Freed again, the log is tried once the pause is over: its due question comes.
        holder.reset();
        r.wait(31);
        QCOMPARE(r.draw(), QString("Q1?"));
        QVERIFY(r.shownForReview());
    }
    if (odd == "damaged") {
        // Set aside, and a new log holds the schedule: six questions, the seventh draw having
        // brought the first back.
        QVERIFY(r.f.dir.entries().filter("practice.sqlite.damaged-").size() == 1);
        QCOMPARE(r.reviews().size(), 6);
    }
}

void TestHardQuestions::dailyGoalCountsTheLocalDay()
{
    Practice f;
    f.dir.writeLanguage("data_en.lgd", f.language("English"), numbered("Q", 3));
    // Berlin is an hour ahead of UTC in March: 23:30 UTC on the 1st is already the 2nd there.
    const auto at = [](int day, int hour, int minute) {
        return QDateTime(QDate(2026, 3, day), QTime(hour, minute), QTimeZone::utc());
    };
    {
        PracticeLog log(f.dir.path());
        const auto spoke = [&](const QDateTime& when, qint64 ms) {
            log.add({ when, "en", 1, "Q1?", ms, {}, PracticeLog::Measures { ms, 10, 0, 0 } });
        };
        spoke(at(1, 22, 50), 5 * 60000); // 23:50 on the 1st in Berlin: yesterday
        spoke(at(1, 23, 30), 3 * 60000); // 00:30 on the 2nd
        spoke(at(2, 11, 0), 90000); // midday, a minute and a half
        spoke(at(2, 23, 10), 60000); // 00:10 on the 3rd: tomorrow
    }
    QVERIFY(f.start({ { "interval", "10" }, { "dailygoal", "4" } }));
    f.session->setClock([&] { return at(2, 12, 0); });
    f.session->measureLeftOver();
    QCOMPARE(f.view.goal, qMakePair(4, 4)); // 4.5 minutes: 4 whole ones, the goal reached
    f.session->setDailyGoal(10);
    QCOMPARE(f.view.goal, qMakePair(4, 10));
    f.session->setDailyGoal(0);
    QCOMPARE(f.view.goal, qMakePair(0, 0));
    // Yesterday in Berlin, from its own midnight.
    f.session->setClock([&] { return at(1, 12, 0); });
    f.session->setDailyGoal(10);
    QCOMPARE(f.view.goal, qMakePair(5, 10));
    const auto [from, to] = DailyGoal::localDayOf(at(1, 23, 30));
    QCOMPARE(from, at(1, 23, 0));
    QCOMPARE(to, at(2, 23, 0));
}

QTEST_MAIN(TestHardQuestions)
#include "test_hard_questions.moc"
