/*
 * Leaves filtering and sorting to QDir; a directory that does not exist simply gives an empty
 * list.
 */
#include "LanguageFiles.h"

#include "storage/LanguageFile.h"

#include <QDir>

QStringList listLanguageFiles(const QString& directory)
{
    QDir dir(directory);
    dir.setNameFilters({ QLatin1String(LanguageFile::kFileMask) });
    dir.setFilter(QDir::Files | QDir::NoDotAndDotDot);
    dir.setSorting(QDir::Name | QDir::IgnoreCase);
    return dir.entryList();
}
