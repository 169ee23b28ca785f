#include "QuestionImport.h"

#include "DatabaseSession.h"
#include "LanguageFile.h"
#include "StorageError.h"
#include "TextLines.h"

#include <QCoreApplication>
#include <QFile>
#include <QHash>

#include <limits>
#include <unordered_map>

#include <algorithm>
#include <vector>

namespace {

constexpr const char* kInsert = "insert into questions (content) values (:sentence);";
constexpr const char* kExisting = "SELECT id, content FROM questions;";
constexpr const char* kIdSpan = "SELECT coalesce(max(id) - min(id) + 1, 0) FROM questions;";
constexpr const char* kContentOf = "SELECT content FROM questions WHERE id = :id;";
constexpr qint64 kProgressStep = qint64(256) << 10;

// "id<TAB>code<TAB>text": the code and the text of such a line.
bool splitTabbed(std::string_view line, std::string_view& code, std::string_view& text)
{
    const size_t firstTab = line.find('\t');
    if (firstTab == std::string_view::npos || firstTab == 0)
        return false;
    for (size_t i = 0; i < firstTab; ++i) {
        if (line[i] < '0' || line[i] > '9')
            return false;
    }
    const size_t secondTab = line.find('\t', firstTab + 1);
    if (secondTab == std::string_view::npos)
        return false;
    code = line.substr(firstTab + 1, secondTab - firstTab - 1);
    if (code.empty() || code.size() > 16 || code.find(' ') != std::string_view::npos)
        return false;
    text = line.substr(secondTab + 1);
    return true;
}

// Calls `progress` each time another step of the file has been read.
class ProgressSteps {
public:
    ProgressSteps(const QuestionImport::Progress& progress, const TextLines& lines)
        : progress_(progress), lines_(lines)
    {
    }
    // False when the user cancelled.
    bool report(bool force = false)
    {
        if (!progress_ || (!force && lines_.bytesRead() < next_))
            return true;
        next_ = lines_.bytesRead() + kProgressStep;
        return progress_(lines_.bytesRead(), lines_.size());
    }

private:
    const QuestionImport::Progress& progress_;
    const TextLines& lines_;
    qint64 next_ = 0;
};

// The questions already in the language and those added so far, by a hash of their text
// with the row that holds it: a line whose hash is known is compared with those rows' texts,
// so two different texts never count as the same, and the texts themselves are not kept.
// Each entry is one 64-bit word, 32 bits of the hash (which also place it) and the row's id,
// so a million and a half lines take 16 MiB; the table is sized at the start for the lines
// expected, so it seldom grows (holding two tables at once) on the way.
class SeenTexts {
public:
    explicit SeenTexts(size_t expected)
    {
        size_t size = 1024;
        while (size * 4 < expected * 5) // room for the expected entries below 80 % full
            size *= 2;
        slots_.assign(size, 0);
    }

    void add(std::string_view text, qint64 id)
    {
        const quint32 hash = hashOf(text);
        if (id <= 0 || id > qint64(std::numeric_limits<quint32>::max())) {
            wide_.emplace(hash, id); // an id too large for an entry: rare enough to keep apart
            return;
        }
        if ((used_ + 1) * 20 > slots_.size() * 17) // beyond 85 % full, probing gets long
            grow();
        place((quint64(hash) << 32) | quint64(id));
        ++used_;
    }
    // Calls `same` with each row whose text may equal `text`, until it says one does.
    template <typename Same> bool contains(std::string_view text, Same&& same) const
    {
        const quint32 hash = hashOf(text);
        const size_t mask = slots_.size() - 1;
        for (size_t at = hash & mask; slots_[at] != 0; at = (at + 1) & mask) {
            if (quint32(slots_[at] >> 32) == hash && same(qint64(slots_[at] & 0xffffffffU)))
                return true;
        }
        const auto [first, last] = wide_.equal_range(hash);
        for (auto entry = first; entry != last; ++entry) {
            if (same(entry->second))
                return true;
        }
        return false;
    }

private:
    static quint32 hashOf(std::string_view text)
    {
        const quint64 full = std::hash<std::string_view> {}(text);
        return quint32(full ^ (full >> 32));
    }
    void place(quint64 entry)
    {
        const size_t mask = slots_.size() - 1;
        size_t at = size_t(entry >> 32) & mask;
        while (slots_[at] != 0)
            at = (at + 1) & mask;
        slots_[at] = entry;
    }
    void grow()
    {
        std::vector<quint64> old(slots_.size() * 2, 0);
        old.swap(slots_);
        for (const quint64 entry : old) {
            if (entry != 0)
                place(entry);
        }
    }

    std::vector<quint64> slots_;
    size_t used_ = 0;
    std::unordered_multimap<quint32, qint64> wide_;
};

// How many lines a file of `size` bytes holds, judged by 16 KiB at its start, middle and
// end (lines often grow longer down a file): enough to size the table of texts seen, not to
// count on.
size_t expectedLines(const QString& path, qint64 size)
{
    constexpr qint64 kSample = 16 * 1024;
    QFile file(path);
    if (size <= 0 || !file.open(QIODevice::ReadOnly))
        return 0;
    qint64 bytes = 0;
    qint64 breaks = 0;
    for (const qint64 at : { qint64(0), size / 2, size - kSample }) {
        if (!file.seek(std::max<qint64>(0, at)))
            continue;
        const QByteArray sample = file.read(kSample);
        bytes += sample.size();
        breaks += sample.count('\n');
    }
    return bytes == 0 ? 0 : size_t(double(size) * double(breaks + 1) / double(bytes));
}

// A line holding a character that ends lines elsewhere (CR, NEL, the line and paragraph
// separators) is stored as a question typed by hand would be.
bool needsQuestionText(std::string_view text)
{
    for (size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c == '\r' || c == '\v' || c == '\f')
            return true;
        if (c == 0xC2 && i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) == 0x85)
            return true;
        if (c == 0xE2 && i + 2 < text.size() && static_cast<unsigned char>(text[i + 1]) == 0x80
            && (static_cast<unsigned char>(text[i + 2]) == 0xA8
                || static_cast<unsigned char>(text[i + 2]) == 0xA9))
            return true;
    }
    return false;
}

