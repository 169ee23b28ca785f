// The real Qt dialogs behind the user interaction interface, answered as a user would.
#include "support/DatabaseWindowFixture.h"
#include "support/ModalAnswer.h"
#include "ui/QtUserInteraction.h"

#include <QApplication>
#include <QFileDialog>
#include <QFontDatabase>
#include <QFontDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QTimer>

namespace {

// Matches on the label a user reads. text() returns a copy, so removing the '&' shortcut markers
// leaves the button itself unchanged. The result is null when no label matches or when the match
// is not a QPushButton.
QPushButton* buttonWithText(QMessageBox* box, const QString& text)
{
    for (QAbstractButton* button : box->buttons()) {
        if (button->text().remove('&') == text)
            return qobject_cast<QPushButton*>(button);
    }
    return nullptr;
}

} // namespace

// Each test queues its answer before it makes the call that opens the dialog, because that call
// returns only once the dialog is closed. An answer registered afterwards would come too late.
class TestDialogs : public QObject {
    Q_OBJECT

private slots:
    void inputBoxReturnsTextOrNothing();
    void yesNoDefaultsToYes();
    void errorReportOffersContinueAndQuit();
    void saveDialogReturnsTheChosenFile();
    void saveDialogRefusesAFolderThatDoesNotExist();
    void messagesShowTheirTextAsPlainText();
    void fontDialogKeepsATypefaceThatIsNotInstalled();
    void addingAQuestionThroughTheRealInputBox();
    void bulkEntryWindowKeys();

private:
    QtUserInteraction real;
};

void TestDialogs::inputBoxReturnsTextOrNothing()
{
    whenModal<QInputDialog>([](QInputDialog* dialog) {
        QCOMPARE(dialog->windowTitle(), QString("New Question"));
        QCOMPARE(dialog->labelText(), QString("Enter a new question"));
        dialog->setTextValue("Typed?");
        dialog->accept();
    });
    QCOMPARE(real.inputText(nullptr, "New Question", "Enter a new question", ""),
        std::optional<QString>("Typed?"));

    whenModal<QInputDialog>([](QInputDialog* dialog) {
        // The fourth argument of inputText must arrive as the text already in the field.
        QCOMPARE(dialog->textValue(), QString("proposed"));
        dialog->reject();
    });
    // Cancelling gives an empty optional even though the field held "proposed", so a caller can
    // tell a cancel from an accepted text.
    QCOMPARE(real.inputText(nullptr, "Edit", "Edit:", "proposed"), std::optional<QString>());
}

void TestDialogs::yesNoDefaultsToYes()
{
    whenModal<QMessageBox>([](QMessageBox* box) {
        QCOMPARE(box->windowTitle(), QString("Confirm Reset"));
        QCOMPARE(box->text(), QString("Sure?"));
        QCOMPARE(box->defaultButton(), box->button(QMessageBox::Yes));
        QCOMPARE(box->icon(), QMessageBox::NoIcon);
        // Return presses whichever button is the default, so this checks the behaviour that the
        // defaultButton comparison above only promises.
        QTest::keyClick(box, Qt::Key_Return);
    });
    QVERIFY(real.askYesNo(nullptr, "Confirm Reset", "Sure?"));
    whenModal<QMessageBox>([](QMessageBox* box) { box->button(QMessageBox::No)->click(); });
    QVERIFY(!real.askYesNo(nullptr, "Confirm Reset", "Sure?"));
}

void TestDialogs::errorReportOffersContinueAndQuit()
{
    whenModal<QMessageBox>([](QMessageBox* box) {
        QCOMPARE(box->text(), QString("SQLite3Connection1 : boom"));
        // The button is found by its label, so this wording is part of what the test fixes.
        buttonWithText(box, "Quit")->click();
    });
    QCOMPARE(real.reportError(nullptr, "SQLite3Connection1 : boom"), UserInteraction::ErrorChoice::Quit);
    // Closing the report with Escape must count as Continue; only an explicit Quit may end the
    // program.
    whenModal<QMessageBox>([](QMessageBox* box) { QTest::keyClick(box, Qt::Key_Escape); });
    QCOMPARE(real.reportError(nullptr, "again"), UserInteraction::ErrorChoice::Continue);
}

void TestDialogs::saveDialogReturnsTheChosenFile()
{
    QTemporaryDir dir;
    const QString target = dir.filePath("questions.txt");
    whenModal<QFileDialog>([&](QFileDialog* dialog) {
        dialog->selectFile(target);
        // QFileDialog::accept is not public, so it is invoked by name. Queuing it lets this answer
        // return before the dialog starts to close.
        QMetaObject::invokeMethod(dialog, "accept", Qt::QueuedConnection);
    });
    QCOMPARE(real.saveFileName(nullptr, QString()), std::optional<QString>(target));
}

