#pragma once

#include <QString>

#include <stdexcept>

// An error raised by storage: the engine's message, prefixed with the connection's name and
// followed by the file it concerns, or a stored value that cannot be read as what it should be.
class StorageError : public std::runtime_error {
public:
    explicit StorageError(const QString& message) : std::runtime_error(message.toStdString()) { }
};
