// parlavox-bench [--tiny] [--repeats N] [--only CASE] [--list] [--help]
// Measures the program's own code paths and, in the same run, a floor: the same work done
// directly with the SQLite C API on the same files. Prints a table of medians and ratios.
#include "BenchData.h"
#include "Measure.h"
#include "ScreenWatch.h"
#include "WindowPlan.h"
#include "analysis/ModelSpeech.h"
#include "analysis/Repetition.h"
#include "analysis/SpeechMeasures.h"
#include "analysis/WaveFile.h"
#include "app/MainWindow.h"
#include "app/ProgramWindows.h"
#include "app/StartupProbe.h"
#include "database/AddMultiWindow.h"
#include "database/DatabaseWindow.h"
#include "database/SentenceListModel.h"
#include "practice/AnswerRecording.h"
#include "practice/BuiltInSpeaker.h"
#include "practice/Catalogue.h"
#include "practice/HistoryModel.h"
#include "practice/MelodyPicture.h"
#include "practice/PracticeSession.h"
#include "practice/QuestionDraw.h"
#include "practice/ReadAloud.h"
#include "progress/ProgressWindow.h"
#include "speech/Speaker.h"
#include "storage/PracticeLog.h"
#include "ui/AfterPaint.h"
#include "ui/AppServices.h"
#include "ui/UniformListView.h"
#include "ui/UserInteraction.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <array>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <string>

#include <optional>
#include <random>
#include <sys/wait.h>
#include <unistd.h>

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
    bool askYesNo(QWidget*, const QString&, const QString&, DefaultAnswer) override { return true; }
    std::optional<QString> saveFileName(QWidget*, const QString&, const QString&) override { return {}; }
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
    bool openUrl(const QUrl&) override { return true; }
    void setClipboardText(const QString&) override { }
};

struct Result {
    QString name;
    double programMs;
    double floorMs;
    double targetRatio; // 0: reported only
    QString note;
    double targetMs = 0; // an upper limit on the program's own time, besides any ratio
};

struct Sizes {
    QList<qint64> draw;
    qint64 late; // the late-cycle draw and the reset of one language
    QList<qint64> lists; // the question list
    qint64 cycle; // a whole cycle of draws
    qint64 list; // the search
    qint64 import;
    qint64 bulk;
    int catalogueFiles;
    int resetFiles;
    qint64 resetQuestions;
    int repeats;
    int answerSeconds; // the length of the answer measured
    qint64 loggedAnswers; // the practice log the Progress window opens
    int manyLanguages; // a folder of very many languages, for start-up and the database window
    // Whole-process starts of each side: a start is cheap, and its time varies from one to the
    // next by more than a few milliseconds, so its median needs more of them than the cases
    // timed in-process.
    int starts;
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

// The program's draw statements, prepared once on one open connection, as the program keeps
// its own.
struct FloorDraw {
    sqlite3* db;
    sqlite3_stmt* range = nullptr;
    sqlite3_stmt* lookup = nullptr;
    sqlite3_stmt* mark = nullptr;

    explicit FloorDraw(sqlite3* connection) : db(connection)
    {
        sqlite3_prepare_v2(db, "SELECT (SELECT min(id) FROM questions), (SELECT max(id) FROM questions);", -1,
            &range, nullptr);
        sqlite3_prepare_v2(
            db, "SELECT id, content FROM questions WHERE id = ? AND used = 0;", -1, &lookup, nullptr);
        sqlite3_prepare_v2(db, "UPDATE questions SET used = 1 WHERE id = ?;", -1, &mark, nullptr);
    }
    ~FloorDraw()
    {
        sqlite3_finalize(range);
        sqlite3_finalize(lookup);
        sqlite3_finalize(mark);
    }
    // Looks one id up; true when it names an unused question (its text then in `text`).
    bool unused(qint64 id)
    {
        sqlite3_bind_int64(lookup, 1, id);
        const bool found = sqlite3_step(lookup) == SQLITE_ROW;
        if (found)
            text = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(lookup, 1)));
        sqlite3_reset(lookup);
        return found;
    }
    QString text; // the last question drawn
    void markUsed(qint64 id)
    {
        sqlite3_bind_int64(mark, 1, id);
        sqlite3_step(mark);
        sqlite3_reset(mark);
    }
    // A draw through the id range, as the program does while many are unused.
    void drawFromRange(std::mt19937& random)
    {
        sqlite3_step(range);
        const qint64 low = sqlite3_column_int64(range, 0);
        const qint64 high = sqlite3_column_int64(range, 1);
        sqlite3_reset(range);
        std::uniform_int_distribution<qint64> anyId(low, high);
        qint64 found = 0;
        for (int attempt = 0; attempt < 64 && !found; ++attempt) {
            const qint64 id = anyId(random);
            if (unused(id))
                found = id;
        }
        if (!found) // the measured runs never use up the language; start it over if they do
            BenchData::exec(db, "update questions set used = 0 WHERE 1;");
        markUsed(found);
    }
};

// A copy of a language file beside it, for the floor's own writes.
QString copyForFloor(const QString& file)
{
    const QString copy = file + QStringLiteral(".floor");
    QFile::remove(copy);
    if (!QFile::copy(file, copy))
        throw std::runtime_error("cannot copy the language file for the floor");
    return copy;
}

// For the rows measured without flushes: every connection opened while it lives, the
// program's included, writes without waiting for the disk.
class NoFlushes {
public:
    NoFlushes() { sqlite3_auto_extension(reinterpret_cast<void (*)()>(&NoFlushes::apply)); }
    ~NoFlushes() { sqlite3_cancel_auto_extension(reinterpret_cast<void (*)()>(&NoFlushes::apply)); }
    NoFlushes(const NoFlushes&) = delete;
    NoFlushes& operator=(const NoFlushes&) = delete;

private:
    static int apply(sqlite3* db, const char**, const void*)
    {
        return sqlite3_exec(db, "PRAGMA synchronous = OFF;", nullptr, nullptr, nullptr);
    }
};

// A main window over a program directory, started and shown, as the draw cases use it.
struct PracticeWindow {
    explicit PracticeWindow(const QString& dir) : services(dir, interaction, 1), window(services)
    {
        window.startUp();
        window.show();
        QApplication::processEvents();
    }
    BenchInteraction interaction;
    AppServices services;
    MainWindow window;
};

// `draws` program draws against the floor's, in turns; the program's includes the repaint.
Medians measureDraws(const QString& dir, const QString& file, int repeats, QString* memoryNote = nullptr)
{
    PracticeWindow practice(dir);
    BenchInteraction& interaction = practice.interaction;
    MainWindow& window = practice.window;
    // The floor works on a copy: each side's writes would otherwise make the other read afresh.
    const QString floorFile = copyForFloor(file);
    sqlite3* db = BenchData::open(floorFile);
    FloorDraw floor(db);
    // The floor shows its question too: on a bare label of the same font and size, painted.
    QLabel bare;
    bare.setFont(window.lblQuestion()->font());
    bare.setWordWrap(true);
    bare.setAlignment(Qt::AlignCenter);
    bare.resize(window.lblQuestion()->size());
    bare.show();
    QApplication::processEvents();
    std::mt19937 random(2);
    const double before = residentMiB();
    const int historyBefore = window.practice().historyLength();
    const Medians medians = interleavedMs(
        repeats,
        [&] {
            window.practice().drawQuestion();
            QApplication::processEvents();
        },
        [&] {
            floor.drawFromRange(random);
            bare.setText(floor.text);
            QApplication::processEvents();
        });
    if (memoryNote) {
        const int entries = window.practice().historyLength() - historyBefore;
        *memoryNote = QStringLiteral("resident growth over %1 draws: %2 MiB")
                          .arg(entries)
                          .arg(residentMiB() - before, 0, 'f', 1);
    }
    sqlite3_close(db);
    window.database().close();
    interaction.checkNoErrors();
    if (!window.practice().isReadyToDraw())
        throw std::runtime_error("a draw did not complete");
    return medians;
}

// The draw with "Bring back hard questions" on, over a practice log of many answers and many
// questions under review, none due: each draw asks the log first, then draws as usual.
Result benchDrawWithReview(QTemporaryDir& root, const Sizes& sizes)
{
    const qint64 n = sizes.draw.last();
    const qint64 reviews = qMin<qint64>(10000, n / 2);
    const auto made = freshDirectoryWithLanguage(root, QStringLiteral("draw-review"), n);
    BenchData::setConfigValue(made.dir, "review", "1");
    const QString log = made.dir + QLatin1String(PracticeLog::kFileName);
    BenchData::writePracticeLog(log, sizes.loggedAnswers, 300);
    BenchData::writeReviews(log, "aa", reviews, n);
    const Medians medians = measureDraws(made.dir, made.file, sizes.repeats * 3);
    return { QStringLiteral("draw with review on, %1 questions").arg(count(n)), medians.program,
        medians.floor, 1.2,
        QStringLiteral("%1 logged answers, %2 questions under review (none due); floor: the bare draw")
            .arg(count(sizes.loggedAnswers), count(reviews)) };
}

