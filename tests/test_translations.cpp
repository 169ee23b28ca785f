// The interface in the learner's language: which language is chosen, and that every window,
// laid out at its smallest in every language, shows its buttons' captions whole.
#include "app/ProgramWindows.h"
#include "database/AddMultiWindow.h"
#include "database/DatabaseWindow.h"
#include "database/ImportWindow.h"
#include "database/LanguageEditWindow.h"
#include "practice/AnswerMeasuring.h"
#include "progress/ProgressWindow.h"
#include "settings/AboutWindow.h"
#include "settings/SettingsWindow.h"
#include "support/ProgramDir.h"
#include "support/ScriptedInteraction.h"
#include "ui/InterfaceLanguage.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QXmlStreamReader>
#include <QtTest>

namespace {

// The built translations (the program has them as resources; the tests read the files).
const QString kBuilt = QStringLiteral(PARLAVOX_QM_DIR);

// Every window of the program, made.
QList<QWidget*> allWindows(ProgramWindows& windows)
{
    QWidget* importWindow = windows.database()->findChild<QWidget*>("frmImport");
    if (!importWindow)
        importWindow = new ImportWindow(windows.database());
    return { windows.frmMain.get(), windows.database(), windows.addMulti(), windows.settings(),
        windows.languageEdit(), windows.about(), windows.progress(), importWindow };
}

// A row for each language the interface speaks, in a column "language".
void addLanguageRows()
{
    QTest::addColumn<QString>("language");
    for (const QString& code : InterfaceLanguage::codes())
        QTest::newRow(qPrintable(code)) << code;
}

// One message of a translation file: its translation, or each of its plural forms.
struct TsMessage {
    QString context;
    QString source;
    bool plural = false;
    QStringList forms;
};

// The messages of translations/parlavox_<language>.ts; empty, and `why` set, when the file
// cannot be read whole.
QList<TsMessage> tsMessages(const QString& language, QString* why)
{
    QFile file(QStringLiteral(PARLAVOX_TS_DIR "/parlavox_") + language + QStringLiteral(".ts"));
    if (!file.open(QIODevice::ReadOnly)) {
        *why = file.errorString();
        return {};
    }
    QXmlStreamReader xml(file.readAll());
    // A carriage return is a <byte value="xd"/> element inside the text.
    const auto text = QXmlStreamReader::IncludeChildElements;
    QList<TsMessage> messages;
    TsMessage message;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("name")) {
            message.context = xml.readElementText(text);
        } else if (xml.name() == QLatin1String("message")) {
            message.plural = xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
        } else if (xml.name() == QLatin1String("source")) {
            message.source = xml.readElementText(text);
        } else if (xml.name() == QLatin1String("translation")) {
            message.forms.clear();
            if (message.plural) {
                while (xml.readNextStartElement())
                    message.forms << xml.readElementText(text);
            } else {
                message.forms << xml.readElementText(text);
            }
            messages << message;
        }
    }
    if (xml.hasError()) {
        *why = xml.errorString();
        return {};
    }
    return messages;
}

// The letter Alt+ reaches a control by ("&Next" gives 'n'); none when it has no mnemonic.
QChar mnemonicOf(const QString& text)
{
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text.at(i) != QLatin1Char('&'))
            continue;
        if (text.at(i + 1) == QLatin1Char('&')) {
            ++i; // a literal ampersand
            continue;
        }
        return text.at(i + 1).toLower();
    }
    return {};
}

// Every control of `window` that has a mnemonic, with its letter.
QList<QPair<QChar, QString>> mnemonicsIn(QWidget* window)
{
    QList<QPair<QChar, QString>> found;
    const auto add = [&found](const QString& text, const QString& name) {
        const QChar letter = mnemonicOf(text);
        if (!letter.isNull())
            found.append({ letter, name + " \"" + text + "\"" });
    };
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>())
        add(button->text(), button->objectName());
    for (QLabel* label : window->findChildren<QLabel*>()) {
        if (label->buddy())
            add(label->text(), label->objectName());
    }
    for (QGroupBox* box : window->findChildren<QGroupBox*>())
        add(box->title(), box->objectName());
    for (QTabWidget* tabs : window->findChildren<QTabWidget*>()) {
        for (int i = 0; i < tabs->count(); ++i)
            add(tabs->tabText(i), tabs->objectName() + QString::number(i));
    }
    return found;
}

