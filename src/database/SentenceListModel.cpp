/*
 * Feeds a list view from a question file while the number of its rows may still be unknown. open()
 * shows the rows known at first, then gets the full shape at once for a small file or from a
 * thread whose result is queued back to adopt(). Opening, clearing and narrowing the list stop
 * that thread before pages_ changes, and generation_ tells a current result from an outdated one.
 * Rows change between begin and end calls, so that views stay in step.
 */
#include "SentenceListModel.h"

#include "ui/ShownText.h"

#include <QFileInfo>
#include <QScopeGuard>

#include <climits>
#include <memory>

SentenceListModel::SentenceListModel(QObject* parent) : QAbstractListModel(parent) { }

SentenceListModel::~SentenceListModel()
{
    // The thread uses this object, and destroying a std::thread that is still joinable ends the
    // program.
    stopCounting();
}

void SentenceListModel::open(const QString& path)
{
    stopCounting();
    beginResetModel();
    failureSaid_ = false;
    try {
        pages_.open(path);
        // A small file is counted at once: its rows all come with the click.
        if (!pages_.shapeKnown() && QFileInfo(path).size() <= countAtOnceUpTo_) {
            // Stays false, so this count is never called off. If it gives no shape, the threaded
            // count below takes over.
            const std::atomic<bool> never { false };
            if (std::optional<QuestionPages::Shape> shape = QuestionPages::readShape(path, never))
                pages_.adopt(std::move(*shape));
        }
    } catch (...) {
        // The reset must be ended on this path too, or views would stay in the middle of it. They
        // find a closed list.
        pages_.close();
        endResetModel();
        throw;
    }
    endResetModel();
    if (pages_.shapeKnown())
        emit listed();
    else
        startCounting();
}

void SentenceListModel::startCounting()
{
    const int generation = ++generation_;
    // Without this, the call-off left by an earlier stopCounting() would reach the new count.
    countCallOff_.reset();
    counting_ = std::thread([this, generation, path = pages_.path()] {
        std::optional<QuestionPages::Shape> shape;
        QString error;
        try {
            shape = QuestionPages::readShape(path, countCallOff_);
        } catch (const std::exception& failure) {
            error = QString::fromUtf8(failure.what());
        }
        // The shared pointer lets the queued lambda, whose captures are const, still move the
        // shape out.
        auto result = std::make_shared<std::optional<QuestionPages::Shape>>(std::move(shape));
        QMetaObject::invokeMethod(
            this, [this, generation, result, error] { adopt(generation, std::move(*result), error); },
            Qt::QueuedConnection);
    });
}

void SentenceListModel::withCountingHeld(const std::function<void()>& write)
{
    const bool counting = pages_.isOpen() && !pages_.shapeKnown();
    stopCounting();
    // Runs when `write` throws as well, so a failed write does not leave the list without its
    // count.
    const auto countAgain = qScopeGuard([&] {
        if (counting)
            startCounting();
    });
    write();
}

void SentenceListModel::stopCounting()
{
    // Raised even when no thread is left to join, since a result may already be queued and adopt()
    // must ignore it.
    ++generation_;
    if (!counting_.joinable())
        return;
    countCallOff_.call();
    counting_.join();
}

void SentenceListModel::adopt(int generation, std::optional<QuestionPages::Shape> shape, const QString& error)
{
    if (generation != generation_)
        return; // called off: the list changed since
    // Queuing the result was the thread's last step, so this hardly waits. It also makes counting_
    // free for the next start.
    counting_.join();
    if (!error.isEmpty()) {
        if (!failureSaid_) {
            failureSaid_ = true;
            emit readFailed(error);
        }
        return;
    }
    if (!shape)
        return;
    const qint64 shown = pages_.count();
    const qint64 all = shape->count();
    // With 200 rows shown and 1000 counted, rows 200 to 999 are inserted. With equal counts no row
    // is announced, but the shape is still adopted.
    if (all >= shown) {
        // The first rows stay as they are (the same ids in the same order); the rest join them.
        if (all > shown)
            beginInsertRows(QModelIndex(), int(shown), int(std::min<qint64>(all, INT_MAX) - 1));
        pages_.adopt(std::move(*shape));
        if (all > shown)
            endInsertRows();
    } else {
        // Someone removed questions meanwhile: the list starts again from what is there now.
        beginResetModel();
        pages_.adopt(std::move(*shape));
        endResetModel();
    }
    emit listed();
}

void SentenceListModel::clear()
{
    stopCounting();
    beginResetModel();
    pages_.close();
    endResetModel();
}

void SentenceListModel::showOnly(std::vector<qint64> ids)
{
    stopCounting();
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
    // The view gets the new text by asking data() again, which reads it through pages_ and not
    // from the argument.
    pages_.forgetTexts();
    const QModelIndex changed = index(row, 0);
    emit dataChanged(changed, changed, { Qt::DisplayRole });
}

void SentenceListModel::removeQuestion(int row)
{
    if (!pages_.shapeKnown()) {
        // Still being counted, from a file that has just changed: list it again.
        open(pages_.path());
        return;
    }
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
    // A valid parent has no children, as the list is flat. Counts beyond int are capped, because
    // Qt numbers rows with int.
    return parent.isValid() ? 0 : int(std::min<qint64>(pages_.count(), INT_MAX));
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
        // The flag is shared with adopt(), so a listing reports either a failed count or a failed
        // row, and open() clears it.
        if (!failureSaid_) {
            failureSaid_ = true;
            emit readFailed(QString::fromUtf8(error.what()));
        }
        return QString();
    }
}
