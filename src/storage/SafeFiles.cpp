/*
 * Opens files for writing and vets folders before they are written into or deleted from, turning
 * each refusal into a translated sentence. For a file, the name is used once to get a descriptor;
 * the checks and the emptying go through that descriptor, so they concern the same file even if
 * the name is changed meanwhile. The folder check looks at paths only and keeps nothing open.
 */
#include "SafeFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace SafeFiles {

namespace {

QString shown(const QString& path)
{
    return QDir::toNativeSeparators(QDir::cleanPath(path));
}

} // namespace

QString systemWords(int error)
{
    const char* words = std::strerror(error);
    // For error 0 strerror gives words such as "Success", which would make no sense as the reason
    // for a failure.
    if (error == 0 || !words || !*words)
        return QCoreApplication::translate("SafeFiles", "the system gave no reason");
    return QString::fromLocal8Bit(words);
}

int openForWriting(const QString& path, QString* why)
{
    const QByteArray name = QFile::encodeName(path);
    // O_NOFOLLOW refuses a link in the last place (dangling or not); no O_TRUNC yet: what the
    // name holds is looked at before anything in it is lost.
    const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) {
        // Copied at once, as the calls that build the message may overwrite errno.
        const int error = errno;
        if (why) {
            *why = error == ELOOP ? QCoreApplication::translate("SafeFiles",
                       "%1 is a link; nothing was written through it. Remove the link and try again.")
                                        .arg(shown(path))
                                  : QCoreApplication::translate("SafeFiles", "%1 cannot be written: %2")
                                        .arg(shown(path), systemWords(error));
        }
        return -1;
    }
    struct stat info { };
    // A second hard link makes st_nlink 2, and emptying the file would empty it under that other
    // name too.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || info.st_nlink != 1) {
        ::close(fd);
        if (why)
            *why = QCoreApplication::translate("SafeFiles",
                "%1 is not a plain file of its own (it has another name elsewhere); it was left "
                "as it is. Remove it and try again.")
                       .arg(shown(path));
        return -1;
    }
    if (::ftruncate(fd, 0) != 0) {
        const int error = errno;
        ::close(fd);
        if (why)
            *why = QCoreApplication::translate("SafeFiles", "%1 cannot be written: %2")
                       .arg(shown(path), systemWords(error));
        return -1;
    }
    // The caller owns the descriptor and has to close it.
    return fd;
}

QString folderProblem(const QString& folder, const QString& dataDirectory)
{
    const QFileInfo info(QDir::cleanPath(folder));
    // Asked before exists(), which follows links: a dangling link counts as missing there and
    // would pass as a folder still to be made.
    if (info.isSymLink())
        return QCoreApplication::translate("SafeFiles",
            "The folder %1 is a link; nothing is written into it or deleted from it. Make it a "
            "real folder inside %2.")
            .arg(shown(folder), shown(dataDirectory));
    if (!info.exists())
        return {}; // made when first needed, inside its parent (the data folder)
    if (!info.isDir())
        return QCoreApplication::translate("SafeFiles", "%1 is a file, not a folder; it was left as it is.")
            .arg(shown(folder));
    const QString data = QFileInfo(QDir::cleanPath(dataDirectory)).canonicalFilePath();
    const QString resolved = info.canonicalFilePath();
    // The slash keeps out neighbours whose names merely begin alike: with /a/data as the data
    // folder, /a/data/x passes and /a/data2 does not. An empty data path means that the data
    // folder does not exist.
    if (data.isEmpty() || (resolved != data && !resolved.startsWith(data + QLatin1Char('/'))))
        return QCoreApplication::translate("SafeFiles",
            "The folder %1 lies outside the data folder %2; nothing is written into it or "
            "deleted from it.")
            .arg(shown(folder), shown(dataDirectory));
    return {};
}

} // namespace SafeFiles