QString withoutMnemonic(QString text)
{
    return text.replace(QStringLiteral("&&"), QStringLiteral("\x01"))
        .remove(QLatin1Char('&'))
        .replace(QLatin1Char('\x01'), QLatin1Char('&'));
}

} // namespace

class TestTranslations : public QObject {
    Q_OBJECT

private slots:
    void fileDialogsSpeakTheInterfaceLanguage();
    void languageFollowsTheDesktopUnlessChosen_data();
    void languageFollowsTheDesktopUnlessChosen();
    void everyLanguageIsOffered();
    void figuresFollowTheInterfaceLanguage_data();
    void figuresFollowTheInterfaceLanguage();
    void germanDesktopGetsGermanButtons();
    void qtsOwnWordsFollowTheLanguage_data();
    void qtsOwnWordsFollowTheLanguage();
    void pluralsReadRightInEnglish();
    void captionsFitAtTheSmallestSize_data();
    void captionsFitAtTheSmallestSize();
    void translationsKeepEveryPlaceholder_data();
    void translationsKeepEveryPlaceholder();
    void pluralsSayTheirCount_data();
    void pluralsSayTheirCount();
    void desktopEntryAndMetainfoSpeakEveryLanguage();
    void mnemonicsNeverClash_data();
    void mnemonicsNeverClash();
    void cleanup();
};

void TestTranslations::cleanup()
{
    InterfaceLanguage::install(QStringLiteral("none")); // back to the sources' English
}

void TestTranslations::figuresFollowTheInterfaceLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QLocale>("desktop");
    QTest::addColumn<QLocale>("expected");
    const QLocale germany(QLocale::German, QLocale::Germany);
    const QLocale austria(QLocale::German, QLocale::Austria);
    QTest::newRow("French on a German desktop") << "fr" << germany << QLocale(QLocale::French);
    QTest::newRow("German on an Austrian desktop") << "de" << austria << austria;
    QTest::newRow("French on an Arabic desktop")
        << "fr" << QLocale(QLocale::Arabic, QLocale::Egypt) << QLocale(QLocale::French);
    QTest::newRow("Portuguese on a Brazilian desktop")
        << "pt" << QLocale(QLocale::Portuguese, QLocale::Brazil)
        << QLocale(QLocale::Portuguese, QLocale::Brazil);
    QTest::newRow("Portuguese elsewhere")
        << "pt" << germany << QLocale(QLocale::Portuguese, QLocale::Portugal);
}

void TestTranslations::figuresFollowTheInterfaceLanguage()
{
    QFETCH(QString, language);
    QFETCH(QLocale, desktop);
    QFETCH(QLocale, expected);
    QCOMPARE(InterfaceLanguage::localeFor(language, desktop), expected);
    // Installing a language makes its conventions everyone's: a spin box's digits too.
    QVERIFY(InterfaceLanguage::install(language, kBuilt));
    QCOMPARE(QLocale().language(), expected.language());
    QCOMPARE(QLocale().toString(2.5, 'f', 1), QString("2,5"));
}

void TestTranslations::fileDialogsSpeakTheInterfaceLanguage()
{
    // The desktop's dialog only where it speaks the interface's language; Qt's, in it, elsewhere.
    const QLocale germany(QLocale::German, QLocale::Germany);
    QVERIFY(InterfaceLanguage::desktopDialogsSpeak("de", germany));
    QVERIFY(InterfaceLanguage::desktopDialogsSpeak("de", QLocale(QLocale::German, QLocale::Austria)));
    QVERIFY(!InterfaceLanguage::desktopDialogsSpeak("fr", germany));
    QVERIFY(!InterfaceLanguage::desktopDialogsSpeak("en", germany));
    QVERIFY(InterfaceLanguage::install("fr", kBuilt));
    QCOMPARE(InterfaceLanguage::installed(), QString("fr"));
    QVERIFY(!InterfaceLanguage::install("xx", kBuilt));
    QCOMPARE(InterfaceLanguage::installed(), QString("en"));
}

