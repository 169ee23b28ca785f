// The languages as the main window shows them: a box each, named, hinted and reached by the
// keyboard. What the catalogue lists and stores is tested on its own, in test_catalogue.
#include "practice/Catalogue.h"
#include "support/MainWindowFixture.h"
#include "ui/AfterPaint.h"
#include "ui/CaptionedBox.h"
#include "ui/CheckGroup.h"
#include "ui/Fonts.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QVBoxLayout>

class TestLanguageBoxes : public QObject {
    Q_OBJECT

private slots:
    void ampersandInANameIsShownLiterally();
    void hintsShowTheProgressAndLongNamesWhole();
    void captionedBoxAsksForWhatQtWould();
    void aNameIsCutOnlyWhenWiderThanTheRoom_data();
    void aNameIsCutOnlyWhenWiderThanTheRoom();
    void questionsAreCountedOnceTheWindowHasPainted();
    void manyLanguagesShowTogetherOnceListed();
    void theFirstFrameHasTheBoxesItShowsAndTheRestFollow();
    void aWindowNotShownListsEveryLanguage();
    void spaceOnABoxTicksItAndStoresTheTick();
};

void TestLanguageBoxes::ampersandInANameIsShownLiterally()
{
    MainWindowFixture f;
    f.dir.writeLanguage("data_tj.lgd", f.language("Tom & Jerry"), {});
    QVERIFY(f.start());
    QCOMPARE(f.cgLanguages()->itemText(0), QString("Tom & Jerry"));
    QCheckBox* box = f.cgLanguages()->box(0);
    // Shown with its "&", which makes no keyboard shortcut of the letter after it.
    QCOMPARE(box->text(), QString("Tom && Jerry"));
    QCOMPARE(box->shortcut(), QKeySequence());
}

void TestLanguageBoxes::hintsShowTheProgressAndLongNamesWhole()
{
    MainWindowFixture f;
    const QString longName = QString("Schweizerdeutsch aus dem Berner Oberland, Dialekt von Grindelwald");
    f.dir.writeLanguage("data_de.lgd", f.language(longName), { "Eins?", "Zwei?", "Drei?" });
    f.dir.writeLanguage("data_en.lgd", f.language("English", "1", "0"), { "One?" });
    f.dir.exec("data_de.lgd", "update questions set used = 1 where id = 2;");
    QVERIFY(f.start());
    QCheckBox* german = f.cgLanguages()->box(0);
    QVERIFY(german->text().endsWith(QChar(0x2026)));
    QVERIFY(german->text().size() < longName.size());
    // Cut to the width in the box's own font (the window's), not the application's default.
    const int shownWidth = german->fontMetrics().horizontalAdvance(german->text());
    QVERIFY2(shownWidth <= CheckGroup::kMaxItemWidth, qPrintable(QString::number(shownWidth)));
    QVERIFY2(shownWidth > CheckGroup::kMaxItemWidth * 3 / 4, qPrintable(QString::number(shownWidth)));
    QCOMPARE(german->toolTip(), longName + "\n1 of 3 questions done");
    QCOMPARE(f.cgLanguages()->box(1)->toolTip(), QString("0 of 1 questions done"));
    QVERIFY(f.draw());
    QCOMPARE(german->toolTip(), longName + "\n2 of 3 questions done");
    QVERIFY(f.draw());
    QCOMPARE(german->toolTip(), longName + "\n3 of 3 questions done");
    // The next draw starts the language over.
    QVERIFY(f.draw());
    QCOMPARE(german->toolTip(), longName + "\n1 of 3 questions done");
    QVERIFY(f.window->minimumSizeHint().width() <= 892);
}

// The remembered caption measure is Qt's own hint: for each caption and font, after either
// changes, and with boxes inside that need more room than the caption.
void TestLanguageBoxes::captionedBoxAsksForWhatQtWould()
{
    QWidget window;
    window.setFont(Fonts::design(Fonts::kLucidaSansUnicode, 16));
    CaptionedBox box("History", &window);
    auto* layout = new QVBoxLayout(&box);
    const auto same = [&box] { return box.minimumSizeHint() == box.QGroupBox::minimumSizeHint(); };
    QVERIFY(same());
    for (const char* caption : { "Language(s) to Practice:", "", "Time between Questions:", "&Ampersand" }) {
        box.setTitle(QString::fromUtf8(caption));
        QVERIFY2(same(), caption);
        QVERIFY(box.minimumSizeHint().width() >= box.fontMetrics().horizontalAdvance(box.title()));
    }
    box.setFont(Fonts::styled(window.font(), 11));
    QVERIFY(same());
    box.setFont(Fonts::styled(window.font(), 30, Fonts::Bold));
    QVERIFY(same());
    auto* wide = new QCheckBox(QString(60, QChar('M')), &box);
    layout->addWidget(wide);
    QVERIFY(same());
    QVERIFY(box.minimumSizeHint().width() > box.fontMetrics().horizontalAdvance(box.title()));
    box.setCheckable(true);
    QVERIFY(same());
}

