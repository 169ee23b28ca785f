// What every window says: captions, titles and hints of the controls, in one table. A row
// names a window, a control in it (empty: the window itself), a property and its text.
#include "app/MainWindow.h"
#include "app/ProgramWindows.h"
#include "database/AddMultiWindow.h"
#include "database/DatabaseWindow.h"
#include "database/ImportWindow.h"
#include "database/LanguageEditWindow.h"
#include "progress/ProgressWindow.h"
#include "settings/AboutWindow.h"
#include "settings/SettingsWindow.h"
#include "support/ProgramDir.h"
#include "support/ScriptedInteraction.h"

#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QSet>
#include <QtTest>

// Qt Test runs the private slots in the order they are declared, with initTestCase() first and
// cleanupTestCase() last; captions_data() is no test of its own but feeds captions(). The tests
// share one set of windows, so a test that changes a window has to put it back.
class TestCaptions : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void captions_data();
    void captions();
    void everyFocusableControlHasAName();
    void figuresOfTheFeedbackReachAScreenReader();
    void cleanupTestCase();

private:
    ProgramDir dir;
    ScriptedInteraction interaction;
    // Declared after dir and interaction, which it is built from, so it is also destroyed before
    // them.
    std::unique_ptr<ProgramWindows> windows;
};

// The config is written before the windows are made, so that it is already in the directory they
// are given. If the check fails, Qt Test runs none of the tests, which would otherwise work on
// windows that did not start properly.
void TestCaptions::initTestCase()
{
    dir.writeConfig({ { "interval", "10" } });
    windows = std::make_unique<ProgramWindows>(dir.path(), interaction, 1);
    QVERIFY(windows->startedOrContinued());
}

void TestCaptions::cleanupTestCase()
{
    // Ends the windows while the directory they were given still exists.
    windows.reset();
}

