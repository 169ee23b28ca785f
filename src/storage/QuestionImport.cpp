#include "QuestionImport.h"

#include "DatabaseSession.h"
#include "LanguageFile.h"
#include "StorageError.h"
#include "TextLines.h"

#include <QHash>

#include <algorithm>
#include <vector>

namespace {

constexpr const char* kInsert = "insert into questions (content) values (:sentence);";
constexpr const char* kExisting = "SELECT id, content FROM questions;";
constexpr const char* kContentOf = "SELECT content FROM questions WHERE id = :id;";
constexpr int kLinesJudged = 8;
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
class SeenTexts {
public:
    void add(std::string_view text, qint64 id)
    {
        if ((used_ + 1) * 4 > slots_.size() * 3)
            grow();
        place({ hashOf(text), id });
        ++used_;
    }
    // Calls `same` with each row whose text may equal `text`, until it says one does.
    template <typename Same> bool contains(std::string_view text, Same&& same) const
    {
        if (slots_.empty())
            return false;
        const quint64 hash = hashOf(text);
        for (size_t at = hash & (slots_.size() - 1); slots_[at].hash != 0;
             at = (at + 1) & (slots_.size() - 1)) {
            if (slots_[at].hash == hash && same(slots_[at].id))
                return true;
        }
        return false;
    }

private:
    struct Slot {
        quint64 hash = 0; // 0: empty
        qint64 id = 0;
    };
    static quint64 hashOf(std::string_view text) { return quint64(std::hash<std::string_view> {}(text)) | 1; }
    void place(const Slot& slot)
    {
        size_t at = slot.hash & (slots_.size() - 1);
        while (slots_[at].hash != 0)
            at = (at + 1) & (slots_.size() - 1);
        slots_[at] = slot;
    }
    void grow()
    {
        std::vector<Slot> old(std::max<size_t>(1024, slots_.size() * 2));
        old.swap(slots_);
        for (const Slot& slot : old) {
            if (slot.hash != 0)
                place(slot);
        }
    }

    std::vector<Slot> slots_;
    size_t used_ = 0;
};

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
    Survey result;
    {
        TextLines lines(path);
        std::string_view line;
        int judged = 0;
        bool allTabbed = true;
        while (judged < kLinesJudged && lines.next(line)) {
            if (Utf8::trimmed(line).empty())
                continue;
            std::string_view code;
            std::string_view text;
            allTabbed = allTabbed && splitTabbed(line, code, text);
            ++judged;
        }
        result.tabbed = judged > 0 && allTabbed;
    }
    if (!result.tabbed)
        return result;

    TextLines lines(path);
    ProgressSteps steps(progress, lines);
    QHash<QByteArray, qint64> counts;
    std::string_view line;
    while (lines.next(line)) {
        std::string_view code;
        std::string_view text;
        if (splitTabbed(line, code, text))
            ++counts[QByteArray(code.data(), qsizetype(code.size()))];
        if (!steps.report())
            return std::nullopt;
    }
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
    session.useLargeCache();
    session.run(LanguageFile::kCreateQuestions);

    SeenTexts seen;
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
            throw StorageError(QStringLiteral("The file %1 is not UTF-8 text at line %2; nothing was added.")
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
