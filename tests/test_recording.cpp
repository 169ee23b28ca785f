// Recording an answer: a tone played into the private server's microphone is recorded and
// checked by its length, level and frequency; short or silent recordings are not kept.
#include "practice/AnswerLog.h"
#include "practice/AnswerMeasuring.h"
#include "practice/PracticeSession.h"
#include "practice/RepeatAfterMe.h"
#include "settings/SettingsWindow.h"
#include "sound/Recorder.h"
#include "sound/RecordingFiles.h"
#include "support/FileSizeLimit.h"
#include "support/MainWindowFixture.h"
#include "support/SoundCapture.h"
#include "support/SpokenFixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QListView>
#include <QProcess>
#include <QProgressBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

namespace {

// A tone of `hz` for `seconds`, made with sox.
QString makeTone(const QTemporaryDir& dir, int hz, double seconds)
{
    const QString path = dir.filePath(QStringLiteral("tone-%1.wav").arg(hz));
    QProcess sox;
    sox.start("sox",
        { "-n", "-r", "44100", "-c", "1", "-b", "16", path, "synth", QString::number(seconds), "sine",
            QString::number(hz), "vol", "0.5" });
    return sox.waitForFinished(10000) && sox.exitCode() == 0 ? path : QString();
}

// A practice with answers recorded, one language of three questions and a long interval.
void writeRecordingPractice(MainWindowFixture& f)
{
    f.dir.writeConfig({ { "interval", "60" }, { "record", "1" } });
    f.dir.writeLanguage("data_de.lgd", f.language("Deutsch"), { "Eins?", "Zwei?", "Drei?" });
}

// Starts a recorded practice and speaks `answer` into the microphone during its first question.
bool startAndAnswer(MainWindowFixture& f, const SpokenFixture::Sound& answer)
{
    QTemporaryDir sounds;
    const QString spoken = sounds.filePath(QStringLiteral("answer.wav"));
    if (!SpokenFixture::writeWave(answer, spoken))
        return false;
    writeRecordingPractice(f);
    if (!f.start())
        return false;
    f.click("btStart");
    QTest::qWait(300);
    return SoundCapture::playIntoMicrophone(spoken);
}

SoundCapture::Measure measureWav(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return SoundCapture::measure(file.readAll().mid(44), Recorder::kSampleRate);
}

} // namespace

class TestRecording : public QObject {
    Q_OBJECT

private slots:
    void recordingFilesAreKnownByTheirNames();
    void recordsWhatTheMicrophoneHears();
    void shortOrSilentRecordingsAreNotKept();
    void folderThatCannotBeWrittenIsSaid();
    void linksAreNeverWrittenThrough_data();
    void linksAreNeverWrittenThrough();
    void practiceRecordsEachAnswerAndPlaysItBack();
    void practiceGoesOnWhenRecordingCannot_data();
    void practiceGoesOnWhenRecordingCannot();
    void answerUnderWayIsKeptFromItsBeginning();
    void microphoneStaysOpenBetweenAnswers();
    void takenNameGetsAFreeOne();
    void linkedPartFileIsSaidOnceAndPracticeGoesOn();
    void failedWriteEndsTheRecordingAtOnce();
    void folderThatCannotTakeRecordingsDisablesTheBox();
    void settingsTestShowsTheLevelAndKeepsNothing();
    void recordingAnswersDoesNotGrowMemory();
    void untickingKeepsTheAnswerSoFarWithItsLogRow();
    void spokenAnswerIsMeasuredLoggedAndShown_data();
    void spokenAnswerIsMeasuredLoggedAndShown();
    void closingDuringAnAnswerLogsItsMeasures();
    void languageWithoutAModelVoiceIsNotRepeatedAfter();
    void silentAnswerBringsItsQuestionBack();

private:
    QString microphone() const { return Recorder::microphone({}); }
};

#define NEEDS_SOUND()                                                                                        \
    if (!SoundCapture::serverRunning())                                                                      \
    QSKIP("no private PulseAudio server: run through tests/sound/with-private-pulse.sh")

void TestRecording::recordingFilesAreKnownByTheirNames()
{
    QTemporaryDir dir;
    const QString data = dir.path() + "/";
    const QDateTime now(QDate(2026, 12, 14), QTime(10, 15, 0));
    QCOMPARE(RecordingFiles::pathFor(data, "de", 7, now), data + "recordings/de-7-20261214-101500.wav");
    QCOMPARE(RecordingFiles::partFile(data), data + "recording.part");
}