// Fills the table that captions() is run over, once for each row. The column names and types must
// agree with the QFETCH lines there: a mismatch shows only when the test runs, not when it is
// compiled.
void TestCaptions::captions_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QByteArray>("property");
    QTest::addColumn<QVariant>("expected");
    // Names the row after what it checks, so a failure can be found in this table:
    // "frmMain.btStart.text", or "frmMain.window.windowTitle" where the control is empty.
    const auto row
        = [](const char* window, const char* control, const char* property, const QVariant& value) {
              QTest::addRow("%s.%s.%s", window, *control ? control : "window", property)
                  << QString(window) << QString(control) << QByteArray(property) << value;
          };
    // The main window.
    row("frmMain", "", "windowTitle", "Orvanta Parlavox v. 0.1");
    // The ten buttons give three rows each. `enabled` is the state after start-up, before any
    // practice session has begun. Texts are compared exactly, so the padding spaces and the & that
    // marks the shortcut letter belong to them, and an empty hint means that the button must have
    // no tooltip.
    for (const auto& [name, text, hint, enabled] : {
             std::tuple { "btStart", "Start!", "Start a practice session (Space)", false },
             std::tuple { "btPause", "Pause", "Pause the current practice session (Space)", false },
             std::tuple { "btNext", "&Next >", "Show another random sentence (N or Right arrow)", false },
             std::tuple { "btSettings", "   Settings   ", "Manage program settings", true },
             std::tuple { "btDatabase", "   Database   ", "Manage languages and sentences", true },
             std::tuple { "btProgress", "Progress...",
                 "How your speaking grows: time spoken, answers and speech rate (P)", true },
             std::tuple { "btHelp", "Help!", "Look the question up on the help page (F1)", false },
             std::tuple { "btSentenceCopy", "Copy to Clipboard",
                 "Copy the current sentence to clipboard. (Ctrl+C)", true },
             std::tuple { "btAbout", "About...", "", true },
             std::tuple { "btClose", "Exit", "", true },
         }) {
        row("frmMain", name, "text", text);
        row("frmMain", name, "toolTip", hint);
        row("frmMain", name, "enabled", enabled);
    }
    // Written out one by one, because these controls do not all have the same properties checked:
    // btReplay, for one, has no row for its hint.
    row("frmMain", "btListen", "text", "Listen");
    row("frmMain", "btListen", "toolTip", "Read the question aloud (L)");
    row("frmMain", "btListen", "enabled", false);
    row("frmMain", "btReplay", "text", "Play my answer");
    row("frmMain", "btReplay", "enabled", false);
    row("frmMain", "btCompare", "text", "Compare");
    row("frmMain", "btCompare", "toolTip", "Hear the question read aloud, then your answer (C)");
    row("frmMain", "btCompare", "enabled", false);
    row("frmMain", "cbRecord", "text", "Record my answers");
    row("frmMain", "cbShadow", "text", "Repeat after me");
    row("frmMain", "cbShadow", "toolTip",
        "Hear each question read, repeat it at once, and see how closely you matched it (S)");
    row("frmMain", "pbLevel", "toolTip", "Microphone level");
    row("frmMain", "cgLanguages", "title", "Language(s) to Practice:");
    row("frmMain", "gbTimer", "title", "Time between Questions:");
    row("frmMain", "gbHistory", "title", "History");
    row("frmMain", "lblSeconds", "text", " seconds");
    row("frmMain", "pnlSentence", "toolTip", "F11: full screen; Esc leaves it");
    // The name a screen reader is given, not a text on the screen;
    // figuresOfTheFeedbackReachAScreenReader() checks that the changing sentence is read out as
    // well.
    row("frmMain", "lbFeedback", "accessibleName", "How you spoke");
    row("frmProgress", "", "windowTitle", "Progress");
    row("frmProgress", "btExport", "text", "Export...");
    row("frmProgress", "btClose", "text", "Close");
    row("frmProgress", "lblToday", "text", "Today");
    row("frmProgress", "lblThisWeek", "text", "This week");
    row("frmProgress", "lblDaysInARow", "text", "Days in a row");

    // The database window: hints are kept for screen readers, and shown for the two resets;
    // buttons whose caption is a symbol have a name a screen reader can say.
    row("frmDatabase", "", "windowTitle", "Database");
    // Four rows for each button. An empty `spoken` means that no separate name is set, because the
    // caption is already made of words. btClose has one all the same: its caption is padded with
    // spaces, which everyFocusableControlHasAName() would report if they reached the spoken name.
    for (const auto& [name, text, spoken, hint, shown] : {
             std::tuple { "btLanguageEdit", "...", "Edit language", "Edit selected language", false },
             std::tuple { "btLanguageAdd", "+", "Add language", "Add new language", false },
             std::tuple { "btLanguageRemove", "x", "Remove language", "Remove selected language", false },
             std::tuple { "btSentenceEdit", "...", "Edit question", "Edit selected sentence", false },
             std::tuple { "btSentenceRemove", "x", "Remove question", "Remove selected sentence", false },
             std::tuple { "btSentenceAdd", "+", "Add question", "Add new sentence", false },
             std::tuple { "btAddMulti", "+++", "Add several questions", "Add multiple sentences", false },
             std::tuple { "btImport", "Import...", "", "Add questions from a text file", false },
             std::tuple {
                 "btReset", "Reset Sentences", "", "Set all sentences in this language as unused.", true },
             std::tuple { "btResetAll", "Reset Everything", "",
                 "Set ALL sentences in ALL languages as unused.", true },
             std::tuple { "btSaveAsText", "Save as Text", "", "", false },
             std::tuple { "btClose", "     Close     ", "Close", "", false },
         }) {
        row("frmDatabase", name, "text", text);
        row("frmDatabase", name, "accessibleName", spoken);
        row("frmDatabase", name, "accessibleDescription", hint);
        // A hint that is not shown is still checked: the tooltip must then be empty, so a hint
        // that starts to appear on screen fails its row.
        row("frmDatabase", name, "toolTip", shown ? hint : "");
    }
    row("frmDatabase", "gbLanguages", "title", "Languages");
    row("frmDatabase", "gbSentences", "title", "Questions / Sentences");
    row("frmDatabase", "lblActive", "text", "[x]: Active (in use)");
    row("frmDatabase", "lblInactive", "text", "[_]: Inactive (not used)");
    row("frmDatabase", "lblFind", "text", "Find:");
    row("frmDatabase", "txtFind", "placeholderText", "Find questions");
    // These rows need a window that may not exist yet; captions() makes it when it is missing.
    row("frmImport", "", "windowTitle", "Import");
    row("frmImport", "cbSkipDuplicates", "text", "Skip questions already in this language");
    row("frmImport", "lblImportCode", "text", "Language in the file:");

    // Bulk entry, the language editor, settings and about.
    row("frmAddMulti", "", "windowTitle", "Add multiple sentences");
    row("frmAddMulti", "btQuestionsOnly", "text", "Questions Only");
    row("frmAddMulti", "btRemove", "text", "Remove...");
    row("frmAddMulti", "btOK", "text", "OK");
    row("frmAddMulti", "btCancel", "text", "Cancel");
    row("frmLanguageEdit", "", "windowTitle", "Edit Language Info");
    row("frmLanguageEdit", "gbLanguageName", "title", "Language Name:");
    row("frmLanguageEdit", "gbProperties", "title", "Properties:");
    row("frmLanguageEdit", "gbPicture", "title", "Image:");
    // Control names need to be unique only within a window: frmAbout has a Button1 too, and the
    // window's name in the row tells them apart.
    row("frmLanguageEdit", "Button1", "toolTip", "Clear Image");
    row("frmLanguageEdit", "Button2", "toolTip", "Change Image");
    row("frmSettings", "", "windowTitle", "Settings");
    row("frmSettings", "gbHelpURL", "title", "Help url");
    row("frmSettings", "gbLanguageLabel", "title", "Language label font:");
    row("frmSettings", "gbSentenceDisplay", "title", "Question display font:");
    row("frmSettings", "btnClose", "text", "Close");
    row("frmSettings", "cbSpeak", "text", "Read each question aloud");
    row("frmAbout", "", "windowTitle", "About Orvanta Parlavox");
    row("frmAbout", "lblTitle", "text", "Orvanta Parlavox");
    row("frmAbout", "lblVersion", "text", "v. 0.2 (2015-06-05)");
    row("frmAbout", "GroupBox1", "title", "License");
    row("frmAbout", "GroupBox2", "title", "Credits");
    row("frmAbout", "Button1", "text", "OK");
}

