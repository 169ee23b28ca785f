#include "LanguageFile.h"

#include "KeyValueTable.h"
#include "StoredNumber.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>

#include <algorithm>
#include <utility>
#include <vector>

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
    // One pass over the folder, the suffix compared by hand: a listing by name pattern builds a
    // regular expression and sorts through each file's details, which took 1.3 million
    // instructions for 100 languages at start-up against 0.8 this way. The same files as that
    // listing (no hidden ones, links to files included, the suffix in any case), in its order.
    const QLatin1String suffix(kFileMask + 1);
    std::vector<std::pair<QString, QString>> found; // by name in lower case, then as written
    QDirIterator entries(directory, QDir::Files | QDir::NoDotAndDotDot);
    while (entries.hasNext()) {
        entries.next();
        const QString name = entries.fileName();
        if (name.endsWith(suffix, Qt::CaseInsensitive))
            found.emplace_back(name.toLower(), name);
    }
    std::sort(found.begin(), found.end());
    QStringList names;
    names.reserve(qsizetype(found.size()));
    for (auto& [lower, name] : found)
        names << std::move(name);
    return names;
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
