// The practice rules on their own: the practice session (catalogue, draw, timing, history and
// the events the log listens to), working through a recording view instead of the main
// window's widgets.
#include "practice/AnswerLog.h"
#include "practice/AnswerMeasuring.h"
#include "practice/Catalogue.h"
#include "practice/HistoryModel.h"
#include "practice/MelodyPicture.h"
#include "practice/PracticeSession.h"
#include "practice/PracticeView.h"
#include "practice/QuestionDraw.h"
#include "practice/RepeatAfterMe.h"
#include "practice/SessionTiming.h"
#include "support/PracticeFixture.h"
#include "support/ScriptedSpeaker.h"

#include <QScopeGuard>
#include <QtTest>

#include <cmath>

// Runs the practice rules through Qt Test, which calls every private slot in declaration order and
// pairs a slot with the rows of its `_data` twin. The session tests write language files into a
// Practice fixture, start it, feed events to its session and read the outcome from the recording
// view, the two timers, the signals or the practice log. The languages have to be written before
// `start()`, because that is when the catalogue is read. The remaining tests skip the session and
// check the feedback and score texts, or the pixels of a rendered MelodyPicture. The default
// QLocale is shared by the whole process, so the tests that change it put it back.
class TestPracticeRules : public QObject {
    Q_OBJECT

private slots:
    void catalogueListsAndTicksThroughTheView();
    void manyLanguagesAreListedAndCountedInSlices();
    void sessionStatesFollowTheTable();
    void eachEventMeansWhatTheFlowTableSays_data();
    void eachEventMeansWhatTheFlowTableSays();
    void nextGivesAFullIntervalBeforeTheNextQuestion();
    void readinessFollowsTheDraw();
    void eventsFollowTheAnswersAndFeedTheLog();
    void melodiesAreDrawnInTwoColours();
    void feedbackWritesFiguresAsTheLanguageDoes_data();
    void feedbackWritesFiguresAsTheLanguageDoes();
    void scoreSaysWhatWasCompared_data();
    void scoreSaysWhatWasCompared();
    void scorePartsAreSaidInWords_data();
    void scorePartsAreSaidInWords();
    void weakStretchIsShadedAndSaid();
};

// Covers both directions of a tick: what the file says decides the view's tick at start, and a
// tick made in the view is written back to the file.
void TestPracticeRules::catalogueListsAndTicksThroughTheView()
{
    Practice p;
    p.dir.writeLanguage("data_de.lgd", { { "name", "Deutsch" }, { "active", "1" }, { "selected", "0" } },
        { "Eins?", "Zwei?" });
    p.dir.writeLanguage(
        "data_en.lgd", { { "name", "English" }, { "active", "1" }, { "selected", "1" } }, { "One?" });
    p.start();
    QCOMPARE(p.view.languageCount(), 2);
    QCOMPARE(p.view.languages.at(0).label, QString("Deutsch"));
    QVERIFY(!p.view.languages.at(0).ticked);
    QVERIFY(p.view.languages.at(1).ticked);
    QVERIFY(p.view.start);
    // The total covers unticked languages too: two German questions plus one English make 3,
    // although only English is ticked.
    QCOMPARE(p.view.questionCount, QString("3 questions in the database."));
    QCOMPARE(p.session->tickedFiles(), QStringList({ "data_en.lgd" }));

    // The view's row has to change before the session is told, since `languageTicked()` is given
    // only the row number and not the new state.
    p.view.languages[0].ticked = true;
    p.session->languageTicked(0);
    QCOMPARE(p.dir.values("data_de.lgd", "info", "selected"), QStringList({ "1" }));
}

