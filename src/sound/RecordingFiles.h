#pragma once

#include <QDateTime>
#include <QString>

// The recordings of the learner's answers: "recordings/<code>-<question id>-<yyyyMMdd-HHmmss>.wav"
// beside the language files. Only files named that way are the program's; anything else in the
// folder is left alone.
namespace RecordingFiles {

QString folder(const QString& dataDirectory);
QString pathFor(const QString& dataDirectory, const QString& code, qint64 questionId, const QDateTime& when);
// Where a recording is written until it is kept (in the data folder, so the rename stays on one
// file system and the recordings folder is made only for a kept recording).
QString partFile(const QString& dataDirectory);
// Deletes the program's recordings made before `days` days ago; returns how many went.
int removeOlderThan(
    const QString& dataDirectory, int days, const QDateTime& now = QDateTime::currentDateTime());
// Deletes the program's recordings of one language; returns how many went.
int removeForLanguage(const QString& dataDirectory, const QString& code);

} // namespace RecordingFiles