void TestDialogs::saveDialogRefusesAFolderThatDoesNotExist()
{
    QTemporaryDir dir;
    const QString good = dir.filePath("export.txt");
    QString refusal;
    bool stayedOpen = false;
    whenModal<QFileDialog>([&](QFileDialog* dialog) {
        // The answer for the refusal box is registered while the file dialog is still being
        // answered, since the box opens on top of it when accept runs.
        whenModal<QMessageBox>([&, dialog](QMessageBox* box) {
            refusal = box->text();
            box->accept();
            // The file dialog is still there: the user corrects the name.
            QTimer::singleShot(0, dialog, [&, dialog] {
                stayedOpen = dialog->isVisible();
                // A bare name resolves against the folder set further down with setDirectory,
                // which gives the path held in good.
                dialog->selectFile("export.txt");
                QMetaObject::invokeMethod(dialog, "accept");
            });
        });
        // Typed as a user would, in the folder the dialog shows.
        dialog->setDirectory(dir.path());
        // The temporary folder exists but its subfolder "gone" does not, so accepting this name
        // must be refused.
        dialog->selectFile("gone/export.txt");
        QMetaObject::invokeMethod(dialog, "accept", Qt::QueuedConnection);
    });
    // value_or turns an unexpected cancel into readable text in the failure output.
    QCOMPARE(real.saveFileName(nullptr, QString()).value_or("(cancelled)"), good);
    QCOMPARE(refusal, QString("The folder %1 does not exist.").arg(dir.filePath("gone")));
    QVERIFY(stayedOpen);
}

void TestDialogs::messagesShowTheirTextAsPlainText()
{
    // The markup would be taken as rich text if the label guessed its format: "Eins" would turn
    // bold and the tags would vanish.
    const QString text = "Remove <b>Eins</b><img src=\"x.png\">?";
    const auto check = [&](QMessageBox* box) {
        // This is the object name Qt itself gives the label that holds a message box's main text.
        auto* label = box->findChild<QLabel*>("qt_msgbox_label");
        QVERIFY(label);
        QCOMPARE(label->textFormat(), Qt::PlainText);
        QCOMPARE(label->text(), text);
        // Rejecting closes the box whatever its buttons are, so one check serves all three kinds
        // of message.
        box->reject();
    };
    whenModal<QMessageBox>(check);
    real.message(nullptr, text);
    whenModal<QMessageBox>(check);
    real.askYesNo(nullptr, "Confirm Remove", text);
    whenModal<QMessageBox>(check);
    real.reportError(nullptr, text);
}

void TestDialogs::fontDialogKeepsATypefaceThatIsNotInstalled()
{
    QFont initial;
    initial.setFamilies({ "Lucida Sans Unicode", "DejaVu Sans" });
    initial.setPointSize(12);
    // A precondition: with the first family installed, no substitution would take place and the
    // test would prove nothing.
    QVERIFY(!QFontDatabase::hasFamily("Lucida Sans Unicode"));
    // Only the size changes: the name stays the one asked for, not the stand-in shown.
    whenModal<QFontDialog>([](QFontDialog* dialog) {
        // The dialog's own current font is the starting point, so the family handed back is the
        // one it shows and only the size differs.
        QFont bigger = dialog->currentFont();
        bigger.setPointSize(20);
        dialog->setCurrentFont(bigger);
        dialog->accept();
    });
    const std::optional<QFont> chosen = real.chooseFont(nullptr, initial);
    QVERIFY(chosen);
    QCOMPARE(chosen->family(), QString("Lucida Sans Unicode"));
    QCOMPARE(chosen->pointSize(), 20);

    // Another family picked is taken as picked.
    whenModal<QFontDialog>([](QFontDialog* dialog) {
        dialog->setCurrentFont(QFont("DejaVu Serif", 12));
        dialog->accept();
    });
    QCOMPARE(real.chooseFont(nullptr, initial)->family(), QString("DejaVu Serif"));
}

void TestDialogs::addingAQuestionThroughTheRealInputBox()
{
    ProgramDir dir;
    dir.writeConfig({});
    dir.writeLanguage("data_de.lgd", { { "name", "Deutsch" } }, {});
    ProgramWindows windows(dir.path(), real);
    DatabaseWindow* db = windows.database();
    db->show();
    QVERIFY(QTest::qWaitForWindowExposed(db));
    QVERIFY(windows.frmMain->guard().run([&] { db->load(); }));
    // The new question goes to the selected language, so a row has to be current before the button
    // is clicked.
    db->clbLanguages()->setCurrentRow(0);
    whenModal<QInputDialog>([](QInputDialog* dialog) {
        // The outer spaces must be gone from the stored question, while the inner space and the
        // apostrophe stay.
        dialog->findChild<QLineEdit*>()->setText("  Wie geht's?  ");
        QTest::keyClick(dialog, Qt::Key_Return);
    });
    QTest::mouseClick(db->findChild<QPushButton*>("btSentenceAdd"), Qt::LeftButton);
    QCOMPARE(dir.questions("data_de.lgd").size(), 1);
    QCOMPARE(dir.questions("data_de.lgd").first().content, QString("Wie geht's?"));
}

void TestDialogs::bulkEntryWindowKeys()
{
    ProgramDir dir;
    dir.writeConfig({});
    ProgramWindows windows(dir.path(), real);
    AddMultiWindow* window = windows.addMulti();
    // Enter in the text box starts a new line; Escape cancels.
    QTimer::singleShot(50, window, [window] {
        window->txtSentences()->setFocus();
        QTest::keyClicks(window->txtSentences(), "Eins?");
        QTest::keyClick(window->txtSentences(), Qt::Key_Return);
        QTest::keyClicks(window->txtSentences(), "Zwei?");
        QTest::keyClick(window, Qt::Key_Escape);
    });
    QCOMPARE(window->exec(), int(QDialog::Rejected));
    // The text can still be read after a cancel. Two lines show that Return split the text and did
    // not close the window.
    QCOMPARE(window->lines(), QStringList({ "Eins?", "Zwei?" }));
    QTimer::singleShot(50, window, [window] { window->findChild<QPushButton*>("btOK")->click(); });
    QCOMPARE(window->exec(), int(QDialog::Accepted));
}

QTEST_MAIN(TestDialogs)
#include "test_dialogs.moc"