void TestPracticeRules::manyLanguagesAreListedAndCountedInSlices()
{
    // More languages than the first slice lists: the rest follow in later turns, in order,
    // and each is counted once every one is listed.
    Practice p;
    // Sized from the catalogue's own constants so the test still spans several slices if they
    // change: after the first slice, two full ones and 7 files are left.
    const int files = Catalogue::kFirstSliceFiles + 2 * Catalogue::kSliceFiles + 7;
    for (int i = 0; i < files; ++i) {
        // The index is padded to three digits (7 gives data_l007.lgd) so that sorting by file name
        // matches numeric order, which the label check below relies on. Only the last language is
        // ticked, so Start has to wait for the final slice.
        p.dir.writeLanguage(QString("data_l%1.lgd").arg(i, 3, 10, QChar('0')),
            { { "name", QString("Language %1").arg(i) }, { "active", "1" },
                { "selected", i == files - 1 ? "1" : "0" } },
            { "One?", "Two?" });
    }
    p.start();
    // No event loop has run since `start()`, so exactly the first slice is listed here and the
    // later ones are still pending.
    QCOMPARE(p.view.languageCount(), Catalogue::kFirstSliceFiles);
    QVERIFY(p.session->isCataloguing());
    QVERIFY(!p.view.start); // the one ticked language is not listed yet
    QCOMPARE(p.view.questionCount, QString());

    // Listed again while the first listing is under way: that one is given up, none twice.
    p.session->loadCatalogue({});
    // Asked for while the listing is unfinished, so the count has to be held back until the last
    // language is in; a count of the first slice alone would give too small a total below.
    p.session->countQuestions();
    // QTRY keeps the event loop turning while it waits, and that is what lets the remaining slices
    // run.
    QTRY_VERIFY_WITH_TIMEOUT(!p.session->isCataloguing(), 20000);
    QCOMPARE(p.view.languageCount(), files);
    // Comparing each row with its index catches a wrong order as well as leftovers from the
    // abandoned listing, which would shift the later labels.
    for (int i = 0; i < files; ++i)
        QCOMPARE(p.view.languages.at(i).label, QString("Language %1").arg(i));
    QVERIFY(p.view.start);
    QCOMPARE(p.session->tickedFiles(), QStringList({ QString("data_l%1.lgd").arg(files - 1) }));
    QCOMPARE(p.view.questionCount, QString("%1 questions in the database.").arg(2 * files));
    QCOMPARE(p.view.languages.at(files - 1).hint, QString("0 of 2 questions done"));
    QVERIFY(p.interaction.messages.isEmpty());
}

// Walks one session from idle through answering to paused, checking buttons, timers and captions
// at each stop. The table-driven test further down covers the other combinations of events.
void TestPracticeRules::sessionStatesFollowTheTable()
{
    Practice p;
    p.dir.writeLanguage(
        "data_en.lgd", { { "name", "English" }, { "active", "1" }, { "selected", "1" } }, { "One?", "Two?" });
    p.start();
    QVERIFY(!p.view.lookUp); // nothing on display to look up
    p.session->handle(PracticeEvent::Start);
    QVERIFY(p.view.lookUp);
    QVERIFY(!p.view.start && p.view.pause && p.view.next);
    QVERIFY(p.timer1.isTicking() && p.timer2.isTicking());
    QCOMPARE(p.view.languageCaptionText, QString("English  "));
    // The draw may pick either question, so both are accepted.
    QVERIFY(p.view.questionCaptionText == "One?" || p.view.questionCaptionText == "Two?");
    p.session->handle(PracticeEvent::CountdownTick);
    // One tick takes one second off the interval of 10, leaving 9.
    QCOMPARE(p.view.countdown, QString("9 seconds remaining."));
    p.session->handle(PracticeEvent::Pause);
    QVERIFY(p.view.start && !p.view.pause && p.view.next);
    QVERIFY(!p.timer1.isTicking() && !p.timer2.isTicking());
    // Pausing blanks the countdown instead of freezing it at 9, but the question already shown
    // stays in the history.
    QCOMPARE(p.view.countdown, QString());
    QCOMPARE(p.session->historyLength(), 1);
}

// Needed before PracticeState can be a test data column. The macro has to stand at global scope,
// outside the unnamed namespace, and ahead of the first `addColumn<PracticeState>`.
Q_DECLARE_METATYPE(PracticeState)