void TestLanguageBoxes::aNameIsCutOnlyWhenWiderThanTheRoom_data()
{
    QTest::addColumn<QString>("stem");
    QTest::newRow("latin") << QString("Nederlands zoals in Vlaanderen gesproken ");
    QTest::newRow("ampersand") << QString("Tok & Pisin, Papua & Nieuw-Guinea & ");
    QTest::newRow("cyrillic") << QString::fromUtf8("Русский язык, как говорят в Санкт-Петербурге ");
}

// The boundary itself: every name from a few letters to well past the room, in the window's
// font, is cut exactly when its text is wider than the room.
void TestLanguageBoxes::aNameIsCutOnlyWhenWiderThanTheRoom()
{
    QFETCH(QString, stem);
    QWidget window;
    window.setFont(Fonts::design(Fonts::kLucidaSansUnicode, 16));
    CheckGroup group("Languages", &window);
    int cut = 0;
    for (int length = 3; length <= stem.size(); ++length) {
        const QString name = stem.left(length);
        const int index = group.addItem(name);
        QCheckBox* box = group.box(index);
        const int width = box->fontMetrics().horizontalAdvance(name);
        const bool wasCut = box->text() != QString(name).replace("&", "&&");
        QVERIFY2(wasCut == (width > CheckGroup::kMaxItemWidth),
            qPrintable(QString("%1: %2 px, cut %3").arg(name).arg(width).arg(wasCut)));
        QCOMPARE(group.itemText(index), name);
        QCOMPARE(box->accessibleName(), name);
        cut += wasCut ? 1 : 0;
    }
    // The stems are long enough to cross the boundary.
    QVERIFY(cut > 0 && cut < stem.size() - 3);
}

void TestLanguageBoxes::questionsAreCountedOnceTheWindowHasPainted()
{
    // Start-up lists the names and ticks; counting a million questions waits for the window.
    ProgramDir dir;
    dir.writeConfig({ { "interval", "10" } });
    dir.writeLanguage("data_en.lgd", MainWindowFixture::language("English"), { "One?", "Two?" });
    ScriptedInteraction interaction;
    AppServices services(dir.path(), interaction, 1);
    MainWindow window(services);
    QVERIFY(window.startUp());
    auto* count = window.findChild<QLabel*>("lblSentenceCount");
    QCOMPARE(count->text(), QString("0 questions in the database."));
    QCOMPARE(window.findChild<CheckGroup*>("cgLanguages")->count(), 1);
    window.show();
    QTRY_COMPARE_WITH_TIMEOUT(count->text(), QString("2 questions in the database."), 5000);
    QCOMPARE(interaction.errors, QStringList());
}

void TestLanguageBoxes::manyLanguagesShowTogetherOnceListed()
{
    // Listed in slices behind the window; the later boxes appear together, in order, and Tab
    // goes round all of them before the interval.
    ProgramDir dir;
    dir.writeConfig({ { "interval", "10" } });
    const int files = Catalogue::kFirstSliceFiles + Catalogue::kSliceFiles + 3;
    for (int i = 0; i < files; ++i)
        dir.writeLanguage(QString("data_l%1.lgd").arg(i, 3, 10, QChar('0')),
            MainWindowFixture::language(QString("Language %1").arg(i), "1", "0"), { "One?" });
    ScriptedInteraction interaction;
    AppServices services(dir.path(), interaction, 1);
    MainWindow window(services);
    QVERIFY(window.startUp());
    auto* group = window.findChild<CheckGroup*>("cgLanguages");
    QVERIFY(group->count() < files);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto* count = window.findChild<QLabel*>("lblSentenceCount");
    QTRY_COMPARE_WITH_TIMEOUT(count->text(), QString("%1 questions in the database.").arg(files), 20000);
    QCOMPARE(group->count(), files);
    for (int i = 0; i < files; ++i) {
        QVERIFY2(group->box(i)->isVisible(), qPrintable(QString::number(i)));
        QCOMPARE(group->itemText(i), QString("Language %1").arg(i));
    }
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    group->box(files - 2)->setFocus(Qt::TabFocusReason);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), group->box(files - 1));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    auto* interval = window.findChild<QSpinBox*>("seTime");
    QVERIFY(QApplication::focusWidget() == interval || interval->isAncestorOf(QApplication::focusWidget()));
    QCOMPARE(interaction.errors, QStringList());
}

