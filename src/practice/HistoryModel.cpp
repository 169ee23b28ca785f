/*
 * Holds the practice history in a deque and answers a list view's requests for each line's text,
 * hint and icon from the stored entry. A new entry goes in at the front and pushes the others
 * down, so a row number does not name an entry for long. Later news about an answer, its recording
 * or feedback, therefore comes with the serial that prepend() returned, and is dropped quietly
 * when no entry has that serial.
 */
#include "HistoryModel.h"

#include "ui/ShownText.h"

#include <QIcon>

qint64 HistoryModel::prepend(Entry entry)
{
    entry.serial = nextSerial_++;
    const qint64 serial = entry.serial;
    // The insertion stays between these two calls so that attached views shift their selection and
    // persistent indexes along with the rows.
    beginInsertRows(QModelIndex(), 0, 0);
    entries_.push_front(std::move(entry));
    endInsertRows();
    return serial;
}

int HistoryModel::rowOf(qint64 serial) const
{
    // Newer entries stand in front, so a recent answer is found within a few steps.
    for (size_t row = 0; row < entries_.size(); ++row) {
        if (entries_[row].serial == serial)
            return int(row);
    }
    return -1;
}

void HistoryModel::setRecording(qint64 serial, const QString& path)
{
    const int row = rowOf(serial);
    if (row < 0)
        return;
    entries_[size_t(row)].recording = path;
    const QModelIndex changed = index(row, 0);
    emit dataChanged(changed, changed, { Qt::DecorationRole });
}

void HistoryModel::setFeedback(qint64 serial, const QString& feedback)
{
    const int row = rowOf(serial);
    if (row < 0)
        return;
    entries_[size_t(row)].feedback = feedback;
    const QModelIndex changed = index(row, 0);
    emit dataChanged(changed, changed, { Qt::ToolTipRole });
}

int HistoryModel::rowCount(const QModelIndex& parent) const
{
    // A flat list: a valid parent is itself a line, and lines have no children.
    return parent.isValid() ? 0 : static_cast<int>(entries_.size());
}

QVariant HistoryModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    if (role == Qt::DisplayRole)
        return shownText(entry(index.row()).text);
    if (role == Qt::ToolTipRole) {
        const Entry& shown = entry(index.row());
        return shown.feedback.isEmpty() ? shownText(shown.text)
                                        : shownText(shown.text) + QLatin1Char('\n') + shown.feedback;
    }
    if (role == Qt::DecorationRole && !entry(index.row()).recording.isEmpty()) {
        // One icon for every row: each new QIcon would leave pictures of its own in the
        // pixmap cache at every repaint.
        static const QIcon microphone = QIcon::fromTheme(
            QStringLiteral("audio-input-microphone"), QIcon(QStringLiteral(":/microphone.png")));
        return microphone;
    }
    return {};
}
