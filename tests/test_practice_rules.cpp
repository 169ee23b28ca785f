// The practice rules on their own: the practice session (catalogue, draw, timing, history and
// the events the log listens to), working through a recording view instead of the main
// window's widgets.
#include "practice/AnswerLog.h"
#include "practice/Catalogue.h"
#include "practice/HistoryModel.h"
#include "practice/MelodyPicture.h"
#include "practice/PracticeSession.h"
#include "practice/PracticeView.h"
#include "practice/QuestionDraw.h"
#include "practice/RepeatAfterMe.h"
#include "practice/SessionTiming.h"
#include "support/ProgramDir.h"
#include "support/ScriptedInteraction.h"
#include "ui/AppServices.h"
#include "ui/IntervalTimer.h"

#include <QPixmap>
#include <QtTest>

#include <cmath>

namespace {

// Remembers what the rules showed; the test sets what the user would have set.
class RecordingView : public PracticeView {
public:
    struct Language {
        QString label;
        bool ticked;
        QString hint;
    };
    QList<Language> languages;
    bool lookUp = false;
    QString questionCount;
    int interval = 10;
    bool start = false, pause = false, next = false;
    QString countdown;
    bool listenEnabled = false;
    bool replayEnabled = false;
    double level = 0;
    QString feedback;
    QString status;
    QString listenHint;
    bool repeatEnabled = true;
    QString repeatHint, score;
    std::size_t melodyPoints = 0;
    QString languageCaptionText, languageHintText, questionCaptionText, questionHintText;
    bool hasFlag = false;
    std::optional<int> historyRow;

    void clearLanguages() override { languages.clear(); }
    void addLanguage(const QString& label, bool ticked) override { languages.append({ label, ticked, {} }); }
    void setCatalogueHint(int index, const QString& hint) override { languages[index].hint = hint; }
    int languageCount() const override { return int(languages.size()); }
    bool isLanguageTicked(int index) const override { return languages.at(index).ticked; }
    void setQuestionCountText(const QString& text) override { questionCount = text; }
    int intervalSeconds() const override { return interval; }
    void setStartEnabled(bool enabled) override { start = enabled; }
    void setPauseEnabled(bool enabled) override { pause = enabled; }
    void setNextEnabled(bool enabled) override { next = enabled; }
    void setCountdownText(const QString& text) override { countdown = text; }
    void setReplayState(bool enabled, const QString&) override { replayEnabled = enabled; }
    void setMicrophoneLevel(double value) override { level = value; }
    void setFeedbackText(const QString& text) override { feedback = text; }
    void setStatusText(const QString& text) override { status = text; }
    void setRepeatState(bool enabled, const QString& hint) override
    {
        repeatEnabled = enabled;
        repeatHint = hint;
    }
    void setScoreText(const QString& text) override { score = text; }
    void setMelodies(const Repetition::Melodies& melodies) override { melodyPoints = melodies.model.size(); }
    void setListenState(bool enabled, const QString& hint) override
    {
        listenEnabled = enabled;
        listenHint = hint;
    }
    void setLanguageCaption(const QString& caption) override { languageCaptionText = caption; }
    QString languageCaption() const override { return languageCaptionText; }
    void setLanguageHint(const QString& hint) override { languageHintText = hint; }
    void setQuestionCaption(const QString& caption) override { questionCaptionText = caption; }
    void setQuestionHint(const QString& hint) override { questionHintText = hint; }
    void setLookUpEnabled(bool enabled) override { lookUp = enabled; }
    void setFlag(const QPixmap&) override { hasFlag = true; }
    void clearFlag() override { hasFlag = false; }
    std::optional<int> selectedHistoryRow() const override { return historyRow; }
    void setRecordChecked(bool checked) override { record = checked; }
    void setRepeatChecked(bool checked) override { repeat = checked; }
    void setRecordUnavailable(const QString& why) override
    {
        record = false;
        recordHint = why;
    }
    bool record = false, repeat = false;
    QString recordHint;
};

// The session as the main window makes it, minus the window.
struct Practice {
    ProgramDir dir;
    ScriptedInteraction interaction;
    RecordingView view;
    IntervalTimer timer1 { 10000 };
    IntervalTimer timer2 { 1000 };
    std::unique_ptr<AppServices> services;
    std::unique_ptr<PracticeSession> session;
    Catalogue* catalogue = nullptr;
    QuestionDraw* draw = nullptr;
    SessionTiming* timing = nullptr;
    HistoryModel* history = nullptr;

