/*
 * Turns a stored path into a usable one and reads the image there, raising an exception on
 * failure.
 */
#include "Picture.h"

#include <QCoreApplication>
#include <QImageReader>

QString resolvePicturePath(const QString& storedPath, const QString& programDirectory)
{
    QString path = storedPath;
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    // No separator is added, so programDirectory must end in one: "/p/" with ".\a.png" gives
    // "/p/a.png".
    if (path.startsWith(QLatin1String("./")))
        path = programDirectory + path.mid(2);
    return path;
}

QPixmap loadPicture(const QString& path)
{
    QImageReader reader(path);
    const QImage image = reader.read();
    if (image.isNull())
        throw PictureError(QCoreApplication::translate("Picture", "The picture \"%1\" cannot be loaded: %2")
                               .arg(path, reader.errorString()));
    return QPixmap::fromImage(image);
}