void TestRecording::recordsWhatTheMicrophoneHears()
{
    NEEDS_SOUND();
    QTemporaryDir dir;
    const QString tone = makeTone(dir, 440, 1.0);
    QVERIFY(!tone.isEmpty());
    Recorder recorder;
    QSignalSpy levels(&recorder, &Recorder::levelChanged);
    const QString target = dir.filePath("de-7-20261214-101500.wav");
    QVERIFY(recorder.start(target, microphone()));
    QVERIFY(QFile::exists(target + ".part"));
    QVERIFY(!QFile::exists(target));
    QTest::qWait(300);
    QVERIFY(SoundCapture::playIntoMicrophone(tone));
    QTest::qWait(300);
    QCOMPARE(recorder.stop(), target);
    QVERIFY(!QFile::exists(target + ".part"));

    QFile file(target);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray wav = file.readAll();
    QVERIFY(wav.startsWith("RIFF") && wav.mid(8, 8) == "WAVEfmt ");
    QCOMPARE(qFromLittleEndian<quint16>(wav.constData() + 20), quint16(1)); // PCM
    QCOMPARE(qFromLittleEndian<quint16>(wav.constData() + 34), quint16(16)); // 16-bit
    QCOMPARE(qFromLittleEndian<quint32>(wav.constData() + 40), quint32(wav.size() - 44));
    const SoundCapture::Measure heard = SoundCapture::measure(wav.mid(44), Recorder::kSampleRate);
    QVERIFY2(heard.seconds > 1.0 && heard.seconds < 4.0, qPrintable(QString::number(heard.seconds)));
    QVERIFY2(heard.rms > 0.1, qPrintable(QString::number(heard.rms)));
    QVERIFY2(heard.soundingSeconds > 0.8, qPrintable(QString::number(heard.soundingSeconds)));
    QVERIFY2(heard.crossingHz > 400 && heard.crossingHz < 480, qPrintable(QString::number(heard.crossingHz)));
    double loudest = 0;
    for (const QList<QVariant>& level : levels)
        loudest = qMax(loudest, level.first().toDouble());
    QVERIFY2(loudest > 0.3, qPrintable(QString::number(loudest)));
}

void TestRecording::shortOrSilentRecordingsAreNotKept()
{
    NEEDS_SOUND();
    QTemporaryDir dir;
    Recorder recorder;
    const QString silent = dir.filePath("silent.wav");
    QVERIFY(recorder.start(silent, microphone()));
    QTest::qWait(800);
    QCOMPARE(recorder.stop(), QString());
    const QString tone = makeTone(dir, 440, 0.1);
    const QString brief = dir.filePath("brief.wav");
    QVERIFY(recorder.start(brief, microphone()));
    QVERIFY(SoundCapture::playIntoMicrophone(tone));
    QCOMPARE(recorder.stop(), QString());
    const QStringList left = QDir(dir.path()).entryList(QDir::Files);
    QCOMPARE(left, QStringList({ "tone-440.wav" }));
}

void TestRecording::folderThatCannotBeWrittenIsSaid()
{
    NEEDS_SOUND();
    QTemporaryDir dir;
    Recorder recorder;
    QSignalSpy problems(&recorder, &Recorder::problem);
    QVERIFY(!recorder.start(dir.filePath("gone/de-1-20261214-101500.wav"), microphone()));
    QCOMPARE(problems.size(), 1);
    QVERIFY(problems.first().first().toString().contains(dir.filePath("gone")));
    QVERIFY(!recorder.isRecording());
}

void TestRecording::linksAreNeverWrittenThrough_data()
{
    QTest::addColumn<QString>("link");
    QTest::newRow("part file linked to a file outside") << "part to file";
    QTest::newRow("part file linked to nothing") << "part dangling";
    QTest::newRow("recordings folder linked outside") << "folder";
}

void TestRecording::linksAreNeverWrittenThrough()
{
    NEEDS_SOUND();
    QFETCH(QString, link);
    QTemporaryDir data;
    QTemporaryDir elsewhere;
    const QString outside = elsewhere.filePath("precious.txt");
    {
        QFile file(outside);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("the learner's own file");
    }
    const QString part = data.filePath("recording.part");
    const QString target = data.filePath("recordings/de-1-20261214-101500.wav");
    if (link == "part to file")
        QVERIFY(QFile::link(outside, part));
    else if (link == "part dangling")
        QVERIFY(QFile::link(elsewhere.filePath("made-by-no-one.wav"), part));
    else
        QVERIFY(QFile::link(elsewhere.path(), data.filePath("recordings")));

    Recorder recorder;
    QSignalSpy problems(&recorder, &Recorder::problem);
    const QString tone = makeTone(data, 440, 0.8);
    QVERIFY(!tone.isEmpty());
    if (recorder.start(target, microphone(), part)) {
        QVERIFY(link == "folder"); // a plain part file: the folder is judged at the keeping
        QVERIFY(SoundCapture::playIntoMicrophone(tone));
        QTest::qWait(200);
        QCOMPARE(recorder.stop(), QString());
    }
    QCOMPARE(problems.size(), 1);
    QVERIFY2(problems.first().first().toString().contains("is a link"),
        qPrintable(problems.first().first().toString()));
    QFile kept(outside);
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QCOMPARE(kept.readAll(), QByteArray("the learner's own file"));
    QCOMPARE(QDir(elsewhere.path()).entryList(QDir::Files), QStringList({ "precious.txt" }));
    // Whatever was in the way is left as it was: a link is not the program's to remove.
    if (link != "folder")
        QVERIFY(QFileInfo(part).isSymLink());
    else
        QVERIFY(!QFileInfo::exists(part));
}