QList<Result> benchDraw(QTemporaryDir& root, const Sizes& sizes)
{
    QList<Result> results;
    for (qint64 n : sizes.draw) {
        const auto made = freshDirectoryWithLanguage(root, QStringLiteral("draw"), n);
        QString memory;
        const Medians medians = measureDraws(made.dir, made.file, sizes.repeats * 3, &memory);
        sqlite3* db = BenchData::open(made.file);
        const double orderByRandomMs = medianMs(sizes.repeats, [&] { orderByRandomDraw(db); });
        sqlite3_close(db);
        results.append(
            { QStringLiteral("draw, %1 questions").arg(count(n)), medians.program, medians.floor, 1.2,
                QStringLiteral("ORDER BY RANDOM() draw: %1 ms; %2")
                    .arg(orderByRandomMs, 0, 'f', 2)
                    .arg(memory) });
    }
    const qint64 largest = sizes.draw.last();
    results.append(benchDrawWithReview(root, sizes));
    const auto made = freshDirectoryWithLanguage(root, QStringLiteral("draw-noflush"), largest);
    const NoFlushes noFlushes;
    const Medians medians = measureDraws(made.dir, made.file, sizes.repeats * 3);
    results.append({ QStringLiteral("draw, %1 questions, flushes off").arg(count(largest)), medians.program,
        medians.floor, 1.5,
        QStringLiteral("both sides with PRAGMA synchronous = OFF: the work without the disk") });
    return results;
}

// The question list as the learner sees it: the real program on a private X server with a large
// language and an empty one, its Database button clicked through XTest, then the large
// language's name, until the database window's next damage (its first rows, listed in the click's
// own turn), against a process reading the first 128 questions into a list at a key. The empty
// language is clicked between, so each click lists the large one afresh, and the window is left
// to settle (the count arrives) after each.
QList<Result> benchListSeen(QTemporaryDir& root, const Sizes& sizes)
{
    QList<qint64> questionCounts = sizes.lists;
    if (questionCounts.last() >= 3000000)
        questionCounts.append(10000000);
    QList<Result> results;
    for (const qint64 n : questionCounts) {
        const QString name
            = QStringLiteral("list seen, %1 questions: click to first rows painted").arg(count(n));
        if (!ScreenWatch::available()) {
            results.append({ name, 0, 0, 0, QStringLiteral("not measured: no Xvfb") });
            continue;
        }
        const auto made = freshDirectoryWithLanguage(root, QStringLiteral("list-seen-%1").arg(n), n);
        BenchData::writeLanguage(
            made.dir + QStringLiteral("data_ab.lgd"), QStringLiteral("Empty"), 0, true, true);
        // Where the controls are, from the same windows built here over the same folder (the same
        // sizes and fonts as on the private screen).
        QPoint databaseButton;
        QPoint bigRow;
        QPoint emptyRow;
        {
            BenchInteraction interaction;
            ProgramWindows windows(made.dir, interaction, 1);
            MainWindow& main = *windows.frmMain;
            main.show();
            QApplication::processEvents();
            const auto* button = main.findChild<QPushButton*>(QStringLiteral("btDatabase"));
            databaseButton = button->mapTo(&main, button->rect().center());
            DatabaseWindow* db = windows.database();
            db->show();
            db->load();
            QApplication::processEvents();
            QListWidget* languages = db->clbLanguages();
            for (int i = 0; i < languages->count(); ++i) {
                const QPoint at = languages->viewport()->mapTo(
                    db, languages->visualItemRect(languages->item(i)).center());
                (languages->item(i)->text().contains(QStringLiteral("Empty")) ? emptyRow : bigRow) = at;
            }
            db->hide();
            if (bigRow.isNull() || emptyRow.isNull())
                throw std::runtime_error("the database window does not list both languages");
        }
        const QString floorFile = copyForFloor(made.file);
        ScreenWatch screen;
        ScreenWatch::Running program = screen.startWatched(
            QStringLiteral(PARLAVOX_PROGRAM), { QStringLiteral("--data-dir"), made.dir });
        const auto stopProgram = qScopeGuard([&] { screen.stop(program); });
        ScreenWatch::Running floor
            = screen.startWatched(QStringLiteral(PARLAVOX_DRAW_FLOOR_PROGRAM), { floorFile });
        const auto stopFloor = qScopeGuard([&] { screen.stop(floor); });
        const quint32 database = screen.clickToNewWindow(program, databaseButton);
        constexpr quint32 kL = 0x6c;
        std::vector<double> programMs;
        std::vector<double> floorMs;
        for (int i = 0; i < std::max(5, sizes.repeats * 3); ++i) {
            screen.clickToDamage(database, emptyRow, 30, 300);
            const QByteArray empty = screen.pixelsOf(database);
            programMs.push_back(screen.clickToDamage(database, bigRow, 30, 300));
            // The click listed the large language: its rows are on the screen.
            if (screen.pixelsOf(database) == empty)
                throw std::runtime_error("a click on the large language changed nothing on the screen");
            floorMs.push_back(screen.keyToDamage(floor, kL));
        }
        Result result { name, medianOfValues(programMs), medianOfValues(floorMs), 0,
            QStringLiteral("medians of %1 clicks in turns, from the click sent through XTest to the database "
                           "window's next X Damage; floor: a process reading the first 128 questions into a "
                           "list at a key")
                .arg(programMs.size()) };
        result.targetMs = 50;
        results.append(result);
    }
    return results;
}

// The draw as the learner sees it: the real program on a private X server, N typed through XTest,
// until the window's next damage, against a process that looks the question up by id, marks it
// used and shows it on a label, in turns. The session is started and paused first, so nothing
// but the draw paints (no countdown).
QList<Result> benchDrawSeen(QTemporaryDir& root, const Sizes& sizes)
{
    const qint64 n = sizes.draw.last();
    const QString name = QStringLiteral("draw seen, %1 questions: N to the question painted").arg(count(n));
    if (!ScreenWatch::available())
        return { { name, 0, 0, 0, QStringLiteral("not measured: no Xvfb") } };
    const auto made = freshDirectoryWithLanguage(root, QStringLiteral("draw-seen"), n);
    const QString floorFile = copyForFloor(made.file);
    ScreenWatch screen;
    ScreenWatch::Running program
        = screen.startWatched(QStringLiteral(PARLAVOX_PROGRAM), { QStringLiteral("--data-dir"), made.dir });
    const auto stopProgram = qScopeGuard([&] { screen.stop(program); });
    ScreenWatch::Running floor
        = screen.startWatched(QStringLiteral(PARLAVOX_DRAW_FLOOR_PROGRAM), { floorFile });
    const auto stopFloor = qScopeGuard([&] { screen.stop(floor); });
    constexpr quint32 kSpace = 0x20;
    constexpr quint32 kN = 0x6e;
    screen.keyToDamage(program, kSpace); // Start: the first question
    screen.keyToDamage(program, kSpace, 300); // Pause
    const int draws = std::max(20, sizes.repeats * 40);
    std::vector<double> programMs;
    std::vector<double> floorMs;
    for (int i = 0; i < draws; ++i) {
        programMs.push_back(screen.keyToDamage(program, kN));
        floorMs.push_back(screen.keyToDamage(floor, kN));
    }
    // What was painted was the draw: each N marked a question used, as the first Space did.
    screen.stop(program);
    sqlite3* db = BenchData::open(made.file);
    sqlite3_stmt* used = nullptr;
    sqlite3_prepare_v2(db, "SELECT count(*) FROM questions WHERE used = 1;", -1, &used, nullptr);
    const qint64 drawn = sqlite3_step(used) == SQLITE_ROW ? sqlite3_column_int64(used, 0) : 0;
    sqlite3_finalize(used);
    sqlite3_close(db);
    if (drawn != draws + 1)
        throw std::runtime_error(
            QStringLiteral("%1 keys drew %2 questions").arg(draws + 1).arg(drawn).toStdString());
    const auto percentile = [](std::vector<double> times, double at) {
        std::sort(times.begin(), times.end());
        return times[std::size_t(double(times.size() - 1) * at)];
    };
    const double p99 = percentile(programMs, 0.99);
    Result p50 { name, percentile(programMs, 0.5), percentile(floorMs, 0.5), 1.2,
        QStringLiteral("medians of %1 draws in turns, from the key sent through XTest to the window's next X "
                       "Damage read by the watcher; p99 %2 ms (target <= 16 ms%3), floor's p99 %4 ms; floor: "
                       "a process looking the question up by id, marking it used and showing it on a "
                       "label in the question's font")
            .arg(draws)
            .arg(p99, 0, 'f', 2)
            .arg(p99 <= 16 ? QString() : QStringLiteral(" MISSED"))
            .arg(percentile(floorMs, 0.99), 0, 'f', 2) };
    return { p50 };
}

