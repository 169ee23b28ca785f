// Bringing back an earlier question, copying the shown one and looking it up on the web.
#include "practice/HistoryTools.h"
#include "practice/PracticeSession.h"
#include "support/PracticeFixture.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QtTest>

using Rows = ProgramDir::Rows;

// Checks what can be done with a question already drawn: recalling it from the history, copying
// it, and looking it up through a web address built from a template. Most tests write language
// files into a program directory, start the session, draw, call the session directly, and then
// read the results from the view, the recorded interaction and the files. Drawing comes before
// recall or lookup because both work on what a draw left behind. The last test drives the history
// model alone, without a session.
class TestHistory : public QObject {
    Q_OBJECT

private slots:
    void recallBringsBackAnEarlierDraw();
    void recallOfLanguageWithoutNameKeepsTheHint();
    void recallNeedsASelectedLineAndReadiness();
    void recallOfRemovedQuestionShowsNoQuestion();
    void recallOfRemovedFileIsReportedAndNotCreated();
    void copyPutsTheShownQuestionOnTheClipboard();
    void helpOpensTheBuiltInAddressAndPauses();
    void helpAddresses_data();
    void helpAddresses();
    void helpWithoutABrowserSaysSoAndCopiesTheAddress();
    void emptyTemplateOpensNothing();
    void onlyWebAddressesAreOpened_data();
    void onlyWebAddressesAreOpened();
    void recallLoadsEveryStoredPictureInTurn();
    void historyModelKeepsTheModelRules();

private:
    // The learner selects the history's line `row` and recalls it (a double-click, or Enter).
    static void recall(Practice& f, int row)
    {
        // The session takes the line from the view, so the row has to be set before the call. Row
        // 0 is the newest draw; after three draws, row 2 is the first of them.
        f.view.historyRow = row;
        f.run([&f] { f.session->recall(); });
    }
};

void TestHistory::recallBringsBackAnEarlierDraw()
{
    Practice f;
    QVERIFY(f.dir.writePicture("flags/de.png", QSize(30, 20)));
    Rows german = f.language("Deutsch");
    german.append(qMakePair(QString("image"), QString("./flags/de.png")));
    f.dir.writeLanguage("data_de.lgd", german, { "Eins?" });
    // English starts out unselected, so the first draw can only come from German and its question
    // is known in advance.
    f.dir.writeLanguage("data_en.lgd", f.language("English", "1", "0"), { "One?", "Two?" });
    QVERIFY(f.start());
    QVERIFY(f.draw());
    // Ticking flips each language: German goes off and English on, so the next two draws are both
    // English and push the German line down to row 2.
    f.tick(0);
    f.tick(1);
    QVERIFY(f.draw());
    QVERIFY(f.draw());
    // Clearing the mark that the draw left lets the check for used = 1 below prove that recall
    // itself marks the question as used.
    f.dir.exec("data_de.lgd", "update questions set used = 0;");
    const QStringList history = f.historyTexts();

    recall(f, 2);
    QCOMPARE(f.view.questionCaptionText, QString("Eins?"));
    QCOMPARE(f.view.languageCaptionText, QString("Deutsch  "));
    QCOMPARE(f.view.languageHintText, QString("Deutsch"));
    QCOMPARE(f.view.questionHintText, QString("Deutsch  \r\nEins?"));
    QCOMPARE(f.view.flag.size(), QSize(30, 20));
    // Recall shows an old line again without adding a new one or reordering the list.
    QCOMPARE(f.historyTexts(), history);
    QCOMPARE(f.dir.questions("data_de.lgd").first().used, 1);
    QCOMPARE(f.interaction.errors, QStringList());
}

// With no name row in the file, the caption falls back to the code from the file name, "en" from
// data_en.lgd. The language hint is left as it was, which the planted text makes visible.
void TestHistory::recallOfLanguageWithoutNameKeepsTheHint()
{
    Practice f;
    f.dir.writeLanguage("data_en.lgd", { { "active", "1" }, { "selected", "1" } }, { "One?" });
    QVERIFY(f.start());
    QVERIFY(f.draw());
    f.view.languageHintText = "earlier hint";
    recall(f, 0);
    QCOMPARE(f.view.languageCaptionText, QString("en  "));
    QCOMPARE(f.view.languageHintText, QString("earlier hint"));
    QCOMPARE(f.view.questionCaptionText, QString("One?"));
}

