/*
 * Reads the info of a list of database files on several threads and hands out each result once, by
 * file name. The constructor starts the threads, which share the files out by stride and mark each
 * one read, whether or not its reading succeeded. take() waits for that mark, then checks the
 * file's stamp again before giving the info away. One mutex guards the marks and the two flags
 * that release or stop waiting threads.
 */
#include "InfoPrefetch.h"

#include "DatabaseSession.h"

#include <QThread>

#include <algorithm>

namespace {

// A file locked by someone else is not waited for here: the ordinary reading waits for it.
constexpr int kBusyWaitMs = 50;

} // namespace

// Eight usable cores give 4 threads, four give 2, and one or two still give 1.
int InfoPrefetch::threadsForThisMachine()
{
    // The cores this process may run on, not those the machine has.
    return std::clamp(QThread::idealThreadCount() - 2, 1, 4);
}

InfoPrefetch::InfoPrefetch(
    const QString& directory, const QStringList& fileNames, int threads, qsizetype firstFiles)
    : firstFiles_(size_t(firstFiles < 0 ? fileNames.size() : firstFiles)),
      restWanted_(firstFiles_ >= size_t(fileNames.size())),
      fileNames_(fileNames)
{
    readings_.resize(size_t(fileNames.size()));
    read_.assign(size_t(fileNames.size()), 0);
    indexByName_.reserve(fileNames.size());
    for (qsizetype i = 0; i < fileNames.size(); ++i) {
        readings_[size_t(i)].path = directory + fileNames.at(i);
        indexByName_.insert(fileNames.at(i), i);
    }
    // With 10 files and 4 threads, the second thread reads indexes 1, 5 and 9.
    const int count = std::max(1, std::min<int>(threads, int(fileNames.size())));
    for (int first = 0; first < count && !fileNames.isEmpty(); ++first) {
        // Each thread reads every count-th file, through a session of its own, into readings
        // no other thread touches.
        threads_.emplace_back([this, first, count] {
            DatabaseSession session(kBusyWaitMs);
            for (size_t i = size_t(first); i < readings_.size(); i += size_t(count)) {
                if (!waitForTheRest(i))
                    break;
                Reading& reading = readings_[i];
                try {
                    // Stamped before the file is opened: a commit landing in between leaves an
                    // outdated stamp, so take() drops the reading.
                    reading.stamp = FileStamp::of(reading.path);
                    session.point(reading.path);
                    if (session.hasTable("info"))
                        reading.info = LanguageFile::readInfo(session);
                    session.commit();
                } catch (...) {
                    // The commit can fail after the info was stored, so it is cleared here.
                    reading.info.reset();
                    session.close();
                }
                // Reached after a failure too; otherwise take() would wait forever for this file.
                markRead(i);
            }
            session.close();
        });
    }
}

InfoPrefetch::~InfoPrefetch()
{
    // Files nobody asked for are not read any more.
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        givenUp_ = true;
    }
    restAsked_.notify_all();
    for (std::thread& thread : threads_)
        thread.join();
}

bool InfoPrefetch::waitForTheRest(size_t index)
{
    std::unique_lock<std::mutex> lock(mutex_);
    if (index >= firstFiles_)
        restAsked_.wait(lock, [this] { return restWanted_ || givenUp_; });
    return !givenUp_;
}

void InfoPrefetch::readRest()
{
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        if (restWanted_)
            return;
        restWanted_ = true;
    }
    restAsked_.notify_all();
}

void InfoPrefetch::waitUntilAllRead()
{
    // Threads still waiting for the rest would never end, and the joins below would hang.
    readRest();
    for (std::thread& thread : threads_)
        thread.join();
    // A joined thread cannot be joined again, so the destructor must find none here.
    threads_.clear();
}

void InfoPrefetch::markRead(size_t index)
{
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        // Setting the mark under the mutex also makes the finished reading visible to the thread
        // in take().
        read_[index] = 1;
    }
    someRead_.notify_all();
}

std::optional<LanguageFile::Info> InfoPrefetch::take(const QString& fileName, FileStamp* stamp)
{
    const auto found = indexByName_.constFind(fileName);
    if (found == indexByName_.constEnd())
        return std::nullopt;
    const qsizetype index = *found;
    if (size_t(index) >= firstFiles_)
        readRest();
    {
        std::unique_lock<std::mutex> lock(mutex_);
        someRead_.wait(lock, [&] { return read_[size_t(index)] != 0; });
    }
    Reading& reading = readings_[size_t(index)];
    if (!reading.info || !reading.stamp || FileStamp::of(reading.path) != reading.stamp)
        return std::nullopt;
    if (stamp)
        *stamp = *reading.stamp;
    // Moves the info out, so a second take() of the same name returns nothing.
    return std::exchange(reading.info, std::nullopt);
}
