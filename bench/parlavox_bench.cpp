// parlavox-bench [--tiny] [--repeats N]
// Measures the program's own code paths and, in the same run, a floor: the same work done
// directly with the SQLite C API on the same files. Prints a table of medians and ratios.
#include "BenchData.h"
#include "Measure.h"
#include "app/MainWindow.h"
#include "app/ProgramWindows.h"
#include "database/AddMultiWindow.h"
#include "database/DatabaseWindow.h"
#include "database/SentenceListModel.h"
#include "practice/AnswerRecording.h"
#include "practice/Catalogue.h"
#include "practice/QuestionDraw.h"
#include "practice/ReadAloud.h"
#include "speech/Speaker.h"
#include "ui/AppServices.h"
#include "ui/UserInteraction.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QListWidget>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QThread>

#include <cstdio>
#include <random>

namespace {

// Answers every question with Yes and runs the modal window through a callback. An error the
// program reports is kept: the case that caused it fails (see `checkNoErrors`).
class BenchInteraction : public UserInteraction {
public:
    std::function<int(QDialog&)> onModal;
    std::optional<QString> textFile;
    QStringList errors;
    QStringList messages;

    // Raises the first error the program reported, so its time is never counted.
    void checkNoErrors()
    {
        if (!errors.isEmpty())
            throw std::runtime_error("the program reported an error: " + errors.first().toStdString());
    }

