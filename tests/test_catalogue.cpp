// The catalogue of the main window and the user's ticks in it.
#include "practice/Catalogue.h"
#include "practice/PracticeSession.h"
#include "support/MainWindowFixture.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QSpinBox>
#include <QTemporaryDir>

using Rows = ProgramDir::Rows;

// Checks how start-up and reloads turn the language files of a program directory into check boxes,
// hints, a question count and the state of the Start button. The tests put files on disk first,
// start the main window on them, and then compare the widgets, the errors reported to the scripted
// interaction and the files themselves. The order matters, because what lies on disk is read when
// the window is created or loadCatalogue is called. The class has no fields, so every test builds
// its own directory and window.
class TestCatalogue : public QObject {
    Q_OBJECT

private slots:
    void listsActiveLanguagesByFileName();
    void startFollowsTheSelectedLanguages();
    void ampersandInANameIsShownLiterally();
    void hintsShowTheProgressAndLongNamesWhole();
    void fileWithoutTablesGetsAnEmptyInfoTable();
    void emptyFileIsReportedAndLeftAsItIs();
    void noFileIsMadeThroughALink();
    void countsTheQuestionsOfListedLanguages();
    void questionsAreCountedOnceTheWindowHasPainted();
    void manyLanguagesShowTogetherOnceListed();
    void unreadableFileDoesNotHideTheOthers_data();
    void unreadableFileDoesNotHideTheOthers();
    void loadingWritesNoTicks();
    void storedCommandsNeverRun();
    void damagedValueIsSaidOnceAndLocksNothing();
    void userTickIsStoredAsOneSelectedRow();
    void tickSurvivesARestart();
    void tickOfARemovedFileIsReportedWithoutCreatingIt();
};

void TestCatalogue::listsActiveLanguagesByFileName()
{
    MainWindowFixture f;
    f.dir.writeLanguage("data_fr.lgd", f.language("Français"), {});
    f.dir.writeLanguage("data_de.lgd", f.language("Deutsch", "1", "0"), {});
    // Only "1" counts as active here: "2" leaves Italiano out without an error.
    f.dir.writeLanguage("data_it.lgd", f.language("Italiano", "2"), {});
    // A name of nothing but blanks keeps the file out of the list, while a file with no name row
    // at all, as the next one, is listed under a name taken from its file name.
    f.dir.writeLanguage("data_xx.lgd", f.language("   "), {});
    // Without a name the box says "en", the part of the file name between "data_" and the ending.
    // A selected value of "2" is shown as not ticked.
    f.dir.writeLanguage("data_en.lgd", { { "active", "1" }, { "selected", "2" } }, {});
    // The fallback name drops the first five characters whatever they are: "french" loses "frenc"
    // and leaves "h".
    f.dir.writeLanguage("french.lgd", { { "active", "1" } }, {});
    // The prefix and the ending match in either case, and the blanks and the tab around the name
    // are trimmed.
    f.dir.writeLanguage("DATA_PT.LGD", f.language(" Português\t", "1", "0"), {});
    // A leading dot, a directory with a fitting name and a second ending each keep an entry out of
    // the list.
    f.dir.writeLanguage(".data_hi.lgd", f.language("Hidden"), {});
    QDir(f.dir.path()).mkdir("data_dir.lgd");
    f.dir.writeLanguage("data_es.lgd.bak", f.language("Backup"), {});
    QVERIFY(f.start());
    QCOMPARE(
        f.catalogueItems(), QStringList({ "Deutsch[ ]", "en[ ]", "Français[x]", "Português[ ]", "h[ ]" }));
    // The file names run parallel to the boxes, index by index, and keep their spelling on disk.
    // The order ignores case, or DATA_PT.LGD would come before data_de.lgd.
    QCOMPARE(f.window->practice().catalogue().lbLanguages(),
        QStringList({ "data_de.lgd", "data_en.lgd", "data_fr.lgd", "DATA_PT.LGD", "french.lgd" }));
    // One ticked language is enough for Start, even though Français holds no question.
    QVERIFY(f.button("btStart")->isEnabled());
    QVERIFY(!f.button("btPause")->isEnabled());
    QVERIFY(!f.button("btNext")->isEnabled());
    // The files left out above are passed over silently; none of them counts as damaged.
    QCOMPARE(f.interaction.errors, QStringList());
}

