#pragma once

#include "storage/InfoPrefetch.h"
#include "storage/LanguageInfoCache.h"
#include "storage/StorageError.h"

#include <QString>
#include <QStringList>
#include <memory>

#include <random>

class ConfigStore;
class DatabaseSession;
class ErrorGuard;
class UserInteraction;

// What every window shares, handed to each at construction: the one database session, the
// configuration, the dialogs and desktop services, the error guard, the random generator and
// the program directory (ending in "/") that holds every file.
struct AppContext {
    // Marks long storage work for as long as it lives.
    class LongWork;

    DatabaseSession& session;
    ConfigStore& config;
    UserInteraction& interaction;
    ErrorGuard& guard;
    std::mt19937& random;
    QString programDirectory;
    // Above 0 while work that holds a language file for long runs (an import, say): practice
    // draws wait for it instead of meeting the file locked.
    int longStorageWork = 0;
    // What was said about files that cannot be used, so each is said once per run, not at
    // every loading of the catalogue or opening of the database window.
    QStringList toldFileProblems;
    // The languages' names and switches read ahead while the program starts; the first
    // loading of the catalogue takes them.
    std::unique_ptr<InfoPrefetch> startupInfo;
    // The languages' names and switches as last read, for the next reading of the same files.
    LanguageInfoCache languageInfo;

    QString filePath(const QString& bareName) const { return programDirectory + bareName; }
    // Raises the problems not said yet, together, as one error (and from now on counts them
    // as said); nothing when every one was said before.
    void raiseNotYetTold(const QStringList& problems)
    {
        QStringList fresh;
        for (const QString& problem : problems) {
            if (!toldFileProblems.contains(problem)) {
                toldFileProblems << problem;
                fresh << problem;
            }
        }
        if (!fresh.isEmpty())
            throw StorageError(fresh.join(QLatin1Char('\n')));
    }
};

class AppContext::LongWork {
public:
    explicit LongWork(AppContext& context) : context_(context) { ++context_.longStorageWork; }
    ~LongWork() { --context_.longStorageWork; }
    LongWork(const LongWork&) = delete;
    LongWork& operator=(const LongWork&) = delete;

private:
    AppContext& context_;
};