void TestHistory::recallNeedsASelectedLineAndReadiness()
{
    Practice f;
    f.dir.writeLanguage("data_en.lgd", f.language("English"), { "One?", "Two?" });
    QVERIFY(f.start());
    // Before any draw the history is empty, and recall must simply return.
    f.session->recall();
    QVERIFY(f.draw());
    QVERIFY(f.draw());
    f.view.questionCaptionText = "unchanged";
    f.view.historyRow.reset();
    f.session->recall(); // nothing selected yet
    QCOMPARE(f.view.questionCaptionText, QString("unchanged"));

    // A failed draw leaves the window not ready: recall does nothing until a draw completes.
    f.database().close();
    // The database is closed first so that the next draw has to open the file by its path; a
    // connection still open could go on reading the removed file.
    const QByteArray saved = f.dir.bytes("data_en.lgd");
    QVERIFY(QFile::remove(f.dir.file("data_en.lgd")));
    QVERIFY(!f.draw());
    f.dir.writeBytes("data_en.lgd", saved);
    f.view.questionCaptionText = "unchanged";
    // The file is back and row 1 is a real line, so only the failed draw can be what holds recall
    // back. Restoring the file is not enough; a completed draw is.
    recall(f, 1);
    QCOMPARE(f.view.questionCaptionText, QString("unchanged"));
    QVERIFY(f.draw());
    recall(f, 1);
    QVERIFY(f.view.questionCaptionText != QString("unchanged"));
}

// Recall reads the question from the language file again rather than from the history line. Once
// the row is deleted, the language still shows but the question caption is empty, and this does
// not count as an error.
void TestHistory::recallOfRemovedQuestionShowsNoQuestion()
{
    Practice f;
    f.dir.writeLanguage("data_en.lgd", f.language("English"), { "One?" });
    QVERIFY(f.start());
    QVERIFY(f.draw());
    f.dir.exec("data_en.lgd", "delete from questions;");
    recall(f, 0);
    QCOMPARE(f.view.languageCaptionText, QString("English  "));
    QCOMPARE(f.view.questionCaptionText, QString());
    QCOMPARE(f.interaction.errors, QStringList());
}

void TestHistory::recallOfRemovedFileIsReportedAndNotCreated()
{
    Practice f;
    f.dir.writeLanguage("data_en.lgd", f.language("English"), { "One?" });
    QVERIFY(f.start());
    QVERIFY(f.draw());
    f.database().close();
    QVERIFY(QFile::remove(f.dir.file("data_en.lgd")));
    recall(f, 0);
    QCOMPARE(f.interaction.errors.size(), 1);
    QVERIFY(f.interaction.errors.first().contains(f.dir.file("data_en.lgd")));
    // SQLite can create a missing database when opening it, which would leave an empty language
    // file behind; recall must not do that.
    QVERIFY(!f.dir.exists("data_en.lgd"));
}

// Copying before the first draw still writes to the clipboard, hence two entries. The question
// goes over as plain text: tags and entities such as &amp; are neither decoded nor escaped.
void TestHistory::copyPutsTheShownQuestionOnTheClipboard()
{
    Practice f;
    f.dir.writeLanguage("data_en.lgd", f.language("English"), { "Wie geht's? <b>&amp;</b>" });
    QVERIFY(f.start());
    f.session->copyQuestion();
    QVERIFY(f.draw());
    f.session->copyQuestion();
    QCOMPARE(f.interaction.clipboardTexts, QStringList({ "", "Wie geht's? <b>&amp;</b>" }));
}