void TestCatalogue::ampersandInANameIsShownLiterally()
{
    MainWindowFixture f;
    f.dir.writeLanguage("data_tj.lgd", f.language("Tom & Jerry"), {});
    QVERIFY(f.start());
    // itemText gives the name as stored, while the box's own text has the "&" doubled, so code
    // that needs the name must not read it from the box.
    QCOMPARE(f.cgLanguages()->itemText(0), QString("Tom & Jerry"));
    QCheckBox* box = f.cgLanguages()->box(0);
    // Shown with its "&", which makes no keyboard shortcut of the letter after it.
    QCOMPARE(box->text(), QString("Tom && Jerry"));
    QCOMPARE(box->shortcut(), QKeySequence());
}

void TestCatalogue::hintsShowTheProgressAndLongNamesWhole()
{
    MainWindowFixture f;
    const QString longName = QString("Schweizerdeutsch aus dem Berner Oberland, Dialekt von Grindelwald");
    f.dir.writeLanguage("data_de.lgd", f.language(longName), { "Eins?", "Zwei?", "Drei?" });
    f.dir.writeLanguage("data_en.lgd", f.language("English", "1", "0"), { "One?" });
    // One question counts as done before the window starts, so the first hint must come from the
    // file and not from draws made in this run.
    f.dir.exec("data_de.lgd", "update questions set used = 1 where id = 2;");
    QVERIFY(f.start());
    QCheckBox* german = f.cgLanguages()->box(0);
    // The box shows a shortened name ending in an ellipsis, which is why its hint opens with the
    // whole name. A name that fits is not repeated: the hint of English below holds the progress
    // alone.
    QVERIFY(german->text().endsWith(QChar(0x2026)));
    QVERIFY(german->text().size() < longName.size());
    QCOMPARE(german->toolTip(), longName + "\n1 of 3 questions done");
    QCOMPARE(f.cgLanguages()->box(1)->toolTip(), QString("0 of 1 questions done"));
    // Only German is ticked, so each draw has to take one of its questions and move its hint from
    // 1 to 2 to 3 of 3.
    QVERIFY(f.draw());
    QCOMPARE(german->toolTip(), longName + "\n2 of 3 questions done");
    QVERIFY(f.draw());
    QCOMPARE(german->toolTip(), longName + "\n3 of 3 questions done");
    // The next draw starts the language over.
    QVERIFY(f.draw());
    QCOMPARE(german->toolTip(), longName + "\n1 of 3 questions done");
    // A long name is cut rather than allowed to widen the window: its minimum width has to stay
    // within 892 pixels.
    QVERIFY(f.window->minimumSizeHint().width() <= 892);
}

void TestCatalogue::startFollowsTheSelectedLanguages()
{
    MainWindowFixture f;
    // A directory without any language is no error: start-up succeeds with an empty list, and
    // Start stays disabled.
    QVERIFY(f.start());
    QCOMPARE(f.cgLanguages()->count(), 0);
    QVERIFY(!f.button("btStart")->isEnabled());

    f.dir.writeLanguage("data_de.lgd", f.language("Deutsch", "1", "0"), {});
    // Reloading reads the directory again, so the file written since start-up appears. It is
    // listed but not ticked, which is not enough to enable Start.
    f.window->practice().loadCatalogue({});
    QCOMPARE(f.catalogueItems(), QStringList({ "Deutsch[ ]" }));
    QVERIFY(!f.button("btStart")->isEnabled());

    f.dir.writeLanguage("data_en.lgd", f.language("English"), {});
    f.dir.writeLanguage("data_es.lgd", f.language("Español"), {});
    f.window->practice().loadCatalogue({});
    QCOMPARE(f.catalogueItems(), QStringList({ "Deutsch[ ]", "English[x]", "Español[x]" }));
    QVERIFY(f.button("btStart")->isEnabled());
}

