#pragma once

#include <QString>

class DatabaseSession;
class ErrorGuard;
class UserInteraction;

// What every window shares: the one database session, the dialogs and desktop services, the
// error guard, and the program directory (ending in "/") that holds every file.
struct AppContext {
    DatabaseSession& session;
    UserInteraction& interaction;
    ErrorGuard& guard;
    QString programDirectory;

    QString filePath(const QString& bareName) const { return programDirectory + bareName; }
};
