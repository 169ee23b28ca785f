#pragma once

#include "FileStamp.h"
#include "LanguageFile.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

// The names and switches of a folder's language files, read on threads of their own while the
// program builds its window: a start with a hundred languages otherwise spends most of its own
// time opening them one after another. A reading counts only while its file is unchanged
// since; whatever was not read cleanly (a file without its info table yet, one holding stored
// commands, one locked or damaged) is left to the ordinary reading, which says what is wrong.
// The files are read in about the order of their names, so the first can be taken while the
// threads are still at later ones. Given `firstFiles`, the threads read only that many and
// wait to read the rest until one of the rest is taken: the window is built meanwhile, and
// readers still busy beside it slow it down.
class InfoPrefetch {
public:
    static constexpr qsizetype kAllFiles = -1;
    InfoPrefetch(const QString& directory, const QStringList& fileNames,
        int threads = threadsForThisMachine(), qsizetype firstFiles = kAllFiles);
    ~InfoPrefetch();
    InfoPrefetch(const InfoPrefetch&) = delete;
    InfoPrefetch& operator=(const InfoPrefetch&) = delete;

    // The info read from the file of this name, if it was read cleanly and has not changed
    // since (then `stamp`, when given, is set to the stamp it was read at); waits for that
    // file's reading to end.
    std::optional<LanguageFile::Info> take(const QString& fileName, FileStamp* stamp = nullptr);
    // The file names it was given, in their order: the folder's listing at start-up.
    const QStringList& fileNames() const { return fileNames_; }
    // Waits until every file has been read (the threads hold each file for a moment while
    // they read it: whoever writes to the files right then needs a busy wait).
    void waitUntilAllRead();

    // Readers that leave one core to the window being built and one to the display server
    // that shows it: the window is built while they read, and whatever time they share a core
    // with it is added to the wait for its first frame. More than four gain nothing on a
    // hundred files.
    static int threadsForThisMachine();

private:
    struct Reading {
        QString path;
        std::optional<FileStamp> stamp;
        std::optional<LanguageFile::Info> info;
    };
    void markRead(size_t index);

    void readRest();
    // Whether to read the file at `index`: the first files at once, the rest once asked for,
    // none once the reading is given up.
    bool waitForTheRest(size_t index);

    std::mutex mutex_;
    std::condition_variable someRead_;
    std::vector<char> read_; // under mutex_: whether readings_[i] is done
    size_t firstFiles_;
    bool restWanted_; // under mutex_
    bool givenUp_ = false; // under mutex_
    std::condition_variable restAsked_;

    QStringList fileNames_;
    QHash<QString, qsizetype> indexByName_;
    std::vector<Reading> readings_;
    std::vector<std::thread> threads_;
};