// NUL and the other control characters below space, but for tab and those that end lines
// elsewhere (CR, VT, FF): text no one can see, which a question must not carry.
bool holdsControls(std::string_view text)
{
    for (const char c : text) {
        const auto u = static_cast<unsigned char>(c);
        if (u < 0x20 && u != '\t' && u != '\r' && u != '\v' && u != '\f')
            return true;
    }
    return false;
}

} // namespace

std::optional<QuestionImport::Survey> QuestionImport::survey(const QString& path, const Progress& progress)
{
    // Read through once: a file is tabbed only when every line that is not blank is, so one
    // plain line anywhere never has "1<TAB>eng<TAB>Hello" stored as a question.
    Survey result;
    TextLines lines(path);
    ProgressSteps steps(progress, lines);
    QHash<QByteArray, qint64> counts;
    qint64 nonBlank = 0;
    std::string_view line;
    while (lines.next(line)) {
        if (!steps.report())
            return std::nullopt;
        if (Utf8::trimmed(line).empty())
            continue;
        ++nonBlank;
        std::string_view code;
        std::string_view text;
        if (splitTabbed(line, code, text)) {
            ++result.tabbedLines;
            ++counts[QByteArray(code.data(), qsizetype(code.size()))];
        }
    }
    result.tabbed = nonBlank > 0 && result.tabbedLines == nonBlank;
    if (!result.tabbed)
        return result;
    for (auto count = counts.cbegin(); count != counts.cend(); ++count)
        result.codes.append({ QString::fromUtf8(count.key()), count.value() });
    std::sort(result.codes.begin(), result.codes.end(), [](const CodeCount& a, const CodeCount& b) {
        return a.lines != b.lines ? a.lines > b.lines : a.code < b.code;
    });
    return result;
}

std::optional<QuestionImport::Result> QuestionImport::addQuestions(
    DatabaseSession& session, const QString& path, const Options& options, const Progress& progress)
{
    TextLines lines(path);
    ProgressSteps steps(progress, lines);
    // A moderate cache: the import's memory stays bounded whatever the file's size.
    session.useLargeCache(2048);
    session.run(LanguageFile::kCreateQuestions);

    size_t expected = 0;
    if (options.skipDuplicates) {
        // The id range bounds the questions there (found through the key, without a count).
        session.forEachRow(kIdSpan,
            [&](const Row& row) { expected = size_t(std::clamp<qint64>(row.integer(0), 0, 1 << 24)); });
        expected += expectedLines(path, lines.size());
    }
    SeenTexts seen(expected);
    DatabaseSession::Repeated contentOf(session, kContentOf);
    if (options.skipDuplicates) {
        session.forEachRow(
            kExisting, [&](const Row& row) { seen.add(Utf8::trimmed(row.utf8(1)), row.integer(0)); });
    }
    const auto isDuplicate = [&](std::string_view question) {
        return seen.contains(question, [&](qint64 id) {
            bool same = false;
            contentOf.bindInteger(":id", id);
            contentOf.firstRow([&](const Row& row) { same = Utf8::trimmed(row.utf8(0)) == question; });
            return same;
        });
    };

    const QByteArray wantedCode = options.code ? options.code->toUtf8() : QByteArray();
    DatabaseSession::Repeated insert(session, kInsert);
    Result result;
    std::string_view line;
    QByteArray rewritten;
    while (lines.next(line)) {
        if (!steps.report())
            return std::nullopt;
        std::string_view text = line;
        if (options.code) {
            std::string_view code;
            if (!splitTabbed(line, code, text)) {
                if (!Utf8::trimmed(line).empty())
                    ++result.notInForm;
                continue;
            }
            if (code != std::string_view(wantedCode.constData(), size_t(wantedCode.size()))) {
                ++result.otherLanguage;
                continue;
            }
        }
        if (!Utf8::isValid(text))
            throw StorageError(QCoreApplication::translate(
                "QuestionImport", "The file %1 is not UTF-8 text at line %2; nothing was added.")
                                   .arg(path)
                                   .arg(lines.lineNumber()));
        std::string_view question = Utf8::trimmed(text);
        if (question.empty())
            continue;
        if (holdsControls(question)) {
            ++result.skipped;
            ++result.withControls;
            continue;
        }
        if (needsQuestionText(question)) {
            rewritten
                = LanguageFile::questionText(QString::fromUtf8(question.data(), qsizetype(question.size())))
                      .toUtf8();
            question = std::string_view(rewritten.constData(), size_t(rewritten.size()));
        }
        if (options.skipDuplicates && isDuplicate(question)) {
            ++result.skipped;
            continue;
        }
        insert.bindText(":sentence", question);
        insert.run();
        ++result.added;
        if (options.skipDuplicates)
            seen.add(question, session.lastInsertId());
    }
    if (!steps.report(true))
        return std::nullopt;
    session.commit();
    return result;
}
