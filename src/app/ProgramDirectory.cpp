/*
 * Turns the raw bytes of the executable's path into the folder the program works in, or refuses.
 * executablePath() supplies the bytes, and fromExecutablePath() cuts off the file name and checks
 * the rest. When that gives nothing, shownPath() makes the same bytes readable for the message.
 */
#include "ProgramDirectory.h"

#include <QCoreApplication>
#include <QFile>
#include <QStringDecoder>

#ifdef Q_OS_LINUX
#include <limits.h>
#include <unistd.h>
#endif

namespace ProgramDirectory {

namespace {

std::optional<QString> strictUtf8(const QByteArray& bytes)
{
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = decoder.decode(bytes);
    // Decoding goes on past a bad byte with a replacement character, so without this check a name
    // matching no folder would pass.
    if (decoder.hasError())
        return std::nullopt;
    return text;
}

} // namespace

std::optional<QString> fromExecutablePath(const QByteArray& executablePath)
{
    const qsizetype slash = executablePath.lastIndexOf('/');
    if (slash < 0 || executablePath.contains('\0'))
        return std::nullopt;
    // The slash is kept: "/opt/run" gives "/opt/", and "/run" gives "/".
    const std::optional<QString> folder = strictUtf8(executablePath.left(slash + 1));
    if (!folder || !folder->startsWith(QLatin1Char('/')))
        return std::nullopt;
    return folder;
}

QByteArray executablePath()
{
#ifdef Q_OS_LINUX
    // The kernel's own name for the file: Qt's applicationDirPath() comes back empty when the
    // name is not valid UTF-8, with no way to tell that from a missing one.
    char buffer[PATH_MAX];
    const ssize_t length = ::readlink("/proc/self/exe", buffer, sizeof buffer);
    // readlink() cuts a long path silently, so a full buffer may hold only part of it and is not
    // used.
    if (length > 0 && size_t(length) < sizeof buffer)
        return QByteArray(buffer, qsizetype(length));
#endif
    return QFile::encodeName(QCoreApplication::applicationFilePath());
}

QString shownPath(const QByteArray& path)
{
    if (const std::optional<QString> text = strictUtf8(path))
        return *text;
    QString shown;
    for (const char byte : path) {
        const auto value = static_cast<unsigned char>(byte);
        if (value >= 0x20 && value < 0x7F)
            shown += QLatin1Char(byte);
        else
            shown += QStringLiteral("\\x")
                + QString::number(value, 16).rightJustified(2, QLatin1Char('0')).toUpper();
    }
    return shown;
}

} // namespace ProgramDirectory