    void start()
    {
        dir.writeConfig({ { "interval", "10" } });
        services = std::make_unique<AppServices>(dir.path(), interaction, 7);
        AppContext& context = services->context();
        session = std::make_unique<PracticeSession>(context, view, timer1, timer2, nullptr);
        catalogue = &session->catalogue();
        draw = &session->draw();
        timing = &session->timing();
        history = &session->history();
        session->loadCatalogue({});
        session->countQuestions();
    }
};

} // namespace

class TestPracticeRules : public QObject {
    Q_OBJECT

private slots:
    void catalogueListsAndTicksThroughTheView();
    void manyLanguagesAreListedAndCountedInSlices();
    void sessionStatesFollowTheTable();
    void nextGivesAFullIntervalBeforeTheNextQuestion();
    void readinessFollowsTheDraw();
    void eventsFollowTheAnswersAndFeedTheLog();
    void melodiesAreDrawnInTwoColours();
    void scoreSaysWhatWasCompared_data();
    void scoreSaysWhatWasCompared();
};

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
    QCOMPARE(p.view.questionCount, QString("3 questions in the database."));
    QCOMPARE(p.catalogue->tickedFiles(), QStringList({ "data_en.lgd" }));

    p.view.languages[0].ticked = true;
    p.session->languageTicked(0);
    QCOMPARE(p.dir.values("data_de.lgd", "info", "selected"), QStringList({ "1" }));
}

void TestPracticeRules::manyLanguagesAreListedAndCountedInSlices()
{
    // More languages than the first slice lists: the rest follow in later turns, in order,
    // and each is counted once every one is listed.
    Practice p;
    const int files = Catalogue::kFirstSliceFiles + 2 * Catalogue::kSliceFiles + 7;
    for (int i = 0; i < files; ++i) {
        p.dir.writeLanguage(QString("data_l%1.lgd").arg(i, 3, 10, QChar('0')),
            { { "name", QString("Language %1").arg(i) }, { "active", "1" },
                { "selected", i == files - 1 ? "1" : "0" } },
            { "One?", "Two?" });
    }
    p.start();
    QCOMPARE(p.view.languageCount(), Catalogue::kFirstSliceFiles);
    QVERIFY(p.catalogue->isLoading() && p.catalogue->isCounting());
    QVERIFY(!p.view.start); // the one ticked language is not listed yet
    QCOMPARE(p.view.questionCount, QString());

    // Listed again while the first listing is under way: that one is given up, none twice.
    p.session->loadCatalogue({});
    p.session->countQuestions();
    QTRY_VERIFY_WITH_TIMEOUT(!p.catalogue->isLoading() && !p.catalogue->isCounting(), 20000);
    QCOMPARE(p.view.languageCount(), files);
    for (int i = 0; i < files; ++i)
        QCOMPARE(p.view.languages.at(i).label, QString("Language %1").arg(i));
    QVERIFY(p.view.start);
    QCOMPARE(p.catalogue->tickedFiles(), QStringList({ QString("data_l%1.lgd").arg(files - 1) }));
    QCOMPARE(p.view.questionCount, QString("%1 questions in the database.").arg(2 * files));
    QCOMPARE(p.view.languages.at(files - 1).hint, QString("0 of 2 questions done"));
    QVERIFY(p.interaction.messages.isEmpty());
}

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
    QVERIFY(p.view.questionCaptionText == "One?" || p.view.questionCaptionText == "Two?");
    p.session->handle(PracticeEvent::CountdownTick);
    QCOMPARE(p.view.countdown, QString("9 seconds remaining."));
    p.session->handle(PracticeEvent::Pause);
    QVERIFY(p.view.start && !p.view.pause && p.view.next);
    QVERIFY(!p.timer1.isTicking() && !p.timer2.isTicking());
    QCOMPARE(p.view.countdown, QString());
    QCOMPARE(p.history->rowCount(), 1);
}