void TestTranslations::languageFollowsTheDesktopUnlessChosen_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QStringList>("desktop");
    QTest::addColumn<QString>("expected");
    QTest::newRow("German desktop") << "" << QStringList { "de-DE", "de" } << "de";
    QTest::newRow("Austrian German") << "" << QStringList { "de-AT" } << "de";
    QTest::newRow("Brazilian desktop") << "" << QStringList { "pt-BR" } << "pt";
    QTest::newRow("the first the program speaks") << "" << QStringList { "nl-NL", "fr-FR" } << "fr";
    QTest::newRow("none it speaks") << "" << QStringList { "nl-NL", "ja" } << "en";
    QTest::newRow("the learner's choice") << "en" << QStringList { "de-DE" } << "en";
    QTest::newRow("a choice written by hand") << " IT " << QStringList { "de-DE" } << "it";
    QTest::newRow("a choice it does not speak") << "xx" << QStringList { "es-ES" } << "es";
}

void TestTranslations::languageFollowsTheDesktopUnlessChosen()
{
    QFETCH(QString, stored);
    QFETCH(QStringList, desktop);
    QFETCH(QString, expected);
    QCOMPARE(InterfaceLanguage::choose(stored, desktop), expected);
}

void TestTranslations::everyLanguageIsOffered()
{
    ProgramDir dir;
    dir.writeConfig({ { "interval", "10" }, { "uilanguage", "fr" } });
    ScriptedInteraction interaction;
    ProgramWindows windows(dir.path(), interaction, 1);
    QVERIFY(windows.startedOrContinued());
    auto* box = windows.settings()->findChild<QComboBox*>("cbUiLanguage");
    QVERIFY(box);
    QStringList offered;
    for (int i = 0; i < box->count(); ++i)
        offered << box->itemText(i) + "=" + box->itemData(i).toString();
    QCOMPARE(offered,
        QStringList({ "The desktop's language=", "English=en", "Deutsch=de", "Français=fr", "Español=es",
            "Italiano=it", "Português=pt" }));
    // The window shows what is stored; a choice is stored at once, for the next start.
    QString shown;
    interaction.modalScripts.push_back([&](QDialog&) {
        shown = box->currentData().toString();
        box->setCurrentIndex(box->findData("de"));
        emit box->activated(box->currentIndex());
        return 0;
    });
    windows.settings()->btSettingsClick(QFont(), QFont());
    QCOMPARE(shown, QString("fr"));
    QCOMPARE(dir.values("parlavox.sqlite", "config", "uilanguage"), QStringList({ "de" }));
    QVERIFY(windows.settings()->findChild<QLabel*>("lblUiLanguageNote")->text().contains("next start"));
}

void TestTranslations::germanDesktopGetsGermanButtons()
{
    ProgramDir dir;
    dir.writeConfig({ { "interval", "10" } });
    ScriptedInteraction interaction;
    QStringList english;
    {
        ProgramWindows windows(dir.path(), interaction, 1);
        QVERIFY(windows.startedOrContinued());
        for (QAbstractButton* button : windows.frmMain->findChildren<QAbstractButton*>())
            english << button->text();
    }
    QVERIFY(InterfaceLanguage::install("de", kBuilt));
    ProgramWindows windows(dir.path(), interaction, 1);
    QVERIFY(windows.startedOrContinued());
    QStringList german;
    for (QAbstractButton* button : windows.frmMain->findChildren<QAbstractButton*>())
        german << button->text();
    QCOMPARE(german.size(), english.size());
    QStringList same;
    for (int i = 0; i < german.size(); ++i) {
        QVERIFY2(!german.at(i).trimmed().isEmpty(), qPrintable(english.at(i)));
        if (german.at(i) == english.at(i))
            same << german.at(i);
    }
    QVERIFY2(same.size() <= 1, qPrintable(same.join(", ")));
    QCOMPARE(windows.frmMain->findChild<QAbstractButton*>("btClose")->text(), QString("Beenden"));
    // A hint still names the key the program uses.
    QVERIFY(windows.frmMain->findChild<QAbstractButton*>("btNext")->toolTip().contains("(N "));
}

