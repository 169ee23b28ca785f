#pragma once

#include "DatabaseSession.h"
#include "KeyValueTable.h"

#include <QString>
#include <QStringList>

#include <optional>

// A language file: "data_" + code + ".lgd" in the program directory, with the key/value table
// `info` (name, image, active, selected) and the table `questions` (id, content, used).
namespace LanguageFile {

inline constexpr const char* kFileMask = "*.lgd";
inline constexpr const char* kCreateInfo
    = "CREATE  TABLE if not exists \"info\" (\"id\" INTEGER PRIMARY KEY  AUTOINCREMENT  NOT NULL , "
      "\"key\" char(100) NOT NULL , \"val\" text NOT NULL );";
inline constexpr const char* kCreateQuestions
    = "CREATE TABLE if not exists \"questions\" (\"id\" integer NOT NULL PRIMARY KEY  AUTOINCREMENT  "
      ", \"content\" text NOT NULL , \"used\" integer DEFAULT 0);";
inline constexpr const char* kSelectInfo = "SELECT * FROM info WHERE 1;";

inline constexpr const char* kName = "name";
inline constexpr const char* kImage = "image";
inline constexpr const char* kActive = "active";
inline constexpr const char* kSelected = "selected";
inline constexpr const char* kVoice = "voice"; // a voice's name; absent or empty: chosen automatically
inline constexpr const char* kVoiceRate = "voicerate"; // -1.0 (slow) to 1.0 (fast)

// The language code held in a file name: the name without its first five characters, up to
// its first "." (data_pt.br.lgd gives pt, french.lgd gives h, a.lgd gives the empty code).
QString languageCode(const QString& fileName);
QString fileNameForCode(const QString& code);

// Trims every leading and trailing character whose code is 32 or below.
QString trimmed(const QString& text);
// A question as stored: one line, so every line break inside it (CR LF, CR, LF, the Unicode
// line and paragraph separators, NEL) becomes a space, then trimmed. Saved as text, one
// question stays one line.
QString questionText(const QString& typed);

// The raw `info` values of a file, the last row of each key winning; absent keys stay empty.
struct Info {
    std::optional<QString> name;
    std::optional<QString> image;
    QStringList images; // every `image` value, in the order stored
    std::optional<QString> active;
    std::optional<QString> selected;
    std::optional<QString> voice;
    std::optional<QString> voiceRate;

    // The stored name as stored, or the code cut from the file name when there is none.
    QString displayName(const QString& fileName) const;
    // The switches read as decimal integers (0 when absent); raise an error naming the file
    // when the stored text is not a number.
    int activeValue(const QString& filePath) const;
    int selectedValue(const QString& filePath) const;
    // What is wrong with the stored values ("active is not a number"); empty when nothing is.
    QString damage() const;
};

// The bare names of the language files in a directory: normal files matching "*.lgd" in any
// letter case, hidden files and directories left out, sorted by name with case ignored.
QStringList listFiles(const QString& directory);

// Reads `info` through a session already pointed at the file.
Info readInfo(DatabaseSession& session);
// Points the session at a language file, creates its `info` table when missing and reads it.
// The transaction stays open, so further reads share its lock; the caller commits.
Info openAndReadInfo(DatabaseSession& session, const QString& path);

// The writers of `info` and the statement texts each of them uses.
inline constexpr KeyValueTable::WriteStatements kWriteSelected { "delete from info where key = :keyname;",
    ":keyname", "insert into info (key, val) values (:keyname, :selected);", ":keyname", ":selected" };
inline constexpr KeyValueTable::WriteStatements kWriteLanguageName { "delete from info where key = :keyname;",
    ":keyname", "insert into info (key, val) values (:keyname, :languagename);", ":keyname",
    ":languagename" };
inline constexpr KeyValueTable::WriteStatements kWriteKeyValue { "delete from info where key = :key;", ":key",
    "insert into info (key, val) values (:key, :val);", ":key", ":val" };

} // namespace LanguageFile
