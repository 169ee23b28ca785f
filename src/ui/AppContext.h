#pragma once

#include <QString>

#include <random>

class ConfigStore;
class DatabaseSession;
class ErrorGuard;
class UserInteraction;

// What every window shares, handed to each at construction: the one database session, the
// configuration, the dialogs and desktop services, the error guard, the random generator and
// the program directory (ending in "/") that holds every file.
struct AppContext {
    DatabaseSession& session;
    ConfigStore& config;
    UserInteraction& interaction;
    ErrorGuard& guard;
    std::mt19937& random;
    QString programDirectory;

    QString filePath(const QString& bareName) const { return programDirectory + bareName; }
};