void TestTranslations::qtsOwnWordsFollowTheLanguage_data()
{
    // The buttons of Qt's standard dialogs, in the language chosen; Debian has Qt's Portuguese as
    // Brazil's only, which stands in for it.
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("cancel");
    QTest::newRow("German") << "de"
                            << "Abbrechen";
    QTest::newRow("Portuguese, from pt_BR") << "pt"
                                            << "Cancelar";
    QTest::newRow("French") << "fr"
                            << "Annuler";
}

void TestTranslations::qtsOwnWordsFollowTheLanguage()
{
    QFETCH(QString, code);
    QFETCH(QString, cancel);
    QVERIFY(InterfaceLanguage::install(code, kBuilt));
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), cancel);
}

void TestTranslations::pluralsReadRightInEnglish()
{
    QVERIFY(InterfaceLanguage::install("en", kBuilt));
    QCOMPARE(QCoreApplication::translate("DatabaseWindow", "%n sentences found.", nullptr, 1),
        QString("1 sentence found."));
    QCOMPARE(QCoreApplication::translate("DatabaseWindow", "%n sentences found.", nullptr, 2),
        QString("2 sentences found."));
    QCOMPARE(QCoreApplication::translate("SessionTiming", "%n seconds remaining.", nullptr, 1),
        QString("1 second remaining."));
    QVERIFY(InterfaceLanguage::install("de", kBuilt));
    QCOMPARE(QCoreApplication::translate("DatabaseWindow", "%n sentences found.", nullptr, 1),
        QString("1 Frage gefunden."));
    QCOMPARE(QCoreApplication::translate("Catalogue", "%n questions in the database.", nullptr, 3),
        QString("3 Fragen in der Datenbank."));
    // A language whose translation cannot be loaded leaves the sources' English.
    QVERIFY(!InterfaceLanguage::install("de", QDir::tempPath() + "/no-such-folder"));
    QCOMPARE(QCoreApplication::translate("MainWindow", "Exit"), QString("Exit"));
}

void TestTranslations::translationsKeepEveryPlaceholder_data()
{
    addLanguageRows();
}

// A translation that loses a %1, or says %2 where the source has none, shows the learner a
// raw "%2" or drops the file's name; a plural that loses %n drops the count.
void TestTranslations::translationsKeepEveryPlaceholder()
{
    QFETCH(QString, language);
    QString why;
    const QList<TsMessage> messages = tsMessages(language, &why);
    QVERIFY2(!messages.isEmpty(), qPrintable(why));
    const QRegularExpression placeholder(QStringLiteral("%(\\d|n)"));
    const auto placeholders = [&placeholder](const QString& text) {
        QStringList found;
        for (auto match = placeholder.globalMatch(text); match.hasNext();)
            found << match.next().captured();
        found.sort();
        found.removeDuplicates();
        return found;
    };
    QStringList wrong;
    for (const TsMessage& message : messages) {
        for (qsizetype k = 0; k < message.forms.size(); ++k) {
            const QString& form = message.forms.at(k);
            // English translates only the plurals; a form left empty falls back to the source.
            if (form.isEmpty() && language == QLatin1String("en"))
                continue;
            // The form for one may say it in words ("the first second"), without %n.
            QStringList expected = placeholders(message.source);
            if (message.plural && k == 0 && !form.contains(QLatin1String("%n")))
                expected.removeAll(QStringLiteral("%n"));
            if (placeholders(form) != expected)
                wrong << QString("\"%1\" -> \"%2\"").arg(message.source, form);
        }
    }
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join('\n')));
}

