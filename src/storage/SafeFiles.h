#pragma once

#include <QString>

// Files the program writes stay where it means them to be. Another program (or a mistake) can
// leave a link under a name the program writes: writing through it would overwrite, or make,
// a file anywhere the link points. So a file is written only when it is a plain file of its own
// (not a link, one name only), and a folder is written into only when it is a real folder
// inside the data folder.
namespace SafeFiles {

// Opens `path` for writing, emptied, made when missing; never through a link. Returns the open
// descriptor, or -1 with `why` set to words the learner can act on. An existing file is emptied
// only once it is known to be a plain file with one name.
int openForWriting(const QString& path, QString* why);

// Empty when `folder` (made or still to be made) lies inside `dataDirectory` and is no link;
// otherwise why not, in words for the learner.
QString folderProblem(const QString& folder, const QString& dataDirectory);

// The system's words for an error number ("No space left on device"), never "Unknown error".
QString systemWords(int error);

} // namespace SafeFiles