    std::optional<QString> inputText(QWidget*, const QString&, const QString&, const QString&) override
    {
        return {};
    }
    void message(QWidget*, const QString& text) override { messages << text; }
    bool askYesNo(QWidget*, const QString&, const QString&) override { return true; }
    std::optional<QString> saveFileName(QWidget*, const QString&) override { return {}; }
    std::optional<QString> openPictureFileName(QWidget*, const QString&) override { return {}; }
    std::optional<QString> openTextFileName(QWidget*, const QString&) override { return textFile; }
    std::unique_ptr<Progress> showProgress(QWidget*, const QString&, const QString&) override
    {
        struct Quiet : Progress {
            bool update(qint64, qint64) override { return true; }
        };
        return std::make_unique<Quiet>();
    }
    std::optional<QFont> chooseFont(QWidget*, const QFont&) override { return {}; }
    int showModal(QDialog& dialog) override { return onModal ? onModal(dialog) : int(QDialog::Rejected); }
    ErrorChoice reportError(QWidget*, const QString& text) override
    {
        errors << text;
        return ErrorChoice::Continue;
    }
    void openUrl(const QUrl&) override { }
    void setClipboardText(const QString&) override { }
};

struct Result {
    QString name;
    double programMs;
    double floorMs;
    double targetRatio; // 0: reported only
    QString note;
};

struct Sizes {
    QList<qint64> draw;
    QList<qint64> list;
    qint64 bulk;
    int catalogueFiles;
    int resetFiles;
    qint64 resetQuestions;
    int repeats;
};

QString count(qint64 n)
{
    if (n >= 1000000 && n % 1000000 == 0)
        return QStringLiteral("%1M").arg(n / 1000000);
    if (n >= 1000 && n % 1000 == 0)
        return QStringLiteral("%1k").arg(n / 1000);
    return QString::number(n);
}

QString freshDirectory(QTemporaryDir& root, const QString& name)
{
    const QString path = root.path() + QLatin1Char('/') + name;
    QDir(path).removeRecursively();
    QDir().mkpath(path);
    BenchData::writeConfig(path);
    return path + QLatin1Char('/');
}

// A fresh program directory holding one active, selected language of `questions` questions.
struct OneLanguage {
    QString dir;
    QString file;
};

OneLanguage freshDirectoryWithLanguage(QTemporaryDir& root, const QString& name, qint64 questions)
{
    const QString dir = freshDirectory(root, name);
    const QString file = dir + QStringLiteral("data_aa.lgd");
    BenchData::writeLanguage(file, QStringLiteral("Bench"), questions, true, true);
    return { dir, file };
}

void markUsed(sqlite3* db, qint64 id)
{
    sqlite3_stmt* mark = nullptr;
    sqlite3_prepare_v2(db, "UPDATE questions SET used = 1 WHERE id = ?;", -1, &mark, nullptr);
    sqlite3_bind_int64(mark, 1, id);
    sqlite3_step(mark);
    sqlite3_finalize(mark);
}

// The program's draw statements, run directly on one open connection.
void floorDraw(sqlite3* db, std::mt19937& random)
{
    sqlite3_stmt* range = nullptr;
    sqlite3_prepare_v2(
        db, "SELECT (SELECT min(id) FROM questions), (SELECT max(id) FROM questions);", -1, &range, nullptr);
    sqlite3_step(range);
    const qint64 low = sqlite3_column_int64(range, 0);
    const qint64 high = sqlite3_column_int64(range, 1);
    sqlite3_finalize(range);
    sqlite3_stmt* lookup = nullptr;
    sqlite3_prepare_v2(
        db, "SELECT id, content FROM questions WHERE id = ? AND used = 0;", -1, &lookup, nullptr);
    std::uniform_int_distribution<qint64> anyId(low, high);
    qint64 found = 0;
    for (int attempt = 0; attempt < 32 && !found; ++attempt) {
        sqlite3_bind_int64(lookup, 1, anyId(random));
        if (sqlite3_step(lookup) == SQLITE_ROW)
            found = sqlite3_column_int64(lookup, 0);
        sqlite3_reset(lookup);
    }
    sqlite3_finalize(lookup);
    if (!found) // the measured runs never use up the language; start it over if they do
        BenchData::exec(db, "update questions set used = 0 WHERE 1;");
    markUsed(db, found);
}

// The draw as ordering the whole table by RANDOM() would do it.
void orderByRandomDraw(sqlite3* db)
{
    sqlite3_stmt* pick = nullptr;
    sqlite3_prepare_v2(
        db, "SELECT * FROM questions WHERE used = 0 ORDER BY RANDOM() limit 1;", -1, &pick, nullptr);
    qint64 id = 0;
    if (sqlite3_step(pick) == SQLITE_ROW)
        id = sqlite3_column_int64(pick, 0);
    sqlite3_finalize(pick);
    markUsed(db, id);
}

QList<Result> benchDraw(QTemporaryDir& root, const Sizes& sizes)
{
    QList<Result> results;
    for (qint64 n : sizes.draw) {
        const auto made = freshDirectoryWithLanguage(root, QStringLiteral("draw"), n);
        const QString dir = made.dir;
        const QString file = made.file;
        BenchInteraction interaction;
        double programMs = 0;
        {
            AppServices services(dir, interaction, 1);
            MainWindow window(services.context());
            window.FormCreate();
            window.show();
            programMs = medianMs(sizes.repeats * 3, [&] { window.draw().nextsentence(); });
        }
        sqlite3* db = BenchData::open(file);
        std::mt19937 random(2);
        const double floorMs = medianMs(sizes.repeats * 3, [&] { floorDraw(db, random); });
        const double orderByRandomMs = medianMs(sizes.repeats, [&] { orderByRandomDraw(db); });
        sqlite3_close(db);
        results.append({ QStringLiteral("draw, %1 questions").arg(count(n)), programMs, floorMs, 1.3,
            QStringLiteral("ORDER BY RANDOM() draw: %1 ms").arg(orderByRandomMs, 0, 'f', 2) });
    }
    return results;
}

QList<Result> benchList(QTemporaryDir& root, const Sizes& sizes)
{
    QList<Result> results;
    for (qint64 n : sizes.list) {
        const auto made = freshDirectoryWithLanguage(root, QStringLiteral("list"), n);
        const QString dir = made.dir;
        const QString file = made.file;

        qint64 textBytes = 0;
        const double floorMs = medianMs(sizes.repeats, [&] {
            sqlite3* db = BenchData::open(file);
            sqlite3_stmt* all = nullptr;
            sqlite3_prepare_v2(db, "select * from questions where 1;", -1, &all, nullptr);
            qint64 bytes = 0;
            qint64 ids = 0;
            while (sqlite3_step(all) == SQLITE_ROW) {
                ids += sqlite3_column_int64(all, 0);
                sqlite3_column_text(all, 1);
                bytes += sqlite3_column_bytes(all, 1);
            }
            sqlite3_finalize(all);
            sqlite3_close(db);
            textBytes = bytes + (ids < 0 ? 1 : 0);
        });

        BenchInteraction interaction;
        ProgramWindows windows(dir, interaction, 1);
        DatabaseWindow* db = windows.frmDatabase;
        db->show();
        db->load();
        db->clbLanguages()->setCurrentRow(0);
        const auto list = [&] {
            db->loadsentences();
            QApplication::processEvents(); // the list view's layout and first paint
        };
        const double programMs = medianMs(sizes.repeats, list);
        const double loadOnlyMs = medianMs(sizes.repeats, [&] { db->loadsentences(); });
        db->clbLanguages()->setCurrentRow(-1);
        db->loadsentences(); // empties the list
        const double before = residentMiB();
        resetPeakMemory();
        db->clbLanguages()->setCurrentRow(0);
        list();
        const double peak = peakMiB() - before;
        const double limit = 2.0 * double(textBytes) / (1024 * 1024) + 50;
        results.append({ QStringLiteral("list, %1 questions").arg(count(n)), programMs, floorMs, 2.0,
            QStringLiteral("loadsentences alone %4 ms; memory: %1 MiB (limit %2 MiB)%3")
                .arg(peak, 0, 'f', 1)
                .arg(limit, 0, 'f', 1)
                .arg(peak <= limit ? QString() : QStringLiteral(" OVER"))
                .arg(loadOnlyMs, 0, 'f', 1) });
    }
    return results;
}

Result benchBulk(QTemporaryDir& root, const Sizes& sizes)
{
    const QString dir = freshDirectory(root, QStringLiteral("bulk"));
    const QString file = dir + QStringLiteral("data_aa.lgd");
    QStringList lines;
    for (qint64 i = 1; i <= sizes.bulk; ++i)
        lines << BenchData::questionText(i);
    const QString text = lines.join(QLatin1Char('\n'));

    BenchInteraction interaction;
    ProgramWindows windows(dir, interaction, 1);
    DatabaseWindow* db = windows.frmDatabase;
    db->show();
    // The time runs from the moment OK closes the bulk entry window.
    QElapsedTimer okPressed;
    interaction.onModal = [&](QDialog& dialog) {
        static_cast<AddMultiWindow&>(dialog).setText(text);
        okPressed.start();
        return int(QDialog::Accepted);
    };
    const double programMs = medianOf(sizes.repeats, [&] {
        QFile::remove(file);
        BenchData::writeLanguage(file, QStringLiteral("Bench"), 0, true, true);
        db->load();
        db->clbLanguages()->setCurrentRow(0);
        db->btAddMultiClick();
        return double(okPressed.nsecsElapsed()) / 1e6;
    });
    if (db->sentences().rowCount() != sizes.bulk)
        throw std::runtime_error("bulk entry stored the wrong number of questions");

    const QByteArray floorFile = (dir + QStringLiteral("data_floor.lgd")).toUtf8();
    const double floorMs = medianOf(sizes.repeats, [&] {
        QFile::remove(QString::fromUtf8(floorFile));
        BenchData::writeLanguage(QString::fromUtf8(floorFile), QStringLiteral("Floor"), 0, true, true);
        return onceMs([&] {
            sqlite3* c = BenchData::open(QString::fromUtf8(floorFile));
            BenchData::exec(c, "BEGIN");
            sqlite3_stmt* insert = nullptr;
            sqlite3_prepare_v2(
                c, "insert into questions (content) values (:sentence);", -1, &insert, nullptr);
            for (const QString& line : lines) {
                const QByteArray utf8 = line.toUtf8();
                sqlite3_bind_text(insert, 1, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
                sqlite3_step(insert);
                sqlite3_reset(insert);
            }
            sqlite3_finalize(insert);
            BenchData::exec(c, "COMMIT");
            sqlite3_close(c);
        });
    });
    return { QStringLiteral("bulk entry, %1 lines").arg(count(sizes.bulk)), programMs, floorMs, 1.5,
        QStringLiteral("includes listing the questions afterwards") };
}

Result benchStartup(QTemporaryDir& root, const Sizes& sizes)
{
    const QString full = freshDirectory(root, QStringLiteral("startup"));
    for (int i = 0; i < sizes.catalogueFiles; ++i)
        BenchData::writeLanguage(full + QStringLiteral("data_%1.lgd").arg(i, 3, 10, QLatin1Char('0')),
            QStringLiteral("Language %1").arg(i), 100, true, i % 2 == 0);
    const QString empty = freshDirectory(root, QStringLiteral("empty"));
    BenchInteraction interaction;
    const auto startIn = [&](const QString& dir) {
        ProgramWindows windows(dir, interaction, 1);
        windows.frmMain->show();
        QApplication::processEvents();
    };
    const double programMs = medianMs(sizes.repeats, [&] { startIn(full); });
    const double floorMs = medianMs(sizes.repeats, [&] { startIn(empty); });
    ProgramWindows windows(full, interaction, 1);
    const double reloadMs = medianMs(sizes.repeats, [&] { windows.frmMain->catalogue().load(); });
    const QStringList files = QDir(full).entryList({ QStringLiteral("*.lgd") }, QDir::Files, QDir::Name);
    const double readMs = medianMs(sizes.repeats, [&] {
        for (const QString& name : files) {
            sqlite3* c = BenchData::open(full + name);
            sqlite3_stmt* info = nullptr;
            sqlite3_prepare_v2(c, "SELECT * FROM info WHERE 1;", -1, &info, nullptr);
            while (sqlite3_step(info) == SQLITE_ROW) { }
            sqlite3_finalize(info);
            sqlite3_close(c);
        }
    });
    return { QStringLiteral("start-up, %1 language files").arg(sizes.catalogueFiles), programMs, floorMs, 2.0,
        QStringLiteral("floor: the main window shown with no language files; catalogue reload alone %1 ms; "
                       "opening and reading the files with the C API alone %2 ms")
            .arg(reloadMs, 0, 'f', 1)
            .arg(readMs, 0, 'f', 1) };
}

// Start-up with reading aloud and recording switched on (the speaker made, the settings read)
// against start-up without, runs interleaved: the engine itself loads only after the window shows.
Result benchStartupSpeaking(QTemporaryDir& root, const Sizes& sizes)
{
    const auto fill = [&](const QString& dir) {
        for (int i = 0; i < sizes.catalogueFiles; ++i)
            BenchData::writeLanguage(dir + QStringLiteral("data_%1.lgd").arg(i, 3, 10, QLatin1Char('0')),
                QStringLiteral("Language %1").arg(i), 100, true, i % 2 == 0);
    };
    const QString speaking = freshDirectory(root, QStringLiteral("startup-speaking"));
    BenchData::setConfigValue(speaking, "speak", "1");
    BenchData::setConfigValue(speaking, "record", "1");
    fill(speaking);
    const QString silent = freshDirectory(root, QStringLiteral("startup-silent"));
    fill(silent);
    BenchInteraction interaction;
    std::vector<double> programRuns;
    std::vector<double> floorRuns;
    // The first pair warms the caches up and is not counted.
    for (int run = 0; run <= sizes.repeats; ++run) {
        const double programMs = onceMs([&] {
            Speaker speaker;
            ProgramWindows windows(speaking, interaction, 1, &speaker);
            windows.frmMain->show();
            QApplication::processEvents();
            if (!windows.frmMain->readAloud().speaksEachQuestion()
                || !windows.frmMain->answerRecording().isRecording() || !windows.startedOrContinued())
                throw std::runtime_error("the speak and record settings were not applied");
        });
        const double floorMs = onceMs([&] {
            ProgramWindows windows(silent, interaction, 1);
            windows.frmMain->show();
            QApplication::processEvents();
        });
        if (run > 0) {
            programRuns.push_back(programMs);
            floorRuns.push_back(floorMs);
        }
    }
    return { QStringLiteral("start-up with reading aloud and recording on, %1 language files")
                 .arg(sizes.catalogueFiles),
        medianOfValues(programRuns), medianOfValues(floorRuns), 1.05,
        QStringLiteral("floor: the same start-up with it off") };
}

// From a draw to the engine saying it speaks, with the engine already made. Needs speech
// dispatcher (and, to be heard, a sound server); reported only.
Result benchDrawToSpeaking(QTemporaryDir& root, const Sizes& sizes)
{
    const QString dir = freshDirectory(root, QStringLiteral("speaking"));
    // English, which espeak-ng always has a voice for.
    BenchData::writeLanguage(
        dir + QStringLiteral("data_en.lgd"), QStringLiteral("English"), 1000, true, true);
    BenchData::setConfigValue(dir, "speak", "1");
    Speaker speaker;
    bool failed = false;
    QObject::connect(&speaker, &Speaker::unavailable, [&] { failed = true; });
    speaker.load();
    QElapsedTimer loading;
    loading.start();
    while (!speaker.isReady() && !failed && loading.elapsed() < 60000)
        QApplication::processEvents(QEventLoop::AllEvents, 50);
    if (!speaker.isReady())
        throw std::runtime_error("no speech engine could be made");
    const double loadMs = double(loading.elapsed());
    BenchInteraction interaction;
    ProgramWindows windows(dir, interaction, 1, &speaker);
    std::vector<double> runs;
    for (int run = 0; run < sizes.repeats; ++run) {
        bool started = false;
        const auto connection = QObject::connect(&speaker, &Speaker::started, [&] { started = true; });
        QElapsedTimer clock;
        clock.start();
        windows.frmMain->draw().nextsentence();
        while (!started && clock.elapsed() < 10000)
            QApplication::processEvents(QEventLoop::AllEvents, 5);
        QObject::disconnect(connection);
        if (!started)
            throw std::runtime_error("the engine never said it was speaking");
        runs.push_back(double(clock.nsecsElapsed()) / 1e6);
        speaker.stop();
    }
    return { QStringLiteral("draw to speaking"), medianOfValues(runs), 0, 0,
        QStringLiteral("engine made in %1 ms on its own thread").arg(loadMs, 0, 'f', 0) };
}

Result benchResetAll(QTemporaryDir& root, const Sizes& sizes)
{
    const QString dir = freshDirectory(root, QStringLiteral("reset"));
    QStringList files;
    for (int i = 0; i < sizes.resetFiles; ++i) {
        files << dir + QStringLiteral("data_%1.lgd").arg(i, 3, 10, QLatin1Char('0'));
        BenchData::writeLanguage(
            files.last(), QStringLiteral("Language %1").arg(i), sizes.resetQuestions, true, false);
    }
    BenchInteraction interaction;
    ProgramWindows windows(dir, interaction, 1);
    DatabaseWindow* db = windows.frmDatabase;
    db->load();
    const double programMs = medianMs(sizes.repeats, [&] { db->btResetAllClick(); });
    const double floorMs = medianMs(sizes.repeats, [&] {
        for (const QString& file : files) {
            sqlite3* c = BenchData::open(file);
            BenchData::exec(c, "update questions set used = 0 where 1;");
            sqlite3_close(c);
        }
    });
    return {
        QStringLiteral("reset everything, %1 x %2").arg(sizes.resetFiles).arg(count(sizes.resetQuestions)),
        programMs, floorMs, 0, QString()
    };
}

QString cpuName()
{
    QFile cpuinfo(QStringLiteral("/proc/cpuinfo"));
    if (cpuinfo.open(QIODevice::ReadOnly)) {
        for (const QByteArray& line : cpuinfo.readAll().split('\n')) {
            if (line.startsWith("model name"))
                return QString::fromUtf8(line.mid(line.indexOf(':') + 1).trimmed());
        }
    }
    return QStringLiteral("unknown processor");
}

} // namespace

// The offscreen platform warns about every window it shows; that says nothing here.
void quietOffscreenWarnings(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (message.contains(QLatin1String("propagateSizeHints"))
        || message.contains(QLatin1String("XDG_RUNTIME_DIR")))
        return;
    std::fprintf(stderr, "%s\n", qPrintable(message));
    if (type == QtFatalMsg)
        std::abort();
}

int main(int argc, char* argv[])
{
    qInstallMessageHandler(quietOffscreenWarnings);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    const QStringList args = QApplication::arguments();
    const bool tiny = args.contains(QStringLiteral("--tiny"));
    Sizes sizes = tiny ? Sizes { { 100, 1000 }, { 1000, 5000 }, 1000, 10, 5, 200, 3 }
                       : Sizes { { 1000, 100000, 1000000 }, { 100000, 1000000 }, 100000, 100, 50, 20000, 5 };
    const qsizetype repeatsAt = args.indexOf(QStringLiteral("--repeats"));
    if (repeatsAt > 0 && repeatsAt + 1 < args.size())
        sizes.repeats = qMax(1, args.at(repeatsAt + 1).toInt());

    QTemporaryDir root;
    if (!root.isValid()) {
        std::fprintf(stderr, "parlavox-bench: cannot make a temporary directory\n");
        return 1;
    }
    std::printf("Parlavox benchmarks (%s sizes, median of %d runs)\n", tiny ? "tiny" : "full", sizes.repeats);
    std::printf("Machine: %s, %d cores, %s\n\n", qPrintable(cpuName()), QThread::idealThreadCount(),
        qPrintable(QSysInfo::prettyProductName()));
    std::printf("| case | program (ms) | floor (ms) | ratio | target | note |\n");
    std::printf("|---|---:|---:|---:|---|---|\n");
    std::fflush(stdout);

    int failed = 0;
    const auto run = [&](const char* name, const std::function<QList<Result>()>& bench) {
        try {
            for (const Result& r : bench()) {
                const double ratio = r.floorMs > 0 ? r.programMs / r.floorMs : 0;
                QString target = QStringLiteral("-");
                if (r.targetRatio > 0)
                    target = QStringLiteral("<= %1x%2")
                                 .arg(r.targetRatio)
                                 .arg(ratio <= r.targetRatio ? "" : " MISSED");
                std::printf("| %s | %.2f | %.2f | %.2f | %s | %s |\n", qPrintable(r.name), r.programMs,
                    r.floorMs, ratio, qPrintable(target), qPrintable(r.note));
                std::fflush(stdout);
            }
        } catch (const std::exception& error) {
            ++failed;
            std::printf("| %s | FAILED: %s |\n", name, error.what());
        }
    };
    // --only NAME runs one case: draw, list, bulk, startup or reset.
    const qsizetype onlyAt = args.indexOf(QStringLiteral("--only"));
    const QString only = onlyAt > 0 && onlyAt + 1 < args.size() ? args.at(onlyAt + 1) : QString();
    int ran = 0;
    const auto wanted = [&](const char* key) {
        const bool yes = only.isEmpty() || only == QLatin1String(key);
        ran += yes ? 1 : 0;
        return yes;
    };
    if (wanted("draw"))
        run("draw", [&] { return benchDraw(root, sizes); });
    if (wanted("list"))
        run("list", [&] { return benchList(root, sizes); });
    if (wanted("bulk"))
        run("bulk entry", [&] { return QList<Result> { benchBulk(root, sizes) }; });
    if (wanted("startup"))
        run("start-up", [&] { return QList<Result> { benchStartup(root, sizes) }; });
    if (wanted("reset"))
        run("reset everything", [&] { return QList<Result> { benchResetAll(root, sizes) }; });
    if (wanted("speaking"))
        run("start-up speaking", [&] { return QList<Result> { benchStartupSpeaking(root, sizes) }; });
    // Making the speech engine takes seconds: the tiny run (in the tests) leaves this out.
    if (!tiny && (only.isEmpty() || only == QLatin1String("speech")) && ++ran)
        run("draw to speaking", [&] { return QList<Result> { benchDrawToSpeaking(root, sizes) }; });
    std::printf("\n%d passed, %d failed\n", ran - failed, failed);
    return failed == 0 ? 0 : 1;
}
