/*
 * Builds a stamp from a file's identity and four header bytes without going through SQLite; on
 * Unix both come from one descriptor, so they describe the same file even if the path is replaced
 * meanwhile.
 */
#include "FileStamp.h"

#include <QFile>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

std::optional<FileStamp> FileStamp::of(const QString& path)
{
#ifdef Q_OS_UNIX
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    struct stat info { };
    unsigned char counter[4] = {};
    // The header's file change counter: four bytes, big-endian, at offset 24.
    const bool read = ::fstat(fd, &info) == 0 && ::pread(fd, counter, sizeof counter, 24) == sizeof counter;
    ::close(fd);
    if (!read)
        return std::nullopt;
    // Bytes 0, 0, 1, 2 give 258. Widening before the shift keeps a top byte of 128 or more out of
    // an int's sign bit.
    return FileStamp { quint64(info.st_dev), quint64(info.st_ino),
        quint32(counter[0]) << 24 | quint32(counter[1]) << 16 | quint32(counter[2]) << 8
            | quint32(counter[3]) };
#else
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || !file.seek(24))
        return std::nullopt;
    const QByteArray counter = file.read(4);
    if (counter.size() != 4)
        return std::nullopt;
    // Through quint8 first: where char is signed, a byte of 128 or more would otherwise fill the
    // higher bits with ones.
    return FileStamp { 0, 0,
        quint32(quint8(counter[0])) << 24 | quint32(quint8(counter[1])) << 16
            | quint32(quint8(counter[2])) << 8 | quint32(quint8(counter[3])) };
#endif
}
