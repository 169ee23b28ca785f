#include "DataDirectory.h"

#include "ConfigStore.h"

#include "StorageError.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

namespace DataDirectory {

namespace {

QString withSlash(const QString& path)
{
    return path.endsWith(QLatin1Char('/')) ? path : path + QLatin1Char('/');
}

[[noreturn]] void refuse(const QString& why, const QString& path)
{
    throw StorageError(QCoreApplication::translate("DataDirectory", "The data folder %1 cannot be used: %2")
                           .arg(QDir::toNativeSeparators(path), why));
}

void makeFolder(const QString& path)
{
    // Without its closing "/": a file given as the folder is then seen to be a file.
    const QFileInfo info(QDir::cleanPath(path));
    if (info.exists() && !info.isDir())
        refuse(QCoreApplication::translate("DataDirectory", "it is a file, not a folder."), path);
    if (!info.exists() && !QDir().mkpath(path))
        refuse(QCoreApplication::translate("DataDirectory", "it does not exist and cannot be made."), path);
    if (!QFileInfo(path).isWritable())
        refuse(QCoreApplication::translate("DataDirectory", "it cannot be written to."), path);
}

// Copies one starter file under a temporary name in the target folder, then renames it into
// place, so a failed copy never leaves a half-written file where the program looks.
void copyMissing(const QString& source, const QString& target)
{
    if (QFileInfo::exists(target))
        return;
    const QString temporary = target + QStringLiteral(".part");
    QFile::remove(temporary);
    if (!QFile::copy(source, temporary) || !QFile::rename(temporary, target)) {
        QFile::remove(temporary);
        throw StorageError(
            QCoreApplication::translate("DataDirectory", "The starter file %1 could not be copied to %2.")
                .arg(QDir::toNativeSeparators(source), QDir::toNativeSeparators(target)));
    }
    // Installed files are read-only for the user; their copies are the user's to change.
    QFile::setPermissions(target, QFile::permissions(target) | QFile::ReadOwner | QFile::WriteOwner);
}

} // namespace

Choice choose(const QString& programDirectory, const std::optional<QString>& explicitDirectory,
    const QString& userDataDirectory)
{
    Choice choice;
    const QDir program(programDirectory);
    const QString shipped = program.absoluteFilePath(QStringLiteral("../share/parlavox"));
    choice.installed = program.dirName() == QLatin1String("bin") && QFileInfo(shipped).isDir();
    if (choice.installed)
        choice.starterDirectory = withSlash(QDir::cleanPath(shipped + QStringLiteral("/starter")));
    if (explicitDirectory)
        choice.dataDirectory = withSlash(QDir(*explicitDirectory).absolutePath());
    else if (choice.installed && !userDataDirectory.isEmpty())
        choice.dataDirectory = withSlash(userDataDirectory);
    else if (choice.installed)
        choice.dataDirectory.clear(); // no user data folder known: refused by prepare()
    else
        choice.dataDirectory = programDirectory;
    return choice;
}

bool prepare(const Choice& choice)
{
    if (choice.dataDirectory.isEmpty())
        throw StorageError(QCoreApplication::translate("DataDirectory",
            "No folder for your data could be found: the desktop names no data "
            "folder (is HOME set?). Start Parlavox with --data-dir FOLDER."));
    makeFolder(choice.dataDirectory);
    if (choice.starterDirectory.isEmpty())
        return true;
    if (!QFileInfo(choice.starterDirectory).isDir())
        return false;
    // The folder is filled once, at the first start: a configuration there means it was, and
    // starter languages or flags the learner has deleted since are not brought back. The
    // configuration is copied last, so an interrupted first fill is completed at the next start.
    const QString configuration = choice.dataDirectory + QLatin1String(ConfigStore::kFileName);
    if (QFileInfo::exists(configuration) || QFileInfo(configuration).isSymLink())
        return true;
    const QDir starter(choice.starterDirectory);
    QDirIterator files(
        choice.starterDirectory, QDir::Files | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString source = files.next();
        const QString relative = starter.relativeFilePath(source);
        if (relative == QLatin1String(ConfigStore::kFileName))
            continue;
        const QString target = choice.dataDirectory + relative;
        const QString folder = QFileInfo(target).absolutePath();
        if (!QDir().mkpath(folder))
            refuse(QCoreApplication::translate("DataDirectory", "the folder %1 cannot be made.").arg(folder),
                choice.dataDirectory);
        copyMissing(source, target);
    }
    if (QFileInfo::exists(choice.starterDirectory + QLatin1String(ConfigStore::kFileName)))
        copyMissing(choice.starterDirectory + QLatin1String(ConfigStore::kFileName), configuration);
    return true;
}

} // namespace DataDirectory
