#include "LanguageInfoCache.h"

#include "DatabaseSession.h"

std::optional<LanguageFile::Info> LanguageInfoCache::find(const QString& path) const
{
    const auto found = kept_.constFind(path);
    if (found == kept_.constEnd() || FileStamp::of(path) != found->stamp)
        return std::nullopt;
    return found->info;
}

void LanguageInfoCache::keep(const QString& path, const FileStamp& stamp, const LanguageFile::Info& info)
{
    kept_.insert(path, Kept { stamp, info });
}

LanguageFile::Info LanguageInfoCache::read(DatabaseSession& session, const QString& path)
{
    if (std::optional<LanguageFile::Info> info = find(path))
        return *info;
    kept_.remove(path);
    const LanguageFile::Info info = LanguageFile::openAndReadInfo(session, path);
    // A file whose info table was made just now gets a new stamp at the commit: it is read
    // again next time, which costs one reading.
    const std::optional<FileStamp> stamp = FileStamp::of(path);
    session.commit();
    if (stamp)
        keep(path, *stamp, info);
    return info;
}
