#include "HistoryModel.h"

#include "ui/ShownText.h"

void HistoryModel::prepend(Entry entry)
{
    beginInsertRows(QModelIndex(), 0, 0);
    entries_.push_front(std::move(entry));
    endInsertRows();
}

int HistoryModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(entries_.size());
}

QVariant HistoryModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    if (role == Qt::DisplayRole || role == Qt::ToolTipRole)
        return shownText(entry(index.row()).text);
    return {};
}