void TestPracticeRules::nextGivesAFullIntervalBeforeTheNextQuestion()
{
    Practice p;
    p.dir.writeLanguage("data_en.lgd", { { "name", "English" }, { "active", "1" }, { "selected", "1" } },
        { "One?", "Two?", "Three?" });
    p.start();
    p.view.interval = 2;
    p.session->handle(PracticeEvent::Start);
    QTest::qWait(400); // part of the interval goes by before the learner presses Next
    QVERIFY(p.timer1.remainingMs() <= 1700);
    p.session->handle(PracticeEvent::Next);
    QVERIFY2(p.timer1.remainingMs() > 1800, qPrintable(QString::number(p.timer1.remainingMs())));
    QCOMPARE(p.timing->countdown(), 2);
    QCOMPARE(p.history->rowCount(), 2);
}

void TestPracticeRules::readinessFollowsTheDraw()
{
    Practice p;
    p.dir.writeLanguage(
        "data_en.lgd", { { "name", "English" }, { "active", "1" }, { "selected", "1" } }, { "One?" });
    p.start();
    QVERIFY(p.draw->isReady());
    p.draw->nextsentence();
    QVERIFY(p.draw->isReady());

    // A draw that fails leaves the flag clear until the catalogue is loaded again.
    p.services->context().session.close();
    QVERIFY(QFile::remove(p.dir.file("data_en.lgd")));
    QVERIFY_THROWS_EXCEPTION(std::exception, p.draw->nextsentence());
    QVERIFY(!p.draw->isReady());
    p.session->loadCatalogue({});
    // With no language left to draw from, a draw completes at once and is ready again.
    p.draw->nextsentence();
    QVERIFY(p.draw->isReady());
    QCOMPARE(p.view.questionCaptionText, QString());
}

// Every question shown gets one answer, begun when it is shown and ended by the next draw or
// Pause; a recall begins none. Each ended answer is a row of the practice log, with no measures
// when nothing was recorded.
void TestPracticeRules::eventsFollowTheAnswersAndFeedTheLog()
{
    Practice p;
    p.dir.writeLanguage("data_en.lgd", { { "name", "English" }, { "active", "1" }, { "selected", "1" } },
        { "One?", "Two?", "Three?", "Four?", "Five?" });
    p.start();
    QStringList events;
    QList<AnswerEnded> ended;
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
    QTest::qWait(120);
    p.session->handle(PracticeEvent::Next);
    p.session->handle(PracticeEvent::Next);
    p.view.historyRow = 1;
    p.session->recall(); // shown again, answered already: no new answer
    p.session->handle(PracticeEvent::Next);
    p.session->handle(PracticeEvent::Pause);
    QCOMPARE(events,
        QStringList({ "shown en 1", "started 1", "ended 1", "shown en 2", "started 2", "ended 2",
            "shown en 3", "started 3", "ended 3", "shown en 4", "started 4", "ended 4", "paused" }));
    QVERIFY2(ended.first().answerMs >= 100, qPrintable(QString::number(ended.first().answerMs)));
    QVERIFY(ended.first().answer.startedAt.isValid() && ended.first().answer.startedAt.timeSpec() == Qt::UTC);
    QCOMPARE(ended.first().recording, QString());
    QCOMPARE(ended.first().answer.question, p.history->entry(3).text.section(") ", 1));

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
        melodies.answer.push_back(k % 50 < 10 ? std::nanf("") : model - 4);
        melodies.modelDb.push_back(-20);
        melodies.answerDb.push_back(k % 50 < 10 ? -90.0f : -25.0f);
    }
    picture.setMelodies(melodies);
    QVERIFY(!picture.isHidden());
    QVERIFY(!picture.accessibleName().isEmpty());
    const QImage image = picture.grab().toImage();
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
    QVERIFY2(pixelsOf(MelodyPicture::answerColour()) > 250,
        qPrintable(QString::number(pixelsOf(MelodyPicture::answerColour()))));
    picture.setMelodies({});
    QVERIFY(picture.isHidden());
}

QTEST_MAIN(TestPracticeRules)
void TestPracticeRules::scoreSaysWhatWasCompared_data()
{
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