namespace {

// Maps the short names used in the table's rows to events, so that a row reads as a script. The
// hash is built on the first call and lives until the program ends, which makes returning a
// reference valid.
const QHash<QString, PracticeEvent>& eventsByName()
{
    static const QHash<QString, PracticeEvent> events { { "Start", PracticeEvent::Start },
        { "Pause", PracticeEvent::Pause }, { "Next", PracticeEvent::Next },
        { "Space", PracticeEvent::StartOrPause }, { "timer", PracticeEvent::NextQuestionTimer },
        { "tick", PracticeEvent::CountdownTick }, { "read", PracticeEvent::ReadingEnded },
        { "repeated", PracticeEvent::RepetitionEnded } };
    return events;
}

} // namespace

// Each row gives the starting conditions, the events to send in order, and then the state, number
// of draws, timers and buttons expected after the last one. Intermediate states are not checked,
// so a row should end at the step it is about.
void TestPracticeRules::eachEventMeansWhatTheFlowTableSays_data()
{
    QTest::addColumn<bool>("ticked");
    QTest::addColumn<bool>("readAloud");
    QTest::addColumn<QStringList>("events");
    QTest::addColumn<PracticeState>("state");
    QTest::addColumn<int>("shown"); // questions drawn
    QTest::addColumn<bool>("timersRun");
    QTest::addColumn<QString>("controls"); // Start, Pause, Next: enabled (+) or not (-)

    using S = PracticeState;
    QTest::newRow("idle: only Start counts")
        << true << false << QStringList { "Pause", "Next", "timer", "tick", "read", "repeated" } << S::Idle
        << 0 << false << "+--";
    // With nothing ticked even Start is disabled, hence three minus signs, and Space must not get
    // round that.
    QTest::newRow("idle, nothing ticked: Space waits")
        << false << false << QStringList { "Space" } << S::Idle << 0 << false << "---";
    QTest::newRow("Start answers at once")
        << true << false << QStringList { "Start" } << S::Answering << 1 << true << "-++";
    QTest::newRow("a second Start draws nothing")
        << true << false << QStringList { "Start", "Start" } << S::Answering << 1 << true << "-++";
    QTest::newRow("Space starts, Space pauses")
        << true << false << QStringList { "Space", "Space" } << S::Paused << 1 << false << "+-+";
    // Start draws the first question and the timer the second; the tick only counts down, so 2 are
    // shown and not 3.
    QTest::newRow("the interval's end draws")
        << true << false << QStringList { "Start", "timer", "tick" } << S::Answering << 2 << true << "-++";
    // Timer events may still arrive after Pause and must not draw. The second Pause shows that
    // repeating it changes nothing.
    QTest::newRow("paused: the timers mean nothing")
        << true << false << QStringList { "Start", "Pause", "timer", "tick", "Pause" } << S::Paused << 1
        << false << "+-+";
    // Next draws a second question but the session stays paused, so the timers remain off and
    // Start remains available.
    QTest::newRow("paused: Next shows one, no answer begins")
        << true << false << QStringList { "Start", "Pause", "Next" } << S::Paused << 2 << false << "+-+";
    // Going on after a pause draws a fresh question instead of returning to the one shown before,
    // which is why 2 are counted.
    QTest::newRow("paused: Space goes on")
        << true << false << QStringList { "Start", "Pause", "Space" } << S::Answering << 2 << true << "-++";
    // While a question is being read aloud the answer has not begun, so both timers are off and
    // their events are ignored. Pause and Next stay enabled all the same.
    QTest::newRow("reading: no timer, no draw")
        << true << true << QStringList { "Start", "timer", "tick", "repeated" } << S::Reading << 1 << false
        << "-++";
    QTest::newRow("reading ended: the answer's interval")
        << true << true << QStringList { "Start", "read" } << S::Answering << 1 << true << "-++";
    // The end of a reading can be reported after the learner has paused; it must neither start the
    // timers nor leave Paused.
    QTest::newRow("a reading's end after Pause starts nothing")
        << true << true << QStringList { "Start", "Pause", "read" } << S::Paused << 1 << false << "+-+";
    // Next goes from one reading straight into another: two draws, and still no timer until the
    // second reading ends.
    QTest::newRow("Next while reading reads the next")
        << true << true << QStringList { "Start", "Next" } << S::Reading << 2 << false << "-++";
    QTest::newRow("answering: a repetition's end is not this answer's")
        << true << false << QStringList { "Start", "repeated", "read" } << S::Answering << 1 << true << "-++";
}

