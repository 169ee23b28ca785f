#pragma once

#include "FileStamp.h"
#include "LanguageFile.h"

#include <QHash>
#include <QString>

#include <optional>

class DatabaseSession;

// The names and switches of the language files as last read, each with the stamp its file had
// then: the catalogue and the database window read the same thousands of files one after the
// other, and a file whose stamp has not changed since (no one has committed to it) need not be
// opened again.
class LanguageInfoCache {
public:
    // What the file at `path` held when `stamp` was read, if the file still has that stamp.
    std::optional<LanguageFile::Info> find(const QString& path) const;
    void keep(const QString& path, const FileStamp& stamp, const LanguageFile::Info& info);
    // The info of the language file at `path`: the kept one while the file is unchanged, else
    // read through `session` (openAndReadInfo(), committed) and kept. The stamp is taken while
    // the reading still holds the file, so no one can have written between the two.
    LanguageFile::Info read(DatabaseSession& session, const QString& path);

private:
    struct Kept {
        FileStamp stamp;
        LanguageFile::Info info;
    };
    QHash<QString, Kept> kept_;
};