// A whole cycle of a language drawn one question after another, each with its repaint: how
// long the slowest draws take (what a learner pressing N notices), and what the window keeps
// for them (the history's rows).
Result benchDrawCycle(QTemporaryDir& root, const Sizes& sizes)
{
    const qint64 n = sizes.cycle;
    const auto made = freshDirectoryWithLanguage(root, QStringLiteral("cycle"), n);
    PracticeWindow practice(made.dir);
    BenchInteraction& interaction = practice.interaction;
    MainWindow& window = practice.window;
    std::vector<double> times;
    times.reserve(size_t(n));
    const double before = residentMiB();
    for (qint64 i = 0; i < n; ++i) {
        times.push_back(onceMs([&] {
            window.practice().drawQuestion();
            QApplication::processEvents();
        }));
    }
    const double growth = residentMiB() - before;
    interaction.checkNoErrors();
    const int entries = window.practice().historyLength();
    const auto slowest = std::max_element(times.begin(), times.end());
    const qint64 slowestAt = slowest - times.begin() + 1;
    std::sort(times.begin(), times.end());
    const double p99 = times[size_t(double(times.size() - 1) * 0.99)];
    const double worst = times.back();
    return { QStringLiteral("draw cycle, %1 questions: slowest 1 %").arg(count(n)), p99, 0, 0,
        QStringLiteral(
            "p99 %1 ms (target <= 16 ms%2), worst %3 ms (target <= 50 ms%4, draw %9), median %5 ms; resident "
            "growth %6 MiB for %7 history entries (%8 bytes each)")
            .arg(p99, 0, 'f', 2)
            .arg(p99 <= 16 ? QString() : QStringLiteral(" MISSED"))
            .arg(worst, 0, 'f', 2)
            .arg(worst <= 50 ? QString() : QStringLiteral(" MISSED"))
            .arg(times[times.size() / 2], 0, 'f', 2)
            .arg(growth, 0, 'f', 1)
            .arg(entries)
            .arg(entries > 0 ? qRound(growth * 1024 * 1024 / entries) : 0)
            .arg(slowestAt) };
}

// Late in a cycle: 99.9 % of the questions used. The floor already knows the unused ids and
// only looks one up and marks it used.
QList<Result> benchLateDraw(QTemporaryDir& root, const Sizes& sizes)
{
    QList<Result> results;
    for (const bool flushes : { true, false }) {
        const qint64 n = sizes.late;
        const auto made = freshDirectoryWithLanguage(root, QStringLiteral("late"), n);
        sqlite3* setup = BenchData::open(made.file);
        BenchData::exec(setup, "update questions set used = (id % 1000 <> 0);");
        sqlite3_close(setup);
        std::optional<NoFlushes> noFlushes;
        if (!flushes)
            noFlushes.emplace();

        PracticeWindow practice(made.dir);

        BenchInteraction& interaction = practice.interaction;

        MainWindow& window = practice.window;
        // The first draws of the process gather the unused ids, a slice at a time: they are
        // counted apart, with the slowest of them, and the measured draws come after.
        const double firstMs = onceMs([&] {
            window.practice().drawQuestion();
            QApplication::processEvents();
        });
        double slowestGatheringMs = firstMs;
        int gatheringDraws = 1;
        while (!window.practice().holdsAllUnused(made.file) && gatheringDraws < 500) {
            slowestGatheringMs = std::max(slowestGatheringMs, onceMs([&] {
                window.practice().drawQuestion();
                QApplication::processEvents();
            }));
            ++gatheringDraws;
        }
        if (!window.practice().holdsAllUnused(made.file))
            throw std::runtime_error("the unused questions were never all gathered");
        sqlite3* db = BenchData::open(copyForFloor(made.file));
        FloorDraw floor(db);
        std::vector<qint64> unusedIds;
        std::mt19937 random(3);
        double slowestMs = 0;
        const Medians medians = interleavedOf(
            sizes.repeats * 3,
            [&] {
                const double ms = onceMs([&] {
                    window.practice().drawQuestion();
                    QApplication::processEvents();
                });
                slowestMs = std::max(slowestMs, ms);
                return ms;
            },
            [&] {
                return onceMs([&] {
                    if (unusedIds.empty()) {
                        BenchData::exec(db, "update questions set used = (id % 1000 <> 0);");
                        for (qint64 id = 1000; id <= n; id += 1000)
                            unusedIds.push_back(id);
                    }
                    std::uniform_int_distribution<size_t> any(0, unusedIds.size() - 1);
                    const size_t at = any(random);
                    const qint64 id = unusedIds[at];
                    unusedIds[at] = unusedIds.back();
                    unusedIds.pop_back();
                    floor.unused(id);
                    floor.markUsed(id);
                });
            });
        sqlite3_close(db);
        window.database().close();
        interaction.checkNoErrors();
        results.append({ QStringLiteral("draw at 99.9 % used, %1 questions%2")
                             .arg(count(n), flushes ? QString() : QStringLiteral(", flushes off")),
            medians.program, medians.floor, flushes ? 1.3 : 1.5,
            QStringLiteral("measured after the %1 draws that gathered the unused ids (first %2 ms, slowest "
                           "%3 ms); slowest measured %4 ms")
                .arg(gatheringDraws)
                .arg(firstMs, 0, 'f', 1)
                .arg(slowestGatheringMs, 0, 'f', 1)
                .arg(slowestMs, 0, 'f', 1) });
    }
    return results;
}

// Until the question list holds every row of its language (a large one is counted on a
// thread of its own after the first rows show).
void waitUntilListed(DatabaseWindow& db)
{
    QElapsedTimer clock;
    clock.start();
    while (!db.sentences().isComplete() && clock.elapsed() < 60000)
        QApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    QApplication::processEvents();
}

// The question list of one language as a user meets it: from the click on the language to
// its first rows painted (floor: reading those rows with SQL on a fresh connection), from the
// click to the count shown (floor: SELECT count(*) on a fresh connection), and one End press
// selecting the last question. Memory is measured in a fresh process.
QList<Result> benchList(QTemporaryDir& root, const Sizes& sizes, const QString& self)
{
    QList<Result> results;
    for (const qint64 n : sizes.lists) {
        const auto made = freshDirectoryWithLanguage(root, QStringLiteral("list-%1").arg(n), n);
        BenchInteraction interaction;
        ProgramWindows windows(made.dir, interaction, 1);
        DatabaseWindow* db = windows.database();
        db->show();
        db->load();
        QApplication::processEvents();
        std::vector<double> counted;
        const Medians firstRows = interleavedOf(
            sizes.repeats,
            [&] {
                db->clbLanguages()->setCurrentRow(-1);
                QApplication::processEvents();
                QElapsedTimer clock;
                clock.start();
                db->clbLanguages()->setCurrentRow(0);
                QApplication::processEvents();
                const double painted = double(clock.nsecsElapsed()) / 1e6;
                waitUntilListed(*db);
                counted.push_back(double(clock.nsecsElapsed()) / 1e6);
                return painted;
            },
            [&] {
                return onceMs([&] {
                    sqlite3* c = BenchData::open(made.file);
                    sqlite3_stmt* page = nullptr;
                    sqlite3_prepare_v2(
                        c, "SELECT id, content FROM questions ORDER BY id LIMIT 128;", -1, &page, nullptr);
                    while (sqlite3_step(page) == SQLITE_ROW) { }
                    sqlite3_finalize(page);
                    sqlite3_close(c);
                });
            });
        const double countFloor = medianMs(sizes.repeats, [&] {
            sqlite3* c = BenchData::open(made.file);
            sqlite3_stmt* count = nullptr;
            sqlite3_prepare_v2(c, "SELECT count(*) FROM questions;", -1, &count, nullptr);
            sqlite3_step(count);
            sqlite3_finalize(count);
            sqlite3_close(c);
        });
        interaction.checkNoErrors();
        if (db->sentences().questionCount() != n
            || db->findChild<QLabel*>(QStringLiteral("lblSentenceCount"))->text()
                != QStringLiteral("%1 sentences found.").arg(n))
            throw std::runtime_error("the list does not show every question");
        // One End press in the list, to the last question selected and painted.
        QListView* list = db->lstSentences();
        list->setFocus();
        const double endMs = medianMs(
            sizes.repeats,
            [&] {
                list->setCurrentIndex(db->sentences().index(0, 0));
                QApplication::processEvents();
                QKeyEvent press(QEvent::KeyPress, Qt::Key_End, Qt::NoModifier);
                QElapsedTimer clock;
                clock.start();
                QApplication::sendEvent(list, &press);
                QApplication::processEvents();
                if (list->currentIndex().row() != n - 1)
                    throw std::runtime_error("End did not select the last question");
            },
            false);
        // Memory in a process of its own, so nothing measured before weighs on it.
        QProcess child;
        child.start(self, { QStringLiteral("--child-list-memory"), made.dir });
        child.waitForFinished(120000);
        const QByteArray said = child.readAllStandardOutput().trimmed();
        bool read = false;
        const double growth = said.startsWith("growth ") ? said.mid(7).toDouble(&read) : 0;
        if (!read || child.exitCode() != 0)
            throw std::runtime_error("the memory measurement failed: " + said.toStdString());
        const double countMs = medianOfValues(counted);
        results << Result { QStringLiteral("list, %1 questions: click to first rows painted").arg(count(n)),
            firstRows.program, firstRows.floor, 0,
            QStringLiteral("target <= 50 ms%1; floor: the first 128 rows read with SQL")
                .arg(firstRows.program <= 50 ? QString() : QStringLiteral(" MISSED")) };
        results << Result { QStringLiteral("list, %1 questions: click to count shown").arg(count(n)), countMs,
            countFloor, 0,
            QStringLiteral("target <= 500 ms%1; floor: SELECT count(*); End to the last question: %2 ms "
                           "(target <= 100 ms%3); memory after End, fresh process: +%4 MiB (limit 10 MiB%5)")
                .arg(countMs <= 500 ? QString() : QStringLiteral(" MISSED"))
                .arg(endMs, 0, 'f', 2)
                .arg(endMs <= 100 ? QString() : QStringLiteral(" MISSED"))
                .arg(growth, 0, 'f', 1)
                .arg(growth <= 10 ? QString() : QStringLiteral(" OVER")) };
    }
    return results;
}

