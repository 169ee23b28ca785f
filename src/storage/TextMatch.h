#pragma once

#include <QByteArray>
#include <QString>

#include <string_view>

struct sqlite3;

// A search text, matched as a substring with the letter case ignored in every script: both
// sides are compared after Unicode's full case folding (ICU's), so "STRASSE" finds "Straße",
// "ÉTÉ" finds "été" and "i̇stanbul" finds "İstanbul". Quotes, percent signs, backslashes and
// pattern characters are plain characters.
class TextMatch {
public:
    explicit TextMatch(const QString& needle);

    bool isEmpty() const { return folded_.isEmpty(); }
    bool foundIn(std::string_view utf8) const;
    bool foundIn(QStringView text) const;

private:
    QString folded_;
    // The folded needle in ASCII lower case, when it is all ASCII. Text that is all ASCII can
    // only match such a needle, and is compared byte by byte without decoding it.
    QByteArray asciiLower_;
    bool asciiNeedle_ = false;
};

namespace TextMatchSql {
// The name of the SQL function registered by `registerOn`: contains_folded(text, needle) is 1
// when the needle occurs in the text as TextMatch finds it, else 0.
inline constexpr const char* kFunctionName = "contains_folded";
// Registers the function on one connection. Raises nothing; returns SQLite's result code.
int registerOn(sqlite3* db);
} // namespace TextMatchSql
