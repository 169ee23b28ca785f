#include "TextMatch.h"

#include <sqlite3.h>
#include <unicode/uchar.h>
#include <unicode/ustring.h>

#include <algorithm>
#include <memory>

namespace {

bool allAscii(std::string_view text)
{
    return std::all_of(
        text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0x80) == 0; });
}

char asciiLower(char c)
{
    return c >= 'A' && c <= 'Z' ? char(c + ('a' - 'A')) : c;
}

// Where `needle` (already in lower case) occurs in `text` with ASCII case ignored.
bool asciiContains(std::string_view text, const QByteArray& needle)
{
    const auto size = size_t(needle.size());
    if (size > text.size())
        return false;
    const char first = needle.front();
    const char firstUpper = first >= 'a' && first <= 'z' ? char(first - ('a' - 'A')) : first;
    const size_t last = text.size() - size;
    for (size_t at = 0; at <= last; ++at) {
        const char c = text[at];
        if (c != first && c != firstUpper)
            continue;
        size_t i = 1;
        while (i < size && asciiLower(text[at + i]) == needle[qsizetype(i)])
            ++i;
        if (i == size)
            return true;
    }
    return false;
}

// Unicode's full case folding, where one letter may fold to several ("ß" to "ss").
QString fullyFolded(QStringView text)
{
    if (text.isEmpty())
        return {};
    static_assert(sizeof(UChar) == sizeof(QChar));
    const auto* source = reinterpret_cast<const UChar*>(text.utf16());
    QString folded(text.size() + 8, Qt::Uninitialized);
    UErrorCode status = U_ZERO_ERROR;
    int32_t length = u_strFoldCase(reinterpret_cast<UChar*>(folded.data()), int32_t(folded.size()), source,
        int32_t(text.size()), U_FOLD_CASE_DEFAULT, &status);
    if (status == U_BUFFER_OVERFLOW_ERROR) {
        folded.resize(length);
        status = U_ZERO_ERROR;
        length = u_strFoldCase(reinterpret_cast<UChar*>(folded.data()), int32_t(folded.size()), source,
            int32_t(text.size()), U_FOLD_CASE_DEFAULT, &status);
    }
    if (U_FAILURE(status))
        return text.toString().toCaseFolded(); // simple folding rather than none
    folded.resize(length);
    return folded;
}

} // namespace

TextMatch::TextMatch(const QString& needle) : folded_(fullyFolded(needle))
{
    const QByteArray utf8 = folded_.toUtf8();
    asciiNeedle_ = allAscii(std::string_view(utf8.constData(), size_t(utf8.size())));
    if (asciiNeedle_)
        asciiLower_ = utf8.toLower();
}

bool TextMatch::foundIn(std::string_view utf8) const
{
    if (folded_.isEmpty())
        return true;
    if (allAscii(utf8))
        return asciiNeedle_ && asciiContains(utf8, asciiLower_);
    return foundIn(QStringView(QString::fromUtf8(utf8.data(), qsizetype(utf8.size()))));
}

bool TextMatch::foundIn(QStringView text) const
{
    return fullyFolded(text).contains(folded_);
}

namespace {

void containsFolded(sqlite3_context* context, int, sqlite3_value** values)
{
    // The needle is the same for every row of one search: it is folded once and kept with the
    // statement for as long as the needle's value stays the same.
    // SQLite may drop the kept copy at any time, even inside sqlite3_set_auxdata, so a new one
    // is used first and handed over last.
    std::unique_ptr<TextMatch> made;
    auto* match = static_cast<TextMatch*>(sqlite3_get_auxdata(context, 1));
    if (!match) {
        const auto* needle = reinterpret_cast<const char*>(sqlite3_value_text(values[1]));
        const int needleBytes = sqlite3_value_bytes(values[1]);
        made = std::make_unique<TextMatch>(QString::fromUtf8(needle ? needle : "", needleBytes));
        match = made.get();
    }
    const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(values[0]));
    const int textBytes = sqlite3_value_bytes(values[0]);
    sqlite3_result_int(
        context, match->foundIn(std::string_view(text ? text : "", size_t(textBytes))) ? 1 : 0);
    if (made)
        sqlite3_set_auxdata(
            context, 1, made.release(), [](void* data) { delete static_cast<TextMatch*>(data); });
}

} // namespace

int TextMatchSql::registerOn(sqlite3* db)
{
    return sqlite3_create_function_v2(db, kFunctionName, 2,
        SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS, nullptr, containsFolded, nullptr, nullptr,
        nullptr);
}
