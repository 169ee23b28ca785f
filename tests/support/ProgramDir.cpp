/*
 * Fills a temporary directory with SQLite files and reads them back through plain SQL. Each
 * database call opens a connection of its own that closes on return, so these helpers hold no lock
 * while the program works on the same files. Only the two writers of configuration and language
 * files may create a database; the other calls need it to exist already. SQLite errors surface as
 * SQLiteCpp exceptions.
 */
#include "ProgramDir.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <SQLiteCpp/Transaction.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>

namespace {

SQLite::Database open(const QString& path, bool create)
{
    // Without OPEN_CREATE a missing file makes the constructor throw, so a mistyped name cannot
    // pass for an empty database.
    return SQLite::Database(path.toStdString(), SQLite::OPEN_READWRITE | (create ? SQLite::OPEN_CREATE : 0));
}

QString text(const SQLite::Column& column)
{
    // The explicit byte count keeps text with an embedded NUL whole; a NULL column becomes an
    // empty string.
    return QString::fromUtf8(column.getText(""), column.getBytes());
}

} // namespace

ProgramDir::ProgramDir()
{
    dir_.setAutoRemove(true);
}

QString ProgramDir::path() const
{
    return dir_.path() + QLatin1Char('/');
}

bool ProgramDir::exists(const QString& name) const
{
    return QFile::exists(file(name));
}

QStringList ProgramDir::entries() const
{
    // Hidden entries are listed too, so a stray dot file shows up in a comparison.
    return QDir(dir_.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

void ProgramDir::writeConfig(const Rows& rows)
{
    SQLite::Database db = open(file(QStringLiteral("parlavox.sqlite")), true);
    // There is no IF NOT EXISTS, so a second call on the same directory throws. Nor is `key`
    // unique: duplicate settings are stored as given, in list order.
    db.exec("CREATE TABLE config (key text, val text);");
    SQLite::Statement insert(db, "insert into config (key, val) values (?, ?);");
    for (const auto& [key, value] : rows) {
        insert.bind(1, key.toStdString());
        insert.bind(2, value.toStdString());
        insert.exec();
        // SQLite refuses new bindings on a statement that has run until it is reset; without this
        // the second row would throw.
        insert.reset();
    }
}

void ProgramDir::writeLanguage(
    const QString& fileName, const Rows& info, const QStringList& questions, bool withQuestionsTable)
{
    SQLite::Database db = open(file(fileName), true);
    db.exec("CREATE TABLE info (id INTEGER PRIMARY KEY AUTOINCREMENT NOT NULL, key char(100) NOT NULL, "
            "val text NOT NULL);");
    SQLite::Statement insertInfo(db, "insert into info (key, val) values (?, ?);");
    for (const auto& [key, value] : info) {
        insertInfo.bind(1, key.toStdString());
        insertInfo.bind(2, value.toStdString());
        insertInfo.exec();
        insertInfo.reset();
    }
    if (!withQuestionsTable)
        return;
    db.exec("CREATE TABLE questions (id integer NOT NULL PRIMARY KEY AUTOINCREMENT, content text NOT NULL, "
            "used integer DEFAULT 0);");
    // Prepared only now because SQLite checks that the table exists when it compiles the
    // statement. Ids follow list order: three questions get 1, 2 and 3, each with the default
    // `used` of 0.
    SQLite::Statement insertQuestion(db, "insert into questions (content) values (?);");
    // One transaction: a few thousand questions are written at once, not synced one by one.
    SQLite::Transaction all(db);
    for (const QString& question : questions) {
        insertQuestion.bind(1, question.toStdString());
        insertQuestion.exec();
        insertQuestion.reset();
    }
    // Without the commit, the transaction's destructor would roll back and leave the table empty.
    all.commit();
}

void ProgramDir::writeBytes(const QString& name, const QByteArray& bytes)
{
    QFile out(file(name));
    if (out.open(QIODevice::WriteOnly))
        out.write(bytes);
}

bool ProgramDir::writePicture(const QString& name, QSize size)
{
    // QImage::save makes no folders itself, and it picks the format from the file name's
    // extension.
    QDir().mkpath(QFileInfo(file(name)).path());
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    return picture.save(file(name));
}

void ProgramDir::exec(const QString& fileName, const QString& sql)
{
    SQLite::Database db = open(file(fileName), false);
    db.exec(sql.toStdString());
}

ProgramDir::Rows ProgramDir::rows(const QString& fileName, const QString& table) const
{
    SQLite::Database db = open(file(fileName), false);
    // The table name is joined into the SQL because a placeholder can only stand for a value.
    // Ordering by rowid gives the rows in the order writeConfig or writeLanguage inserted them.
    SQLite::Statement select(db, ("SELECT key, val FROM " + table + " ORDER BY rowid;").toStdString());
    Rows result;
    while (select.executeStep())
        result.append({ text(select.getColumn(0)), text(select.getColumn(1)) });
    return result;
}

QStringList ProgramDir::select(const QString& fileName, const QString& sql) const
{
    SQLite::Database db = open(file(fileName), false);
    SQLite::Statement query(db, sql.toStdString());
    QStringList result;
    while (query.executeStep()) {
        QStringList columns;
        // Spelling out NULL sets it apart from empty text: the row (1, NULL, '') becomes
        // "1|NULL|".
        for (int i = 0; i < query.getColumnCount(); ++i)
            columns << (query.getColumn(i).isNull() ? QString("NULL") : text(query.getColumn(i)));
        result << columns.join('|');
    }
    return result;
}

QStringList ProgramDir::values(const QString& fileName, const QString& table, const QString& key) const
{
    QStringList result;
    // Duplicates of a key all come back, in rowid order; an absent key gives an empty list.
    for (const auto& [k, v] : rows(fileName, table)) {
        if (k == key)
            result << v;
    }
    return result;
}

QList<ProgramDir::Question> ProgramDir::questions(const QString& fileName) const
{
    SQLite::Database db = open(file(fileName), false);
    SQLite::Statement select(db, "SELECT id, content, used FROM questions ORDER BY id;");
    QList<Question> result;
    while (select.executeStep())
        result.append(
            { select.getColumn(0).getInt64(), text(select.getColumn(1)), select.getColumn(2).getInt() });
    return result;
}

QByteArray ProgramDir::bytes(const QString& name) const
{
    QFile in(file(name));
    // A file that cannot be opened and an empty one both give an empty array; exists() tells a
    // missing one apart.
    if (!in.open(QIODevice::ReadOnly))
        return {};
    return in.readAll();
}

QStringList ProgramDir::schemaObjects(const QString& fileName) const
{
    SQLite::Database db(file(fileName).toStdString(), SQLite::OPEN_READONLY);
    // SQLite's own objects are listed as well: a file from writeLanguage also has
    // "table:sqlite_sequence", which AUTOINCREMENT brings in.
    SQLite::Statement query(db, "SELECT type, name FROM sqlite_master ORDER BY type, name");
    QStringList objects;
    while (query.executeStep())
        objects << QString::fromStdString(
            query.getColumn(0).getString() + ":" + query.getColumn(1).getString());
    return objects;
}