void TestCatalogue::fileWithoutTablesGetsAnEmptyInfoTable()
{
    MainWindowFixture f;
    // A database with nothing in it yet (a header and no table).
    f.dir.writeLanguage("data_nn.lgd", {}, {});
    // writeLanguage makes both tables even for empty lists, so they are dropped here to leave a
    // database without any.
    f.dir.exec("data_nn.lgd", "DROP TABLE info;");
    f.dir.exec("data_nn.lgd", "DROP TABLE questions;");
    // The header sets this case apart from a file of zero bytes, which is reported as an error
    // instead.
    QVERIFY(f.dir.bytes("data_nn.lgd").startsWith("SQLite format 3"));
    QVERIFY(f.start());
    QCOMPARE(f.cgLanguages()->count(), 0);
    // The info table has no rows and so no active value, which is why the file is not listed
    // although nothing is wrong with it.
    QCOMPARE(f.dir.rows("data_nn.lgd", "info"), Rows());
    QCOMPARE(f.interaction.errors, QStringList());
}

void TestCatalogue::emptyFileIsReportedAndLeftAsItIs()
{
    MainWindowFixture f;
    // SQLite opens a file of zero bytes as a new, empty database, so opening it would raise no
    // error; the refusal has to come from a check of its own.
    f.dir.writeBytes("data_zz.lgd", QByteArray());
    f.dir.writeLanguage("data_en.lgd", f.language("English"), { "One?" });
    // start() returns false as soon as an error was reported, yet the other languages are listed
    // all the same.
    QVERIFY(!f.start());
    QCOMPARE(f.catalogueItems(), QStringList({ "English[x]" }));
    QCOMPARE(f.interaction.errors,
        QStringList({ "data_zz.lgd is empty, not a language file; it was left as it is." }));
    QCOMPARE(QFileInfo(f.dir.file("data_zz.lgd")).size(), 0);
}

void TestCatalogue::noFileIsMadeThroughALink()
{
    QTemporaryDir elsewhere;
    MainWindowFixture f;
    f.dir.writeLanguage("data_en.lgd", f.language("English"), { "One?" });
    // QFile::link does not replace an existing file, so the configuration must not be there yet.
    QVERIFY(!f.dir.exists("parlavox.sqlite"));
    // The link points to a name that does not exist. SQLite follows links, so opening the
    // configuration with leave to create it would make a file in the other directory.
    QVERIFY(QFile::link(elsewhere.filePath("config.sqlite"), f.dir.file("parlavox.sqlite")));
    f.services = std::make_unique<AppServices>(f.dir.path(), f.interaction, 1);
    f.window = std::make_unique<MainWindow>(f.services->context());
    QVERIFY(!f.window->FormCreate());
    QCOMPARE(f.interaction.errors.size(), 1);
    QVERIFY2(f.interaction.errors.first().contains("is a link to a file that does not exist"),
        qPrintable(f.interaction.errors.first()));
    QVERIFY(!QFile::exists(elsewhere.filePath("config.sqlite")));
    // The link itself must stay too; putting a regular file in its place would also change what
    // the user set up.
    QVERIFY(QFileInfo(f.dir.file("parlavox.sqlite")).isSymLink());
}

void TestCatalogue::questionsAreCountedOnceTheWindowHasPainted()
{
    // Start-up lists the names and ticks; counting a million questions waits for the window.
    ProgramDir dir;
    dir.writeConfig({ { "interval", "10" } });
    dir.writeLanguage("data_en.lgd", MainWindowFixture::language("English"), { "One?", "Two?" });
    ScriptedInteraction interaction;
    // Locals are destroyed in reverse order: the window goes first, then the services it was given
    // the context of, then the interaction and the directory.
    AppServices services(dir.path(), interaction, 1);
    MainWindow window(services.context());
    QVERIFY(window.FormCreate());
    auto* count = window.findChild<QLabel*>("lblSentenceCount");
    // Zero here means not counted yet, since the file holds two questions. The language box is
    // there already, so the listing did not wait for the count.
    QCOMPARE(count->text(), QString("0 questions in the database."));
    QCOMPARE(window.findChild<CheckGroup*>("cgLanguages")->count(), 1);
    window.show();
    // The macro runs the event loop while it waits, which lets the window paint and the count
    // follow.
    QTRY_COMPARE_WITH_TIMEOUT(count->text(), QString("2 questions in the database."), 5000);
    QCOMPARE(interaction.errors, QStringList());
}

