#include "PracticeLogCsv.h"

#include "DatabaseSession.h"
#include "StorageError.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSaveFile>

namespace PracticeLogCsv {

namespace {

constexpr const char* kRows
    = "SELECT id, shown_at, code, question_id, question, answer_ms, spoken_ms, syllables, "
      "pauses, longest_pause_ms, recording, similarity FROM answers ORDER BY id;";
constexpr int kColumns = 12;
constexpr const char* kLineEnd = "\r\n"; // as RFC 4180 has it

} // namespace

QString field(const QString& value)
{
    // NUL ends a cell in many readers and shows as nothing in the rest.
    QString cell = value;
    cell.remove(QChar(u'\0'));
    // A spreadsheet runs a cell that begins with one of these as a formula: an apostrophe
    // before it keeps the question a text (a learner's sentence can begin "=" or "-").
    static const QString kFormulaStarts = QStringLiteral("=+-@\t\r");
    if (!cell.isEmpty() && kFormulaStarts.contains(cell.front()))
        cell.prepend(QLatin1Char('\''));
    if (!cell.contains(QLatin1Char(',')) && !cell.contains(QLatin1Char('"'))
        && !cell.contains(QLatin1Char('\n')) && !cell.contains(QLatin1Char('\r')))
        return cell;
    cell.replace(QLatin1String("\""), QLatin1String("\"\""));
    return QLatin1Char('"') + cell + QLatin1Char('"');
}

qint64 write(const QString& logPath, const QString& target)
{
    QSaveFile file(target);
    if (!file.open(QIODevice::WriteOnly))
        throw StorageError(QCoreApplication::translate("PracticeLogCsv", "%1 cannot be written: %2")
                               .arg(target, file.errorString()));
    QByteArray text = QByteArray(kHeader) + kLineEnd;
    qint64 answers = 0;
    if (QFileInfo::exists(logPath)) {
        DatabaseSession session(1000);
        session.point(logPath);
        // A file that is not a database says so here, rather than passing for an empty log.
        session.forEachRow("SELECT count(*) FROM sqlite_master;", [](const Row&) {});
        if (session.hasTable("answers")) {
            session.forEachRow(kRows, [&](const Row& row) {
                for (int c = 0; c < kColumns; ++c) {
                    if (c > 0)
                        text += ',';
                    text += field(row.text(c)).toUtf8();
                }
                text += kLineEnd;
                ++answers;
                // Written in pieces: a large log never needs its whole text in memory.
                if (text.size() > (1 << 20)) {
                    if (file.write(text) != text.size())
                        return;
                    text.clear();
                }
            });
        }
        session.close();
    }
    // Flushed and checked before the commit: Qt 6.4's commit() can report success when its own
    // final flush failed (a full disk), and would then put a short file in place of the old one.
    const bool written = file.write(text) == text.size() && file.flush();
    if (!written || !file.commit()) {
        const QString why = file.errorString();
        file.cancelWriting();
        throw StorageError(
            QCoreApplication::translate("PracticeLogCsv", "%1 cannot be written: %2").arg(target, why));
    }
    return answers;
}

} // namespace PracticeLogCsv
