#pragma once

#include "InfoPrefetch.h"
#include "LanguageInfoCache.h"
#include "StorageError.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <utility>

// The folder of the language files (the program directory, ending in "/") as this run knows
// it: whoever lists or opens the languages shares what was read and said about them.
class LanguageFolder {
public:
    // Marks work that holds a language file for long (an import, say) for as long as it lives.
    class LongWork;

    explicit LanguageFolder(QString directory) : directory_(std::move(directory)) { }
    LanguageFolder(const LanguageFolder&) = delete;
    LanguageFolder& operator=(const LanguageFolder&) = delete;

    const QString& directory() const { return directory_; }
    QString filePath(const QString& bareName) const { return directory_ + bareName; }

    // Work that holds a language file for long is under way: practice draws wait for it
    // instead of meeting the file locked.
    bool isHeldForLong() const { return longWork_ > 0; }

    // Raises the problems not said yet, together, as one error (and from now on counts them
    // as said); nothing when every one was said before. What was said about files that cannot
    // be used is said once per run, not at every loading of the catalogue or opening of the
    // database window.
    void raiseNotYetTold(const QStringList& problems)
    {
        QStringList fresh;
        for (const QString& problem : problems) {
            if (!told_.contains(problem)) {
                told_ << problem;
                fresh << problem;
            }
        }
        if (!fresh.isEmpty())
            throw StorageError(fresh.join(QLatin1Char('\n')));
    }

    // The languages' names and switches read ahead while the program starts; the first
    // loading of the catalogue takes them.
    std::unique_ptr<InfoPrefetch> startupInfo;
    // The languages' names and switches as last read, for the next reading of the same files.
    LanguageInfoCache languageInfo;

private:
    QString directory_;
    int longWork_ = 0;
    QStringList told_;
};

class LanguageFolder::LongWork {
public:
    explicit LongWork(LanguageFolder& folder) : folder_(folder) { ++folder_.longWork_; }
    ~LongWork() { --folder_.longWork_; }
    LongWork(const LongWork&) = delete;
    LongWork& operator=(const LongWork&) = delete;

private:
    LanguageFolder& folder_;
};