void TestRecording::practiceRecordsEachAnswerAndPlaysItBack()
{
    NEEDS_SOUND();
    MainWindowFixture f;
    writeRecordingPractice(f);
    QVERIFY(f.start());
    QVERIFY(f.find<QCheckBox>("cbRecord")->isChecked());
    auto* replay = f.button("btReplay");
    QVERIFY(!replay->isEnabled());
    QTemporaryDir tones;
    const QString tone = makeTone(tones, 440, 2.5);

    double loudest = 0;
    auto* level = f.find<QProgressBar>("pbLevel");
    QObject::connect(
        level, &QProgressBar::valueChanged, [&](int value) { loudest = qMax(loudest, value / 100.0); });
    f.click("btStart");
    // A microphone opened afresh gives its first sound as late as the sound server starts it
    // (over a second on a busy machine), and what was played before that is not recorded. The
    // tone plays on while the window's loop runs, so the recording holds well over a second of it
    // once the level shows it arriving.
    QProcess paplay;
    SoundCapture::startPlayingIntoMicrophone(paplay, tone);
    QVERIFY(QTest::qWaitFor([&] { return loudest > 0.3; }, 5000));
    QVERIFY(QTest::qWaitFor([&] { return paplay.state() == QProcess::NotRunning; }, 10000));
    QCOMPARE(paplay.exitCode(), 0);
    QTest::qWait(300);
    QVERIFY(!f.dir.exists("recordings")); // made only when a recording is kept
    const qint64 answeredId = f.window->practice().historyEntry(0).id;
    f.click("btNext");
    QCOMPARE(f.window->practice().historyLength(), 2);
    const QString kept = f.window->practice().historyEntry(1).recording;
    QVERIFY2(QFileInfo(kept).fileName().startsWith(QString("de-%1-").arg(answeredId)), qPrintable(kept));
    QCOMPARE(QFileInfo(kept).absolutePath() + "/", f.dir.file("recordings/"));
    QVERIFY(
        !f.window->practice().historyLines().index(1, 0).data(Qt::DecorationRole).value<QIcon>().isNull());
    // The newest entry has no recording yet: Play my answer waits for a line that has one.
    QVERIFY(!replay->isEnabled());
    auto* history = f.find<QListView>("lstHistory");
    history->setCurrentIndex(history->model()->index(1, 0));
    QVERIFY(replay->isEnabled());

    SoundCapture capture("out.monitor");
    QVERIFY(capture.start());
    f.click("btReplay");
    // The recording begins with its second of the room before the answer, and a busy machine's
    // player may be slow to start: the capture lasts until the tone has had time to play whole.
    const auto toneHeardWhole = [&] {
        return capture.firstSoundAtMs() >= 0 && capture.elapsedMs() - capture.firstSoundAtMs() > 1500;
    };
    QVERIFY(QTest::qWaitFor(toneHeardWhole, 10000));
    const SoundCapture::Measure heard = capture.stop();
    QVERIFY2(heard.rms > 0.05, qPrintable(QString::number(heard.rms)));
    QVERIFY2(heard.soundingSeconds > 0.5, qPrintable(QString::number(heard.soundingSeconds)));
    QVERIFY2(heard.crossingHz > 400 && heard.crossingHz < 480, qPrintable(QString::number(heard.crossingHz)));

    // Pause ends the answer being recorded; nothing was said, so nothing is kept.
    f.click("btPause");
    QCOMPARE(QDir(f.dir.file("recordings")).entryList(QDir::Files).size(), 1);
    QVERIFY(!f.dir.exists("recording.part"));
    QCOMPARE(f.interaction.errors, QStringList());
    QCOMPARE(f.said, QStringList());
}

void TestRecording::practiceGoesOnWhenRecordingCannot_data()
{
    QTest::addColumn<QString>("box"); // the box that asked for recordings
    QTest::newRow("Record my answers") << "cbRecord";
    QTest::newRow("Repeat after me") << "cbShadow";
}

