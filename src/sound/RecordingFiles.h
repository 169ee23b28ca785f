#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

class PracticeLog;

// The recordings of the learner's answers: "recordings/<code>-<question id>-<yyyyMMdd-HHmmss>.wav"
// beside the language files (with "-2", "-3" before ".wav" when that name is taken). The
// program deletes only the recordings its practice log lists as its own, whatever else the
// folder holds and however those files are named.
namespace RecordingFiles {

QString folder(const QString& dataDirectory);
QString pathFor(const QString& dataDirectory, const QString& code, qint64 questionId, const QDateTime& when);
// Where a recording is written until it is kept (in the data folder, so the rename stays on one
// file system and the recordings folder is made only for a kept recording).
QString partFile(const QString& dataDirectory);
// The path of the recording the practice log names `name`, when it is one of the program's
// own: a plain name, a regular file (no link) in a recordings folder that is real and inside
// the data folder. Empty otherwise.
QString ownRecording(const QString& dataDirectory, const QString& name);

// Deletes the logged recordings of answers begun before `days` days ago; returns how many went.
int removeOlderThan(const QString& dataDirectory, PracticeLog& log, int days,
    const QDateTime& now = QDateTime::currentDateTime());
// Deletes the logged recordings of one language; returns how many went.
int removeForLanguage(const QString& dataDirectory, PracticeLog& log, const QString& code);

} // namespace RecordingFiles
