#pragma once

#include <QString>

#include <stdexcept>

// An error raised by storage: words for the learner that name the file and what to do, or a
// stored value that cannot be read as what it should be. Its cause lets a caller treat a
// damaged file, one another program holds and a full disk each its own way.
class StorageError : public std::runtime_error {
public:
    enum class Cause {
        Other,
        Damaged, // not a database, or one whose pages do not hold together
        StoredCommands, // holds triggers or views, which the program never runs
        Busy, // another program holds it locked
        Full, // no room left on the disk (or past the size a file may have)
        ReadOnly,
    };

    explicit StorageError(const QString& message, Cause cause = Cause::Other)
        : std::runtime_error(message.toStdString()), cause_(cause)
    {
    }
    Cause cause() const { return cause_; }

private:
    Cause cause_;
};
