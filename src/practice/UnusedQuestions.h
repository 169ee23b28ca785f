#pragma once

#include "storage/FileStamp.h"

#include <QHash>
#include <QString>

#include <optional>
#include <random>
#include <vector>

class DatabaseSession;

// Drawing uniformly among the unused questions of a language file without reading it whole
// and without adding anything to it.
//
// Ids are drawn uniformly from the id range until one names an unused question. While many
// are unused that takes a few primary-key lookups. Once draws start to miss, the unused ids
// are gathered a slice of the id range per draw, into a bitmap of the range and a list, so no
// draw pauses to read a million rows: an id in the gathered part is then checked in memory,
// and once all are gathered the draw takes one from the list. Every unused question is
// equally likely throughout. What is gathered belongs to the file as this program last wrote
// it; when anyone else has changed the file, it is gathered afresh.
class UnusedQuestions {
public:
    struct Question {
        qint64 id = 0;
        QString content;
    };

    // One unused question of the file the session points at (`path`), chosen uniformly;
    // nothing when none is unused.
    std::optional<Question> draw(DatabaseSession& session, const QString& path, std::mt19937& random);
    // The program has just marked the question used and committed: what is gathered stays valid.
    void markedUsed(const QString& path, qint64 id);
    // Every mark of the file was reset: what is gathered is dropped.
    void forget(const QString& path) { gathered_.remove(path); }
    // Whether the unused ids of the file are all in memory (for tests and measurements).
    bool holdsAllUnused(const QString& path) const;

private:
    struct Gathered {
        std::optional<FileStamp> stamp;
        qint64 low = 0; // the id range when gathering began
        qint64 high = 0;
        qint64 gatheredTo = 0; // ids up to here have been looked at
        std::vector<bool> unused; // by id - low, for the ids looked at
        std::vector<qint64> ids; // the unused ids looked at; some may have been drawn since
        bool complete() const { return gatheredTo >= high; }
    };
    static void gatherSlice(DatabaseSession& session, Gathered& gathered, qint64 width);
    static std::optional<Question> drawGathered(
        DatabaseSession& session, Gathered& gathered, std::mt19937& random);
    static std::optional<Question> unusedByPosition(DatabaseSession& session, std::mt19937& random);

    QHash<QString, Gathered> gathered_;
};
