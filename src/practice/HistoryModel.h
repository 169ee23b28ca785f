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
        QString text; // "(" + language + ") " + question, after "↻ " for a review
        qint64 id; // the question's id
        QString fileName; // the language file, as listed in the catalogue
        QString recording = {}; // the learner's recorded answer, if one was kept
        qint64 serial = 0; // given by prepend(): which entry this is, whatever its row
        QString feedback = {}; // how the recorded answer was spoken, once measured
        bool review = false; // shown because it was due for review (its line says so)
    };

    using QAbstractListModel::QAbstractListModel;

    // Adds an entry at the top; returns its serial.
    qint64 prepend(Entry entry);
    void setRecording(qint64 serial, const QString& path);
    // The line's hint carries the figures of its answer under the question.
    void setFeedback(qint64 serial, const QString& feedback);
    const Entry& entry(int row) const { return entries_.at(static_cast<size_t>(row)); }
    // The row of the entry `serial`; -1 once it is gone.
    int rowOf(qint64 serial) const;
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    std::deque<Entry> entries_;
    qint64 nextSerial_ = 1;
};