// Plays a row's events against a new session that has four questions, more than any row draws.
void TestPracticeRules::eachEventMeansWhatTheFlowTableSays()
{
    QFETCH(bool, ticked);
    QFETCH(bool, readAloud);
    QFETCH(QStringList, events);
    Practice p;
    ScriptedSpeaker speaker;
    p.dir.writeLanguage("data_en.lgd",
        { { "name", "English" }, { "active", "1" }, { "selected", ticked ? "1" : "0" } },
        { "One?", "Two?", "Three?", "Four?" });
    // The speaker is handed over in every row; the "speak" setting alone decides whether questions
    // are read aloud.
    p.start({ { "interval", "10" }, { "speak", readAloud ? "1" : "0" } }, &speaker);
    QCOMPARE(p.session->state(), PracticeState::Idle);
    // Every name in a row has to be a key of `eventsByName()`. For an unknown name `value()` does
    // not fail but returns the enumerator whose value is zero.
    for (const QString& event : events)
        p.session->handle(eventsByName().value(event));

    QTEST(p.session->state(), "state");
    QTEST(int(p.session->historyLength()), "shown");
    // True if either timer is enabled, so a row that expects false requires both to be off.
    QTEST(p.timer1.isEnabled() || p.timer2.isEnabled(), "timersRun");
    const auto sign = [](bool on) { return on ? QChar('+') : QChar('-'); };
    // Builds the three signs in the order Start, Pause, Next: while answering, Start is off and
    // the others on, giving "-++".
    QTEST(QString() + sign(p.view.start) + sign(p.view.pause) + sign(p.view.next), "controls");
    // Closing comes before the last check so that errors reported during closing count too. It
    // also happens while the speaker still exists, since locals are destroyed in reverse order and
    // the speaker goes before the fixture.
    p.session->close();
    QCOMPARE(p.interaction.errors, QStringList());
}

// Next has to restart the running interval. If it only drew a question, the new one would get just
// what was left of the old one's time.
void TestPracticeRules::nextGivesAFullIntervalBeforeTheNextQuestion()
{
    Practice p;
    p.dir.writeLanguage("data_en.lgd", { { "name", "English" }, { "active", "1" }, { "selected", "1" } },
        { "One?", "Two?", "Three?" });
    p.start();
    p.view.interval = 2;
    p.session->handle(PracticeEvent::Start);
    QTest::qWait(400); // part of the interval goes by before the learner presses Next
    // About 1600 of the 2000 ms should be left. This makes the later check meaningful: without a
    // restart, the remaining time could not exceed 1800 ms.
    QVERIFY(p.timer1.remainingMs() <= 1700);
    p.session->handle(PracticeEvent::Next);
    QVERIFY2(p.timer1.remainingMs() > 1800, qPrintable(QString::number(p.timer1.remainingMs())));
    QCOMPARE(p.session->countdown(), 2);
    QCOMPARE(p.session->historyLength(), 2);
}

