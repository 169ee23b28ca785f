#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

// The language the program speaks to the learner in: English, or one it is translated into.
// The desktop's language is used unless the learner chose one in the settings; the choice is
// applied at the next start, before any window is made.
namespace InterfaceLanguage {

// Where the translations are: built into the program.
inline constexpr const char* kBuiltIn = ":/translations";

// The languages the interface speaks, by code, English first.
QStringList codes();
// A language's name in itself: "Deutsch", "Français".
QString nativeName(const QString& code);
// The language to speak: `stored` when it is one of codes(); otherwise the first of the
// desktop's languages that is one ("de-AT" gives "de"); otherwise English.
QString choose(const QString& stored, const QStringList& desktopLanguages = QLocale::system().uiLanguages());
// Replaces the translations in use by the program's own for `code` (from `folder`) and Qt's
// for its standard dialogs, and makes the language's conventions (decimal mark, digits,
// dates) the default locale. False when the program's own cannot be loaded: English stays.
bool install(const QString& code, const QString& folder = QString::fromLatin1(kBuiltIn));
// The conventions numbers and dates follow in the interface language `code`: the desktop's
// own when it speaks that language (de-AT keeps its dates), else the language's, so that a
// French interface on a German desktop writes "2,9" and an Arabic desktop's digits never sit
// beside Latin ones. Portuguese is Portugal's, as the translation is.
QLocale localeFor(const QString& code, const QLocale& desktop = QLocale::system());
// Whether the desktop's own file dialogs speak the interface language `code`: they follow the
// desktop's language, whatever the program's, and a French interface on a German desktop would
// get a dialog in German. When they do not, the program uses Qt's dialog, in its language.
bool desktopDialogsSpeak(const QString& code, const QLocale& desktop = QLocale::system());
// The interface language installed last ("en" before any).
QString installed();

} // namespace InterfaceLanguage
