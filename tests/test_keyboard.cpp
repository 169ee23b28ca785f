// Driving the practice from the keyboard, and full screen.
#include "support/MainWindowFixture.h"

#include <QLabel>
#include <QListView>
#include <QSpinBox>

class TestKeyboard : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void keysDriveTheSession();
    void keysUsedByTheFocusedControlStayItsOwn();
    void fullScreenShowsTheQuestionOnly();
    void historyListLeavesTheSessionKeysAlone();
    void tabCyclesThroughEveryControlInReadingOrder();

private:
    QWidget* home() const { return f->find<QWidget>("pnlSentence"); }
    void press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) const
    {
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : f->window.get(),
            Qt::Key(key), modifiers);
    }

    std::unique_ptr<MainWindowFixture> f;
};

void TestKeyboard::init()
{
    f = std::make_unique<MainWindowFixture>();
    f->dir.writeConfig({ { "interval", "10" }, { "helpurl", "https://t.example/[TEXT]" } });
    f->dir.writeLanguage("data_en.lgd", f->language("English"), { "One?", "Two?", "Three?", "Four?" });
    QVERIFY(f->start());
    QVERIFY(QTest::qWaitForWindowActive(f->window.get()));
    home()->setFocus();
}

void TestKeyboard::cleanup()
{
    f.reset();
}