// Checks one row: finds the window by name, then the control below it, then reads the property
// through Qt's property system. A name that leads nowhere fails with that name as its message, so
// a renamed control is not mistaken for a wrong caption.
void TestCaptions::captions()
{
    QFETCH(QString, window);
    QFETCH(QString, control);
    QFETCH(QByteArray, property);
    QFETCH(QVariant, expected);
    // The import window is made at the first import; the captions are its own.
    QWidget* importWindow = windows->database()->findChild<QWidget*>("frmImport");
    // Made at most once: the search above looks among the children of the database window, so
    // later rows and the next test find this one again.
    if (!importWindow)
        importWindow = new ImportWindow(windows->database());
    const QHash<QString, QWidget*> windowsByName
        = { { "frmImport", importWindow }, { "frmMain", windows->frmMain.get() },
              { "frmDatabase", windows->database() }, { "frmAddMulti", windows->addMulti() },
              { "frmSettings", windows->settings() }, { "frmLanguageEdit", windows->languageEdit() },
              { "frmAbout", windows->about() }, { "frmProgress", windows->progress() } };
    QWidget* top = windowsByName.value(window);
    // value() gives a null pointer for a name that is not in the table, so a misspelt window stops
    // here and is not dereferenced below.
    QVERIFY2(top, qPrintable(window));
    // Only widgets are searched, at any depth below the window; an action or another plain object
    // cannot be named in a row.
    QObject* target = control.isEmpty() ? top : top->findChild<QWidget*>(control);
    QVERIFY2(target, qPrintable(control));
    const QVariant value = target->property(property.constData());
    // An unknown property gives an invalid QVariant, whose text is empty. Without this check a
    // misspelt property would pass in any row that expects an empty text.
    QVERIFY2(value.isValid(), property.constData());
    // Compared as text, so one column serves strings and booleans alike: false becomes "false" on
    // both sides.
    QCOMPARE(value.toString(), expected.toString());
}

