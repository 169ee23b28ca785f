#pragma once

#include <QList>
#include <QString>

#include <functional>
#include <optional>

class DatabaseSession;

// Adding the questions of a text file to a language file: either one question per line, or
// a sentence collection's export with lines "id<TAB>code<TAB>text" of which one code's lines
// are taken. The file is read in chunks, never whole, and every line goes in within one
// transaction, so an import that fails or is cancelled adds nothing.
namespace QuestionImport {

struct CodeCount {
    QString code;
    qint64 lines = 0;
};

struct Survey {
    bool tabbed = false; // every line that is not blank is one of id, code and text
    // Lines in that form: all of them in a tabbed file; in a plain file, those that looked so
    // (and are taken whole, as questions).
    qint64 tabbedLines = 0;
    QList<CodeCount> codes; // for a tabbed file: each code with its number of lines, most first
};

struct Options {
    std::optional<QString> code; // a tabbed file's code to take; nothing for a plain file
    bool skipDuplicates = true;
};

struct Result {
    qint64 added = 0;
    qint64 skipped = 0; // already in the language, or holding control characters
    qint64 withControls = 0; // of the skipped: lines holding NUL or another control character
    qint64 otherLanguage = 0; // tabbed lines of another code than the chosen one
    qint64 notInForm = 0; // lines of a tabbed file that are not "id<TAB>code<TAB>text"
};

// Told how many bytes of how many have been read; returns false to cancel.
using Progress = std::function<bool(qint64 done, qint64 total)>;

// Whether a file is tabbed, read once through: tabbed when every line that is not blank is in
// that form, and then its codes counted. Nothing when cancelled. Raises an error naming the file when it
// cannot be read.
std::optional<Survey> survey(const QString& path, const Progress& progress);

// Adds the file's questions through a session pointed at the language file, and commits.
// Nothing when cancelled (and nothing added). Raises an error naming the file and the line
// for text that is not UTF-8, or the storage error, and adds nothing.
std::optional<Result> addQuestions(
    DatabaseSession& session, const QString& path, const Options& options, const Progress& progress);

} // namespace QuestionImport
