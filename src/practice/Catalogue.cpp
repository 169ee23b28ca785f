#include "Catalogue.h"

#include "PracticeView.h"
#include "storage/LanguageFile.h"
#include "storage/StorageError.h"

#include <QCoreApplication>

namespace {

struct Counts {
    qint64 used = 0;
    qint64 total = 0;
};

// A listed file without a `questions` table counts 0 and is left as it is.
Counts questionCounts(DatabaseSession& session)
{
    bool hasTable = false;
    session.forEachRow("SELECT name FROM sqlite_master WHERE type = 'table' AND name = 'questions';",
        [&](const Row&) { hasTable = true; });
    Counts counts;
    if (hasTable)
        session.forEachRow(
            "SELECT count(*) AS n, count(nullif(used, 0)) AS u FROM questions;", [&](const Row& row) {
                counts.total = row.integer(0);
                counts.used = row.integer(1);
            });
    return counts;
}

QString questionCountText(qint64 count)
{
    return QCoreApplication::translate("Catalogue", "%n questions in the database.", nullptr, int(count));
}

} // namespace

Catalogue::Catalogue(AppContext& context, PracticeView& view) : context_(context), view_(view) { }

void Catalogue::load()
{
    const QStringList files = LanguageFile::listFiles(context_.programDirectory);
    lbLanguages_.clear();
    progress_.clear();
    names_.clear();
    view_.clearLanguages();
    view_.setStartEnabled(false);

    // One file that cannot be read must not hide the languages after it: it is reported,
    // and every other file is still listed.
    QStringList errors;
    for (const QString& fileName : files) {
        try {
            loadFile(fileName);
        } catch (const std::exception& error) {
            errors << QString::fromUtf8(error.what());
        }
    }
    context_.startupInfo.reset();
    // Each file is said once: the catalogue is loaded again whenever the database window closes.
    context_.raiseNotYetTold(errors);
}

void Catalogue::countQuestions()
{
    QStringList errors;
    qint64 questions = 0;
    DatabaseSession& session = context_.session;
    for (int index = 0; index < lbLanguages_.size(); ++index) {
        try {
            session.point(context_.filePath(lbLanguages_.at(index)));
            const Counts counts = questionCounts(session);
            session.commit();
            progress_[index] = { counts.used, counts.total };
            showProgress(index);
            questions += counts.total;
        } catch (const std::exception& error) {
            errors << QString::fromUtf8(error.what());
        }
    }
    session.close();
    view_.setQuestionCountText(questionCountText(questions));
    if (!errors.isEmpty())
        throw StorageError(errors.join(QLatin1Char('\n')));
}

void Catalogue::loadFile(const QString& fileName)
{
    const QString path = context_.filePath(fileName);
    DatabaseSession& session = context_.session;
    std::optional<LanguageFile::Info> info
        = context_.startupInfo ? context_.startupInfo->take(fileName) : std::nullopt;
    if (!info) {
        // The reads run inside the transaction the create statement begins, so the file is
        // locked once for the whole unit; the commit at the end makes any new table durable.
        info = LanguageFile::openAndReadInfo(session, path);
        session.commit();
    }
    const QString label = LanguageFile::trimmed(info->displayName(fileName));
    const int active = info->activeValue(path);
    const int selected = info->selectedValue(path);
    const bool listed = !label.isEmpty() && active == 1;
    if (!listed)
        return;

    lbLanguages_.append(fileName);
    progress_.append(Progress {});
    names_.insert(LanguageFile::languageCode(fileName), label);
    view_.addLanguage(label, selected == 1);
    if (selected == 1)
        view_.setStartEnabled(true);
}

void Catalogue::showProgress(int index)
{
    const Progress& progress = progress_.at(index);
    view_.setCatalogueHint(index,
        QCoreApplication::translate("Catalogue", "%1 of %n questions done", nullptr, int(progress.total))
            .arg(progress.used));
}

void Catalogue::noteQuestionShown(const QString& fileName, bool startedOver)
{
    const int index = int(lbLanguages_.indexOf(fileName));
    if (index < 0)
        return;
    Progress& progress = progress_[index];
    if (startedOver)
        progress.used = 0;
    progress.used = qMin(progress.used + 1, progress.total);
    showProgress(index);
}

void Catalogue::cgLanguagesItemClick(int index)
{
    if (view_.languageCount() == 0 || index < 0 || index >= lbLanguages_.size())
        return;
    const bool ticked = view_.isLanguageTicked(index);
    DatabaseSession& session = context_.session;
    session.point(context_.filePath(lbLanguages_.at(index)));
    KeyValueTable::replace(session,
        { { &LanguageFile::kWriteSelected, QLatin1String(LanguageFile::kSelected),
            qint64(ticked ? 1 : 0) } });
    session.close();
}

QStringList Catalogue::tickedFiles() const
{
    QStringList ticked;
    for (int i = 0; i < view_.languageCount(); ++i) {
        if (view_.isLanguageTicked(i))
            ticked << lbLanguages_.at(i);
    }
    return ticked;
}
