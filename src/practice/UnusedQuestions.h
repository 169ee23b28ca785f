#pragma once

#include "storage/FileStamp.h"

#include <QHash>
#include <QString>

#include <optional>
#include <random>
#include <vector>

class DatabaseSession;

// Drawing uniformly among the unused questions of a language file without reading it whole
// and without adding anything to it. While many are unused, ids are drawn from the id range
// until one names an unused question: a few primary-key lookups. Once draws start to miss,
// the unused ids are gathered a slice of the id range per draw (so no draw pauses to read a
// million rows) and, once all are gathered, drawn from memory. What is kept belongs to the file
// as this program last wrote it: when anyone else has changed the file, it is gathered afresh.
class UnusedQuestions {
public:
    struct Question {
        qint64 id = 0;
        QString content;
    };

    // One unused question of the file the session points at (`path`), chosen uniformly;
    // nothing when none is unused.
    std::optional<Question> draw(DatabaseSession& session, const QString& path, std::mt19937& random);
    // The program has just committed a change to the file: what is kept stays valid.
    void wroteFile(const QString& path);
    // Every mark of the file was reset: what is kept is dropped.
    void forget(const QString& path) { kept_.remove(path); }
    // Whether the unused ids of the file are all in memory (for tests and measurements).
    bool holdsAllUnused(const QString& path) const;

private:
    struct Kept {
        std::optional<FileStamp> stamp;
        qint64 gatheredTo = 0; // ids up to here have been looked at
        qint64 high = 0; // the highest id when gathering began
        bool complete = false;
        std::vector<qint64> ids; // unused when gathered; some may have been drawn since
    };
    void gatherSlice(DatabaseSession& session, Kept& kept, qint64 width);
    std::optional<Question> drawKept(DatabaseSession& session, Kept& kept, std::mt19937& random);

    QHash<QString, Kept> kept_;
};
