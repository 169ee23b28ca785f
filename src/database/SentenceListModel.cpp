#include "SentenceListModel.h"

#include "ui/ShownText.h"

#include <cstdlib>
#include <cstring>

#ifdef Q_OS_LINUX
#include <sys/mman.h>
#endif

// A large block of text. Its memory is aligned so that Linux can back it with huge pages,
// which makes filling a million rows much cheaper in page faults.
struct SentenceListModel::Block {
    static constexpr size_t kSize = size_t(4) << 20;
    static constexpr size_t kAlignment = size_t(2) << 20;

    explicit Block(size_t atLeast)
        : capacity(std::max(kSize, (atLeast + kAlignment - 1) / kAlignment * kAlignment))
    {
        data = static_cast<char*>(std::aligned_alloc(kAlignment, capacity));
        if (!data)
            throw std::bad_alloc();
#ifdef Q_OS_LINUX
        madvise(data, capacity, MADV_HUGEPAGE);
#endif
    }
    ~Block()
    {
        std::free(data);
    }
    Block(const Block&) = delete;
    Block& operator=(const Block&) = delete;

    char* data;
    size_t capacity;
    size_t used = 0;
};

SentenceListModel::SentenceListModel(QObject* parent) : QAbstractListModel(parent) { }

SentenceListModel::~SentenceListModel() = default;

void SentenceListModel::clear()
{
    beginFill();
    endFill();
}

void SentenceListModel::beginFill(qsizetype expectedRows)
{
    beginResetModel();
    ids_.clear();
    places_.clear();
    blocks_.clear();
    edited_.clear();
    ids_.reserve(size_t(std::max<qsizetype>(expectedRows, 0)));
    places_.reserve(size_t(std::max<qsizetype>(expectedRows, 0)));
}

char* SentenceListModel::reserveText(size_t length, quint32& block, quint32& start)
{
    if (blocks_.empty() || blocks_.back()->capacity - blocks_.back()->used < length)
        blocks_.push_back(std::make_unique<Block>(length));
    Block& last = *blocks_.back();
    block = quint32(blocks_.size() - 1);
    start = quint32(last.used);
    last.used += length;
    return last.data + start;
}

void SentenceListModel::append(qint64 id, std::string_view utf8Text)
{
    Place place { 0, 0, quint32(utf8Text.size()) };
    char* target = reserveText(utf8Text.size(), place.block, place.start);
    if (!utf8Text.empty())
        std::memcpy(target, utf8Text.data(), utf8Text.size());
    ids_.push_back(id);
    places_.push_back(place);
}

void SentenceListModel::endFill()
{
    endResetModel();
}

QString SentenceListModel::text(int row) const
{
    if (const auto edit = edited_.constFind(row); edit != edited_.constEnd())
        return *edit;
    const Place& place = places_.at(size_t(row));
    return QString::fromUtf8(blocks_[place.block]->data + place.start, qsizetype(place.length));
}

void SentenceListModel::setText(int row, const QString& text)
{
    edited_.insert(row, text);
    const QModelIndex changed = index(row, 0);
    emit dataChanged(changed, changed, { Qt::DisplayRole });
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
        return shownText(text(index.row()));
    return {};
}
