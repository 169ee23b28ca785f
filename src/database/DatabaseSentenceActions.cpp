// The question toolbar of the database window: add, edit, remove, reset, save, bulk entry.
#include "AddMultiWindow.h"
#include "DatabaseWindow.h"
#include "ImportWindow.h"
#include "SentenceListModel.h"
#include "storage/LanguageFile.h"
#include "storage/LanguageFolder.h"
#include "storage/QuestionImport.h"
#include "storage/StorageError.h"
#include "storage/StorageWork.h"
#include "ui/BusyCursor.h"
#include "ui/ErrorGuard.h"
#include "ui/UserInteraction.h"

#include "ui/UniformListView.h"
#include <QCoreApplication>
#include <QFileInfo>
#include <QLineEdit>

#include <QListView>
#include <QListWidget>
#include <QSaveFile>
#include <QScrollBar>

namespace {

constexpr const char* kInsert = "insert into questions (content) values (:sentence);";
constexpr const char* kUpdate = "update questions set content = :sentence where id = :id;";
constexpr const char* kDelete = "delete from questions where id = :id;";
constexpr const char* kReset = "update questions set used = 0 where 1;";

// What an import did, and every kind of line it left out.
QString importSummary(const QuestionImport::Result& result)
{
    QString summary = QCoreApplication::translate(
        "DatabaseSentenceActions", "%n questions added, %1 skipped.", nullptr, int(result.added))
                          .arg(result.skipped);
    if (result.withControls > 0)
        summary += QCoreApplication::translate("DatabaseSentenceActions",
            " %n of the skipped lines held control characters (such as NUL), which a question cannot hold.",
            nullptr, int(result.withControls));
    if (result.otherLanguage > 0)
        summary += QCoreApplication::translate("DatabaseSentenceActions",
            " %n lines were of another language.", nullptr, int(result.otherLanguage));
    if (result.notInForm > 0)
        summary += QCoreApplication::translate("DatabaseSentenceActions",
            " %n lines were not in the form \"id, language code, text\" and were left out.", nullptr,
            int(result.notInForm));
    return summary;
}

QString selectLanguageFirst()
{
    return QCoreApplication::translate("DatabaseSentenceActions", "You must first select a language!");
}

} // namespace

void DatabaseWindow::btSentenceAddClick()
{
    const int language = listedLanguage();
    if (language < 0) {
        interaction_.message(this, selectLanguageFirst());
        return;
    }
    const QString question = LanguageFile::questionText(
        interaction_.inputText(this, tr("New Question"), tr("Enter a new question"), QString())
            .value_or(QString()));
    if (question.isEmpty())
        return;
    qint64 added = 0;
    {
        const StorageWork work = languageWork(language);
        work->run(kInsert, { Param(":sentence", question) });
        added = work->lastInsertId();
        work->commit();
    }
    listQuestions();
    // The new question is scrolled into view (once listed, in a large language), unless a
    // search leaves it out. Nothing is selected, so a second x never offers to remove a
    // question not chosen.
    scrollToWhenListed_ = added;
    if (lstSentencesModel_->isComplete())
        sentencesListed();
}

void DatabaseWindow::btSentenceEditClick()
{
    const int row = selectedSentence();
    const int language = listedLanguage();
    if (row < 0 || language < 0)
        return;
    const QString question = LanguageFile::questionText(
        interaction_.inputText(this, tr("Edit sentence"), tr("Edit sentence:"), lstSentencesModel_->text(row))
            .value_or(QString()));
    if (question.isEmpty())
        return;
    BusyCursor busy;
    {
        const StorageWork work = languageWork(language);
        work->run(kUpdate, { Param(":sentence", question), Param(":id", lstSentencesModel_->id(row)) });
        work->commit();
    }
    // Shown once stored: a failed store leaves the list as the file is.
    lstSentencesModel_->setText(row, question);
}

void DatabaseWindow::btSentenceRemoveClick()
{
    const int row = selectedSentence();
    const int language = listedLanguage();
    if (row < 0 || language < 0)
        return;
    // One message, so that each language puts the question and the language where its grammar
    // wants them (German's verb goes last).
    const QString text = tr("Are you sure you want to remove the sentence \"%1\" from %2?")
                             .arg(lstSentencesModel_->text(row), highlightedDisplayName());
    if (!interaction_.askYesNo(this, tr("Confirm Remove"), text))
        return;
    BusyCursor busy;
    {
        const StorageWork work = languageWork(language);
        work->run(kDelete, { Param(":id", lstSentencesModel_->id(row)) });
        work->commit();
    }
    // The list stays where it was, with nothing selected: a second x never offers to remove
    // the neighbour the user did not choose.
    const int scrolled = lstSentences_->verticalScrollBar()->value();
    lstSentencesModel_->removeQuestion(row);
    lstSentences_->clearSelection();
    lstSentences_->setCurrentIndex(QModelIndex());
    lstSentences_->verticalScrollBar()->setValue(scrolled);
    showCount();
}

void DatabaseWindow::resetLanguage(int index)
{
    const StorageWork work = languageWork(index);
    work->run(kReset);
    work->commit();
}

void DatabaseWindow::btResetClick()
{
    const int language = listedLanguage();
    if (language < 0)
        return;
    if (!interaction_.askYesNo(this, tr("Confirm Reset"),
            tr("Are you sure you want to reset (i.e. mark as `unused\u00B4)\r\nall the sentences in %1?")
                .arg(highlightedDisplayName())))
        return;
    BusyCursor busy;
    resetLanguage(language);
}

