#pragma once

#include "storage/QuestionPages.h"

#include <QAbstractListModel>

#include <atomic>
#include <functional>
#include <string_view>
#include <thread>
#include <vector>

// The questions of one language, for a list view, read from the file as the view shows them
// (a language can hold millions): rows are questions in id order, or a search's matches.
// Opening shows the first rows at once; the rest follow in one step when the language has been
// counted, on a thread of its own for a large file (`listed` then says so), so the click on a
// language is answered before the count ends. Every row is the view's from then on: End goes
// to the last question at once, and only the rows shown are read.
class SentenceListModel : public QAbstractListModel {
    Q_OBJECT

public:
    explicit SentenceListModel(QObject* parent = nullptr);
    ~SentenceListModel() override;

    // Lists every question of a language file; raises an error naming the file.
    void open(const QString& path);
    // Lists nothing, and lets go of the file.
    void clear();
    // Lists only these questions of the open file, in id order.
    void showOnly(std::vector<qint64> ids);
    bool showsOnlySome() const { return pages_.showsOnlySome(); }
    const QString& path() const { return pages_.path(); }
    // True once every row is listed (the language counted); until then only the first rows.
    bool isComplete() const { return pages_.shapeKnown(); }

    // Every question listed (once complete).
    qint64 questionCount() const { return pages_.count(); }

    qint64 id(int row) const { return pages_.idAt(row); }
    // The row listing a question, or -1.
    qint64 rowOf(qint64 id) const { return pages_.rowOf(id); }
    // The whole text of a row (the list shows at most a few thousand characters of it).
    QString text(int row) const;
    // The row's text was changed in the file.
    void setText(int row, const QString& text);
    // The row's question was removed from the file.
    void removeQuestion(int row);
    // Every line listed, with its text as stored.
    void forEachRow(const std::function<void(qint64 id, std::string_view utf8)>& onRow);
    // Every line listed; for small lists.
    QStringList texts();

    // Runs `write`, a write to the listed file, with the count called off meanwhile and begun
    // again after: a count under way holds the file's read lock, and the write would wait on the
    // window's thread for the whole count to end (a quarter of a second at ten million questions,
    // the click's paint with it).
    void withCountingHeld(const std::function<void()>& write);

    // Files up to this size are counted at once, on the caller's thread (a few milliseconds);
    // larger ones on a thread of their own. Tests lower it.
    void setCountAtOnceUpTo(qint64 bytes) { countAtOnceUpTo_ = bytes; }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;

signals:
    // Every row of the open language is listed now: the count is known.
    void listed();
    // Reading a row failed while the view painted it, or counting failed; said once for each listing.
    void readFailed(const QString& why) const;

private:
    void startCounting();
    void stopCounting();
    void adopt(int generation, std::optional<QuestionPages::Shape> shape, const QString& error);

    mutable QuestionPages pages_;
    mutable bool failureSaid_ = false;
    qint64 countAtOnceUpTo_ = 4 * 1024 * 1024;
    std::thread counting_;
    CallOff countCallOff_;
    int generation_ = 0;
};
