#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// A temporary program directory filled with hand-made configuration and language files, and
// read back with SQLite directly, apart from the program's own storage code.
class ProgramDir {
public:
    using Rows = QList<QPair<QString, QString>>;
    struct Question {
        qint64 id;
        QString content;
        int used;
    };

    ProgramDir();

    // The directory, ending in "/".
    QString path() const;
    QString file(const QString& name) const { return path() + name; }
    bool exists(const QString& name) const;
    // The names of everything in the directory, sorted.
    QStringList entries() const;

    void writeConfig(const Rows& rows);
    // A language file with an `info` table holding `info` and a `questions` table holding
    // `questions` (all unused); pass withQuestionsTable = false to leave that table out.
    void writeLanguage(const QString& fileName, const Rows& info, const QStringList& questions,
        bool withQuestionsTable = true);
    void writeBytes(const QString& name, const QByteArray& bytes);
    // A plain picture of the given size, in a subfolder that is made when missing.
    bool writePicture(const QString& name, QSize size);
    // Runs SQL on a file directly (for setting up odd states).
    void exec(const QString& fileName, const QString& sql);

    Rows rows(const QString& fileName, const QString& table) const;
    QStringList values(const QString& fileName, const QString& table, const QString& key) const;
    // Each row a query returns, its columns joined by "|" (NULL as "NULL").
    QStringList select(const QString& fileName, const QString& sql) const;
    QList<Question> questions(const QString& fileName) const;
    QByteArray bytes(const QString& name) const;
    // Every object of a database file's schema as "type:name", sorted.
    QStringList schemaObjects(const QString& fileName) const;

private:
    QTemporaryDir dir_;
};