void TestHistory::helpOpensTheBuiltInAddressAndPauses()
{
    Practice f;
    f.dir.writeLanguage("data_en.lgd", f.language("English"), { "How are you?" });
    QVERIFY(f.start());
    QVERIFY(!f.view.next);
    // With no question on display there is nothing to look up: Help is disabled and does
    // nothing at all.
    QVERIFY(!f.view.lookUp);
    const bool startBefore = f.view.start;
    f.session->lookUp();
    QCOMPARE(f.view.start, startBefore);
    QVERIFY(!f.view.next);
    QCOMPARE(f.interaction.openedUrls.size(), 0);
    QCOMPARE(f.interaction.clipboardTexts, QStringList());

    // Starting puts a question on display, which enables the lookup. The lookup then pauses
    // practice, so Start becomes available again and Pause does not.
    f.session->handle(PracticeEvent::Start);
    QVERIFY(f.view.lookUp);
    f.session->lookUp();
    QCOMPARE(f.interaction.openedUrls.last().toEncoded(),
        QByteArray("https://translate.google.com/#auto/en/How%20are%20you%3F"));
    QVERIFY(f.view.start);
    QVERIFY(!f.view.pause);
}

void TestHistory::helpAddresses_data()
{
    QTest::addColumn<QString>("helpTemplate");
    QTest::addColumn<QString>("question");
    QTest::addColumn<QByteArray>("address");
    // Each [TEXT] is replaced, but the match is case-sensitive, so [text] stays as written.
    QTest::newRow("twice, other case left")
        << "https://t.example/[TEXT]?q=[TEXT]&x=[text]"
        << "Hi there" << QByteArray("https://t.example/Hi%20there?q=Hi%20there&x=[text]");
    // Characters with a meaning in an address must be percent-encoded: a bare & would end the q
    // parameter after "A", and a bare # would begin the fragment.
    QTest::newRow("delimiters in the question")
        << "https://t.example/?q=[TEXT]&to=en"
        << "A&B#c/d?e=f" << QByteArray("https://t.example/?q=A%26B%23c%2Fd%3Fe%3Df&to=en");
    // Letters outside ASCII are encoded byte by byte from UTF-8: ¿ becomes %C2%BF and é becomes
    // %C3%A9.
    QTest::newRow("UTF-8") << "https://t.example/#auto/en/[TEXT]" << QString::fromUtf8("¿Qué tal?")
                           << QByteArray("https://t.example/#auto/en/%C2%BFQu%C3%A9%20tal%3F");
}

void TestHistory::helpAddresses()
{
    QFETCH(QString, helpTemplate);
    QFETCH(QString, question);
    QFETCH(QByteArray, address);
    Practice f;
    // The setting appears twice, and the later row wins; the ignored.example address must never be
    // opened.
    f.dir.writeConfig({ { "helpurl", "https://ignored.example/[TEXT]" }, { "helpurl", helpTemplate } });
    f.dir.writeLanguage("data_en.lgd", f.language("English"), { question });
    QVERIFY(f.start());
    QVERIFY(f.draw());
    f.session->lookUp();
    QCOMPARE(f.interaction.openedUrls.size(), 1);
    // The encoded form is compared because the readable form of a QUrl can show some escapes
    // decoded, which would hide a difference.
    QCOMPARE(f.interaction.openedUrls.first().toEncoded(), address);
}

// A missing browser is told as a message, not an error, and the clipboard gets the complete
// encoded address, ready to paste.
void TestHistory::helpWithoutABrowserSaysSoAndCopiesTheAddress()
{
    Practice f;
    f.dir.writeLanguage("data_en.lgd", f.language("English"), { "How are you?" });
    QVERIFY(f.start());
    QVERIFY(f.draw());
    f.interaction.browserInstalled = false;
    f.session->lookUp();
    const QString address = "https://translate.google.com/#auto/en/How%20are%20you%3F";
    QCOMPARE(f.interaction.clipboardTexts, QStringList({ address }));
    QCOMPARE(f.interaction.messages,
        QStringList({ "No web browser is set up to open " + address
            + "\n\nThe address was copied to the clipboard." }));
    QCOMPARE(f.interaction.errors, QStringList());
}

