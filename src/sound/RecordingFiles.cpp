#include "RecordingFiles.h"

#include "storage/PracticeLog.h"
#include "storage/SafeFiles.h"
#include "storage/StorageError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace RecordingFiles {

namespace {

constexpr const char* kStampFormat = "yyyyMMdd-HHmmss";

// A name the program logs is a bare file name inside the recordings folder.
bool isPlainName(const QString& name)
{
    return !name.isEmpty() && !name.contains(QLatin1Char('/')) && name != QLatin1String(".")
        && name != QLatin1String("..");
}

// Lets the log forget the named recordings, then deletes them from the recordings folder: a
// log that cannot be written raises before any file goes, so the log never lists a file that
// is gone while the program still holds it its own. Only plain names are taken, and only
// regular files are deleted: a name that has become a link, or a folder, is left where it is.
int removeLogged(const QString& dataDirectory, PracticeLog& log, const QStringList& names)
{
    if (names.isEmpty())
        return 0;
    // Through a folder that is a link (or lies elsewhere) the names would reach other files.
    if (const QString outside = SafeFiles::folderProblem(folder(dataDirectory), dataDirectory);
        !outside.isEmpty())
        throw StorageError(outside);
    const QDir recordings(folder(dataDirectory));
    QStringList missing; // removed by the learner already
    QStringList deletable;
    for (const QString& name : names) {
        if (!isPlainName(name))
            continue;
        const QFileInfo file(recordings.filePath(name));
        if (!file.exists() && !file.isSymLink())
            missing << name;
        else if (file.isFile() && !file.isSymLink())
            deletable << name;
    }
    log.forgetRecordings(missing + deletable);
    int removed = 0;
    for (const QString& name : deletable)
        removed += QFile::remove(recordings.filePath(name)) ? 1 : 0;
    return removed;
}

} // namespace

QString ownRecording(const QString& dataDirectory, const QString& name)
{
    if (!isPlainName(name) || !SafeFiles::folderProblem(folder(dataDirectory), dataDirectory).isEmpty())
        return {};
    const QFileInfo file(QDir(folder(dataDirectory)).filePath(name));
    return file.isFile() && !file.isSymLink() ? file.filePath() : QString();
}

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

int removeOlderThan(const QString& dataDirectory, PracticeLog& log, int days, const QDateTime& now)
{
    return removeLogged(dataDirectory, log, log.recordingsBefore(now.addDays(-days)));
}

int removeForLanguage(const QString& dataDirectory, PracticeLog& log, const QString& code)
{
    return removeLogged(dataDirectory, log, log.recordingsOf(code));
}

} // namespace RecordingFiles
