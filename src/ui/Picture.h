#pragma once

#include <QPixmap>
#include <QString>

#include <stdexcept>

class PictureError : public std::runtime_error {
public:
    explicit PictureError(const QString& message) : std::runtime_error(message.toStdString()) { }
};

// The file a stored picture path names. A path beginning "./" lies in the program directory,
// wherever the program was started from; a "\" is a separator, as in files made on Windows.
QString resolvePicturePath(const QString& storedPath, const QString& programDirectory);

// Loads a picture file; a file that is not a readable picture raises a PictureError naming it.
QPixmap loadPicture(const QString& path);