void TestKeyboard::keysDriveTheSession()
{
    press(Qt::Key_Space);
    QVERIFY(f->button("btPause")->isEnabled());
    QCOMPARE(f->window->practice().historyLength(), 1);
    // Start does not send the focus away (to the history, say): the keys keep working.
    QCOMPARE(QApplication::focusWidget(), home());
    press(Qt::Key_N);
    press(Qt::Key_Right);
    QCOMPARE(f->window->practice().historyLength(), 3);
    press(Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(f->interaction.clipboardTexts, QStringList({ f->find<QLabel>("lblQuestion")->text() }));
    press(Qt::Key_Space);
    QVERIFY(!f->button("btPause")->isEnabled());
    QVERIFY(f->button("btStart")->isEnabled());
    press(Qt::Key_Space);
    QVERIFY(f->button("btPause")->isEnabled());
    QCOMPARE(f->window->practice().historyLength(), 4);
    // S turns Repeat after me on and off, as its box does, and it is kept for the next start.
    auto* shadow = f->find<QCheckBox>("cbShadow");
    press(Qt::Key_S);
    QVERIFY(shadow->isChecked());
    QCOMPARE(f->dir.values("parlavox.sqlite", "config", "shadow"), QStringList({ "1" }));
    press(Qt::Key_S);
    QVERIFY(!shadow->isChecked());
    QCOMPARE(f->dir.values("parlavox.sqlite", "config", "shadow"), QStringList({ "0" }));
    press(Qt::Key_F1);
    QCOMPARE(f->interaction.openedUrls.size(), 1);
    QVERIFY(!f->button("btPause")->isEnabled()); // help pauses
    // A click on a button leaves the keyboard where it was.
    f->click("btStart");
    QCOMPARE(QApplication::focusWidget(), home());
    QCOMPARE(f->interaction.errors, QStringList());
}

void TestKeyboard::keysUsedByTheFocusedControlStayItsOwn()
{
    auto* seconds = f->find<QSpinBox>("seTime");
    seconds->setFocus();
    press(Qt::Key_Space);
    press(Qt::Key_N);
    QVERIFY(!f->button("btPause")->isEnabled());
    QCOMPARE(f->window->practice().historyLength(), 0);
    // Tab still reaches a catalogue box, where Space ticks it.
    QCheckBox* box = f->cgLanguages()->box(0);
    box->setFocus(Qt::TabFocusReason);
    press(Qt::Key_Space);
    QVERIFY(!box->isChecked());
    QVERIFY(!f->button("btPause")->isEnabled());
    QCOMPARE(f->dir.values("data_en.lgd", "info", "selected"), QStringList({ "0" }));
}

void TestKeyboard::fullScreenShowsTheQuestionOnly()
{
    press(Qt::Key_F11);
    QTRY_VERIFY_WITH_TIMEOUT(f->window->isFullScreen(), 5000);
    QVERIFY(home()->isVisible());
    for (const char* part :
        { "cgLanguages", "gbTimer", "gbHistory", "pnlBottom", "pnToolBar", "lblSentenceCount" })
        QVERIFY2(!f->find<QWidget>(part)->isVisible(), part);
    press(Qt::Key_Space); // still drives the session
    QCOMPARE(f->window->practice().historyLength(), 1);
    press(Qt::Key_Escape);
    QTRY_VERIFY_WITH_TIMEOUT(!f->window->isFullScreen(), 5000);
    QVERIFY(f->find<QWidget>("pnlBottom")->isVisible());
}

void TestKeyboard::historyListLeavesTheSessionKeysAlone()
{
    press(Qt::Key_Space);
    press(Qt::Key_N);
    QCOMPARE(f->window->practice().historyLength(), 2);
    // A recall by double-click leaves the keyboard in the list.
    auto* history = f->find<QListView>("lstHistory");
    const QRect older = history->visualRect(history->model()->index(1, 0));
    QTest::mouseClick(history->viewport(), Qt::LeftButton, {}, older.center());
    QTest::mouseDClick(history->viewport(), Qt::LeftButton, {}, older.center());
    QCOMPARE(QApplication::focusWidget(), history);
    const QString recalled = f->find<QLabel>("lblQuestion")->text();
    QCOMPARE(f->window->practice().historyEntry(1).text.section(") ", 1), recalled);
    press(Qt::Key_Space); // pauses
    QVERIFY(!f->button("btPause")->isEnabled());
    press(Qt::Key_Space); // starts again, with a new question
    QVERIFY(f->button("btPause")->isEnabled());
    QCOMPARE(f->window->practice().historyLength(), 3);
    press(Qt::Key_N);
    press(Qt::Key_Right);
    QCOMPARE(f->window->practice().historyLength(), 5);
    // The list keeps its own keys: Down moves, Enter recalls.
    history->setCurrentIndex(history->model()->index(0, 0));
    press(Qt::Key_Down);
    QCOMPARE(history->currentIndex().row(), 1);
    press(Qt::Key_Return);
    QCOMPARE(
        f->find<QLabel>("lblQuestion")->text(), f->window->practice().historyEntry(1).text.section(") ", 1));
    QCOMPARE(f->interaction.errors, QStringList());
}

void TestKeyboard::tabCyclesThroughEveryControlInReadingOrder()
{
    press(Qt::Key_Space); // a session runs: Pause, Next and Listen's neighbours are enabled
    press(Qt::Key_Space); // paused: Start is enabled again
    const auto walk = [&](Qt::KeyboardModifiers modifiers) {
        QStringList names;
        for (int i = 0; i < 40; ++i) {
            press(Qt::Key_Tab, modifiers);
            QWidget* focus = QApplication::focusWidget();
            names << (focus ? (focus->objectName().isEmpty() ? QString("box") : focus->objectName())
                            : "none");
        }
        return names;
    };
    const QStringList forward = walk(Qt::NoModifier);
    const QStringList cycle = { "box", "seTime", "cbRecord", "cbShadow", "btStart", "btNext", "slSpeed",
        "pnlSentence", "lstHistory", "btSettings", "btDatabase", "btProgress", "btHelp", "btSentenceCopy",
        "btAbout", "btClose" };
    // Twice round, in that order, from wherever the first Tab lands.
    const qsizetype start = cycle.indexOf(forward.first());
    QVERIFY2(start >= 0, qPrintable(forward.join(" ")));
    for (qsizetype i = 0; i < 2 * cycle.size(); ++i)
        QCOMPARE(forward.at(i), cycle.at((start + i) % cycle.size()));
    // Shift+Tab goes round the other way.
    const QStringList backward = walk(Qt::ShiftModifier);
    const qsizetype back = cycle.indexOf(backward.first());
    QVERIFY2(back >= 0, qPrintable(backward.join(' ')));
    for (qsizetype i = 0; i < 2 * cycle.size(); ++i)
        QCOMPARE(backward.at(i), cycle.at(((back - i) % cycle.size() + cycle.size()) % cycle.size()));
}

QTEST_MAIN(TestKeyboard)
#include "test_keyboard.moc"