// Run in a child process: the resident growth from the language list shown to its questions
// listed, counted and painted, and End pressed in the list.
int childListMemory(const QString& dir)
{
    BenchInteraction interaction;
    ProgramWindows windows(dir, interaction, 1);
    DatabaseWindow* db = windows.database();
    db->show();
    db->load();
    QApplication::processEvents();
    const double before = residentMiB();
    db->clbLanguages()->setCurrentRow(0);
    waitUntilListed(*db);
    QListView* list = db->lstSentences();
    list->setFocus();
    QKeyEvent press(QEvent::KeyPress, Qt::Key_End, Qt::NoModifier);
    QApplication::sendEvent(list, &press);
    QApplication::processEvents();
    const double after = residentMiB();
    if (!interaction.errors.isEmpty() || list->currentIndex().row() != db->sentences().questionCount() - 1)
        return 1;
    std::printf("growth %.2f\n", after - before);
    return 0;
}

// A search over the whole language, from the typed text to the found list painted. The floor
// is a plain instr() scan for the same text. The window answering meanwhile is the longest
// wait of a 5 ms timer during the program's search.
Result benchSearch(QTemporaryDir& root, const Sizes& sizes)
{
    const qint64 n = sizes.list;
    const auto made = freshDirectoryWithLanguage(root, QStringLiteral("search"), n);
    BenchInteraction interaction;
    ProgramWindows windows(made.dir, interaction, 1);
    DatabaseWindow* db = windows.database();
    db->show();
    db->load();
    db->clbLanguages()->setCurrentRow(0);
    QApplication::processEvents();
    // The program's search ignores case; the floor's instr() finds the same rows in lower case.
    const QString needle = QStringLiteral("The Town");
    qint64 floorFound = 0;
    double longestWaitMs = 0;
    const Medians medians = interleavedOf(
        sizes.repeats,
        [&] {
            db->txtFind()->clear();
            db->findNow();
            QApplication::processEvents();
            QElapsedTimer sinceTick;
            QTimer ticker;
            ticker.setInterval(5);
            QObject::connect(&ticker, &QTimer::timeout, [&] {
                longestWaitMs = std::max(longestWaitMs, double(sinceTick.nsecsElapsed()) / 1e6);
                sinceTick.restart();
            });
            return onceMs([&] {
                db->txtFind()->setText(needle);
                db->findNow();
                sinceTick.start();
                ticker.start();
                QElapsedTimer deadline;
                deadline.start();
                while (db->isSearching() && deadline.elapsed() < 60000)
                    QApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
                ticker.stop();
                QApplication::processEvents();
            });
        },
        [&] {
            return onceMs([&] {
                sqlite3* c = BenchData::open(made.file);
                sqlite3_stmt* scan = nullptr;
                sqlite3_prepare_v2(
                    c, "SELECT id FROM questions WHERE instr(content, ?) > 0;", -1, &scan, nullptr);
                const QByteArray utf8 = needle.toLower().toUtf8();
                sqlite3_bind_text(scan, 1, utf8.constData(), int(utf8.size()), SQLITE_STATIC);
                qint64 found = 0;
                while (sqlite3_step(scan) == SQLITE_ROW)
                    ++found;
                sqlite3_finalize(scan);
                sqlite3_close(c);
                floorFound = found;
            });
        });
    interaction.checkNoErrors();
    if (db->isSearching() || db->sentences().questionCount() < floorFound)
        throw std::runtime_error("the search did not find what the floor found");
    return { QStringLiteral("search, %1 questions").arg(count(n)), medians.program, medians.floor, 2.0,
        QStringLiteral("case folded against a case-sensitive instr(); %1 found; longest wait of the window "
                       "meanwhile %2 ms")
            .arg(db->sentences().questionCount())
            .arg(longestWaitMs, 0, 'f', 1) };
}

// Import of a whole file into an empty language, from the file chosen to the list shown again.
// The floor reads the same file line by line and runs one prepared insert per line in one
// transaction.
Result benchImport(QTemporaryDir& root, const Sizes& sizes)
{
    const QString dir = freshDirectory(root, QStringLiteral("import"));
    const QString file = dir + QStringLiteral("data_aa.lgd");
    const QString source = root.path() + QStringLiteral("/collection.txt");
    {
        QFile out(source);
        if (!out.open(QIODevice::WriteOnly))
            throw std::runtime_error("cannot write the file to import");
        QByteArray chunk;
        for (qint64 i = 1; i <= sizes.import; ++i) {
            chunk += BenchData::questionText(i).toUtf8() + " #" + QByteArray::number(i) + '\n';
            if (chunk.size() > (1 << 20) || i == sizes.import) {
                out.write(chunk);
                chunk.clear();
            }
        }
    }
    BenchInteraction interaction;
    interaction.textFile = source;
    interaction.onModal = [](QDialog&) { return int(QDialog::Accepted); };
    ProgramWindows windows(dir, interaction, 1);
    DatabaseWindow* db = windows.database();
    db->show();
    const QString floorFile = dir + QStringLiteral("data_floor.lgd");
    double peakGrowth = 0;
    const Medians medians = interleavedOf(
        sizes.repeats,
        [&] {
            QFile::remove(file);
            BenchData::writeLanguage(file, QStringLiteral("Bench"), 0, true, true);
            db->load();
            db->clbLanguages()->setCurrentRow(0);
            QApplication::processEvents();
            const double before = residentMiB();
            resetPeakMemory();
            const double ms = onceMs([&] {
                db->btImportClick();
                QApplication::processEvents();
                waitUntilListed(*db);
            });
            peakGrowth = std::max(peakGrowth, peakMiB() - before);
            return ms;
        },
        [&] {
            QFile::remove(floorFile);
            BenchData::writeLanguage(floorFile, QStringLiteral("Floor"), 0, true, true);
            return onceMs([&] {
                sqlite3* c = BenchData::open(floorFile);
                BenchData::exec(c, "BEGIN");
                sqlite3_stmt* insert = nullptr;
                sqlite3_prepare_v2(c, "insert into questions (content) values (?);", -1, &insert, nullptr);
                FILE* in = std::fopen(QFile::encodeName(source).constData(), "rb");
                char* line = nullptr;
                size_t capacity = 0;
                ssize_t length = 0;
                while ((length = getline(&line, &capacity, in)) > 0) {
                    if (line[length - 1] == '\n')
                        --length;
                    sqlite3_bind_text(insert, 1, line, int(length), SQLITE_STATIC);
                    sqlite3_step(insert);
                    sqlite3_reset(insert);
                }
                std::free(line);
                std::fclose(in);
                sqlite3_finalize(insert);
                BenchData::exec(c, "COMMIT");
                sqlite3_close(c);
            });
        });
    interaction.checkNoErrors();
    const QString expected = QStringLiteral("%1 questions added, 0 skipped.").arg(sizes.import);
    if (interaction.messages.isEmpty() || interaction.messages.last() != expected
        || db->sentences().questionCount() != sizes.import)
        throw std::runtime_error("the import did not add every line");
    return { QStringLiteral("import, %1 lines").arg(count(sizes.import)), medians.program, medians.floor, 1.5,
        QStringLiteral("duplicates checked; includes listing the language again; peak memory growth %1 MiB "
                       "(limit 32 MiB%2)")
            .arg(peakGrowth, 0, 'f', 1)
            .arg(peakGrowth <= 32 ? QString() : QStringLiteral(" OVER")) };
}

