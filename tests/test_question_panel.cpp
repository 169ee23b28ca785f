// The question panel as the learner sees it: a long question fitted to its room, the flag
// scaled smoothly, a language's name drawn in letters whatever its script, and a history line
// brought back by a double-click.
#include "support/MainWindowFixture.h"
#include "ui/FittingLabel.h"
#include "ui/FlagLabel.h"
#include "ui/Fonts.h"

#include <QDir>
#include <QFontInfo>
#include <QImage>
#include <QLabel>
#include <QListView>
#include <QSplitter>

using Rows = ProgramDir::Rows;

class TestQuestionPanel : public QObject {
    Q_OBJECT

private slots:
    void longQuestionShrinksToFitItsPanel();
    void flagsAreScaledSmoothly();
    void languageNameInAnyScriptIsDrawnInLetters();
    void doubleClickOnAHistoryLineShowsItAgain();
    void historyHasRoomAndGivesMoreOnRequest();
    void readingSpeedBesideListenIsStoredOnlyWhenMoved();
};

void TestQuestionPanel::longQuestionShrinksToFitItsPanel()
{
    MainWindowFixture f;
    const QString longQuestion = QString("Was hast du letzte Woche am Wochenende gemacht? ").repeated(12);
    f.dir.writeLanguage("data_de.lgd", f.language("Deutsch"), { longQuestion });
    f.dir.writeLanguage("data_en.lgd", f.language("English", "1", "0"), { "Hi?" });
    QVERIFY(f.start());
    auto* question = f.find<FittingLabel>("lblQuestion");
    const int designed = QFontInfo(question->font()).pixelSize();
    QVERIFY(f.draw());
    QApplication::processEvents();
    const int fitted = question->fittedPixelSize();
    QVERIFY2(fitted < designed && fitted >= FittingLabel::kFloorPixels,
        qPrintable(QString("%1 px of %2").arg(fitted).arg(designed)));
    // It fits at that size; the label's own font is left as the user chose it.
    QFont drawn = question->font();
    drawn.setPixelSize(fitted);
    const QRect room = question->contentsRect();
    QVERIFY(QFontMetrics(drawn).boundingRect(room, Qt::AlignCenter | Qt::TextWordWrap, longQuestion).height()
        <= room.height());
    QCOMPARE(QFontInfo(question->font()).pixelSize(), designed);

    // A short question keeps the full size.
    f.tick(0);
    f.tick(1);
    QVERIFY(f.draw());
    QCOMPARE(question->text(), QString("Hi?"));
    QCOMPARE(question->fittedPixelSize(), designed);
}

void TestQuestionPanel::flagsAreScaledSmoothly()
{
    MainWindowFixture f;
    // A tiny two-colour picture: enlarged smoothly, the middle blends; doubled, it would not.
    QImage tiny(2, 1, QImage::Format_RGB32);
    tiny.setPixel(0, 0, qRgb(255, 0, 0));
    tiny.setPixel(1, 0, qRgb(0, 0, 255));
    QVERIFY(QDir().mkpath(f.dir.file("flags")));
    QVERIFY(tiny.save(f.dir.file("flags/tiny.png")));
    Rows info = f.language("Tiny");
    info.append(qMakePair(QString("image"), QString("./flags/tiny.png")));
    f.dir.writeLanguage("data_ty.lgd", info, { "Klein?" });
    QVERIFY(f.start());
    QVERIFY(f.draw());
    auto* flag = f.find<FlagLabel>("imgFlag");
    QCOMPARE(flag->pixmap().size(), QSize(2, 1)); // the picture as loaded
    QCOMPARE(flag->shownSize(), QSize(2 * FlagLabel::kHeight, FlagLabel::kHeight));
    QCOMPARE(flag->size(), flag->shownSize());
    const QImage shown = flag->grab().toImage();
    const QColor middle = shown.pixelColor(shown.width() / 2, shown.height() / 2);
    QVERIFY2(middle.red() > 40 && middle.blue() > 40, qPrintable(middle.name()));
}

