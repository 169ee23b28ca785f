#pragma once

#include "FileStamp.h"
#include "LanguageFile.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <thread>
#include <vector>

// The names and switches of a folder's language files, read on threads of their own while the
// program builds its window: a start with a hundred languages otherwise spends most of its own
// time opening them one after another. A reading counts only while its file is unchanged
// since; whatever was not read cleanly (a file without its info table yet, one holding stored
// commands, one locked or damaged) is left to the ordinary reading, which says what is wrong.
class InfoPrefetch {
public:
    InfoPrefetch(const QString& directory, const QStringList& fileNames, int threads = 2);
    ~InfoPrefetch();
    InfoPrefetch(const InfoPrefetch&) = delete;
    InfoPrefetch& operator=(const InfoPrefetch&) = delete;

    // The info read from the file of this name, if it was read cleanly and has not changed
    // since; waits for the reading to end the first time.
    std::optional<LanguageFile::Info> take(const QString& fileName);

private:
    struct Reading {
        QString path;
        std::optional<FileStamp> stamp;
        std::optional<LanguageFile::Info> info;
    };
    void finish();

    QStringList names_;
    std::vector<Reading> readings_;
    std::vector<std::thread> threads_;
};