// Whole processes, from their start to their first window on the screen, in turns: the program
// with its language files against a Qt Widgets process showing one label. On a private Xvfb the
// moment is the first X Damage event that brings the window something other than its
// background; each process's own start-up probe is checked against it (the probe may come
// later, never earlier). Without Xvfb only the probes are compared, on the offscreen platform.
// A folder of `files` active languages of `questions` questions each, every other one ticked.
QString writeLanguages(QTemporaryDir& root, const QString& name, int files, qint64 questions)
{
    const QString dir = freshDirectory(root, name);
    for (int i = 0; i < files; ++i)
        BenchData::writeLanguage(dir + QStringLiteral("data_%1.lgd").arg(i, 5, 10, QLatin1Char('0')),
            QStringLiteral("Language %1").arg(i), questions, true, i % 2 == 0);
    return dir;
}

QList<Result> benchStartupProcess(QTemporaryDir& root, const Sizes& sizes, int files, double targetMs = 0)
{
    const QString full = writeLanguages(root, QStringLiteral("startup-process-%1").arg(files), files, 100);
    const QString program = QStringLiteral(PARLAVOX_PROGRAM);
    const QStringList programArguments { QStringLiteral("--data-dir"), full };
    const QString label = QStringLiteral(PARLAVOX_LABEL_PROGRAM);
    const QString name = QStringLiteral("start-up, whole process, %1 language files").arg(files);
    // Beside a ratio to the floor, a folder of very many languages has a time to keep within.
    const auto result = [&](double programMs, double floorMs, const QString& note) {
        Result made { name, programMs, floorMs, targetMs > 0 ? 0 : 1.5, note };
        made.targetMs = targetMs;
        return made;
    };

    if (!ScreenWatch::available()) {
        const auto probed = [](const QString& executable, const QStringList& arguments) {
            QProcess process;
            QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
            environment.insert(QStringLiteral("PARLAVOX_STARTUP_PROBE"), QStringLiteral("1"));
            process.setProcessEnvironment(environment);
            const long long started = StartupProbe::monotonicNs();
            process.start(executable, arguments);
            if (!process.waitForFinished(60000) || process.exitCode() != 0)
                throw std::runtime_error("a start-up process failed: " + executable.toStdString());
            const QByteArray said = process.readAllStandardOutput();
            const qsizetype at = said.indexOf("shown ");
            if (at < 0)
                throw std::runtime_error("a start-up process never showed its window");
            return double(said.mid(at + 6).trimmed().split('\n').first().toLongLong() - started) / 1e6;
        };
        const Medians medians = interleavedOf(
            std::max(sizes.repeats * 2, sizes.starts), [&] { return probed(program, programArguments); },
            [&] { return probed(label, {}); });
        return { result(medians.program, medians.floor,
            QStringLiteral("exec to the first paint by the probes, offscreen (no Xvfb); floor: a Qt Widgets "
                           "process showing one label")) };
    }

    ScreenWatch screen;
    std::vector<double> programLate;
    std::vector<double> floorLate;
    const auto shown = [&screen](const QString& executable, const QStringList& arguments,
                           std::vector<double>& late) {
        // A run the watcher could not time (it saw the window only once painted) is made again.
        ScreenWatch::Shown seen = screen.run(executable, arguments);
        for (int again = 0; !seen.timed && again < 5; ++again)
            seen = screen.run(executable, arguments);
        if (!seen.timed)
            throw std::runtime_error("the watcher never saw a start-up window before its first paint");
        // The probe speaks once the frame is on the screen: a probe before the damage would
        // be measuring something else. (The server's clock counts whole milliseconds.)
        if (seen.probeMs < seen.contentMs - 1.0)
            throw std::runtime_error(QStringLiteral("the start-up probe spoke %1 ms before the first paint "
                                                    "reached the screen")
                                         .arg(seen.contentMs - seen.probeMs, 0, 'f', 2)
                                         .toStdString());
        late.push_back(seen.probeMs - seen.contentMs);
        return seen.contentMs;
    };
    // The same main window built plainly, from a plan of the program's own window over the same
    // folder: the floor that says what the program adds to what Qt needs for that window.
    const QString plan = full + QStringLiteral("window.plan");
    const bool againstPlain = targetMs <= 0; // a folder of very many languages has a time instead
    if (againstPlain) {
        PracticeWindow practice(full);
        QElapsedTimer listing;
        listing.start();
        while (practice.window.findChildren<QCheckBox*>().size() < files && listing.elapsed() < 10000)
            QApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
        QFile planFile(plan);
        if (!planFile.open(QIODevice::WriteOnly)
            || planFile.write(WindowPlan::of(practice.window).toUtf8()) < 0)
            throw std::runtime_error("cannot write the window's plan");
    }
    const QString plain = QStringLiteral(PARLAVOX_WINDOW_FLOOR_PROGRAM);
    std::vector<double> programTimes;
    std::vector<double> labelTimes;
    std::vector<double> plainTimes;
    std::vector<double> plainLate;
    const int starts = std::max(sizes.repeats * 2, sizes.starts);
    for (int i = 0; i < starts; ++i) {
        programTimes.push_back(shown(program, programArguments, programLate));
        labelTimes.push_back(shown(label, {}, floorLate));
        if (againstPlain)
            plainTimes.push_back(shown(plain, { plan }, plainLate));
    }
    const double programMs = medianOfValues(programTimes);
    const double labelMs = medianOfValues(labelTimes);
    const double plainMs = againstPlain ? medianOfValues(plainTimes) : 0;
    QList<Result> results { result(programMs, labelMs,
        QStringLiteral("exec to the first content painted on Xvfb (X Damage); the probes came %1 and %2 ms "
                       "after it (medians); floor: a process showing one label, linking only Qt Widgets")
            .arg(medianOfValues(programLate), 0, 'f', 2)
            .arg(medianOfValues(floorLate), 0, 'f', 2)) };
    if (againstPlain) {
        results.append(
            { QStringLiteral("start-up against the same window built plainly, %1 language files").arg(files),
                programMs, plainMs, 1.1,
                QStringLiteral(
                    "exec to the first content painted on Xvfb, medians of %2 starts of each in turns "
                    "with the two floors; floor: the "
                    "program's main window rebuilt from a plan of its visible controls (same kinds, "
                    "places, fonts and captions) with plain Qt widgets, no data, linking only Qt "
                    "Widgets; it paints at %1x the one-label floor")
                    .arg(plainMs / labelMs, 0, 'f', 2)
                    .arg(starts) });
    }
    return results;
}

// The database window opened over a folder of very many languages, once the main window has
// listed them: from the opening to the window painted, against reading every file's name and
// switches with bare SQLite (what listing them would cost if each file were opened again).
Result benchDatabaseWindowMany(QTemporaryDir& root, const Sizes& sizes)
{
    const QString dir = writeLanguages(root, QStringLiteral("many-languages"), sizes.manyLanguages, 10);
    BenchInteraction interaction;
    ProgramWindows windows(dir, interaction, 1);
    MainWindow& main = *windows.frmMain;
    main.show();
    QElapsedTimer listing;
    listing.start();
    while ((main.practice().isCataloguing()) && listing.elapsed() < 120000)
        QApplication::processEvents(QEventLoop::AllEvents, 5);
    if (main.practice().listedFiles().size() != sizes.manyLanguages)
        throw std::runtime_error("the main window did not list every language");
    const double listedMs = double(listing.elapsed());
    DatabaseWindow* database = windows.database();
    const QStringList files = LanguageFile::listFiles(dir);
    const Medians medians = interleavedOf(
        sizes.repeats * 2,
        [&] {
            database->hide();
            QApplication::processEvents();
            QElapsedTimer clock;
            clock.start();
            database->load();
            database->show();
            bool painted = false;
            AfterPaint::once(*database, [&painted] { painted = true; });
            while (!painted && clock.elapsed() < 30000)
                QApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
            if (!painted
                || database->findChild<QListWidget*>(QStringLiteral("clbLanguages"))->count()
                    != sizes.manyLanguages)
                throw std::runtime_error("the database window did not list every language");
            return double(clock.nsecsElapsed()) / 1e6;
        },
        [&] {
            QElapsedTimer clock;
            clock.start();
            for (const QString& file : files) {
                sqlite3* c = BenchData::open(dir + file);
                sqlite3_stmt* select = nullptr;
                sqlite3_prepare_v2(c, "SELECT key, val FROM info;", -1, &select, nullptr);
                while (sqlite3_step(select) == SQLITE_ROW) { }
                sqlite3_finalize(select);
                sqlite3_close(c);
            }
            return double(clock.nsecsElapsed()) / 1e6;
        });
    interaction.checkNoErrors();
    Result result { QStringLiteral("database window, %1 languages").arg(sizes.manyLanguages), medians.program,
        medians.floor, 0,
        QStringLiteral(
            "opening to the list painted, the languages as the main window read them (it listed and "
            "counted them in %1 ms, in slices); floor: each file's info read again with bare SQLite")
            .arg(listedMs, 0, 'f', 0) };
    result.targetMs = 1000;
    return result;
}

