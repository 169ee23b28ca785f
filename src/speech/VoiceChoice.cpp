#include "VoiceChoice.h"

std::optional<QLocale> localeForCode(const QString& code, const QList<QLocale>& installed)
{
    const QLocale wanted(code);
    // QLocale falls back to "C" for what it cannot read as a language.
    if (code.trimmed().isEmpty() || wanted.language() == QLocale::C
        || wanted.language() == QLocale::AnyLanguage)
        return std::nullopt;
    for (const QLocale& locale : installed) {
        if (locale == wanted)
            return locale;
    }
    for (const QLocale& locale : installed) {
        if (locale.language() == wanted.language())
            return locale;
    }
    return std::nullopt;
}