void DatabaseWindow::btResetAllClick()
{
    // Every language's progress is at stake: Enter alone does not say Yes to that.
    if (!interaction_.askYesNo(this, tr("Confirm Reset"),
            tr("Are you sure you want to reset (i.e. mark as `unused\u00B4)\r\nALL the sentences in ALL the "
               "languages?"),
            UserInteraction::DefaultAnswer::No))
        return;
    BusyCursor busy;
    for (int index = 0; index < clbLanguages_->count(); ++index)
        resetLanguage(index);
}

void DatabaseWindow::btSaveAsTextClick()
{
    if (listedLanguage() < 0)
        return;
    // With a find text, what is saved is what the list shows: the dialog says so.
    const QString caption = txtFind_->text().isEmpty()
        ? QString()
        : tr("Save the %n questions found", nullptr, int(lstSentencesModel_->questionCount()));
    const std::optional<QString> target = interaction_.saveFileName(this, lastSaveName_, caption);
    if (!target)
        return;
    lastSaveName_ = *target;
    BusyCursor busy;
    // Written under a temporary name and moved into place whole: a failed write never leaves
    // a truncated file where the old one was. The lines are read from the file and written in
    // large pieces, so a whole collection is never held at once.
    // The buffered data is flushed and checked before the commit: Qt 6.4's commit() can report
    // success when its own final flush failed (a full disk), and would then replace the old
    // file with a short one.
    QSaveFile file(*target);
    bool written = file.open(QIODevice::WriteOnly);
    QByteArray content;
    const auto writeOut = [&] {
        written = written && file.write(content) == content.size();
        content.clear();
    };
    lstSentencesModel_->forEachRow([&](qint64, std::string_view line) {
        content.append(line.data(), qsizetype(line.size()));
        content.append("\r\n");
        if (content.size() >= (qsizetype(1) << 20))
            writeOut();
    });
    writeOut();
    written = written && file.flush();
    if (!written || !file.commit()) {
        const QString why = file.errorString();
        file.cancelWriting();
        throw StorageError(tr("The file %1 could not be written: %2").arg(*target, why));
    }
}

void DatabaseWindow::btAddMultiClick()
{
    const int language = listedLanguage();
    if (language < 0) {
        interaction_.message(this, selectLanguageFirst());
        return;
    }
    frmAddMulti_->setWindowTitle(tr("Add multiple sentences to %1").arg(highlightedDisplayName()));
    frmAddMulti_->clear();
    if (interaction_.showModal(*frmAddMulti_) != QDialog::Accepted)
        return;
    BusyCursor busy;
    QStringList questions;
    for (const QString& line : frmAddMulti_->lines()) {
        const QString question = LanguageFile::trimmed(line);
        if (!question.isEmpty())
            questions << question;
    }
    {
        const StorageWork work = languageWork(language);
        work->useLargeCache();
        // One prepared insert for every line, one transaction for the whole entry.
        work->runForEach(kInsert, ":sentence", questions);
        work->commit();
    }
    listQuestions();
}

void DatabaseWindow::btImportClick()
{
    const int language = listedLanguage();
    if (language < 0) {
        interaction_.message(this, selectLanguageFirst());
        return;
    }
    const std::optional<QString> source = interaction_.openTextFileName(this, lastImportName_);
    if (!source)
        return;
    lastImportName_ = *source;
    const QString fileName = QFileInfo(*source).fileName();
    const auto progressOf = [](UserInteraction::Progress& progress) {
        return [&progress](qint64 done, qint64 total) { return progress.update(done, total); };
    };

    std::optional<QuestionImport::Survey> survey;
    {
        const auto progress
            = interaction_.showProgress(this, tr("Import"), tr("Reading %1...").arg(fileName));
        survey = QuestionImport::survey(*source, progressOf(*progress));
    }
    if (!survey)
        return;
    // Made at its first use: its standard buttons look up the icon theme, a cost the
    // program's start need not pay.
    if (!frmImport_)
        frmImport_ = new ImportWindow(this);
    frmImport_->prepare(*source, highlightedDisplayName(),
        LanguageFile::languageCode(lstLanguagesCode_.at(language)), *survey);
    if (interaction_.showModal(*frmImport_) != QDialog::Accepted)
        return;

    // The list lets go of the file while the import writes to it, and lists it afresh after,
    // whatever happened.
    stopSearch();
    lstSentencesModel_->clear();
    std::optional<QuestionImport::Result> result;
    try {
        // A session of its own: nothing else the program does meanwhile can end its
        // transaction, and practice draws wait until it is done.
        const LanguageFolder::LongWork holding(folder_);
        DatabaseSession importing;
        importing.point(languagePath(language));
        const auto progress = interaction_.showProgress(
            this, tr("Import"), tr("Adding the questions of %1...").arg(fileName));
        result
            = QuestionImport::addQuestions(importing, *source, frmImport_->options(), progressOf(*progress));
    } catch (...) {
        // The import's failure is what the user is told; a list that cannot be read again yet
        // (the file still locked, say) stays empty until the language is highlighted again.
        try {
            listQuestions();
        } catch (const std::exception&) {
            lstSentencesModel_->clear();
            listedFile_.clear();
        }
        throw;
    }
    listQuestions();
    if (result)
        interaction_.message(this, importSummary(*result));
}
