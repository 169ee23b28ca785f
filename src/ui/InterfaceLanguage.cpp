/*
 * Chooses the interface language and puts it into effect. choose() turns the stored setting or the
 * desktop's languages into one of codes(); install() loads that translation, swaps the
 * application's translators and sets the default locale. The two translator slots and the
 * installed code are state shared by the whole program.
 */
#include "InterfaceLanguage.h"

#include <QCoreApplication>
#include <QHash>
#include <QLibraryInfo>
#include <QTranslator>

#include <memory>

namespace InterfaceLanguage {

namespace {

// The translations installed now: the program's and Qt's.
std::unique_ptr<QTranslator>& installed(int which)
{
    // Slot 0 holds the program's translation and slot 1 Qt's; `which` must be one of these.
    static std::unique_ptr<QTranslator> translators[2];
    return translators[which];
}

void replace(int which, std::unique_ptr<QTranslator> translator)
{
    std::unique_ptr<QTranslator>& slot = installed(which);
    // The application keeps only a bare pointer, so the old translator is taken out before the
    // assignment below destroys it. A null `translator` just empties the slot.
    if (slot)
        QCoreApplication::removeTranslator(slot.get());
    slot = std::move(translator);
    if (slot)
        QCoreApplication::installTranslator(slot.get());
}

} // namespace

QStringList codes()
{
    // The build's list of translations (PARLAVOX_UI_LANGUAGES in CMake), English first.
    return QStringLiteral(PARLAVOX_UI_LANGUAGES).split(QLatin1Char(';'), Qt::SkipEmptyParts);
}

QString nativeName(const QString& code)
{
    // Qt names some languages by their main country's variety ("American English", "español de
    // España"); the list wants the languages themselves. A language added later falls back to
    // Qt's name.
    static const QHash<QString, QString> names { { QStringLiteral("en"), QStringLiteral("English") },
        { QStringLiteral("de"), QStringLiteral("Deutsch") },
        { QStringLiteral("fr"), QStringLiteral("Français") },
        { QStringLiteral("es"), QStringLiteral("Español") },
        { QStringLiteral("it"), QStringLiteral("Italiano") },
        { QStringLiteral("pt"), QStringLiteral("Português") } };
    QString name = names.value(code, QLocale(code).nativeLanguageName());
    if (name.isEmpty())
        return code;
    // Some languages write their own name in lower case; the check above ensures there is a first
    // letter to raise.
    name[0] = name[0].toUpper();
    return name;
}

QString choose(const QString& stored, const QStringList& desktopLanguages)
{
    const QStringList known = codes();
    const QString chosen = stored.trimmed().toLower();
    // A stored choice wins only if the build has it, so an empty or unknown one falls through to
    // the desktop's languages, tried in their given order.
    if (known.contains(chosen))
        return chosen;
    for (const QString& language : desktopLanguages) {
        // Only the language part counts: "pt-BR" and "pt_BR" both give "pt".
        const QString code
            = language.section(QLatin1Char('-'), 0, 0).section(QLatin1Char('_'), 0, 0).toLower();
        if (known.contains(code))
            return code;
    }
    return QStringLiteral("en");
}

QLocale localeFor(const QString& code, const QLocale& desktop)
{
    // The desktop's own locale keeps its country: for "de" on an Austrian desktop, dates and
    // numbers stay Austrian.
    if (QLocale::languageToCode(desktop.language()) == code)
        return desktop;
    // A bare "pt" would give Brazil's conventions, as a bare "en" below would give those of the
    // United States.
    if (code == QLatin1String("pt"))
        return QLocale(QLocale::Portuguese, QLocale::Portugal);
    if (code == QLatin1String("en"))
        return QLocale(QLocale::English, QLocale::UnitedKingdom);
    return QLocale(code);
}

bool desktopDialogsSpeak(const QString& code, const QLocale& desktop)
{
    return QLocale::languageToCode(desktop.language()) == code;
}

namespace {
QString installedCode = QStringLiteral("en");
}

QString installed()
{
    return installedCode;
}

bool install(const QString& code, const QString& folder)
{
    auto own = std::make_unique<QTranslator>();
    // Loaded before anything installed is touched. On failure both slots are emptied, which brings
    // back the texts written in the source, and the locale and code go to English with them.
    if (!own->load(QStringLiteral("parlavox_") + code, folder)) {
        replace(0, nullptr);
        replace(1, nullptr);
        QLocale::setDefault(localeFor(QStringLiteral("en")));
        installedCode = QStringLiteral("en");
        return false;
    }
    // Set before the swap, since installing a translator sends a LanguageChange event whose
    // handlers may ask installed().
    installedCode = code;
    replace(0, std::move(own));
    QLocale::setDefault(localeFor(code));
    // Qt's own words (the buttons of standard dialogs); Debian has Portuguese as pt_BR only.
    auto qt = std::make_unique<QTranslator>();
    const QString qtFolder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    // Qt's built-in texts are English already, so no file is sought for "en"; pt_BR is tried only
    // after plain "pt" has failed.
    const bool found = code != QLatin1String("en")
        && (qt->load(QStringLiteral("qtbase_") + code, qtFolder)
            || (code == QLatin1String("pt") && qt->load(QStringLiteral("qtbase_pt_BR"), qtFolder)));
    // Finding nothing still empties the slot, or Qt's words would stay in the language used
    // before.
    replace(1, found ? std::move(qt) : nullptr);
    return true;
}

} // namespace InterfaceLanguage
