#pragma once

#include <QString>
#include <QStringList>

// The bare names of the language files in a directory: normal files matching "*.lgd" in any
// letter case, hidden files and directories left out, sorted by name with case ignored.
QStringList listLanguageFiles(const QString& directory);
