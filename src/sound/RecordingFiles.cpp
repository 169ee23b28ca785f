#include "RecordingFiles.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

namespace RecordingFiles {

namespace {

constexpr const char* kStampFormat = "yyyyMMdd-HHmmss";

// code, id and time stamp of a file name the program made; no match for anything else.
QRegularExpressionMatch parse(const QString& fileName)
{
    static const QRegularExpression ours(QStringLiteral("^(.+)-([0-9]+)-([0-9]{8}-[0-9]{6})\\.wav$"));
    return ours.match(fileName);
}

template <typename Wanted> int removeWhere(const QString& dataDirectory, Wanted wanted)
{
    int removed = 0;
    const QDir recordings(folder(dataDirectory));
    for (const QString& name : recordings.entryList({ QStringLiteral("*.wav") }, QDir::Files)) {
        const QRegularExpressionMatch match = parse(name);
        if (match.hasMatch() && wanted(match) && QFile::remove(recordings.filePath(name)))
            ++removed;
    }
    return removed;
}

} // namespace

QString folder(const QString& dataDirectory)
{
    return dataDirectory + QStringLiteral("recordings/");
}

QString pathFor(const QString& dataDirectory, const QString& code, qint64 questionId, const QDateTime& when)
{
    return folder(dataDirectory)
        + QStringLiteral("%1-%2-%3.wav")
              .arg(code)
              .arg(questionId)
              .arg(when.toString(QLatin1String(kStampFormat)));
}

QString partFile(const QString& dataDirectory)
{
    return dataDirectory + QStringLiteral("recording.part");
}

int removeOlderThan(const QString& dataDirectory, int days, const QDateTime& now)
{
    const QDateTime limit = now.addDays(-days);
    return removeWhere(dataDirectory, [&](const QRegularExpressionMatch& match) {
        const QDateTime made = QDateTime::fromString(match.captured(3), QLatin1String(kStampFormat));
        return made.isValid() && made < limit;
    });
}

int removeForLanguage(const QString& dataDirectory, const QString& code)
{
    return removeWhere(
        dataDirectory, [&](const QRegularExpressionMatch& match) { return match.captured(1) == code; });
}

} // namespace RecordingFiles
