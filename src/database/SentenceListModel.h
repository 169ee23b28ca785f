#pragma once

#include "storage/QuestionPages.h"

#include <QAbstractListModel>

#include <functional>
#include <string_view>
#include <vector>

// The questions of one language, for a list view, read from the file as the view shows them
// (a language can hold a million): rows are questions in id order, or a search's matches.
// The view is handed the first rows at once and more as it scrolls to the end of them (Qt's
// fetchMore), each time as many again: laying out a million rows up front would take a list
// view longer than reading them.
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

    // Every question listed, handed to the view or not yet.
    qint64 questionCount() const { return pages_.count(); }
    // Hands the view every row up to `row` (clamped to the last).
    void fetchUpTo(int row);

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

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    bool canFetchMore(const QModelIndex& parent) const override;
    void fetchMore(const QModelIndex& parent) override;
    QVariant data(const QModelIndex& index, int role) const override;

signals:
    // Reading a row failed while the view painted it; said once for each listing.
    void readFailed(const QString& why) const;

private:
    static constexpr int kFirstRows = 1000;
    void exposeFirstRows();

    mutable QuestionPages pages_;
    int exposed_ = 0; // the rows the view has been handed
    mutable bool failureSaid_ = false;
};