// Reset of one language of a million used questions, from Yes to done.
Result benchReset(QTemporaryDir& root, const Sizes& sizes)
{
    const auto made = freshDirectoryWithLanguage(root, QStringLiteral("reset-one"), sizes.late);
    BenchInteraction interaction;
    ProgramWindows windows(made.dir, interaction, 1);
    DatabaseWindow* db = windows.database();
    db->show();
    db->load();
    db->clbLanguages()->setCurrentRow(0);
    QApplication::processEvents();
    const auto useAll = [&] {
        sqlite3* c = BenchData::open(made.file);
        BenchData::exec(c, "update questions set used = 1;");
        sqlite3_close(c);
    };
    const Medians medians = interleavedOf(
        sizes.repeats,
        [&] {
            useAll();
            return onceMs([&] { db->btResetClick(); });
        },
        [&] {
            useAll();
            return onceMs([&] {
                sqlite3* c = BenchData::open(made.file);
                BenchData::exec(c, "update questions set used = 0 where 1;");
                sqlite3_close(c);
            });
        });
    interaction.checkNoErrors();
    return { QStringLiteral("reset, %1 questions").arg(count(sizes.late)), medians.program, medians.floor,
        1.1, QString() };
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
    DatabaseWindow* db = windows.database();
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
        waitUntilListed(*db);
        return double(okPressed.nsecsElapsed()) / 1e6;
    });
    if (db->sentences().questionCount() != sizes.bulk)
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

// Speech-like sound: a voice of `hz` with its harmonics, its loudness rising and falling
// `syllablesPerSecond` times a second, with a pause of 0.8 s every five seconds.
QByteArray speechLikePcm(double seconds, int rate, double hz = 140, double syllablesPerSecond = 4)
{
    QByteArray pcm;
    const auto samples = qint64(seconds * rate);
    pcm.resize(samples * 2);
    for (qint64 i = 0; i < samples; ++i) {
        const double t = double(i) / rate;
        const bool pause = std::fmod(t, 5.0) > 4.2;
        const double envelope = pause ? 0.0 : 0.5 + 0.5 * std::sin(2 * M_PI * syllablesPerSecond * t);
        double voice = 0;
        for (int h = 1; h <= 5; ++h)
            voice += std::sin(2 * M_PI * hz * h * t) / h;
        const auto v = qint16(std::lround(6000 * envelope * voice));
        pcm[2 * i] = char(v & 0xff);
        pcm[2 * i + 1] = char((v >> 8) & 0xff);
    }
    return pcm;
}

// An answer of `seconds` measured from its WAV file (read and analysed, as after a recording)
// against reading the file alone.
Result benchAnswerMeasures(QTemporaryDir& root, const Sizes& sizes)
{
    const QString path = root.filePath(QStringLiteral("answer.wav"));
    constexpr int rate = 44100;
    const QByteArray pcm = speechLikePcm(sizes.answerSeconds, rate);
    BenchData::writeWave(path, pcm, rate);
    std::optional<SpeechMeasures::Measures> last;
    const Medians medians = interleavedOf(
        sizes.repeats * 2,
        [&] {
            return onceMs([&] {
                const std::optional<WaveFile::Sound> sound = WaveFile::read(path);
                last = SpeechMeasures::measure(sound->samples, sound->sampleRate);
            });
        },
        [&] { return onceMs([&] { (void)WaveFile::read(path); }); });
    if (!last || last->syllables == 0)
        throw std::runtime_error("the answer measured no syllables");
    Result result { QStringLiteral("measures of a %1 s answer").arg(sizes.answerSeconds), medians.program,
        medians.floor, 0,
        QStringLiteral("read and analysed (intensity, aubio pitch, nuclei); %1 syllables, %2 pauses; floor: "
                       "reading the WAV")
            .arg(last->syllables)
            .arg(last->pauses) };
    result.targetMs = sizes.answerSeconds >= 60 ? 60 : 0;
    return result;
}

// What follows the end of a repetition of 10 s: the answer read from its WAV file, its
// features, the alignment with the model's, the score, the melodies and their picture painted,
// against reading the file alone. The model (a German text spoken by espeak-ng) is made while
// the question is read, before the answer begins: it is timed on its own.
QList<Result> benchRepetition(QTemporaryDir& root, const Sizes& sizes)
{
    const QString path = root.filePath(QStringLiteral("repetition.wav"));
    constexpr int rate = 44100;
    BenchData::writeWave(path, speechLikePcm(10, rate, 190, 4.4), rate);
    const QString text
        = QStringLiteral("Am Wochenende fahren wir mit dem Zug an die See, und wenn das Wetter "
                         "schön bleibt, gehen wir jeden Morgen lange am Strand spazieren.");
    Repetition::Features model;
    double modelSeconds = 0;
    const auto makeModel = [&] {
        const ModelSpeech::Sound sound = ModelSpeech::speak(text, ModelSpeech::voiceFor("de"), 170);
        modelSeconds = double(sound.samples.size()) / sound.sampleRate;
        model = Repetition::features(sound.samples, sound.sampleRate);
    };
    const ModelSpeech::Sound spoken = ModelSpeech::speak(text, ModelSpeech::voiceFor("de"), 170);
    const Medians modelMedians = interleavedOf(
        sizes.repeats, [&] { return onceMs(makeModel); },
        [&] { return onceMs([&] { (void)Repetition::features(spoken.samples, spoken.sampleRate); }); });
    MelodyPicture picture;
    picture.resize(600, 140);
    Repetition::Score last;
    const Medians medians = interleavedOf(
        sizes.repeats * 2,
        [&] {
            return onceMs([&] {
                const std::optional<WaveFile::Sound> sound = WaveFile::read(path);
                const Repetition::Features answer = Repetition::features(sound->samples, sound->sampleRate);
                Repetition::Alignment alignment;
                last = Repetition::compare(model, answer, &alignment);
                picture.setMelodies(Repetition::melodies(model, answer, alignment));
                (void)picture.grab();
            });
        },
        [&] { return onceMs([&] { (void)WaveFile::read(path); }); });
    if (!last.heard)
        throw std::runtime_error("the repetition was not heard");
    Result scored { QStringLiteral("repetition of 10 s scored and drawn"), medians.program, medians.floor, 0,
        QStringLiteral("answer's features (aubio pitch and MFCC), alignment, score, melodies painted; floor: "
                       "reading the WAV") };
    scored.targetMs = 100;
    Result made { QStringLiteral("model of a %1 s question").arg(modelSeconds, 0, 'f', 1),
        modelMedians.program, modelMedians.floor, 0,
        QStringLiteral("spoken by espeak-ng in memory and analysed, while the question is read; floor: "
                       "analysing the same sound already spoken") };

    // A learner who goes on talking: 100 s of answer against a model of half a minute.
    const QString longPath = root.filePath(QStringLiteral("long-repetition.wav"));
    BenchData::writeWave(longPath, speechLikePcm(100, rate, 190, 4.4), rate);
    const ModelSpeech::Sound longSpoken
        = ModelSpeech::speak(QString(text + QLatin1Char(' ')).repeated(6), ModelSpeech::voiceFor("de"), 170);
    const Repetition::Features longModel = Repetition::features(longSpoken.samples, longSpoken.sampleRate);
    const double longModelSeconds = double(longSpoken.samples.size()) / longSpoken.sampleRate;
    double peakGrowth = 0;
    std::size_t answerSpeechFrames = 0;
    const Medians longMedians = interleavedOf(
        sizes.repeats * 2,
        [&] {
            const std::optional<WaveFile::Sound> sound = WaveFile::read(longPath);
            const Repetition::Features answer = Repetition::features(sound->samples, sound->sampleRate);
            answerSpeechFrames = answer.mfcc.size();
            resetPeakMemory();
            const double before = peakMiB();
            const double ms = onceMs([&] {
                Repetition::Alignment alignment;
                last = Repetition::compare(longModel, answer, &alignment);
            });
            peakGrowth = std::max(peakGrowth, peakMiB() - before);
            return ms;
        },
        [&] { return onceMs([&] { (void)WaveFile::read(longPath); }); });
    if (!last.heard)
        throw std::runtime_error("the long repetition was not heard");
    // Speech is compared without its pauses: the answer is cut where its speech runs over three
    // times the model's.
    Result longScored { QStringLiteral("100 s answer against a %1 s model").arg(longModelSeconds, 0, 'f', 0),
        longMedians.program, longMedians.floor, 0,
        QStringLiteral(
            "alignment and score (features made before); %1 s of speech against %2 s%3; peak memory growth "
            "%4 MiB (limit 50 MiB%5); floor: reading the WAV")
            .arg(double(answerSpeechFrames) * Repetition::kFrameMs / 1000.0, 0, 'f', 0)
            .arg(double(longModel.mfcc.size()) * Repetition::kFrameMs / 1000.0, 0, 'f', 0)
            .arg(last.answerCut ? QStringLiteral(", compared in its first three times the model's")
                                : QString())
            .arg(peakGrowth, 0, 'f', 1)
            .arg(peakGrowth <= 50 ? QString() : QStringLiteral(" OVER")) };
    longScored.targetMs = 300;
    return { made, scored, longScored };
}

