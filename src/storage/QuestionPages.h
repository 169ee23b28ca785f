#pragma once

#include "CallOff.h"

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
// for a list that can hold millions of them. Opening reads only the first page; the file's
// shape (how many rows, which ids are missing: none, in a file that was only ever added to) is
// learnt apart (readShape, on any thread) and adopted, after which any position turns into
// its id without reading the rows before it. Only the pages shown are read, and a few are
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

    // What position means in a file: the ids from low to high less the sorted holes, or,
    // when the ids lie far apart, the ids themselves.
    struct Shape {
        qint64 low = 1;
        qint64 high = 0;
        std::vector<qint64> holes;
        std::optional<std::vector<qint64>> ids;
        qint64 count() const;
    };

    // Reads the first page; the shape is known at once when that page holds every row.
    // Raises an error naming the file when it cannot be read.
    void open(const QString& path);
    bool shapeKnown() const { return shapeKnown_; }
    // Learns a file's shape through a connection of its own: any thread may call it. Nothing
    // when `cancelled` became true first; raises an error naming the file when it cannot be read.
    static std::optional<Shape> readShape(const QString& path, const std::atomic<bool>& cancelled);
    // The same, called off through `callOff`, which interrupts the count too.
    static std::optional<Shape> readShape(const QString& path, CallOff& callOff);
    // The open file's shape, read by readShape.
    void adopt(Shape shape);
    void close();
    bool isOpen() const { return db_ != nullptr; }
    const QString& path() const { return path_; }

    // The rows listed: until the shape is known, those of the first page.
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
    static std::optional<Shape> readShapeOf(
        const QString& path, const std::atomic<bool>& cancelled, CallOff* callOff);
    using Page = std::vector<QString>;
    void readPage(qint64 page, Page& texts);
    [[noreturn]] void fail() const;

    sqlite3* db_ = nullptr;
    QString path_;
    // The rows shown: ids low..high less the sorted holes, unless `ids` names them all.
    Shape shape_;
    bool shapeKnown_ = false;
    bool someOnly_ = false;
    QCache<qint64, Page> pages_;
};
