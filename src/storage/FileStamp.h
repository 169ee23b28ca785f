#pragma once

#include <QString>

#include <optional>

// Which database file a path names and how often it has been changed: the file's identity
// and the change counter SQLite keeps in its header, raised by every commit that changed the
// file (whoever made it). Two equal stamps mean no one has written the file in between.
struct FileStamp {
    quint64 device = 0;
    quint64 inode = 0;
    quint32 changeCounter = 0;

    bool operator==(const FileStamp&) const = default;

    // Nothing when the file is missing or too short to be a database.
    static std::optional<FileStamp> of(const QString& path);
};