void TestRecording::practiceGoesOnWhenRecordingCannot()
{
    QFETCH(QString, box);
    MainWindowFixture f;
    f.dir.writeConfig({ { "interval", "60" }, { box == "cbRecord" ? "record" : "shadow", "1" } });
    f.dir.writeLanguage("data_de.lgd", f.language("Deutsch"), { "Eins?", "Zwei?", "Drei?" });
    // Where the recording would be written stands a folder: it cannot be written.
    QVERIFY(QDir().mkpath(f.dir.file("recording.part")));
    QVERIFY(f.start());
    f.click("btStart");
    f.click("btNext");
    f.click("btNext");
    auto* record = f.find<QCheckBox>("cbRecord");
    QVERIFY(!record->isEnabled());
    QVERIFY(!record->toolTip().isEmpty());
    QCOMPARE(f.said.size(), 1); // said once, not at every question
    auto* asked = f.find<QCheckBox>(qPrintable(box));
    QVERIFY(!asked->isEnabled());
    QCOMPARE(asked->toolTip(), f.said.first());
    QCOMPARE(f.find<QLabel>("lbScore")->text(), QString());
    QCOMPARE(f.interaction.errors, QStringList());
    QCOMPARE(f.window->practice().historyLength(), 3);
    QVERIFY(f.button("btPause")->isEnabled());
}

void TestRecording::answerUnderWayIsKeptFromItsBeginning()
{
    NEEDS_SOUND();
    QTemporaryDir dir;
    const QString tone = makeTone(dir, 440, 1.2);
    Recorder recorder;
    QVERIFY(recorder.open(microphone()));
    QTest::qWait(300);
    QProcess paplay;
    SoundCapture::startPlayingIntoMicrophone(paplay, tone);
    // The answer phase begins while the learner is already speaking.
    QVERIFY(QTest::qWaitFor([&] { return recorder.isOpen() && paplay.state() == QProcess::Running; }, 2000));
    QTest::qWait(700);
    const QString target = dir.filePath("de-1-20261214-101500.wav");
    QVERIFY(recorder.start(target, microphone(), dir.filePath("recording.part")));
    QVERIFY(paplay.waitForFinished(10000));
    QTest::qWait(300);
    QCOMPARE(recorder.stop(), target);
    const SoundCapture::Measure kept = measureWav(target);
    // Nearly all of the tone, not just the half after the start.
    QVERIFY2(kept.soundingSeconds > 0.95, qPrintable(QString::number(kept.soundingSeconds)));
    QVERIFY2(kept.crossingHz > 400 && kept.crossingHz < 480, qPrintable(QString::number(kept.crossingHz)));

    // In a pause before the answer, nothing from before its start is taken.
    QTest::qWait(1500);
    const QString quiet = dir.filePath("de-2-20261214-101500.wav");
    QVERIFY(recorder.start(quiet, microphone(), dir.filePath("recording.part")));
    QTest::qWait(500);
    QCOMPARE(recorder.stop(), QString()); // silence is not kept
}

void TestRecording::microphoneStaysOpenBetweenAnswers()
{
    NEEDS_SOUND();
    QTemporaryDir dir;
    const QString tone = makeTone(dir, 440, 4.0);
    Recorder recorder;
    double level = 0;
    connect(&recorder, &Recorder::levelChanged, this, [&](double heard) { level = heard; });
    QVERIFY(recorder.open(microphone()));
    QProcess paplay;
    SoundCapture::startPlayingIntoMicrophone(paplay, tone);
    // A freshly opened input of the test's server delivers its first sound a second or so late.
    QVERIFY(QTest::qWaitFor([&] { return level > 0.1; }, 5000));
    // Five answers one after the other, as hands-free practice makes them.
    QElapsedTimer clock;
    clock.start();
    double recorded = 0;
    for (int i = 1; i <= 5; ++i) {
        const QString target = dir.filePath(QString("de-%1-20261214-101500.wav").arg(i));
        QVERIFY(recorder.start(target, microphone(), dir.filePath("recording.part")));
        QTest::qWait(500);
        QCOMPARE(recorder.stop(), target);
        recorded += measureWav(target).seconds;
    }
    const double elapsed = clock.elapsed() / 1000.0;
    QVERIFY(paplay.waitForFinished(10000));
    // The answers hold (nearly) every moment between the first start and the last stop.
    QVERIFY2(recorded > elapsed - 0.15, qPrintable(QString("%1 of %2 s").arg(recorded).arg(elapsed)));
}

