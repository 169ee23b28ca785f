#pragma once

#include <QList>
#include <QLocale>
#include <QString>

#include <optional>

// Which of the installed speech locales reads a language: the code's own locale (QLocale(code))
// when it is installed, else the first installed locale of the same language. A code that
// names no language, or a language with no installed voice, gets none: it never borrows a
// voice of another language.
std::optional<QLocale> localeForCode(const QString& code, const QList<QLocale>& installed);
