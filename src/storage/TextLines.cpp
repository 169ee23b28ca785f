/*
 * Cuts a file into lines through one sliding buffer, and checks and trims raw UTF-8 bytes. A call
 * for a line searches the unread part of the buffer and, while that holds no line end, has another
 * chunk appended and searches again. The lines handed out point into the buffer, which is why the
 * next call may invalidate them.
 */
#include "TextLines.h"

#include "StorageError.h"

#include <cstring>

#include <QCoreApplication>

namespace {
constexpr qsizetype kChunk = qsizetype(1) << 20;
}

TextLines::TextLines(const QString& path) : path_(path), file_(path)
{
    if (!file_.open(QIODevice::ReadOnly))
        throw StorageError(QCoreApplication::translate("TextLines", "The file %1 could not be read: %2")
                               .arg(path, file_.errorString()));
    size_ = file_.size();
}

// Returns true when new bytes arrived. Lines already handed out are dropped first and the
// unfinished one is kept: with "ab\ncd" and start_ at 3, "cd" moves to the front and the chunk
// goes behind it. A line longer than a chunk makes the buffer grow.
bool TextLines::fill()
{
    if (atEnd_)
        return false;
    buffer_.remove(0, start_);
    start_ = 0;
    const qsizetype kept = buffer_.size();
    buffer_.resize(kept + kChunk);
    const qint64 got = file_.read(buffer_.data() + kept, kChunk);
    if (got < 0)
        throw StorageError(QCoreApplication::translate("TextLines", "The file %1 could not be read: %2")
                               .arg(path_, file_.errorString()));
    buffer_.resize(kept + qsizetype(got));
    if (got == 0)
        atEnd_ = true;
    // A read may bring fewer than three bytes, so the check waits until there are enough to tell.
    // The mark counts as consumed, which keeps bytesRead in step with the file's size.
    if (first_ && buffer_.size() >= 3) {
        first_ = false;
        if (buffer_.startsWith("\xEF\xBB\xBF")) {
            start_ = 3;
            consumed_ += 3;
        }
    }
    return got > 0;
}

bool TextLines::next(std::string_view& line)
{
    for (;;) {
        const char* begin = buffer_.constData() + start_;
        const auto available = size_t(buffer_.size() - start_);
        // For "ab\r\n" the length is 3 and start_ moves on by 4; the carriage return is then cut,
        // leaving "ab".
        if (const auto* end = static_cast<const char*>(std::memchr(begin, '\n', available))) {
            auto length = size_t(end - begin);
            start_ += qsizetype(length) + 1;
            consumed_ += qint64(length) + 1;
            if (length > 0 && begin[length - 1] == '\r')
                --length;
            line = std::string_view(begin, length);
            ++lineNumber_;
            return true;
        }
        if (!fill()) {
            first_ = false;
            // A file that ends with a line end gives no extra empty line after it.
            if (buffer_.size() == start_)
                return false;
            // The last line has no line end.
            const char* rest = buffer_.constData() + start_;
            auto length = size_t(buffer_.size() - start_);
            consumed_ += qint64(length);
            start_ = buffer_.size();
            if (length > 0 && rest[length - 1] == '\r')
                --length;
            line = std::string_view(rest, length);
            ++lineNumber_;
            return true;
        }
    }
}

bool Utf8::isValid(std::string_view bytes)
{
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    const unsigned char* const end = p + bytes.size();
    while (p < end) {
        // Eight ASCII bytes at a time while there are that many.
        while (end - p >= 8) {
            // Copied with memcpy because p need not be aligned for a 64-bit read. The mask tests
            // the top bit of all eight bytes, which is clear in ASCII.
            quint64 word;
            std::memcpy(&word, p, 8);
            if (word & 0x8080808080808080ULL)
                break;
            p += 8;
        }
        if (p >= end)
            break;
        const unsigned char c = *p;
        if (c < 0x80) {
            ++p;
            continue;
        }
        int length = 0;
        // These bounds apply to the second byte only; later ones are always 80 to BF. E0 80 80
        // fails because 80 is below A0.
        unsigned char low = 0x80;
        unsigned char high = 0xBF;
        // C0 and C1 could only begin overlong forms, so they fall through to the refusal.
        if (c >= 0xC2 && c <= 0xDF) {
            length = 2;
        } else if (c >= 0xE0 && c <= 0xEF) {
            length = 3;
            if (c == 0xE0)
                low = 0xA0; // overlong
            else if (c == 0xED)
                high = 0x9F; // surrogates
        } else if (c >= 0xF0 && c <= 0xF4) {
            length = 4;
            if (c == 0xF0)
                low = 0x90; // overlong
            else if (c == 0xF4)
                high = 0x8F; // past U+10FFFF
        } else {
            return false;
        }
        // The length is tested first, so a sequence cut short is refused before p[1] is read past
        // the end.
        if (end - p < length || p[1] < low || p[1] > high)
            return false;
        for (int i = 2; i < length; ++i) {
            if (p[i] < 0x80 || p[i] > 0xBF)
                return false;
        }
        p += length;
    }
    return true;
}

std::string_view Utf8::trimmed(std::string_view bytes)
{
    // Where char is signed, bytes from 0x80 up are negative; without the cast they would count as
    // blank and parts of letters would be trimmed.
    const auto blank = [](char c) { return static_cast<unsigned char>(c) <= 32; };
    while (!bytes.empty() && blank(bytes.front()))
        bytes.remove_prefix(1);
    while (!bytes.empty() && blank(bytes.back()))
        bytes.remove_suffix(1);
    return bytes;
}
