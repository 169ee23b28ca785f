/*
 * Fills a program directory with its first config database, language databases and flag images,
 * creating only what is not there yet. Each writer returns false at once when its target exists,
 * otherwise builds the content in a temporary file beside it and renames that into place, so the
 * final name never belongs to a half-built file. A language starts as a text file, is parsed into
 * a StarterLanguage and is then stored as a database of its own. Failures found here are thrown as
 * StorageError.
 */
#include "StarterContent.h"

#include "storage/DatabaseSession.h"
#include "storage/LanguageFile.h"
#include "storage/StorageError.h"

#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryFile>
#include <QTextStream>

#include <functional>

namespace {

// A temporary file is private to its owner; the finished file gets the usual permissions.
void publish(QTemporaryFile& temporary, const QString& target)
{
    if (!temporary.rename(target))
        throw StorageError(QStringLiteral("Cannot move the new file into place: %1").arg(target));
    // After the rename the object refers to the target, so its destructor would delete the
    // finished file if automatic removal stayed on.
    temporary.setAutoRemove(false);
    QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
}

// Builds a database in a temporary file beside `target`, then moves it into place.
bool createDatabaseIfMissing(const QString& target, const std::function<void(DatabaseSession&)>& fill)
{
    // Existence alone decides: a file the learner has changed is never overwritten or merged.
    if (QFileInfo::exists(target))
        return false;
    QTemporaryFile temporary(target + QStringLiteral(".XXXXXX"));
    if (!temporary.open())
        throw StorageError(QStringLiteral("Cannot create a temporary file beside %1").arg(target));
    {
        // The inner block destroys the session before the rename. If `fill` throws, the temporary
        // file is removed and the target stays absent, so a later run can try again.
        DatabaseSession session;
        session.point(temporary.fileName());
        fill(session);
        session.commit();
    }
    publish(temporary, target);
    return true;
}

} // namespace

StarterLanguage readStarterLanguage(const QString& textPath)
{
    QFile file(textPath);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        throw StorageError(QStringLiteral("Cannot read %1").arg(textPath));
    StarterLanguage language;
    // The code is the file name without its last suffix: "de.txt" gives "de".
    language.code = QFileInfo(textPath).completeBaseName();
    QTextStream in(&file);
    while (!in.atEnd()) {
        const QString line = LanguageFile::trimmed(in.readLine());
        if (line.isEmpty())
            continue;
        // "# name: Deutsch" has its colon at 6, so the key is the 4 characters from 2, "name". A
        // "#" with no space after it counts as a question.
        if (line.startsWith(QLatin1String("# "))) {
            const qsizetype colon = line.indexOf(QLatin1Char(':'));
            const QString key = line.mid(2, colon - 2).trimmed();
            const QString value = line.mid(colon + 1).trimmed();
            if (key == QLatin1String("name"))
                language.name = value;
            else if (key == QLatin1String("flag"))
                language.flag = value;
            else if (key == QLatin1String("active"))
                language.active = value == QLatin1String("1");
            else if (key == QLatin1String("selected"))
                language.selected = value == QLatin1String("1");
            continue;
        }
        language.questions << line;
    }
    return language;
}

bool writeConfigIfMissing(const QString& programDirectory)
{
    // The directory is joined as it stands, so it must end in a separator.
    return createDatabaseIfMissing(
        programDirectory + QStringLiteral("parlavox.sqlite"), [&](DatabaseSession& session) {
            session.run("CREATE TABLE config (key text, val text);");
            const char* insert = "insert into config (key, val) values (:key, :val);";
            session.run(insert, { Param(":key", "interval"), Param(":val", 10) });
        });
}

bool writeLanguageIfMissing(
    const QString& programDirectory, const StarterLanguage& language, const QString& imagePath)
{
    const QString target = programDirectory + LanguageFile::fileNameForCode(language.code);
    // The commit is left to createDatabaseIfMissing, so tables and rows are committed together.
    return createDatabaseIfMissing(target, [&](DatabaseSession& session) {
        session.run(LanguageFile::kCreateInfo);
        session.run(LanguageFile::kCreateQuestions);
        const char* insertInfo = "insert into info (key, val) values (:key, :val);";
        session.run(insertInfo, { Param(":key", "name"), Param(":val", language.name) });
        session.run(insertInfo, { Param(":key", "image"), Param(":val", imagePath) });
        session.run(insertInfo, { Param(":key", "active"), Param(":val", language.active ? 1 : 0) });
        session.run(insertInfo, { Param(":key", "selected"), Param(":val", language.selected ? 1 : 0) });
        session.runForEach(
            "insert into questions (content) values (:sentence);", ":sentence", language.questions);
    });
}

bool writeFlagIfMissing(const QString& sourcePng, const QString& targetPng)
{
    if (QFileInfo::exists(targetPng))
        return false;
    // The flags are large (320 x 240); the program scales them down smoothly to its display.
    const QImage image(sourcePng);
    if (image.isNull())
        throw StorageError(QStringLiteral("Cannot read the flag %1").arg(sourcePng));
    QTemporaryFile temporary(targetPng + QStringLiteral(".XXXXXX"));
    if (!temporary.open() || !image.save(&temporary, "PNG"))
        throw StorageError(QStringLiteral("Cannot write the flag %1").arg(targetPng));
    // Closing writes out buffered image data before the rename; the file itself stays until the
    // object is destroyed.
    temporary.close();
    publish(temporary, targetPng);
    return true;
}