namespace {

// A main window over `files` languages, the last of them ticked, made but not started.
struct ManyLanguages {
    explicit ManyLanguages(int count)
        : files(count), services(written(dir, count), interaction, 1), window(services)
    {
    }

    static QString written(ProgramDir& dir, int files)
    {
        dir.writeConfig({ { "interval", "10" } });
        for (int i = 0; i < files; ++i)
            dir.writeLanguage(fileName(i),
                MainWindowFixture::language(QString("Language %1").arg(i), "1", i == files - 1 ? "1" : "0"),
                { "One?" });
        return dir.path();
    }
    static QString fileName(int i) { return QString("data_l%1.lgd").arg(i, 3, 10, QChar('0')); }
    CheckGroup* group() const { return window.findChild<CheckGroup*>("cgLanguages"); }

    const int files;
    ProgramDir dir;
    ScriptedInteraction interaction;
    AppServices services;
    MainWindow window;
};

} // namespace

// Only the boxes the language box has room for are made before the first frame; that frame
// shows no gap where a box belongs, and the rest, the last of them ticked, follow it.
void TestLanguageBoxes::theFirstFrameHasTheBoxesItShowsAndTheRestFollow()
{
    ManyLanguages f(100);
    const int files = f.files;
    MainWindow& window = f.window;
    QVERIFY(window.startUp());
    CheckGroup* group = f.group();
    auto* area = group->findChild<QScrollArea*>();
    int listedOnTheFirstFrame = 0;
    int lowestBoxBottom = 0;
    // Runs before the rest are listed, which also waits for the first frame.
    AfterPaint::once(
        window,
        [&] {
            listedOnTheFirstFrame = group->count();
            QCheckBox* last = group->box(group->count() - 1);
            lowestBoxBottom = last->mapTo(area->viewport(), QPoint(0, last->height())).y();
        },
        AfterPaint::Order::First);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTRY_COMPARE_WITH_TIMEOUT(group->count(), files, 10000);
    QVERIFY2(listedOnTheFirstFrame > 0 && listedOnTheFirstFrame < files,
        qPrintable(QString::number(listedOnTheFirstFrame)));
    QVERIFY2(lowestBoxBottom >= area->viewport()->height(),
        qPrintable(QString("%1 boxes end at %2 px in a view %3 px tall")
                       .arg(listedOnTheFirstFrame)
                       .arg(lowestBoxBottom)
                       .arg(area->viewport()->height())));
    QTRY_VERIFY_WITH_TIMEOUT(group->box(files - 1)->isVisible(), 5000);
    QVERIFY(group->isChecked(files - 1));
    QVERIFY(window.findChild<QPushButton*>("btStart")->isEnabled());
    QCOMPARE(f.interaction.errors, QStringList());
}

// A window the event loop finds hidden lists every language all the same.
void TestLanguageBoxes::aWindowNotShownListsEveryLanguage()
{
    ManyLanguages f(100);
    const int files = f.files;
    MainWindow& window = f.window;
    QVERIFY(window.startUp());
    CheckGroup* group = f.group();
    QVERIFY(group->count() < files);
    QTRY_COMPARE_WITH_TIMEOUT(group->count(), files, 10000);
    QTRY_VERIFY_WITH_TIMEOUT(!window.practice().isCataloguing(), 5000);
    QCOMPARE(window.practice().tickedFiles(), QStringList { ManyLanguages::fileName(files - 1) });
    QCOMPARE(f.interaction.errors, QStringList());
}

void TestLanguageBoxes::spaceOnABoxTicksItAndStoresTheTick()
{
    MainWindowFixture f;
    f.dir.writeLanguage("data_de.lgd", f.language("Deutsch"), {});
    QVERIFY(f.start());
    QVERIFY(f.button("btStart")->isEnabled());
    f.cgLanguages()->box(0)->setFocus();
    QTest::keyClick(f.cgLanguages()->box(0), Qt::Key_Space);
    QVERIFY(!f.cgLanguages()->isChecked(0));
    QCOMPARE(f.dir.values("data_de.lgd", "info", "selected"), QStringList({ "0" }));
    QVERIFY(!f.button("btStart")->isEnabled());
    // A click as well, and the file is let go once the tick is stored.
    f.tick(0);
    QCOMPARE(f.dir.values("data_de.lgd", "info", "selected"), QStringList({ "1" }));
    QVERIFY(f.button("btStart")->isEnabled());
    QVERIFY(!f.session().isOpen());
    QCOMPARE(f.interaction.errors, QStringList());
}

QTEST_MAIN(TestLanguageBoxes)
#include "test_language_boxes.moc"