void TestCatalogue::manyLanguagesShowTogetherOnceListed()
{
    // Listed in slices behind the window; the later boxes appear together, in order, and Tab
    // goes round all of them before the interval.
    ProgramDir dir;
    dir.writeConfig({ { "interval", "10" } });
    // One first slice, one full later slice and a rest of three: this covers the step from one
    // slice to the next and a last slice that is not full.
    const int files = Catalogue::kFirstSliceFiles + Catalogue::kSliceFiles + 3;
    // The numbers in the file names are padded to three digits, so that the order by name is the
    // order by number: 002 comes before 010. With one question in each file the final count equals
    // the number of files.
    for (int i = 0; i < files; ++i)
        dir.writeLanguage(QString("data_l%1.lgd").arg(i, 3, 10, QChar('0')),
            MainWindowFixture::language(QString("Language %1").arg(i), "1", "0"), { "One?" });
    ScriptedInteraction interaction;
    AppServices services(dir.path(), interaction, 1);
    MainWindow window(services.context());
    QVERIFY(window.FormCreate());
    auto* group = window.findChild<CheckGroup*>("cgLanguages");
    QCOMPARE(group->count(), Catalogue::kFirstSliceFiles);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto* count = window.findChild<QLabel*>("lblSentenceCount");
    // The total is reached only after the last file has been listed and counted, so the group can
    // be checked as complete from here on.
    QTRY_COMPARE_WITH_TIMEOUT(count->text(), QString("%1 questions in the database.").arg(files), 20000);
    QCOMPARE(group->count(), files);
    for (int i = 0; i < files; ++i) {
        QVERIFY2(group->box(i)->isVisible(), qPrintable(QString::number(i)));
        QCOMPARE(group->itemText(i), QString("Language %1").arg(i));
    }
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    // By default Qt tabs through widgets in the order they were made. Boxes added after the
    // interval field would come behind it unless the tab order is set again, and the last two
    // boxes belong to a later slice.
    group->box(files - 2)->setFocus(Qt::TabFocusReason);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), group->box(files - 1));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    auto* interval = window.findChild<QSpinBox*>("seTime");
    // The focus may be reported for the spin box or for the line edit inside it, so both are
    // accepted.
    QVERIFY(QApplication::focusWidget() == interval || interval->isAncestorOf(QApplication::focusWidget()));
    QCOMPARE(interaction.errors, QStringList());
}

void TestCatalogue::countsTheQuestionsOfListedLanguages()
{
    MainWindowFixture f;
    // The expected 5 is 3 from English, 2 from Deutsch, which counts although it is not ticked,
    // and 0 from the file without questions. Italiano's one question is left out because that
    // language is not active.
    f.dir.writeLanguage("data_en.lgd", f.language("English"), { "One?", "Two?", "Three?" });
    f.dir.writeLanguage("data_de.lgd", f.language("Deutsch", "1", "0"), { "Eins?", "Zwei?" });
    f.dir.writeLanguage("data_it.lgd", f.language("Italiano", "0"), { "Uno?" });
    f.dir.writeLanguage("data_nq.lgd", f.language("No questions"), {}, false);
    QVERIFY(f.start());
    QCOMPARE(f.find<QLabel>("lblSentenceCount")->text(), QString("5 questions in the database."));
    // The file without a questions table is counted 0 and left without one.
    QVERIFY_THROWS_EXCEPTION(std::exception, f.dir.questions("data_nq.lgd"));
    QCOMPARE(f.interaction.errors, QStringList());
}

void TestCatalogue::unreadableFileDoesNotHideTheOthers_data()
{
    QTest::addColumn<QByteArray>("junk");
    QTest::addColumn<QString>("active");
    QTest::addColumn<QString>("expectedError");
    // An empty active value goes with the junk case and empty junk with the other; the test
    // chooses between its two ways of writing the file by whether junk is empty.
    QTest::newRow("not a database") << QByteArray("plain text, no database").repeated(50) << QString()
                                    << "file is not a database";
    QTest::newRow("active is a word") << QByteArray() << "yes"
                                      << "\"yes\"";
}