// Follows the ready flag through a successful draw, a failing one and a draw with no languages at
// all.
void TestPracticeRules::readinessFollowsTheDraw()
{
    Practice p;
    p.dir.writeLanguage(
        "data_en.lgd", { { "name", "English" }, { "active", "1" }, { "selected", "1" } }, { "One?" });
    p.start();
    QVERIFY(p.session->isReadyToDraw());
    p.session->drawQuestion();
    QVERIFY(p.session->isReadyToDraw());

    // A draw that fails leaves the flag clear until the catalogue is loaded again.
    p.services->session().close();
    QVERIFY(QFile::remove(p.dir.file("data_en.lgd")));
    // The session still lists the language although its file is gone, so the draw has to throw,
    // and the flag must not be left set on the way out.
    QVERIFY_THROWS_EXCEPTION(std::exception, p.session->drawQuestion());
    QVERIFY(!p.session->isReadyToDraw());
    p.session->loadCatalogue({});
    // With no language left to draw from, a draw completes at once and is ready again.
    p.session->drawQuestion();
    QVERIFY(p.session->isReadyToDraw());
    QCOMPARE(p.view.questionCaptionText, QString());
}

// Every question shown gets one answer, begun when it is shown and ended by the next draw or
// Pause; a recall begins none. Each ended answer is a row of the practice log, with no measures
// when nothing was recorded.
void TestPracticeRules::eventsFollowTheAnswersAndFeedTheLog()
{
    Practice p;
    // Five questions for four draws, so the draws need not run out of new ones.
    p.dir.writeLanguage("data_en.lgd", { { "name", "English" }, { "active", "1" }, { "selected", "1" } },
        { "One?", "Two?", "Three?", "Four?", "Five?" });
    p.start();
    QStringList events;
    QList<AnswerEnded> ended;
    // Connected after `start()` and before the first event, so the list begins with the first
    // question shown. Signals are noted in the order they are emitted, which is what the test
    // compares.
    QObject::connect(p.session.get(), &PracticeSession::questionShown, [&](const QuestionShown& shown) {
        events << QString("shown %1 %2").arg(shown.code).arg(shown.serial);
    });
    QObject::connect(p.session.get(), &PracticeSession::answerStarted,
        [&](const AnswerStarted& answer) { events << QString("started %1").arg(answer.serial); });
    QObject::connect(p.session.get(), &PracticeSession::answerEnded, [&](const AnswerEnded& answer) {
        events << QString("ended %1").arg(answer.answer.serial);
        ended << answer;
    });
    QObject::connect(p.session.get(), &PracticeSession::paused, [&] { events << "paused"; });

    p.session->handle(PracticeEvent::Start);
    // Gives the first answer a measurable length; the check on `answerMs` below asks for at least
    // 100 of these 120 ms.
    QTest::qWait(120);
    p.session->handle(PracticeEvent::Next);
    p.session->handle(PracticeEvent::Next);
    p.view.historyRow = 1;
    p.session->recall(); // shown again, answered already: no new answer
    p.session->handle(PracticeEvent::Next);
    p.session->handle(PracticeEvent::Pause);
    // An answer ends before the next question is shown, and before "paused" is reported. The
    // recall leaves no trace between "started 3" and "ended 3": it emits neither a shown nor a
    // started signal.
    QCOMPARE(events,
        QStringList({ "shown en 1", "started 1", "ended 1", "shown en 2", "started 2", "ended 2",
            "shown en 3", "started 3", "ended 3", "shown en 4", "started 4", "ended 4", "paused" }));
    QVERIFY2(ended.first().answerMs >= 100, qPrintable(QString::number(ended.first().answerMs)));
    QVERIFY(ended.first().answer.startedAt.isValid() && ended.first().answer.startedAt.timeSpec() == Qt::UTC);
    QCOMPARE(ended.first().recording, QString());
    // The history runs from newest to oldest, so after four draws entry 3 is the first question.
    // Its text carries a prefix ending in ") ", and `section()` keeps everything after the first
    // such mark.
    QCOMPARE(ended.first().answer.question, p.session->historyEntry(3).text.section(") ", 1));

    // Ids and durations differ from run to run, so the query reduces them to true or false (1 or
    // 0). The measures are selected as they are, to show that they are NULL and not zero.
    const QStringList rows = p.dir.select("practice.sqlite",
        "SELECT code, question_id > 0, answer_ms >= 0, spoken_ms, syllables, pauses, longest_pause_ms, "
        "recording "
        "FROM answers ORDER BY id;");
    QCOMPARE(rows, QStringList(4, "en|1|1|NULL|NULL|NULL|NULL|NULL"));
    // Pausing twice, or closing after a pause, ends no answer that is not there.
    p.session->handle(PracticeEvent::Pause);
    p.session->close();
    QCOMPARE(p.dir.select("practice.sqlite", "SELECT count(*) FROM answers;"), QStringList({ "4" }));
    QCOMPARE(p.interaction.messages, QStringList());
    QCOMPARE(p.view.status, QString());
}