void TestTranslations::pluralsSayTheirCount_data()
{
    addLanguageRows();
}

// Every count reads right for 1, 2 and 5 in every language: the number is said, and one and
// many take different forms (each of these languages has two).
void TestTranslations::pluralsSayTheirCount()
{
    QFETCH(QString, language);
    QVERIFY(InterfaceLanguage::install(language, kBuilt));
    QString why;
    const QList<TsMessage> messages = tsMessages(language, &why);
    QVERIFY2(!messages.isEmpty(), qPrintable(why));
    QStringList wrong;
    int plurals = 0;
    for (const TsMessage& message : messages) {
        if (!message.plural || !message.source.contains(QLatin1String("%n")))
            continue;
        ++plurals;
        const QByteArray context = message.context.toUtf8();
        const QByteArray source = message.source.toUtf8();
        QStringList said;
        for (int n : { 1, 2, 5 }) {
            const QString translated
                = QCoreApplication::translate(context.constData(), source.constData(), nullptr, n);
            said << translated;
            // One may be said in words ("the first second").
            if (n > 1 && !translated.contains(QLocale().toString(n)))
                wrong << QString("%1 for %2: \"%3\"").arg(message.source).arg(n).arg(translated);
        }
        const bool sameWords
            = message.source.startsWith(QLatin1String(" %n of the skipped")); // "of" takes none
        if (!sameWords && QString(said.at(0)).replace('1', '5') == said.at(2))
            wrong << QString("%1: one and five read alike: \"%2\"").arg(message.source, said.at(0));
    }
    QVERIFY(plurals > 0);
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join('\n')));
}

// A German menu says what the program is in German: the desktop entry and the software
// centre's description are translated beside the program's own words.
void TestTranslations::desktopEntryAndMetainfoSpeakEveryLanguage()
{
    QFile entry(QStringLiteral(PARLAVOX_DESKTOP_DIR "/org.orvanta.Parlavox.desktop"));
    QVERIFY(entry.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(entry.readAll()).split('\n');
    QFile metainfo(QStringLiteral(PARLAVOX_DESKTOP_DIR "/org.orvanta.Parlavox.metainfo.xml"));
    QVERIFY(metainfo.open(QIODevice::ReadOnly));
    QHash<QString, QStringList> described; // language: the elements given in it
    QXmlStreamReader xml(metainfo.readAll());
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QString language = xml.attributes().value(QLatin1String("xml:lang")).toString();
        const QString element = xml.name().toString();
        if (!language.isEmpty() && !xml.readElementText().trimmed().isEmpty())
            described[language] << element;
    }
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
    QStringList missing;
    for (const QString& code : InterfaceLanguage::codes()) {
        if (code == QLatin1String("en"))
            continue;
        for (const char* key : { "GenericName", "Comment", "Keywords" }) {
            const QString prefix = QString("%1[%2]=").arg(key, code);
            if (std::none_of(lines.begin(), lines.end(), [&](const QString& line) {
                    return line.startsWith(prefix) && line.size() > prefix.size();
                }))
                missing << "desktop entry " + prefix;
        }
        for (const char* element : { "summary", "p" }) {
            if (!described.value(code).contains(element))
                missing << QString("metainfo %1 in %2").arg(element, code);
        }
    }
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(", ")));
}

void TestTranslations::mnemonicsNeverClash_data()
{
    addLanguageRows();
}