void TestHistory::emptyTemplateOpensNothing()
{
    Practice f;
    f.dir.writeConfig({ { "helpurl", "" } });
    f.dir.writeLanguage("data_en.lgd", f.language("English"), { "One?" });
    QVERIFY(f.start());
    QVERIFY(f.draw());
    f.session->lookUp();
    QCOMPARE(f.interaction.openedUrls.size(), 0);
    QCOMPARE(f.interaction.errors, QStringList());
}

void TestHistory::onlyWebAddressesAreOpened_data()
{
    QTest::addColumn<QString>("helpTemplate");
    QTest::addColumn<bool>("opened");
    QTest::newRow("https") << "https://t.example/[TEXT]" << true;
    // Schemes are case-insensitive, so capitals must pass the check too.
    QTest::newRow("http, capitals") << "HTTP://t.example/[TEXT]" << true;
    QTest::newRow("javascript") << "javascript:alert('[TEXT]')" << false;
    QTest::newRow("file") << "file:///etc/passwd#[TEXT]" << false;
    // Without a scheme the text parses as a relative address, and it is refused like any scheme
    // other than http or https.
    QTest::newRow("no scheme") << "t.example/[TEXT]" << false;
}

void TestHistory::onlyWebAddressesAreOpened()
{
    QFETCH(QString, helpTemplate);
    QFETCH(bool, opened);
    Practice f;
    f.dir.writeConfig({ { "interval", "10" }, { "helpurl", helpTemplate } });
    f.dir.writeLanguage("data_en.lgd", f.language("English"), { "One?" });
    QVERIFY(f.start());
    QVERIFY(f.draw());
    f.session->lookUp();
    QCOMPARE(f.interaction.openedUrls.size(), opened ? 1 : 0);
    if (opened) {
        QCOMPARE(f.interaction.messages, QStringList());
    } else {
        QCOMPARE(f.interaction.messages.size(), 1);
        QVERIFY(f.interaction.messages.first().contains("http or https"));
        // The message quotes the template as configured, with [TEXT] still in it, so the learner
        // can recognise the setting to correct.
        QVERIFY(f.interaction.messages.first().contains(helpTemplate));
    }
}

void TestHistory::recallLoadsEveryStoredPictureInTurn()
{
    Practice f;
    QVERIFY(f.dir.writePicture("flags/big.png", QSize(40, 30)));
    QVERIFY(f.dir.writePicture("flags/small.png", QSize(16, 11)));
    Rows english = f.language("English");
    // The two existing pictures differ in size, so the size of the flag tells which was loaded
    // last: 16x11 would mean that the first row had won.
    english << qMakePair(QString("image"), QString("./flags/small.png"))
            << qMakePair(QString("image"), QString("./flags/big.png"))
            << qMakePair(QString("image"), QString("./flags/missing.png"));
    f.dir.writeLanguage("data_en.lgd", english, { "One?" });
    QVERIFY(f.start());
    QVERIFY(f.draw());
    recall(f, 0);
    // The last row names no file: the last picture that exists stays.
    QCOMPARE(f.view.flag.size(), QSize(40, 30));
    QCOMPARE(f.interaction.errors, QStringList());
}

void TestHistory::historyModelKeepsTheModelRules()
{
    HistoryModel model;
    // The tester is attached before the first insertion so that it checks the model's signals and
    // indexes during each change; in this mode a broken rule fails the test.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
    for (int i = 0; i < 3; ++i)
        model.prepend({ QString("(English) Question %1?").arg(i), i + 1, "data_en.lgd" });
    QCOMPARE(inserted.size(), 3);
    // Argument 1 of rowsInserted is the first new row; 0 means that the line went in at the top.
    QCOMPARE(inserted.last().at(1).toInt(), 0);
    QCOMPARE(model.index(0, 0).data().toString(), QString("(English) Question 2?"));
    // The first entry added, with i = 0 and so id 1, has been pushed down to row 2 by the two
    // after it.
    QCOMPARE(model.entry(2).id, 1);
}

QTEST_MAIN(TestHistory)
#include "test_history.moc"