void TestPracticeRules::feedbackWritesFiguresAsTheLanguageDoes_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<int>("pauses");
    QTest::addColumn<QString>("feedback");
    const QLocale german(QLocale::German, QLocale::Germany);
    const QLocale english(QLocale::English, QLocale::UnitedKingdom);
    QTest::newRow("de, 1 pause")
        << german << 1 << "You spoke 2,9\u00a0s \u00b7 4,5 syllables a second \u00b7 1 pause (0,4\u00a0s)";
    QTest::newRow("de, 3 pauses")
        << german << 3
        << "You spoke 2,9\u00a0s \u00b7 4,5 syllables a second \u00b7 3 pauses (longest 0,4\u00a0s)";
    QTest::newRow("en, 1 pause")
        << english << 1 << "You spoke 2.9\u00a0s \u00b7 4.5 syllables a second \u00b7 1 pause (0.4\u00a0s)";
    // Digits of the interface language's own, never Latin ones beside them.
    QTest::newRow("ar, none") << QLocale(QLocale::Arabic, QLocale::Egypt) << 0
                              << QString("You spoke %1\u00a0s \u00b7 %2 syllables a second \u00b7 no pauses")
                                     .arg(QLocale(QLocale::Arabic, QLocale::Egypt).toString(2.9, 'f', 1),
                                         QLocale(QLocale::Arabic, QLocale::Egypt).toString(4.5, 'f', 1));
}

void TestPracticeRules::feedbackWritesFiguresAsTheLanguageDoes()
{
    QFETCH(QLocale, locale);
    QFETCH(int, pauses);
    // A default-constructed QLocale is a copy of the current default, so it has to be taken before
    // `setDefault()`.
    const QLocale before;
    QLocale::setDefault(locale);
    // QTEST returns from the function when it fails; the guard restores the locale on that path as
    // well, so later tests are unaffected.
    const auto restore = qScopeGuard([&before] { QLocale::setDefault(before); });
    // 13 syllables in 2.9 s of speech.
    const SpeechMeasures::Measures measures { 2900, 13, pauses, pauses > 0 ? 400 : 0 };
    QTEST(feedbackText(measures), "feedback");
}

// Checks the drawing by counting pixels of each curve's colour, and that the picture is visible
// only while it has melodies to show.
void TestPracticeRules::melodiesAreDrawnInTwoColours()
{
    MelodyPicture picture;
    picture.resize(500, 160);
    QVERIFY(picture.isHidden());
    // The model rises and falls; the answer lies a few semitones under it, unvoiced in between.
    Repetition::Melodies melodies;
    melodies.seconds = 2.0;
    for (int k = 0; k < 200; ++k) {
        const float model = float(5 * std::sin(k / 20.0));
        melodies.model.push_back(model);
        // In every 50 points the first 10 are NaN, which stands for unvoiced, so the answer has
        // 160 of 200 points to draw. The levels pushed below drop to -90 at the same points.
        melodies.answer.push_back(k % 50 < 10 ? std::nanf("") : model - 4);
        melodies.modelDb.push_back(-20);
        melodies.answerDb.push_back(k % 50 < 10 ? -90.0f : -25.0f);
    }
    picture.setMelodies(melodies);
    QVERIFY(!picture.isHidden());
    QVERIFY(!picture.accessibleName().isEmpty());
    const QImage image = picture.grab().toImage();
    // Counts exact colour matches only, so pixels blended with the background at a curve's edge
    // are left out.
    const auto pixelsOf = [&image](const QColor& colour) {
        int count = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                count += image.pixelColor(x, y) == colour ? 1 : 0;
        return count;
    };
    // Each curve runs most of the width (the answer with its gaps), besides its legend's mark.
    QVERIFY2(pixelsOf(MelodyPicture::modelColour()) > 400,
        qPrintable(QString::number(pixelsOf(MelodyPicture::modelColour()))));
    // The limit is lower than the model's 400 because the answer's line is broken by its four
    // gaps.
    QVERIFY2(pixelsOf(MelodyPicture::answerColour()) > 250,
        qPrintable(QString::number(pixelsOf(MelodyPicture::answerColour()))));
    picture.setMelodies({});
    QVERIFY(picture.isHidden());
}