void TestQuestionPanel::languageNameInAnyScriptIsDrawnInLetters()
{
    MainWindowFixture f;
    const QString arabic = QString::fromUtf8("العربية");
    f.dir.writeLanguage("data_ar.lgd", f.language(arabic), { QString::fromUtf8("كيف حالك؟") });
    f.dir.writeLanguage("data_de.lgd", f.language("Deutsch", "1", "0"), { "Wie geht's?" });
    QVERIFY(f.start());
    QVERIFY(f.draw());
    auto* language = f.find<QLabel>("lblLanguage");
    QVERIFY(language->font().italic());
    // The slanted face has no Arabic letters here: the name is drawn upright, in letters.
    const QFont shown = Fonts::covering(language->font(), language->text());
    QVERIFY(!shown.italic());
    for (const char32_t letter : arabic.toUcs4())
        QVERIFY(QFontMetrics(shown).inFontUcs4(letter));
    // What the label paints is what that upright font paints.
    QImage painted(language->size(), QImage::Format_ARGB32);
    painted.fill(Qt::white);
    language->render(&painted);
    QLabel upright(language->text());
    upright.setFont(shown);
    upright.setAlignment(language->alignment());
    upright.setContentsMargins(language->contentsMargins());
    upright.resize(language->size());
    QImage expected(language->size(), QImage::Format_ARGB32);
    expected.fill(Qt::white);
    upright.render(&expected);
    QCOMPARE(painted, expected);
    // A Latin name keeps the italic.
    QVERIFY(Fonts::covering(language->font(), "[de - Deutsch]").italic());
}

void TestQuestionPanel::doubleClickOnAHistoryLineShowsItAgain()
{
    MainWindowFixture f;
    f.dir.writeLanguage("data_de.lgd", f.language("Deutsch"), { "Eins?" });
    f.dir.writeLanguage("data_en.lgd", f.language("English", "1", "0"), { "One?" });
    QVERIFY(f.start());
    QVERIFY(f.draw());
    f.tick(0);
    f.tick(1);
    QVERIFY(f.draw());
    QCOMPARE(f.find<QLabel>("lblQuestion")->text(), QString("One?"));
    auto* list = f.find<QListView>("lstHistory");
    const QPoint point = list->visualRect(list->model()->index(1, 0)).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, point);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, point);
    QCOMPARE(f.find<QLabel>("lblQuestion")->text(), QString("Eins?"));
    QCOMPARE(f.find<QLabel>("lblLanguage")->text(), QString("Deutsch  "));
    QCOMPARE(f.historyTexts(), QStringList({ "(English) One?", "(Deutsch) Eins?" }));
}

void TestQuestionPanel::historyHasRoomAndGivesMoreOnRequest()
{
    MainWindowFixture f;
    f.dir.writeLanguage(
        "data_de.lgd", f.language("Deutsch"), { "Was hast du letzte Woche am Wochenende gemacht?" });
    QVERIFY(f.start());
    QVERIFY(f.draw());
    auto* history = f.find<QWidget>("gbHistory");
    auto* splitter = f.find<QSplitter>("spHistory");
    QVERIFY(splitter);
    // A third of the window at its designed size, where a question's line was cut at 175 px.
    QVERIFY2(history->width() * 10 >= f.window->width() * 3,
        qPrintable(QString("%1 of %2").arg(history->width()).arg(f.window->width())));
    // The learner drags the handle: the history takes what the question gives.
    const int before = history->width();
    const QList<int> sizes = splitter->sizes();
    splitter->setSizes({ sizes.at(0) - 150, sizes.at(1) + 150 });
    QCoreApplication::processEvents();
    QVERIFY2(history->width() >= before + 140, qPrintable(QString::number(history->width())));
    // A line cut short says its whole question in its hint.
    auto* list = f.find<QListView>("lstHistory");
    QCOMPARE(list->model()->index(0, 0).data(Qt::ToolTipRole).toString(),
        QString("(Deutsch) Was hast du letzte Woche am Wochenende gemacht?"));
}

void TestQuestionPanel::readingSpeedBesideListenIsStoredOnlyWhenMoved()
{
    MainWindowFixture f;
    f.dir.writeLanguage("data_de.lgd", f.language("Deutsch"), { "Eins?", "Zwei?" });
    QVERIFY(f.start());
    auto* speed = f.find<QSlider>("slSpeed");
    QVERIFY(!speed->isEnabled());
    QCOMPARE(speed->accessibleName(), QString("Reading speed"));
    QVERIFY(f.draw());
    QVERIFY(speed->isEnabled());
    QCOMPARE(speed->value(), 0);
    // Showing the language's speed writes nothing into its file.
    QCOMPARE(f.dir.values("data_de.lgd", "info", "voicerate"), QStringList());
    speed->setValue(4);
    QCOMPARE(f.dir.values("data_de.lgd", "info", "voicerate"), QStringList({ "0.4" }));
    QVERIFY(f.draw());
    QCOMPARE(speed->value(), 4);
    QCOMPARE(f.interaction.errors, QStringList());
}

QTEST_MAIN(TestQuestionPanel)
#include "test_question_panel.moc"