void TestRecording::takenNameGetsAFreeOne()
{
    NEEDS_SOUND();
    QTemporaryDir dir;
    const QString tone = makeTone(dir, 440, 0.6);
    const QString target = dir.filePath("recordings/de-1-20261214-101500.wav");
    QVERIFY(QDir().mkpath(dir.filePath("recordings")));
    for (const QString& taken : { target, dir.filePath("recordings/de-1-20261214-101500-2.wav") }) {
        QFile file(taken);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write("the learner's") > 0);
    }
    Recorder recorder;
    const QString part = dir.filePath("recording.part");
    QVERIFY(recorder.start(target, microphone(), part));
    QVERIFY(SoundCapture::playIntoMicrophone(tone));
    QTest::qWait(200);
    QCOMPARE(recorder.stop(), dir.filePath("recordings/de-1-20261214-101500-3.wav"));
    QVERIFY(!QFile::exists(part));
    QFile first(target);
    QVERIFY(first.open(QIODevice::ReadOnly));
    QCOMPARE(first.readAll(), QByteArray("the learner's"));
}

void TestRecording::linkedPartFileIsSaidOnceAndPracticeGoesOn()
{
    NEEDS_SOUND();
    MainWindowFixture f;
    writeRecordingPractice(f);
    // Where the recording would be written stands a link (to a device that takes nothing).
    QVERIFY(QFile::link("/dev/full", f.dir.file("recording.part")));
    QVERIFY(f.start());
    f.click("btStart");
    f.click("btNext");
    f.click("btNext");
    QCOMPARE(f.said.size(), 1);
    QVERIFY2(
        f.said.first().contains("is a link; nothing was written through it"), qPrintable(f.said.first()));
    QCOMPARE(f.interaction.errors, QStringList());
    auto* record = f.find<QCheckBox>("cbRecord");
    QVERIFY(!record->isEnabled());
    QVERIFY(!record->isChecked());
    QCOMPARE(record->toolTip(), f.said.first());
    // The link is not the program's: left where it was.
    QVERIFY(QFileInfo(f.dir.file("recording.part")).isSymLink());
    // The practice went on and marked each question used.
    int used = 0;
    for (const ProgramDir::Question& q : f.dir.questions("data_de.lgd"))
        used += q.used;
    QCOMPARE(used, 3);
    QVERIFY(f.button("btPause")->isEnabled());
}

void TestRecording::failedWriteEndsTheRecordingAtOnce()
{
    NEEDS_SOUND();
    MainWindowFixture f;
    writeRecordingPractice(f);
    QVERIFY(f.start());
    QTemporaryDir tones;
    const QString tone = makeTone(tones, 440, 2.0);
    {
        // Room for a quarter of a second of sound, and no more.
        const FileSizeLimit full(24 * 1024);
        f.click("btStart");
        QVERIFY(f.dir.exists("recording.part"));
        QProcess paplay;
        SoundCapture::startPlayingIntoMicrophone(paplay, tone);
        auto* record = f.find<QCheckBox>("cbRecord");
        QTRY_VERIFY_WITH_TIMEOUT(!record->isEnabled(), 5000);
        // Ended while the session runs, its part file with it, long before the next question.
        QVERIFY(!f.dir.exists("recording.part"));
        QVERIFY(f.button("btPause")->isEnabled());
        QCOMPARE(f.said.size(), 1);
        QVERIFY2(f.said.first().contains("was not kept"), qPrintable(f.said.first()));
        QCOMPARE(record->toolTip(), f.said.first());
        paplay.waitForFinished(10000);
        f.click("btNext");
    }
    QCOMPARE(f.window->practice().historyLength(), 2);
    QCOMPARE(f.interaction.errors, QStringList());
    // The recording's problem is said once. Under this limit the practice log's write-ahead
    // file cannot grow either, and says so once, in its own words.
    QCOMPARE(f.said.filter("was not kept").size(), 1);
    for (const QString& said : f.said)
        QVERIFY2(
            said.contains("was not kept") || said.startsWith("Answers are not logged"), qPrintable(said));
    QVERIFY(f.said.size() <= 2);
}

void TestRecording::folderThatCannotTakeRecordingsDisablesTheBox()
{
    NEEDS_SOUND();
    MainWindowFixture f;
    writeRecordingPractice(f);
    // Where the recordings would go stands a file: no recording could be kept there. (A
    // read-only folder is the same case, but not for root, who may write anywhere.)
    f.dir.writeBytes("recordings", "not a folder");
    QVERIFY(f.start());
    f.click("btStart");
    f.click("btNext");
    auto* record = f.find<QCheckBox>("cbRecord");
    QVERIFY(!record->isEnabled());
    QVERIFY2(record->toolTip().contains("cannot be written"), qPrintable(record->toolTip()));
    QCOMPARE(f.said, QStringList({ record->toolTip() }));
    QVERIFY(!f.dir.exists("recording.part"));
    QCOMPARE(f.dir.bytes("recordings"), QByteArray("not a folder"));
    QCOMPARE(f.window->practice().historyLength(), 2);
}