// The scores are the same in every row (90, 75, 80, 100), set in the test itself; the rows vary
// only what decides whether they are said at all.
void TestPracticeRules::scorePartsAreSaidInWords_data()
{
    QTest::addColumn<bool>("heard");
    QTest::addColumn<QString>("why");
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("expected");
    QTest::newRow("scored") << true << QString() << "en_GB"
                            << "Complete 90 · Rhythm 75 · Melody 80 · Sounds 100";
    // Figures as the locale writes them (Arabic digits in Egypt).
    QTest::newRow("in the locale's digits")
        << true << QString() << "ar_EG" << QString("Complete ٩٠ · Rhythm ٧٥ · Melody ٨٠ · Sounds ١٠٠");
    QTest::newRow("nothing heard") << false << QString() << "en_GB" << QString();
    // A reason for not scoring silences the parts even though an answer was heard and the numbers
    // are filled in.
    QTest::newRow("not scored") << true << "no voice"
                                << "en_GB" << QString();
}

void TestPracticeRules::scorePartsAreSaidInWords()
{
    QFETCH(bool, heard);
    QFETCH(QString, why);
    QFETCH(QString, locale);
    QFETCH(QString, expected);
    const QLocale before;
    QLocale::setDefault(QLocale(locale));
    RepeatAfterMe::Result result;
    result.heard = heard;
    result.why = why;
    // The overall value is deliberately different from all four parts, and none of the expected
    // texts contains it.
    result.value = 84;
    result.complete = 90;
    result.rhythm = 75;
    result.melody = 80;
    result.sounds = 100;
    const QString text = partsText(result);
    // Restored before the comparison, because a failing QCOMPARE returns at once and would skip
    // anything after it.
    QLocale::setDefault(before);
    QCOMPARE(text, expected);
}

