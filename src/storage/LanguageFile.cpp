/*
 * Maps language codes to file names and back, tidies typed text and reads a file's info rows.
 * openAndReadInfo points the session, creates a missing table and hands on to readInfo, which
 * keeps the values as raw text. The switches are parsed only when activeValue, selectedValue or
 * damage is called, so a malformed number does not stop the other values from being read.
 */
#include "LanguageFile.h"

#include "KeyValueTable.h"
#include "StoredNumber.h"

#include <QCoreApplication>
#include <QDir>

namespace LanguageFile {

QString languageCode(const QString& fileName)
{
    // The five characters are skipped without being compared; a shorter name leaves an empty rest,
    // which has no dot and so gives an empty code.
    const QString rest = fileName.mid(5);
    const qsizetype dot = rest.indexOf(QLatin1Char('.'));
    return dot < 0 ? QString() : rest.left(dot);
}

QString fileNameForCode(const QString& code)
{
    return QStringLiteral("data_") + code + QStringLiteral(".lgd");
}

QString trimmed(const QString& text)
{
    // For a letter between two spaces, begin stops at 1 and end at 2, leaving the letter; in blank
    // text the two meet and the result is empty.
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text.at(begin).unicode() <= 32)
        ++begin;
    while (end > begin && text.at(end - 1).unicode() <= 32)
        --end;
    return text.mid(begin, end - begin);
}

QString questionText(const QString& typed)
{
    QString text = typed;
    // The pair goes first, or the loop below would turn one CR LF into two spaces.
    text.replace(QLatin1String("\r\n"), QLatin1String(" "));
    for (const QChar lineBreak : { QChar(u'\r'), QChar(u'\n'), QChar(QChar::LineSeparator),
             QChar(QChar::ParagraphSeparator), QChar(0x85) })
        text.replace(lineBreak, QLatin1Char(' '));
    return trimmed(text);
}

QString Info::displayName(const QString& fileName) const
{
    return name ? *name : languageCode(fileName);
}

int Info::activeValue(const QString& filePath) const
{
    return active ? readStoredNumber(*active, QLatin1String(kActive), filePath) : 0;
}

int Info::selectedValue(const QString& filePath) const
{
    return selected ? readStoredNumber(*selected, QLatin1String(kSelected), filePath) : 0;
}

QString Info::damage() const
{
    // The same reading as activeValue() and selectedValue(), so a value they refuse is named here.
    for (const auto& [key, value] : { std::pair { kActive, &active }, std::pair { kSelected, &selected } }) {
        // An absent value passes, since it reads as 0.
        if (*value && !parseStoredNumber(**value))
            return QCoreApplication::translate("LanguageFile", "%1 is not a number").arg(QLatin1String(key));
    }
    return {};
}

QStringList listFiles(const QString& directory)
{
    QDir dir(directory);
    dir.setNameFilters({ QLatin1String(kFileMask) });
    dir.setFilter(QDir::Files | QDir::NoDotAndDotDot);
    dir.setSorting(QDir::Name | QDir::IgnoreCase);
    return dir.entryList();
}

Info openAndReadInfo(DatabaseSession& session, const QString& path)
{
    session.point(path);
    // Creating the table is a write, so a file that already has it is only read.
    if (!session.hasTable("info"))
        session.run(kCreateInfo);
    return readInfo(session);
}

Info readInfo(DatabaseSession& session)
{
    Info info;
    KeyValueTable::forEachRow(session, kSelectInfo, [&](const QString& key, const QString& value) {
        if (key == QLatin1String(kName))
            info.name = value;
        else if (key == QLatin1String(kImage)) {
            // Each further row overwrites image, so the last one wins, while images keeps them
            // all, repeats included.
            info.image = value;
            info.images << value;
        } else if (key == QLatin1String(kActive))
            info.active = value;
        else if (key == QLatin1String(kSelected))
            info.selected = value;
        else if (key == QLatin1String(kVoice))
            info.voice = value;
        else if (key == QLatin1String(kVoiceRate))
            info.voiceRate = value;
    });
    return info;
}

} // namespace LanguageFile
