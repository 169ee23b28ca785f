#include "SentenceListModel.h"

#include "ui/ShownText.h"

SentenceListModel::SentenceListModel(QObject* parent) : QAbstractListModel(parent) { }

SentenceListModel::~SentenceListModel() = default;

void SentenceListModel::open(const QString& path)
{
    beginResetModel();
    failureSaid_ = false;
    try {
        pages_.open(path);
    } catch (...) {
        endResetModel();
        throw;
    }
    endResetModel();
}

void SentenceListModel::clear()
{
    beginResetModel();
    pages_.close();
    endResetModel();
}

void SentenceListModel::showOnly(std::vector<qint64> ids)
{
    beginResetModel();
    pages_.showOnly(std::move(ids));
    endResetModel();
}

QString SentenceListModel::text(int row) const
{
    return pages_.textAt(row);
}

void SentenceListModel::setText(int row, const QString&)
{
    pages_.forgetTexts();
    const QModelIndex changed = index(row, 0);
    emit dataChanged(changed, changed, { Qt::DisplayRole });
}

void SentenceListModel::removeQuestion(int row)
{
    beginRemoveRows(QModelIndex(), row, row);
    pages_.removeRow(row);
    endRemoveRows();
}

void SentenceListModel::forEachRow(const std::function<void(qint64, std::string_view)>& onRow)
{
    pages_.forEachRow(onRow);
}

QStringList SentenceListModel::texts()
{
    QStringList all;
    forEachRow([&all](qint64, std::string_view utf8) {
        all << QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
    });
    return all;
}

int SentenceListModel::rowCount(const QModelIndex& parent) const
{
    if (parent.isValid())
        return 0;
    return int(std::min<qint64>(pages_.count(), std::numeric_limits<int>::max()));
}

QVariant SentenceListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount() || role != Qt::DisplayRole)
        return {};
    // Painting must not raise: a row that cannot be read shows empty, and the failure is said
    // once, after the paint.
    try {
        return shownText(pages_.textAt(index.row()));
    } catch (const std::exception& error) {
        if (!failureSaid_) {
            failureSaid_ = true;
            emit readFailed(QString::fromUtf8(error.what()));
        }
        return QString();
    }
}
