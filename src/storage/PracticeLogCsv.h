#pragma once

#include <QString>

// The practice log as CSV (RFC 4180, UTF-8): a header line, then one line per answer in the
// order they were logged, times in ISO 8601 (UTC), a missing value as an empty field.
namespace PracticeLogCsv {

inline constexpr const char* kHeader = "id,shown_at,code,question_id,question,answer_ms,spoken_ms,syllables,"
                                       "pauses,longest_pause_ms,recording,similarity";

// One field, quoted when it holds a comma, a quote or a line break (its quotes doubled); NUL
// left out, and an apostrophe put before a value that begins with =, +, -, @, tab or CR, so a
// spreadsheet shows it as text rather than running it as a formula.
QString field(const QString& value);

// Writes the log at `logPath` to `target` whole or not at all (the file appears complete, or
// an existing one stays as it was). Returns the number of answers written; raises StorageError
// when the log cannot be read or the file written.
qint64 write(const QString& logPath, const QString& target);

} // namespace PracticeLogCsv