void TestRecording::settingsTestShowsTheLevelAndKeepsNothing()
{
    NEEDS_SOUND();
    MainWindowFixture f;
    f.dir.writeLanguage("data_de.lgd", f.language("Deutsch"), { "Eins?" });
    QVERIFY(f.start());
    SettingsWindow settings(f.services->config(), f.services->guard(), f.services->interaction());
    QTemporaryDir tones;
    const QString tone = makeTone(tones, 440, 3.0);
    QProcess paplay;
    SoundCapture::startPlayingIntoMicrophone(paplay, tone);
    QTest::qWait(400);
    auto* level = settings.findChild<QProgressBar*>("pbTestLevel");
    QElapsedTimer clock;
    clock.start();
    QTest::mouseClick(settings.findChild<QPushButton*>("btTestMicrophone"), Qt::LeftButton);
    QVERIFY(QTest::qWaitFor([&] { return level->value() > 10; }, 3000));
    // The first sound of an input opened afresh comes as late as the sound server gives it
    // (about 1.3 s in the test's server, where a second opening answers in 0.1 s): printed.
    qInfo("the level showed %lld ms after Test", clock.elapsed());
    paplay.waitForFinished(10000);
    QTRY_COMPARE_WITH_TIMEOUT(level->value(), 0, 5000); // the test ends by itself
    // The test writes nothing anywhere.
    QCOMPARE(f.dir.entries(), QStringList({ "data_de.lgd", "parlavox.sqlite" }));
}

namespace {

// This process's resident memory, in kB, as /proc tells it.
qint64 residentKb()
{
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLongLong();
    }
    return -1;
}

// Threads of this process: each new one (the pool's, the sound system's) brings a stack and an
// allocation arena of its own, memory that comes once, not with every answer.
qsizetype threadCount()
{
    return QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size();
}

} // namespace

void TestRecording::recordingAnswersDoesNotGrowMemory()
{
    NEEDS_SOUND();
    MainWindowFixture f;
    f.dir.writeConfig({ { "interval", "60" }, { "record", "1" } });
    QStringList questions;
    for (int i = 1; i <= 300; ++i)
        questions << QString("Frage %1?").arg(i);
    f.dir.writeLanguage("data_de.lgd", f.language("Deutsch"), questions);
    QVERIFY(f.start());
    QTemporaryDir tones;
    const QString tone = makeTone(tones, 440, 100.0);
    QProcess paplay;
    SoundCapture::startPlayingIntoMicrophone(paplay, tone);
    f.click("btStart");
    auto* level = f.find<QProgressBar>("pbLevel");
    QVERIFY(QTest::qWaitFor([&] { return level->value() > 10; }, 5000));
    // Short answers, each kept, one after the other as hands-free practice makes them.
    const auto answer = [&] {
        QTest::qWait(int(Recorder::kShortestKeptMs) + 30);
        f.click("btNext");
    };
    // Warmed up until the threads the answers need are all there: on a machine of many cores
    // the pool grows for seconds. Measured once 30 answers in a row have added no thread.
    qsizetype threads = threadCount();
    for (int warm = 0, steady = 0; warm < 200 && (warm < 20 || steady < 30); ++warm) {
        answer();
        const qsizetype now = threadCount();
        steady = now == threads ? steady + 1 : 0;
        threads = now;
    }
    const qint64 before = residentKb();
    constexpr int kAnswers = 200;
    for (int i = 0; i < kAnswers; ++i)
        answer();
    const qint64 grown = residentKb() - before;
    paplay.kill();
    paplay.waitForFinished(5000);
    f.click("btPause");
    const int kept = QDir(f.dir.file("recordings")).entryList(QDir::Files).size();
    qInfo("%d answers kept; resident memory grew %lld kB over %d answers", kept, grown, kAnswers);
    QVERIFY2(kept >= 200, qPrintable(QString::number(kept)));
    QVERIFY2(grown < 5 * kAnswers, qPrintable(QString("%1 kB").arg(grown)));
}

void TestRecording::untickingKeepsTheAnswerSoFarWithItsLogRow()
{
    NEEDS_SOUND();
    MainWindowFixture f;
    f.dir.writeConfig({ { "interval", "60" }, { "record", "1" } });
    f.dir.writeLanguage("data_de.lgd", f.language("Deutsch"), { "Eins?", "Zwei?" });
    QVERIFY(f.start());
    QTemporaryDir tones;
    const QString tone = makeTone(tones, 440, 1.0);
    f.click("btStart");
    auto* level = f.find<QProgressBar>("pbLevel");
    QProcess paplay;
    SoundCapture::startPlayingIntoMicrophone(paplay, tone);
    QVERIFY(QTest::qWaitFor([&] { return level->value() > 10; }, 5000));
    QVERIFY(paplay.waitForFinished(10000));
    // Recording is turned off in the middle of the answer: what was heard stays the program's.
    QTest::mouseClick(f.find<QCheckBox>("cbRecord"), Qt::LeftButton);
    const QString kept = f.window->practice().historyEntry(0).recording;
    QVERIFY(QFileInfo(kept).isFile());
    f.click("btNext");
    QCOMPARE(f.dir.select("practice.sqlite", "SELECT recording FROM answers ORDER BY id;"),
        QStringList({ QFileInfo(kept).fileName() }));
    f.click("btPause");
    QCOMPARE(f.dir.select("practice.sqlite", "SELECT count(*), count(recording) FROM answers;"),
        QStringList({ "2|1" }));
}

