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
        exposed_ = 0;
        endResetModel();
        throw;
    }
    exposeFirstRows();
    endResetModel();
}

void SentenceListModel::exposeFirstRows()
{
    exposed_ = int(std::min<qint64>(pages_.count(), kFirstRows));
}

bool SentenceListModel::canFetchMore(const QModelIndex& parent) const
{
    return !parent.isValid() && exposed_ < pages_.count();
}

void SentenceListModel::fetchMore(const QModelIndex& parent)
{
    if (!canFetchMore(parent))
        return;
    const qint64 more = std::min(pages_.count() - exposed_, qint64(std::max(kFirstRows, exposed_)));
    const qint64 last = std::min<qint64>(exposed_ + more, std::numeric_limits<int>::max()) - 1;
    beginInsertRows(QModelIndex(), exposed_, int(last));
    exposed_ = int(last) + 1;
    endInsertRows();
}

void SentenceListModel::fetchUpTo(int row)
{
    while (exposed_ <= row && canFetchMore(QModelIndex()))
        fetchMore(QModelIndex());
}

void SentenceListModel::clear()
{
    beginResetModel();
    pages_.close();
    exposed_ = 0;
    endResetModel();
}

void SentenceListModel::showOnly(std::vector<qint64> ids)
{
    beginResetModel();
    pages_.showOnly(std::move(ids));
    exposeFirstRows();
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
    --exposed_;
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
    return parent.isValid() ? 0 : exposed_;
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
