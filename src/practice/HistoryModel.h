#pragma once

#include <QAbstractListModel>
#include <QString>

#include <deque>

// The practice history, newest entry first. Each entry keeps together what the visible line
// shows and the question's id and language file it came from.
class HistoryModel : public QAbstractListModel {
    Q_OBJECT

public:
    struct Entry {
        QString text; // "(" + language + ") " + question
        qint64 id; // the question's id
        QString fileName; // the language file, as listed in the catalogue
    };

    using QAbstractListModel::QAbstractListModel;

    void prepend(Entry entry);
    const Entry& entry(int row) const { return entries_.at(static_cast<size_t>(row)); }
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    std::deque<Entry> entries_;
};