// An answer of two sentences a second apart, spoken into the microphone during a question:
// measured from the recording, logged once with it, and shown to the learner.
void TestRecording::spokenAnswerIsMeasuredLoggedAndShown_data()
{
    QTest::addColumn<int>("engine");
    QTest::addColumn<QString>("voice");
    QTest::addColumn<double>("pace");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<int>("syllables"); // counted by hand
    QTest::addColumn<bool>("inARoom");
    QTest::addColumn<double>("syllablesWithin");
    // A slowed voice's last stop stands on its own after its closure: its pause may look longer.
    QTest::addColumn<int>("pauseWithinMs");
    QTest::newRow("espeak-ng, quiet")
        << int(SpokenFixture::Engine::EspeakNg) << "de" << 1.0 << "Ich habe keine Zeit für dich"
        << "Wir gehen morgen ins Kino" << 16 << false << 0.25 << 150;
    // A voice made from a speaker's recordings, at a learner's slow pace, in a room with noise 20 dB
    // under the speech and mains hum.
    QTest::newRow("festival, slow, in a room with hum")
        << int(SpokenFixture::Engine::Festival) << "kal_diphone" << 1.6
        << "Tomorrow we take the train to London"
        << "Please send me the letter by Friday" << 19 << true << 0.20 << 300;
}

void TestRecording::spokenAnswerIsMeasuredLoggedAndShown()
{
    NEEDS_SOUND();
    QFETCH(int, engine);
    QFETCH(QString, voice);
    QFETCH(double, pace);
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(int, syllables);
    QFETCH(bool, inARoom);
    QFETCH(double, syllablesWithin);
    QFETCH(int, pauseWithinMs);
    const SpokenFixture::Voice speaker { SpokenFixture::Engine(engine), voice, pace };
    QString why;
    SpokenFixture::Sound answer = SpokenFixture::sentence(speaker, first, &why);
    QVERIFY2(!answer.samples.empty(), qPrintable(why));
    SpokenFixture::addSilence(answer, 1.0);
    SpokenFixture::append(answer, SpokenFixture::sentence(speaker, second, &why));
    if (inARoom) {
        SpokenFixture::putInRoom(answer, SpokenFixture::Room::PinkNoise20);
        SpokenFixture::putInRoom(answer, SpokenFixture::Room::Hum50);
    }
    MainWindowFixture f;
    QVERIFY(startAndAnswer(f, answer));
    QTest::qWait(400);
    f.click("btNext");
    QVERIFY(f.window->practice().waitForResults(10000));
    const QStringList rows = f.dir.select("practice.sqlite",
        "SELECT spoken_ms, syllables, pauses, longest_pause_ms, recording IS NOT NULL FROM answers;");
    QCOMPARE(rows.size(), 1);
    const QStringList m = rows.first().split('|');
    qInfo("through the microphone: spoken %s ms (made %.0f), %s syllables (%d), %s pauses, longest %s ms",
        qPrintable(m[0]), answer.spokenSeconds * 1000, qPrintable(m[1]), syllables, qPrintable(m[2]),
        qPrintable(m[3]));
    QVERIFY2(qAbs(m[0].toInt() - answer.spokenSeconds * 1000) <= 0.1 * answer.spokenSeconds * 1000,
        qPrintable(rows.first()));
    QVERIFY2(qAbs(m[1].toInt() - syllables) <= syllablesWithin * syllables, qPrintable(rows.first()));
    QCOMPARE(m[2], QStringLiteral("1"));
    QVERIFY2(qAbs(m[3].toInt() - 1000) <= pauseWithinMs, qPrintable(rows.first()));
    QCOMPARE(m[4], QStringLiteral("1"));

    // The line names the question its figures belong to: the one before the question on display.
    const QString feedback = f.find<QLabel>("lbFeedback")->text();
    const QString question = f.window->practice().historyEntry(1).text.section(") ", 1);
    QVERIFY2(feedback.startsWith("\u201c" + question.left(40).trimmed()), qPrintable(feedback));
    const QString figures = feedback.section(QStringLiteral("\u201d \u2014 "), 1);
    QVERIFY2(figures.startsWith(QStringLiteral("You spoke ")), qPrintable(feedback));
    QVERIFY2(figures.contains(QStringLiteral(" syllables a second \u00b7 1 pause (")), qPrintable(feedback));
    QVERIFY(
        f.window->practice().historyLines().index(1, 0).data(Qt::ToolTipRole).toString().endsWith(figures));
    // A new session begins with nothing said of the last one.
    f.click("btPause");
    f.click("btStart");
    QCOMPARE(f.find<QLabel>("lbFeedback")->text(), QString());
    QCOMPARE(f.said, QStringList());
}