// A screen reader says a control by its accessible name: every control the keyboard can reach,
// in every window, has one in words (its caption, its buddy label's, or one of its own).
void TestCaptions::everyFocusableControlHasAName()
{
    // Repeated from captions() because this test can also be run by itself, when no row has made
    // the import window yet.
    QWidget* importWindow = windows->database()->findChild<QWidget*>("frmImport");
    if (!importWindow)
        importWindow = new ImportWindow(windows->database());
    // Gathers the complaints instead of stopping at the first, so one run lists every control that
    // needs work.
    QStringList nameless;
    // The casts give the list a single element type, which the braces need, as the windows are of
    // different classes.
    for (QWidget* top :
        { static_cast<QWidget*>(windows->frmMain.get()), static_cast<QWidget*>(windows->database()),
            static_cast<QWidget*>(windows->addMulti()), static_cast<QWidget*>(windows->settings()),
            static_cast<QWidget*>(windows->languageEdit()), static_cast<QWidget*>(windows->about()),
            static_cast<QWidget*>(windows->progress()), importWindow }) {
        // The controls that some label names as its buddy. Labels without a buddy put a null
        // pointer in the set, which does no harm, since no control looked up below is null.
        QSet<const QWidget*> labelled;
        for (const QLabel* label : top->findChildren<QLabel*>())
            labelled.insert(label->buddy());
        for (QWidget* control : top->findChildren<QWidget*>()) {
            // Tests the Tab bit, so controls that take focus only by a click are passed over,
            // while disabled and hidden ones are still checked. findChildren() also goes into
            // windows that are children of this one, such as the import window under the database
            // window; their controls are left to their own turn.
            if (!(control->focusPolicy() & Qt::TabFocus) || control->window() != top)
                continue;
            // Parts of a compound control (a spin box's line edit, a scroll area's viewport)
            // are said through the control they belong to.
            QWidget* owner = control->parentWidget();
            // Null unless the parent is a scroll area. Only its viewport is skipped; other
            // children of the area are checked like the rest.
            const auto* area = qobject_cast<QAbstractScrollArea*>(owner);
            if (qobject_cast<QAbstractSpinBox*>(owner) || (area && area->viewport() == control))
                continue;
            // A name of symbols alone ("...", "+", "x") says nothing: it must hold a word.
            QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
            // A control without an accessible interface counts as having an empty name, and so is
            // reported below.
            const QString name = accessible ? accessible->text(QAccessible::Name) : QString();
            const QString which = top->objectName() + "." + control->objectName() + " ("
                + control->metaObject()->className() + ")";
            // Also true for an empty name, as none_of finds nothing in an empty range. Digits do
            // not count as words: "10" would be reported, "Edit language" is not.
            if (std::none_of(name.begin(), name.end(), [](QChar c) { return c.isLetter(); }))
                nameless << which;
            // Said as it is: no padding a reader would speak as a pause.
            if (name != name.trimmed())
                nameless << which + " padded: \"" + name + "\"";
            // A list to choose from is said by its label, not only by what is chosen now (on
            // Linux a combo box's name is its value, and its buddy label comes as a relation).
            if (qobject_cast<QComboBox*>(control) && !labelled.contains(control))
                nameless << which + " has no label";
            // Text to read lets Tab go on to the next control.
            const auto* text = qobject_cast<QPlainTextEdit*>(control);
            // An editable text may keep Tab, which types a character there. The texts of the about
            // window are held to the rule whether or not they are read-only.
            if (text && (text->isReadOnly() || top == windows->about()) && !text->tabChangesFocus())
                nameless << which + " keeps Tab";
        }
    }
    // The joined list is the failure message, so it holds the window, name and class of each
    // control at fault.
    QVERIFY2(nameless.isEmpty(), qPrintable(nameless.join(", ")));
}

// The feedback line and the score are read out by what they say, not only by their captions.
void TestCaptions::figuresOfTheFeedbackReachAScreenReader()
{
    // Sets the texts directly, so no session or recording is needed to have figures to read.
    MainWindow& main = *windows->frmMain;
    const QString feedback = "You spoke 2.9 s \u00b7 4.5 syllables a second \u00b7 no pauses";
    main.setFeedbackText(feedback);
    main.setScoreText("Match: 82");
    for (const auto& [name, said] :
        { std::pair { "lbFeedback", feedback }, std::pair { "lbScore", QString("Match: 82") } }) {
        QAccessibleInterface* accessible
            = QAccessible::queryAccessibleInterface(main.findChild<QWidget*>(name));
        // Stops here when the control was not found or has no interface, before the pointer is
        // used.
        QVERIFY(accessible);
        // Which of the three carries the figures is left open: the feedback line has the fixed
        // name "How you spoke", so its sentence may come as the description or the value.
        // Searching for the text within the joined string also allows a caption around it.
        const QString heard = accessible->text(QAccessible::Name) + " "
            + accessible->text(QAccessible::Description) + " " + accessible->text(QAccessible::Value);
        QVERIFY2(heard.contains(said), qPrintable(name + QString(": ") + heard));
    }
    // Empties both again for whatever uses the shared windows next. A failed check above returns
    // before this point, so the texts then stay.
    main.setFeedbackText({});
    main.setScoreText({});
}

QTEST_MAIN(TestCaptions)
#include "test_captions.moc"