// The Progress window with a practice log of many answers: from opening to its figures and
// charts on the screen, against a window of the same size showing one label.
Result benchProgressWindow(QTemporaryDir& root, const Sizes& sizes)
{
    const QString dir = freshDirectory(root, QStringLiteral("progress"));
    BenchData::writePracticeLog(dir + QLatin1String(PracticeLog::kFileName), sizes.loggedAnswers, 300);
    BenchInteraction interaction;
    ProgramWindows windows(dir, interaction, 1);
    ProgressWindow* progress = windows.progress();
    // The days in a row with the goal met are counted too, as they are with the default goal.
    progress->setDailyGoal(10);
    const auto painted = [](QWidget& widget) {
        bool done = false;
        AfterPaint::once(widget, [&done] { done = true; });
        QElapsedTimer limit;
        limit.start();
        while (!done && limit.elapsed() < 30000)
            QApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
        if (!done)
            throw std::runtime_error("a window never painted");
    };
    QLabel floorWindow(QStringLiteral("Progress"));
    floorWindow.resize(progress->size());
    QApplication::processEvents();
    const double before = residentMiB();
    const Medians medians = interleavedOf(
        sizes.repeats * 2,
        [&] {
            progress->hide();
            QApplication::processEvents();
            QElapsedTimer clock;
            clock.start();
            bool shown = false;
            const QMetaObject::Connection once
                = QObject::connect(progress, &ProgressWindow::shown, [&shown] { shown = true; });
            progress->startReading();
            progress->show();
            while (!shown && clock.elapsed() < 30000)
                QApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
            QObject::disconnect(once);
            if (!shown || progress->charts()->isHidden())
                throw std::runtime_error("the Progress window showed no charts");
            progress->update();
            painted(*progress);
            return double(clock.nsecsElapsed()) / 1e6;
        },
        [&] {
            floorWindow.hide();
            QApplication::processEvents();
            QElapsedTimer clock;
            clock.start();
            floorWindow.show();
            painted(floorWindow);
            return double(clock.nsecsElapsed()) / 1e6;
        });
    progress->hide();
    floorWindow.hide();
    QApplication::processEvents();
    const double kept = residentMiB() - before;
    Result result { QStringLiteral("Progress window, %1 logged answers").arg(count(sizes.loggedAnswers)),
        medians.program, medians.floor, 0,
        QStringLiteral(
            "opening to figures and charts painted (log read on a pool thread); floor: a window of "
            "the same size showing one label; memory kept once closed: %1 MiB")
            .arg(kept, 0, 'f', 1) };
    result.targetMs = 200;
    return result;
}

