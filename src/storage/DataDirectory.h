#pragma once

#include <QString>

#include <optional>

// Where the configuration and the language files live.
//
// An installed program (its executable in a "bin" folder with "share/parlavox" beside that
// folder, as `cmake --install` and the package lay it out) cannot write beside itself: its data
// lives in the user's data folder, filled at first start from the starter files the
// installation ships. Anywhere else (a build tree, a copied program folder) the program's own
// folder holds everything. An explicit folder chosen by the user overrides both.
namespace DataDirectory {

struct Choice {
    QString dataDirectory; // ending in "/"
    QString starterDirectory; // ending in "/"; empty when there is nothing to fill it from
    bool installed = false;
};

// `programDirectory` ends in "/"; `userDataDirectory` is the user's data folder for the
// program (QStandardPaths::AppDataLocation), used only by an installed program.
Choice choose(const QString& programDirectory, const std::optional<QString>& explicitDirectory,
    const QString& userDataDirectory);

// Makes the data folder when it is missing, then, at the first start (while the folder holds
// no configuration), copies every starter file it lacks (never replacing one that is there). A folder that
// cannot be made or written, or a path that is a file, raises a StorageError naming it; nothing is written
// anywhere else. False when an installed program's starter folder is missing: it then starts without
// languages.
bool prepare(const Choice& choice);

} // namespace DataDirectory
