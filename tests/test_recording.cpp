// Recording an answer: a tone played into the private server's microphone is recorded and
// checked by its length, level and frequency; short or silent recordings are not kept.
#include "sound/Recorder.h"
#include "sound/RecordingFiles.h"
#include "support/MainWindowFixture.h"
#include "support/SoundCapture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QListView>
#include <QMediaDevices>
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

// Plays a file into the null sink the microphone listens to, and waits until it has played.
bool playIntoMicrophone(const QString& path)
{
    QProcess paplay;
    paplay.start("paplay", { "--latency-msec=50", "-d", "micfeed", path });
    return paplay.waitForFinished(15000) && paplay.exitCode() == 0;
}

} // namespace

class TestRecording : public QObject {
    Q_OBJECT

private slots:
    void recordingFilesAreKnownByTheirNames();
    void recordsWhatTheMicrophoneHears();
    void shortOrSilentRecordingsAreNotKept();
    void folderThatCannotBeWrittenIsSaid();
    void practiceRecordsEachAnswerAndPlaysItBack();
    void practiceGoesOnWhenRecordingCannot();

private:
    QAudioDevice microphone() const { return QMediaDevices::defaultAudioInput(); }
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
    QVERIFY(playIntoMicrophone(tone));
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
    QVERIFY(playIntoMicrophone(tone));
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

void TestRecording::practiceRecordsEachAnswerAndPlaysItBack()
{
    NEEDS_SOUND();
    MainWindowFixture f;
    f.dir.writeConfig({ { "interval", "60" }, { "record", "1" } });
    f.dir.writeLanguage("data_de.lgd", f.language("Deutsch"), { "Eins?", "Zwei?", "Drei?" });
    QVERIFY(f.start());
    QVERIFY(f.find<QCheckBox>("cbRecord")->isChecked());
    auto* replay = f.button("btReplay");
    QVERIFY(!replay->isEnabled());
    QTemporaryDir tones;
    const QString tone = makeTone(tones, 440, 1.0);

    double loudest = 0;
    auto* level = f.find<QProgressBar>("pbLevel");
    QObject::connect(
        level, &QProgressBar::valueChanged, [&](int value) { loudest = qMax(loudest, value / 100.0); });
    f.click("btStart");
    QTest::qWait(300);
    QVERIFY(playIntoMicrophone(tone));
    QTest::qWait(300);
    QVERIFY(!f.dir.exists("recordings")); // made only when a recording is kept
    const qint64 answeredId = f.window->history().entry(0).id;
    f.click("btNext");
    QVERIFY2(loudest > 0.3, qPrintable(QString::number(loudest)));
    QCOMPARE(f.window->history().rowCount(), 2);
    const QString kept = f.window->history().entry(1).recording;
    QVERIFY2(QFileInfo(kept).fileName().startsWith(QString("de-%1-").arg(answeredId)), qPrintable(kept));
    QCOMPARE(QFileInfo(kept).absolutePath() + "/", f.dir.file("recordings/"));
    QVERIFY(!f.window->history().index(1, 0).data(Qt::DecorationRole).value<QIcon>().isNull());
    // The newest entry has no recording yet: Play my answer waits for a line that has one.
    QVERIFY(!replay->isEnabled());
    auto* history = f.find<QListView>("lstHistory");
    history->setCurrentIndex(history->model()->index(1, 0));
    QVERIFY(replay->isEnabled());

    SoundCapture capture("out.monitor");
    QVERIFY(capture.start());
    f.click("btReplay");
    QTest::qWait(2500);
    const SoundCapture::Measure heard = capture.stop();
    QVERIFY2(heard.rms > 0.05, qPrintable(QString::number(heard.rms)));
    QVERIFY2(heard.soundingSeconds > 0.5, qPrintable(QString::number(heard.soundingSeconds)));
    QVERIFY2(heard.crossingHz > 400 && heard.crossingHz < 480, qPrintable(QString::number(heard.crossingHz)));

    // Pause ends the answer being recorded; nothing was said, so nothing is kept.
    f.click("btPause");
    QCOMPARE(QDir(f.dir.file("recordings")).entryList(QDir::Files).size(), 1);
    QVERIFY(!f.dir.exists("recording.part"));
    QCOMPARE(f.interaction.errors, QStringList());
    QCOMPARE(f.interaction.messages, QStringList());
}

void TestRecording::practiceGoesOnWhenRecordingCannot()
{
    MainWindowFixture f;
    f.dir.writeConfig({ { "interval", "60" }, { "record", "1" } });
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
    QCOMPARE(f.interaction.messages.size(), 1); // said once, not at every question
    QCOMPARE(f.interaction.errors, QStringList());
    QCOMPARE(f.window->history().rowCount(), 3);
    QVERIFY(f.button("btPause")->isEnabled());
}

QTEST_MAIN(TestRecording)
#include "test_recording.moc"
