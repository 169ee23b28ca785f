#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// The folder that holds the running program, which holds every file it reads and writes.
namespace ProgramDirectory {

// The folder of an executable's path as the system gives it (bytes), ending in "/"; nothing
// when that folder has no name the program can use: none at all, or one that is not valid
// UTF-8 (Qt could then name no file in it, and the program must never fall back to "/" or
// the working directory).
std::optional<QString> fromExecutablePath(const QByteArray& executablePath);

// The running executable's path as the system gives it.
QByteArray executablePath();

// A path of bytes for a message: valid UTF-8 as it is, every other byte as \xNN.
QString shownPath(const QByteArray& path);

} // namespace ProgramDirectory