// Alt and a letter reach one control of a window; in the main window the letters of the
// plain session keys reach only the control that key drives, so that Alt+S never draws a
// question where S ticks Repeat after me.
void TestTranslations::mnemonicsNeverClash()
{
    QFETCH(QString, language);
    QVERIFY(InterfaceLanguage::install(language, kBuilt));
    ProgramDir dir;
    dir.writeConfig({ { "interval", "10" } });
    ScriptedInteraction interaction;
    ProgramWindows windows(dir.path(), interaction, 1);
    QVERIFY(windows.startedOrContinued());
    const QHash<QChar, QString> sessionKeys { { 'n', "btNext" }, { 'l', "btListen" }, { 'r', "btReplay" },
        { 'c', "btCompare" }, { 's', "cbShadow" }, { 'p', "btProgress" } };
    QStringList clashes;
    for (QWidget* window : allWindows(windows)) {
        QHash<QChar, QString> taken;
        for (const auto& [letter, control] : mnemonicsIn(window)) {
            if (taken.contains(letter))
                clashes << QString("%1: '%2' for %3 and %4")
                               .arg(window->objectName(), letter, taken.value(letter), control);
            taken.insert(letter, control);
            if (window == windows.frmMain.get() && sessionKeys.contains(letter)
                && !control.startsWith(sessionKeys.value(letter) + " "))
                clashes << QString("%1: '%2' for %3, the key of %4")
                               .arg(window->objectName(), letter, control, sessionKeys.value(letter));
        }
    }
    QVERIFY2(clashes.isEmpty(), qPrintable(clashes.join('\n')));
}

void TestTranslations::captionsFitAtTheSmallestSize_data()
{
    addLanguageRows();
}

void TestTranslations::captionsFitAtTheSmallestSize()
{
    QFETCH(QString, language);
    QVERIFY(InterfaceLanguage::install(language, kBuilt));
    ProgramDir dir;
    dir.writeConfig({ { "interval", "10" } });
    dir.writeLanguage("data_de.lgd", { { "name", "Deutsch" }, { "active", "1" }, { "selected", "1" } },
        { "Wie geht es dir?" });
    ScriptedInteraction interaction;
    ProgramWindows windows(dir.path(), interaction, 1);
    QVERIFY(windows.startedOrContinued());
    QStringList cut;
    for (QWidget* window : allWindows(windows)) {
        // As small as the learner can make it: its minimum size where it has one (the main
        // window's 720 x 520), else as small as its layout goes.
        window->resize(window->minimumSize().isNull() ? window->minimumSizeHint() : window->minimumSize());
        window->show();
        QCoreApplication::processEvents();
        for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
            if (!button->isVisibleTo(window) || button->text().isEmpty())
                continue;
            const QString text = withoutMnemonic(button->text());
            // A check box's box and its gap take part of its width: its size hint says how
            // much it needs whole.
            const bool boxed = !qobject_cast<QPushButton*>(button);
            const int needed
                = boxed ? button->sizeHint().width() : button->fontMetrics().horizontalAdvance(text);
            const int room = boxed ? button->width() : button->contentsRect().width();
            if (needed > room)
                cut << QStringLiteral("%1.%2 \"%3\" (%4 of %5 px)")
                           .arg(window->objectName(), button->objectName(), text)
                           .arg(needed)
                           .arg(room);
        }
        // The longest feedback a real answer gets shows whole, every figure beside its unit.
        if (window == windows.frmMain.get()) {
            const QString longest
                = QCoreApplication::translate("PracticeSession", "\u201c%1\u201d \u2014 %2")
                      .arg(QString("Wie heißt die Straße, in der du wohnst, und") + QChar(0x2026),
                          feedbackText({ 59900, 749, 12, 10500 }));
            windows.frmMain->setFeedbackText(longest);
            QCoreApplication::processEvents();
            auto* line = window->findChild<QLabel*>("lbFeedback");
            if (line->height() < line->heightForWidth(line->width()))
                cut << QString("frmMain.lbFeedback \"%1\" (%2 of %3 px high)")
                           .arg(longest)
                           .arg(line->heightForWidth(line->width()))
                           .arg(line->height());
            windows.frmMain->setFeedbackText({});
        }
        window->hide();
    }
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join("\n")));
}

QTEST_MAIN(TestTranslations)
#include "test_translations.moc"
