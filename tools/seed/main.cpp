// parlavox-seed PROGRAM_DIR STARTER_DIR FLAG_DIR
// Puts the starter configuration, languages and flags into the program directory, making only
// the files that are missing.
#include "StarterContent.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <cstdio>
#include <exception>

// Reads the starter texts in name order and, for each, places the flag picture before the
// language, because the language is written with the picture's path. An exception ends the whole
// run with status 1, leaving later languages unprocessed; a wrong argument count gives 2.
int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    // The program name counts as the first argument, so three directories make four.
    if (args.size() != 4) {
        std::fprintf(stderr, "usage: parlavox-seed PROGRAM_DIR STARTER_DIR FLAG_DIR\n");
        return 2;
    }
    // Later paths are joined by plain concatenation and rely on this trailing slash.
    const QString programDirectory = QDir(args.at(1)).absolutePath() + QLatin1Char('/');
    const QDir starterDir(args.at(2));
    const QDir flagSource(args.at(3));
    try {
        // Also creates the program directory itself, which must exist before the configuration is
        // written.
        QDir().mkpath(programDirectory + QStringLiteral("flags"));
        writeConfigIfMissing(programDirectory);
        for (const QString& name :
            starterDir.entryList({ QStringLiteral("*.txt") }, QDir::Files, QDir::Name)) {
            const StarterLanguage language = readStarterLanguage(starterDir.filePath(name));
            QString imagePath;
            // The source is named by flag, the target by code: flag "gb" with code "en" turns
            // gb.png into flags/en.png.
            const QString source = flagSource.filePath(language.flag + QStringLiteral(".png"));
            if (!language.flag.isEmpty() && QFileInfo::exists(source)) {
                const QString flagName = QStringLiteral("flags/") + language.code + QStringLiteral(".png");
                writeFlagIfMissing(source, programDirectory + flagName);
                // Stored relative, as "./flags/en.png", so it doesn't contain the program
                // directory's location.
                imagePath = QStringLiteral("./") + flagName;
            } else if (!language.flag.isEmpty()) {
                // Not fatal: the language is still written, with an empty image path.
                std::fprintf(stderr, "parlavox-seed: no flag picture %s; %s gets none\n", qPrintable(source),
                    qPrintable(language.code));
            }
            writeLanguageIfMissing(programDirectory, language, imagePath);
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "parlavox-seed: %s\n", error.what());
        return 1;
    }
    return 0;
}
