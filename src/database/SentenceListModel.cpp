#include "SentenceListModel.h"

void SentenceListModel::clear()
{
    beginFill();
    endFill();
}

void SentenceListModel::beginFill()
{
    beginResetModel();
    ids_.clear();
    offsets_.assign(1, 0);
    texts_.clear();
    edited_.clear();
}

void SentenceListModel::append(qint64 id, std::string_view utf8Text)
{
    ids_.push_back(id);
    texts_.append(utf8Text.data(), static_cast<qsizetype>(utf8Text.size()));
    offsets_.push_back(texts_.size());
}

void SentenceListModel::endFill()
{
    texts_.squeeze();
    ids_.shrink_to_fit();
    offsets_.shrink_to_fit();
    endResetModel();
}

QString SentenceListModel::text(int row) const
{
    if (const auto edit = edited_.constFind(row); edit != edited_.constEnd())
        return *edit;
    const auto r = static_cast<size_t>(row);
    return QString::fromUtf8(texts_.constData() + offsets_.at(r), offsets_.at(r + 1) - offsets_.at(r));
}

void SentenceListModel::setText(int row, const QString& text)
{
    edited_.insert(row, text);
    const QModelIndex changed = index(row, 0);
    emit dataChanged(changed, changed, {Qt::DisplayRole});
}

QStringList SentenceListModel::texts() const
{
    QStringList all;
    all.reserve(rowCount());
    for (int row = 0; row < rowCount(); ++row)
        all << text(row);
    return all;
}

int SentenceListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(ids_.size());
}

QVariant SentenceListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    if (role == Qt::DisplayRole)
        return text(index.row());
    return {};
}