void TestRecording::closingDuringAnAnswerLogsItsMeasures()
{
    // Exit while the learner answers: the answer is measured before the program ends (its
    // event loop would be gone by the time the result came back).
    NEEDS_SOUND();
    SpokenFixture::Sound answer
        = SpokenFixture::sentence(QStringLiteral("de"), QStringLiteral("Ich habe keine Zeit für dich"));
    QVERIFY2(!answer.samples.empty(), "espeak-ng cannot speak");
    MainWindowFixture f;
    QVERIFY(startAndAnswer(f, answer));
    QTest::qWait(300);
    QVERIFY(f.window->close());
    const QStringList rows = f.dir.select("practice.sqlite",
        "SELECT spoken_ms IS NOT NULL, syllables > 0, recording IS NOT NULL FROM answers;");
    QCOMPARE(rows, QStringList({ "1|1|1" }));
}

void TestRecording::languageWithoutAModelVoiceIsNotRepeatedAfter()
{
    NEEDS_SOUND();
    MainWindowFixture f;
    f.dir.writeConfig({ { "interval", "60" }, { "shadow", "1" } });
    f.dir.writeLanguage("data_xx.lgd", f.language("Klingonisch"), { "nuqneH?", "Qapla'!" });
    QVERIFY(f.start());
    auto* shadow = f.find<QCheckBox>("cbShadow");
    QVERIFY(shadow->isChecked());
    QVERIFY(shadow->isEnabled());
    f.click("btStart");
    // The box says why (once espeak-ng has been asked, off the window's thread); the practice
    // goes on, the answer recorded but not scored.
    QTRY_VERIFY_WITH_TIMEOUT(!shadow->isEnabled(), 5000);
    QVERIFY2(shadow->toolTip().contains(QStringLiteral("no voice for the language \"xx\"")),
        qPrintable(shadow->toolTip()));
    QTemporaryDir sounds;
    QTest::qWait(300);
    QVERIFY(SoundCapture::playIntoMicrophone(makeTone(sounds, 440, 1.0)));
    f.click("btNext");
    QVERIFY(f.window->practice().waitForResults(5000));
    QCOMPARE(f.find<QLabel>("lbScore")->text(), QString());
    QCOMPARE(f.dir.select("practice.sqlite", "SELECT similarity FROM answers;"), QStringList({ "NULL" }));
    QCOMPARE(f.said, QStringList());
    QCOMPARE(f.interaction.errors, QStringList());
    QCOMPARE(f.window->practice().historyLength(), 2);
}

// With "Bring back hard questions" on, an answer in which the microphone heard nothing (its
// recording not even kept) brings its question back after five others, in a language of 30.
void TestRecording::silentAnswerBringsItsQuestionBack()
{
    NEEDS_SOUND();
    MainWindowFixture f;
    QStringList questions;
    for (int i = 1; i <= 30; ++i)
        questions << QString("Frage %1?").arg(i);
    f.dir.writeConfig({ { "interval", "60" }, { "record", "1" }, { "review", "1" } });
    f.dir.writeLanguage("data_de.lgd", f.language("Deutsch"), questions);
    QVERIFY(f.start());
    f.click("btStart");
    const QString silent = f.find<QLabel>("lblQuestion")->text();
    // A second and a half of silence from the microphone: digital zeros, quieter than any room.
    QTemporaryDir sounds;
    const QString nothing = sounds.filePath("silence.wav");
    QVERIFY(SpokenFixture::writeWave({ std::vector<float>(24000, 0.0f), 16000 }, nothing));
    QTest::qWait(300);
    QVERIFY(SoundCapture::playIntoMicrophone(nothing));
    QStringList after;
    for (int i = 0; i < 6; ++i) {
        f.click("btNext");
        after << f.find<QLabel>("lblQuestion")->text();
    }
    QCOMPARE(after.indexOf(silent), 5);
    QVERIFY(f.window->practice().historyEntry(0).text.startsWith(QStringLiteral("\u21bb ")));
    QCOMPARE(f.dir.select("practice.sqlite", "SELECT box FROM reviews;"), QStringList({ "1" }));
    QCOMPARE(f.interaction.errors, QStringList());
}

QTEST_MAIN(TestRecording)
#include "test_recording.moc"