// Renders the same flat curves with and without a weak stretch, so that the shade is the only
// intended difference between the two images.
void TestPracticeRules::weakStretchIsShadedAndSaid()
{
    // A flat model line over two seconds; the answer the same. Shaded: its second quarter.
    MelodyPicture picture;
    picture.resize(500, 160);
    Repetition::Melodies melodies;
    melodies.seconds = 2.0;
    for (int k = 0; k < 200; ++k) {
        melodies.model.push_back(0);
        melodies.answer.push_back(0);
        melodies.modelDb.push_back(-90);
        melodies.answerDb.push_back(-90);
    }
    picture.setMelodies(melodies);
    QCOMPARE(picture.hint(), QString());
    const QImage plain = picture.grab().toImage();
    melodies.weakness = Repetition::Weakness::FlatWhereRising;
    // The stretch is given as fractions of the whole: 0.25 and 0.5 of 2.0 seconds are the 0.5 and
    // 1.0 seconds expected in the description.
    melodies.weakFrom = 0.25;
    melodies.weakTo = 0.5;
    picture.setMelodies(melodies);
    QCOMPARE(picture.hint(), QStringLiteral("Your melody stayed flat where the model rose"));
    QVERIFY2(picture.accessibleDescription().endsWith("Shaded, from 0.5 to 1.0 seconds: " + picture.hint()),
        qPrintable(picture.accessibleDescription()));
    const QImage shaded = picture.grab().toImage();
    // Along a row a third of the way down (no curve, no grid line there), the shade covers the
    // second quarter of the plot and nothing else; the plain picture has none.
    const auto shadedColumns = [](const QImage& image) {
        const int y = image.height() / 3;
        // The reference colour is taken 30 pixels from the right edge, well clear of the second
        // quarter, so it stays the background in the shaded picture too.
        const QColor background = image.pixelColor(image.width() - 30, y);
        std::vector<int> columns;
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) != background)
                columns.push_back(x);
        return columns;
    };
    const std::vector<int> none = shadedColumns(plain);
    const std::vector<int> columns = shadedColumns(shaded);
    // A quarter of a 500 pixel wide picture is 125 columns, somewhat less once margins are taken
    // off, hence the range from 90 to 140. Passing this check also guarantees that `back()` below
    // has an element to return.
    QVERIFY2(columns.size() > 90 && columns.size() < 140, qPrintable(QString::number(columns.size())));
    // Columns that differ from the background for some other reason appear in both images, so the
    // gain over the plain one is what the shade adds.
    QVERIFY(columns.size() > none.size() + 80);
    // The second quarter ends near the middle, so the last shaded column has to lie between 166
    // and 290.
    QVERIFY2(columns.back() < picture.width() / 2 + 40 && columns.back() > picture.width() / 3,
        qPrintable(QString::number(columns.back())));
    // Other words shade nothing, and say so.
    melodies.weakness = Repetition::Weakness::OtherWords;
    melodies.weakFrom = melodies.weakTo = 0;
    picture.setMelodies(melodies);
    QCOMPARE(picture.hint(), QStringLiteral("These were not the model's words"));
    QVERIFY(picture.accessibleDescription().endsWith(picture.hint()));
}

// Supplies `main()` with the application object that the picture tests need for their widgets. The
// member functions defined after it are still found, since the slots are declared in the class.
QTEST_MAIN(TestPracticeRules)
void TestPracticeRules::scoreSaysWhatWasCompared_data()
{
    // `answerSeconds` is 0 when the whole answer was compared; any other value is quoted in the
    // text, as the row with 21 shows. The 30 seconds for a cut question are not in the result,
    // which carries only a flag for it.
    QTest::addColumn<bool>("heard");
    QTest::addColumn<QString>("why");
    QTest::addColumn<bool>("questionCut");
    QTest::addColumn<int>("answerSeconds");
    QTest::addColumn<QString>("expected");
    QTest::newRow("scored") << true << QString() << false << 0 << "Match: 82";
    QTest::newRow("question cut") << true << QString() << true << 0
                                  << "Match: 82 (the question's first 30 seconds)";
    QTest::newRow("answer cut") << true << QString() << false << 21
                                << "Match: 82 (the first 21 seconds of your answer)";
    QTest::newRow("nothing heard") << false << QString() << false << 0 << "No answer heard";
    // Both this row and the one before have `heard` false; the non-empty reason is what turns "No
    // answer heard" into "Not scored".
    QTest::newRow("not scored") << false << "no voice" << false << 0 << "Not scored: no voice";
}

void TestPracticeRules::scoreSaysWhatWasCompared()
{
    QFETCH(bool, heard);
    QFETCH(QString, why);
    QFETCH(bool, questionCut);
    QFETCH(int, answerSeconds);
    QFETCH(QString, expected);
    RepeatAfterMe::Result result;
    result.heard = heard;
    result.value = heard ? 82 : 0;
    result.why = why;
    result.cut = questionCut;
    result.answerComparedSeconds = answerSeconds;
    QCOMPARE(scoreText(result), expected);
}

#include "test_practice_rules.moc"