void TestCatalogue::unreadableFileDoesNotHideTheOthers()
{
    QFETCH(QByteArray, junk);
    QFETCH(QString, active);
    QFETCH(QString, expectedError);
    MainWindowFixture f;
    // The bad file sorts between two good ones, so data_cc.lgd shows that the listing goes on
    // after a failure and does not merely keep what came before it.
    f.dir.writeLanguage("data_aa.lgd", f.language("Aa"), {});
    if (!junk.isEmpty())
        f.dir.writeBytes("data_bb.lgd", junk);
    else
        f.dir.writeLanguage("data_bb.lgd", f.language("Bb", active), {});
    f.dir.writeLanguage("data_cc.lgd", f.language("Cc"), {});
    QVERIFY(!f.start());
    QCOMPARE(f.catalogueItems(), QStringList({ "Aa[x]", "Cc[x]" }));
    QCOMPARE(f.interaction.errors.size(), 1);
    // The message must give both the reason and the full path, so that the user can tell which
    // file is meant.
    QVERIFY2(f.interaction.errors.first().contains(expectedError)
            && f.interaction.errors.first().contains(f.dir.file("data_bb.lgd")),
        qPrintable(f.interaction.errors.first()));
    // A file that is no database must keep its bytes exactly.
    if (!junk.isEmpty())
        QCOMPARE(f.dir.bytes("data_bb.lgd"), junk);
    QVERIFY(f.button("btStart")->isEnabled());
}

void TestCatalogue::loadingWritesNoTicks()
{
    MainWindowFixture f;
    // The doubled selected row is deliberate: loading reads the rows but neither merges nor
    // reorders them. Only a tick by the user does that, as userTickIsStoredAsOneSelectedRow shows.
    const Rows rows = { { "name", "English" }, { "selected", "1" }, { "active", "1" }, { "selected", "1" } };
    f.dir.writeLanguage("data_en.lgd", rows, {});
    QVERIFY(f.start());
    QCOMPARE(f.dir.rows("data_en.lgd", "info"), rows);
}

void TestCatalogue::userTickIsStoredAsOneSelectedRow()
{
    MainWindowFixture f;
    f.dir.writeLanguage("data_de.lgd", f.language("Deutsch", "1", "0"), {});
    f.dir.writeLanguage("data_en.lgd",
        { { "selected", "1" }, { "name", "English" }, { "active", "1" }, { "selected", "1" } }, {});
    QVERIFY(f.start());
    QVERIFY(f.button("btStart")->isEnabled());

    // Index 1 is English, since the boxes follow the file names. It was ticked, so this click
    // clears it, and its two rows of "1" become a single row of "0".
    f.tick(1);
    QVERIFY(!f.cgLanguages()->isChecked(1));
    QCOMPARE(f.dir.values("data_en.lgd", "info", "selected"), QStringList({ "0" }));
    QCOMPARE(f.dir.values("data_en.lgd", "info", "name"), QStringList({ "English" }));
    // While no session runs, Start follows the ticks at once.
    QVERIFY(!f.button("btStart")->isEnabled());

    f.tick(0);
    QCOMPARE(f.dir.values("data_de.lgd", "info", "selected"), QStringList({ "1" }));
    QVERIFY(f.button("btStart")->isEnabled());
    f.cgLanguages()->box(0)->setFocus();
    // Space has to store the tick just as a click does; the box was ticked a moment ago, so the
    // value goes back to "0".
    QTest::keyClick(f.cgLanguages()->box(0), Qt::Key_Space);
    QCOMPARE(f.dir.values("data_de.lgd", "info", "selected"), QStringList({ "0" }));
    // Storing a tick must not leave a practice session open.
    QVERIFY(!f.session().isOpen());
    QCOMPARE(f.interaction.errors, QStringList());
}

