#pragma once

#include <QCache>
#include <QString>

#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

struct sqlite3;

// The questions of one language file, read by their position in id order, a page at a time,
// for a list that can hold a million of them. Opening counts the rows and learns which ids
// are missing (none, in a file that was only ever added to), so that any position turns into
// its id without reading the rows before it; only the pages shown are read, and a few are
// kept. The reading uses a connection of its own, opened read-only, which holds no lock
// between reads.
class QuestionPages {
public:
    static constexpr int kPageRows = 128;
    static constexpr int kPagesKept = 48;

    QuestionPages();
    ~QuestionPages();
    QuestionPages(const QuestionPages&) = delete;
    QuestionPages& operator=(const QuestionPages&) = delete;

    // Raises an error naming the file when it cannot be read.
    void open(const QString& path);
    void close();
    bool isOpen() const { return db_ != nullptr; }
    const QString& path() const { return path_; }

    qint64 count() const;
    qint64 idAt(qint64 row) const;
    // The row that holds an id, or -1.
    qint64 rowOf(qint64 id) const;
    // The whole text of a row, read with its page the first time.
    QString textAt(qint64 row);

    // Shows only these ids (a search's result, in id order) until the file is opened again.
    void showOnly(std::vector<qint64> ids);
    bool showsOnlySome() const { return someOnly_; }
    // The row is gone from the file: later rows move up by one.
    void removeRow(qint64 row);
    // Texts changed in the file: they are read again when next shown.
    void forgetTexts();
    // Every row shown, in order, with its text as stored.
    void forEachRow(const std::function<void(qint64 id, std::string_view utf8)>& onRow);

    // The ids of the questions whose text contains `needle` (see TextMatch), in id order,
    // read through a connection of its own: it may run on any thread. Nothing when
    // `cancelled` became true first. Raises an error naming the file when it cannot be read.
    static std::optional<std::vector<qint64>> search(
        const QString& path, const QString& needle, const std::atomic<bool>& cancelled);

private:
    using Page = std::vector<QString>;
    void readPage(qint64 page, Page& texts);
    [[noreturn]] void fail() const;

    sqlite3* db_ = nullptr;
    QString path_;
    // The rows shown: ids low..high less the sorted `holes_`, unless `ids_` names them all.
    qint64 low_ = 1;
    qint64 high_ = 0;
    std::vector<qint64> holes_;
    std::optional<std::vector<qint64>> ids_;
    bool someOnly_ = false;
    QCache<qint64, Page> pages_;
};
