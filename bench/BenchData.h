#pragma once

#include <QString>

#include <sqlite3.h>

// Test data made with the SQLite C API: language files of any size, written in one
// transaction, and a configuration database.
namespace BenchData {

// The text of question number i: varied, about 45 bytes, ending in a question mark.
QString questionText(qint64 i);
void writeConfig(const QString& directory);
// Adds one configuration row (the directory's configuration must exist).
void setConfigValue(const QString& directory, const char* key, const char* value);
// A language file with `questions` questions; `active` and `selected` as given.
void writeLanguage(const QString& path, const QString& name, qint64 questions, bool active, bool selected);

// A practice log of `answers` answers spread over the last `days` days, in five languages, two
// in three of them measured.
void writePracticeLog(const QString& path, qint64 answers, int days);
// `reviews` questions of the language `code` under review in the practice log at `path` (made
// by writePracticeLog first), every one due in the next three weeks, none now.
void writeReviews(const QString& path, const char* code, qint64 reviews, qint64 questions);
// A WAV file of 16-bit mono samples.
void writeWave(const QString& path, const QByteArray& pcm, int sampleRate);

// Opens a file with the C API; raises an error naming the file when it fails.
sqlite3* open(const QString& path);
void exec(sqlite3* db, const char* sql);

} // namespace BenchData
