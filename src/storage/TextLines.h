#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#include <string_view>

// Reads a text file line by line in large chunks, never holding the whole file: LF or CR LF
// line ends, a UTF-8 byte order mark at the start left out. Raises an error naming the file
// when it cannot be opened or read.
class TextLines {
public:
    explicit TextLines(const QString& path);

    // The next line without its line end; false at the end of the file. The view stays valid
    // until the next call.
    bool next(std::string_view& line);
    qint64 lineNumber() const { return lineNumber_; }
    qint64 bytesRead() const { return consumed_; }
    qint64 size() const { return size_; }
    const QString& path() const { return path_; }

private:
    bool fill();

    QString path_;
    QFile file_;
    QByteArray buffer_;
    qsizetype start_ = 0;
    qint64 consumed_ = 0;
    qint64 size_ = 0;
    qint64 lineNumber_ = 0;
    bool atEnd_ = false;
    bool first_ = true;
};

namespace Utf8 {
// True when the bytes are well-formed UTF-8: no overlong forms, no surrogates, nothing past
// U+10FFFF.
bool isValid(std::string_view bytes);
// Leaves out every leading and trailing byte of 32 or below (spaces, tabs, control codes),
// as LanguageFile::trimmed does for text.
std::string_view trimmed(std::string_view bytes);
} // namespace Utf8