// Opening Progress as the learner sees it: the real program on a private X server with the same
// log, P typed through XTest, until the Progress window's last paint (charts drawn) reaches the
// screen, against a process opening a window of the same size showing one label. A fresh
// process each time, left time after its start to open and check its log first (about a
// quarter of a second at 1M answers), as a learner would open Progress once in a while.
Result benchProgressSeen(QTemporaryDir& root, const Sizes& sizes)
{
    const QString name = QStringLiteral("Progress seen, %1 logged answers: P to the charts painted")
                             .arg(count(sizes.loggedAnswers));
    if (!ScreenWatch::available())
        return { name, 0, 0, 0, QStringLiteral("not measured: no Xvfb") };
    const QString dir = freshDirectory(root, QStringLiteral("progress-seen"));
    BenchData::writePracticeLog(dir + QLatin1String(PracticeLog::kFileName), sizes.loggedAnswers, 300);
    ScreenWatch screen;
    constexpr quint32 kP = 0x70;
    const auto opened = [&](const QString& program, const QStringList& arguments) {
        ScreenWatch::Running running = screen.startWatched(program, arguments);
        const auto stop = qScopeGuard([&] { screen.stop(running); });
        QThread::msleep(300 + unsigned(sizes.loggedAnswers / 500));
        return screen.keyToWindowSettled(running, kP);
    };
    const QStringList programArguments { QStringLiteral("--data-dir"), dir };
    const QStringList floorArguments { dir + QStringLiteral("floor.sqlite") };
    std::vector<double> programMs;
    std::vector<double> floorMs;
    for (int i = 0; i < std::max(3, sizes.repeats); ++i) {
        programMs.push_back(opened(QStringLiteral(PARLAVOX_PROGRAM), programArguments));
        floorMs.push_back(opened(QStringLiteral(PARLAVOX_DRAW_FLOOR_PROGRAM), floorArguments));
    }
    Result result { name, medianOfValues(programMs), medianOfValues(floorMs), 0,
        QStringLiteral(
            "medians of %1 openings in turns, from the key sent through XTest to the last X Damage "
            "of the window it opened (none for 0.5 s after); floor: a process opening a window of "
            "the same size showing one label")
            .arg(programMs.size()) };
    result.targetMs = 200;
    return result;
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
    // The first pair warms the caches up and is not counted. A start takes about 10 ms and
    // varies by more than the margin it is judged by: it is counted as often as a whole
    // process's start.
    const int runs = std::max(sizes.repeats, sizes.starts);
    for (int run = 0; run <= runs; ++run) {
        const double programMs = onceMs([&] {
            Speaker speaker;
            ProgramWindows windows(speaking, interaction, 1, &speaker);
            windows.frmMain->show();
            QApplication::processEvents();
            if (!windows.frmMain->practice().speaksEachQuestion()
                || !windows.frmMain->practice().isRecording() || !windows.startedOrContinued())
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
        QStringLiteral("medians of %1 starts of each in turns; floor: the same start-up with it off")
            .arg(runs) };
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
        windows.frmMain->practice().drawQuestion();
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

// Start with every question read aloud by the program's own engine: from Start to the first
// question's sound handed to the output, against speaking the same sentence in memory.
Result benchStartToFirstSound(QTemporaryDir& root, const Sizes& sizes)
{
    const QString dir = freshDirectory(root, QStringLiteral("firstsound"));
    BenchData::writeLanguage(
        dir + QStringLiteral("data_en.lgd"), QStringLiteral("English"), 1000, true, true);
    BenchData::setConfigValue(dir, "speak", "1");
    BenchData::setConfigValue(dir, "interval", "60");
    BuiltInSpeaker speaker;
    BenchInteraction interaction;
    ProgramWindows windows(dir, interaction, 1, &speaker);
    MainWindow& main = *windows.frmMain;
    main.show();
    // The engine is made once the window is on the screen, as in the program.
    QElapsedTimer loading;
    loading.start();
    while (!speaker.isReady() && loading.elapsed() < 10000)
        QApplication::processEvents(QEventLoop::AllEvents, 5);
    if (!speaker.isReady())
        throw std::runtime_error("the built-in engine was not made");
    const double readyMs = double(loading.elapsed());
    std::vector<double> runs;
    std::vector<double> floors;
    for (int run = 0; run < sizes.repeats; ++run) {
        bool started = false;
        const auto connection = QObject::connect(&speaker, &Speaker::started, [&] { started = true; });
        QElapsedTimer clock;
        clock.start();
        main.practice().handle(PracticeEvent::Start);
        while (!started && clock.elapsed() < 10000)
            QApplication::processEvents(QEventLoop::AllEvents, 1);
        const double ms = double(clock.nsecsElapsed()) / 1e6;
        QObject::disconnect(connection);
        if (!started)
            throw std::runtime_error("the first question was never heard");
        runs.push_back(ms);
        const QString question = main.findChild<QLabel*>(QStringLiteral("lblQuestion"))->text();
        main.practice().handle(PracticeEvent::Pause);
        floors.push_back(
            onceMs([&] { (void)ModelSpeech::speak(question, ModelSpeech::voiceFor("en"), 170); }));
    }
    Result result { QStringLiteral("start to first sound"), medianOfValues(runs), medianOfValues(floors), 0,
        QStringLiteral("Start to the question's sound handed to the output (built-in engine, made in %1 ms "
                       "when the window showed); floor: speaking the same question in memory")
            .arg(readyMs, 0, 'f', 0) };
    result.targetMs = 500;
    return result;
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
    DatabaseWindow* db = windows.database();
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

// The cases --only can name, in the order a whole run takes them, with what each measures.
constexpr std::array<std::pair<const char*, const char*>, 17> kCases { {
    { "draw", "a draw at 1k, 100k and 1M questions, with the review on, and with flushes off" },
    { "seen", "a draw from N typed to the question on the screen (Xvfb), 1M questions" },
    { "cycle", "a whole cycle of draws: the slowest ones and the history's memory" },
    { "late", "a draw with 99.9 % of the questions used" },
    { "list", "the question list at 10k, 1M and 3M: first rows, then the count" },
    { "search", "finding questions among 1M" },
    { "import", "importing 1.5M lines" },
    { "bulk", "adding 100k questions at once" },
    { "startup", "the whole program started, to its first paint" },
    { "many", "start-up and the database window with 10,000 languages" },
    { "reset", "resetting the used marks of one language and of all" },
    { "measures", "the measures of a 60 s answer" },
    { "repetition", "scoring a repetition against its model" },
    { "progress", "the Progress window at 1M logged answers" },
    { "speaking", "the window made with reading aloud and recording on" },
    { "sound", "Start to the question's first sound (needs a sound server)" },
    { "speech", "a draw to the desktop speech service speaking" },
} };

void printUsage(std::FILE* to)
{
    std::fprintf(to,
        "usage: parlavox-bench [--tiny] [--repeats N] [--only CASE]\n"
        "       parlavox-bench --list | --help\n\n"
        "Runs every case (full sizes take several minutes), or only CASE, and prints a table of\n"
        "medians against floors measured in the same run. Cases:\n");
    for (const auto& [name, what] : kCases)
        std::fprintf(to, "  %-11s %s\n", name, what);
}

// The temporary data goes with the run, also when the run is stopped: the handler may only call
// what is safe in a signal handler, so a child removes the folder, named beforehand.
std::string temporaryRoot;

extern "C" void removeDataAndExit(int signal)
{
    if (!temporaryRoot.empty()) {
        const pid_t child = fork();
        if (child == 0) {
            execlp("rm", "rm", "-rf", "--", temporaryRoot.c_str(), static_cast<char*>(nullptr));
            _exit(127);
        }
        if (child > 0)
            waitpid(child, nullptr, 0);
    }
    _exit(128 + signal);
}

int main(int argc, char* argv[])
{
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "--list") == 0) {
            printUsage(stdout);
            return 0;
        }
    }
    qInstallMessageHandler(quietOffscreenWarnings);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    if (argc == 3 && std::strcmp(argv[1], "--child-list-memory") == 0)
        return childListMemory(QString::fromLocal8Bit(argv[2]));
    const QString self = QApplication::applicationFilePath();
    const QStringList args = QApplication::arguments();
    const bool tiny = args.contains(QStringLiteral("--tiny"));
    Sizes sizes = tiny
        ? Sizes { { 100, 1000 }, 20000, { 200, 5000 }, 300, 5000, 5000, 1000, 10, 5, 200, 3, 5, 2000, 300, 6 }
        : Sizes { { 1000, 100000, 1000000 }, 1000000, { 10000, 1000000, 3000000 }, 20000, 1000000, 1500000,
              100000, 100, 50, 20000, 5, 60, 1000000, 10000, 41 };
    const qsizetype repeatsAt = args.indexOf(QStringLiteral("--repeats"));
    if (repeatsAt > 0 && repeatsAt + 1 < args.size())
        sizes.repeats = qMax(1, args.at(repeatsAt + 1).toInt());

    const qsizetype onlyAt = args.indexOf(QStringLiteral("--only"));
    const QString only = onlyAt > 0 && onlyAt + 1 < args.size() ? args.at(onlyAt + 1) : QString();
    if (onlyAt > 0 && std::none_of(kCases.begin(), kCases.end(), [&](const auto& c) {
            return only == QLatin1String(c.first);
        })) {
        std::fprintf(stderr, "parlavox-bench: no case \"%s\"\n\n", qPrintable(only));
        printUsage(stderr);
        return 2;
    }

    QTemporaryDir root;
    if (!root.isValid()) {
        std::fprintf(stderr, "parlavox-bench: cannot make a temporary directory\n");
        return 1;
    }
    temporaryRoot = QFile::encodeName(root.path()).toStdString();
    std::signal(SIGINT, removeDataAndExit);
    std::signal(SIGTERM, removeDataAndExit);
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
                else if (r.targetMs > 0)
                    target = QStringLiteral("< %1 ms%2")
                                 .arg(r.targetMs)
                                 .arg(r.programMs < r.targetMs ? "" : " MISSED");
                std::printf("| %s | %.2f | %.2f | %.2f | %s | %s |\n", qPrintable(r.name), r.programMs,
                    r.floorMs, ratio, qPrintable(target), qPrintable(r.note));
                std::fflush(stdout);
            }
        } catch (const std::exception& error) {
            ++failed;
            std::printf("| %s | FAILED: %s |\n", name, error.what());
        }
    };
    // --only NAME runs one of kCases.
    int ran = 0;
    const auto wanted = [&](const char* key) {
        const bool yes = only.isEmpty() || only == QLatin1String(key);
        ran += yes ? 1 : 0;
        return yes;
    };
    if (wanted("draw"))
        run("draw", [&] { return benchDraw(root, sizes); });
    if (wanted("seen"))
        run("draw seen", [&] { return benchDrawSeen(root, sizes); });
    if (wanted("cycle"))
        run("draw cycle", [&] { return QList<Result> { benchDrawCycle(root, sizes) }; });
    if (wanted("late"))
        run("late draw", [&] { return benchLateDraw(root, sizes); });
    if (wanted("list"))
        run("list", [&] { return benchList(root, sizes, self) << benchListSeen(root, sizes); });
    if (wanted("search"))
        run("search", [&] { return QList<Result> { benchSearch(root, sizes) }; });
    if (wanted("import"))
        run("import", [&] { return QList<Result> { benchImport(root, sizes) }; });
    if (wanted("bulk"))
        run("bulk entry", [&] { return QList<Result> { benchBulk(root, sizes) }; });
    if (wanted("startup"))
        run("start-up", [&] { return benchStartupProcess(root, sizes, sizes.catalogueFiles); });
    if (wanted("many"))
        run("many languages", [&] {
            return benchStartupProcess(root, sizes, sizes.manyLanguages, 2000)
                << benchDatabaseWindowMany(root, sizes);
        });
    if (wanted("reset"))
        run("reset", [&] { return QList<Result> { benchReset(root, sizes), benchResetAll(root, sizes) }; });
    if (wanted("measures"))
        run("answer measures", [&] { return QList<Result> { benchAnswerMeasures(root, sizes) }; });
    if (wanted("repetition"))
        run("repetition", [&] { return benchRepetition(root, sizes); });
    if (wanted("progress"))
        run("progress window", [&] {
            return QList<Result> { benchProgressWindow(root, sizes), benchProgressSeen(root, sizes) };
        });
    if (wanted("speaking"))
        run("start-up speaking", [&] { return QList<Result> { benchStartupSpeaking(root, sizes) }; });
    // These need a sound output, and the speech service takes seconds to make its engine: the
    // tiny run (in the tests) leaves them out.
    if (!tiny && (only.isEmpty() || only == QLatin1String("sound")) && ++ran)
        run("start to first sound", [&] { return QList<Result> { benchStartToFirstSound(root, sizes) }; });
    if (!tiny && (only.isEmpty() || only == QLatin1String("speech")) && ++ran)
        run("draw to speaking", [&] { return QList<Result> { benchDrawToSpeaking(root, sizes) }; });
    std::printf("\n%d passed, %d failed\n", ran - failed, failed);
    return failed == 0 ? 0 : 1;
}