void TestCatalogue::tickSurvivesARestart()
{
    MainWindowFixture f;
    f.dir.writeLanguage("data_de.lgd", f.language("Deutsch", "1", "0"), {});
    QVERIFY(f.start());
    QVERIFY(!f.button("btStart")->isEnabled());
    f.tick(0);
    QVERIFY(f.button("btStart")->isEnabled());
    // The second start reads the directory afresh, so the tick can only come from the language
    // file.
    QVERIFY(f.start());
    QCOMPARE(f.catalogueItems(), QStringList({ "Deutsch[x]" }));
    QVERIFY(f.button("btStart")->isEnabled());
}

void TestCatalogue::tickOfARemovedFileIsReportedWithoutCreatingIt()
{
    MainWindowFixture f;
    f.dir.writeLanguage("data_de.lgd", f.language("Deutsch"), {});
    QVERIFY(f.start());
    QVERIFY(QFile::remove(f.dir.file("data_de.lgd")));
    // The box still stands for the file that is gone. Storing its tick must fail with an error,
    // since opening the path with leave to create would bring back an empty language file.
    f.tick(0);
    QCOMPARE(f.interaction.errors.size(), 1);
    QVERIFY(f.interaction.errors.first().contains(f.dir.file("data_de.lgd")));
    QVERIFY(!f.dir.exists("data_de.lgd"));
}

void TestCatalogue::storedCommandsNeverRun()
{
    MainWindowFixture f;
    f.dir.writeLanguage("data_de.lgd", f.language("Deutsch"), { "Eins?", "Zwei?" });
    // The trigger would add a "fired" row whenever a question is updated, which is what marking it
    // as used does. The absence of that row at the end shows that it never ran.
    f.dir.exec("data_de.lgd",
        "CREATE TRIGGER t1 AFTER UPDATE ON questions BEGIN INSERT INTO info (key, val) VALUES ('fired', "
        "'1'); "
        "END;");
    f.dir.exec("data_de.lgd", "CREATE VIEW v1 AS SELECT * FROM questions;");
    f.dir.writeLanguage("data_fr.lgd", f.language("Français"), { "Un ?", "Deux ?" });
    // The snapshot is taken after the trigger and the view were added, so any later difference
    // comes from the program.
    const QByteArray before = f.dir.bytes("data_de.lgd");
    QVERIFY(!f.start());
    QCOMPARE(f.catalogueItems(), QStringList({ "Français[x]" }));
    QCOMPARE(f.interaction.errors,
        QStringList({ "data_de.lgd holds stored commands (trigger t1, view v1) and was not opened" }));
    // Four draws are twice what French holds, so the language starts over within the loop and the
    // German file still must not be drawn on.
    for (int i = 0; i < 4; ++i)
        QVERIFY(f.draw());
    QCOMPARE(f.dir.bytes("data_de.lgd"), before);
    QCOMPARE(f.dir.values("data_de.lgd", "info", "fired"), QStringList());
    // The session refuses it whoever asks (the database window's actions, say).
    QVERIFY(!f.window->guard().run([&] { f.session().point(f.dir.file("data_de.lgd")); }));
    QVERIFY(f.interaction.errors.last().contains("stored commands"));
    QCOMPARE(f.dir.bytes("data_de.lgd"), before);
}

void TestCatalogue::damagedValueIsSaidOnceAndLocksNothing()
{
    MainWindowFixture f;
    f.dir.writeLanguage("data_de.lgd", f.language("Deutsch", "yes"), { "Eins?" });
    f.dir.writeLanguage("data_fr.lgd", f.language("Français"), { "Un ?" });
    QVERIFY(!f.start());
    QCOMPARE(f.catalogueItems(), QStringList({ "Français[x]" }));
    // The one message is about the active value "yes" of the German file. It blocks neither Start
    // nor the draw from French below.
    QCOMPARE(f.interaction.errors.size(), 1);
    QVERIFY(f.button("btStart")->isEnabled());
    f.click("btStart");
    QCOMPARE(f.historyTexts(), QStringList({ "(Français) Un ?" }));
    // Loading the catalogue again (after the database window) says nothing new.
    QVERIFY(f.window->guard().run([&] { f.window->practice().loadCatalogue({}); }));
    QCOMPARE(f.interaction.errors.size(), 1);
}

QTEST_MAIN(TestCatalogue)
#include "test_catalogue.moc"
