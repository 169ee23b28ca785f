// The question toolbar of the database window: add, edit, remove, reset, save, bulk entry.
#include "AddMultiWindow.h"
#include "DatabaseWindow.h"
#include "SentenceListModel.h"
#include "storage/LanguageFile.h"
#include "storage/StorageError.h"
#include "storage/StorageWork.h"
#include "ui/BusyCursor.h"
#include "ui/UserInteraction.h"

#include <QListView>
#include <QListWidget>
#include <QSaveFile>

namespace {

constexpr const char* kInsert = "insert into questions (content) values (:sentence);";
constexpr const char* kUpdate = "update questions set content = :sentence where id = :id;";
constexpr const char* kDelete = "delete from questions where id = :id;";
constexpr const char* kReset = "update questions set used = 0 where 1;";

const QString kSelectLanguageFirst = QStringLiteral("You must first select a language!");
const QString kResetQuestion
    = QStringLiteral("Are you sure you want to reset (i.e. mark as `unused\u00B4)\r\n");

} // namespace

void DatabaseWindow::btSentenceAddClick()
{
    const int language = listedLanguage();
    if (language < 0) {
        context_.interaction.message(this, kSelectLanguageFirst);
        return;
    }
    const QString question
        = LanguageFile::questionText(context_.interaction
                                         .inputText(this, QStringLiteral("New Question"),
                                             QStringLiteral("Enter a new question"), QString())
                                         .value_or(QString()));
    if (question.isEmpty())
        return;
    {
        const StorageWork work = languageWork(language);
        work->run(kInsert, { Param(":sentence", question) });
        work->commit();
    }
    loadsentences();
}

void DatabaseWindow::btSentenceEditClick()
{
    const int row = selectedSentence();
    const int language = listedLanguage();
    if (row < 0 || language < 0)
        return;
    const QString question
        = LanguageFile::questionText(context_.interaction
                                         .inputText(this, QStringLiteral("Edit sentence"),
                                             QStringLiteral("Edit sentence:"), lstSentencesModel_->text(row))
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
    const QString text = QStringLiteral("Are you sure you want to remove the sentence \"")
        + lstSentencesModel_->text(row) + QStringLiteral("\" from ") + highlightedDisplayName()
        + QStringLiteral("?");
    if (!context_.interaction.askYesNo(this, QStringLiteral("Confirm Remove"), text))
        return;
    BusyCursor busy;
    {
        const StorageWork work = languageWork(language);
        work->run(kDelete, { Param(":id", lstSentencesModel_->id(row)) });
        work->commit();
    }
    loadsentences();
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
    if (!context_.interaction.askYesNo(this, QStringLiteral("Confirm Reset"),
            kResetQuestion + QStringLiteral("all the sentences in ") + highlightedDisplayName()
                + QStringLiteral("?")))
        return;
    BusyCursor busy;
    resetLanguage(language);
}

void DatabaseWindow::btResetAllClick()
{
    if (!context_.interaction.askYesNo(this, QStringLiteral("Confirm Reset"),
            kResetQuestion + QStringLiteral("ALL the sentences in ALL the languages?")))
        return;
    BusyCursor busy;
    for (int index = 0; index < clbLanguages_->count(); ++index)
        resetLanguage(index);
}

void DatabaseWindow::btSaveAsTextClick()
{
    if (listedLanguage() < 0)
        return;
    const std::optional<QString> target = context_.interaction.saveFileName(this, lastSaveName_);
    if (!target)
        return;
    lastSaveName_ = *target;
    BusyCursor busy;
    QByteArray content;
    for (const QString& line : lstSentencesModel_->texts())
        content += line.toUtf8() + "\r\n";
    // Written under a temporary name and moved into place whole: a failed write never leaves
    // a truncated file where the old one was.
    // The buffered data is flushed and checked before the commit: Qt 6.4's commit() can report
    // success when its own final flush failed (a full disk), and would then replace the old
    // file with a short one.
    QSaveFile file(*target);
    const bool written
        = file.open(QIODevice::WriteOnly) && file.write(content) == content.size() && file.flush();
    if (!written || !file.commit()) {
        const QString why = file.errorString();
        file.cancelWriting();
        throw StorageError(QStringLiteral("The file %1 could not be written: %2").arg(*target, why));
    }
}

void DatabaseWindow::btAddMultiClick()
{
    const int language = listedLanguage();
    if (language < 0) {
        context_.interaction.message(this, kSelectLanguageFirst);
        return;
    }
    frmAddMulti_->setWindowTitle(QStringLiteral("Add multiple sentences to ") + highlightedDisplayName());
    frmAddMulti_->clear();
    if (context_.interaction.showModal(*frmAddMulti_) != QDialog::Accepted)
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
    loadsentences();
}
