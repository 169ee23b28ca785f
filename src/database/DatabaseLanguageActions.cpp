// The language toolbar of the database window: add, edit and remove a language.
#include "DatabaseWindow.h"
#include "LanguageEditWindow.h"
#include "SentenceListModel.h"
#include "sound/RecordingFiles.h"
#include "storage/LanguageFile.h"
#include "storage/LanguageFolder.h"
#include "storage/PracticeLog.h"
#include "storage/StorageError.h"
#include "storage/StorageWork.h"
#include "ui/BusyCursor.h"
#include "ui/UserInteraction.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QListWidget>
#include <QLocale>

namespace {

// A code becomes part of a file name: it must not lead anywhere else or hold what a name
// cannot.
bool isValidLanguageCode(const QString& code)
{
    if (code.isEmpty())
        return false;
    for (const QChar c : code) {
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c.unicode() < 32 || c.unicode() == 127)
            return false;
    }
    return true;
}

QString readStoredName(DatabaseSession& session)
{
    const LanguageFile::Info info = LanguageFile::readInfo(session);
    return info.name ? LanguageFile::trimmed(*info.name) : QString();
}

Qt::CaseSensitivity fileNameCase()
{
#if defined(Q_OS_WIN) || defined(Q_OS_MACOS)
    return Qt::CaseInsensitive;
#else
    return Qt::CaseSensitive;
#endif
}

} // namespace

void DatabaseWindow::btLanguageAddClick()
{
    UserInteraction& ask = interaction_;
    const QString name = LanguageFile::trimmed(
        ask.inputText(this, tr("New language name"), tr("New language name:"), QString())
            .value_or(QString()));
    if (name.isEmpty())
        return;
    const QString code = QLocale().toLower(LanguageFile::trimmed(
        ask.inputText(this, tr("New language two-letter code"), tr("New language code:"), QString())
            .value_or(QString())));
    if (!isValidLanguageCode(code)) {
        ask.message(this, tr("Not a valid name!"));
        return;
    }

    const QString path = folder_.filePath(LanguageFile::fileNameForCode(code));
    // A link (even one to nothing) is the user's: never removed below.
    const bool existed = QFileInfo::exists(path) || QFileInfo(path).isSymLink();
    try {
        addLanguageFile(path, name);
    } catch (...) {
        // A file this add made but could not finish (a full disk, say) would later be listed
        // as a language of its own: it goes again.
        session_.close();
        if (!existed) {
            QFile::remove(path);
            QFile::remove(path + QStringLiteral("-journal"));
        }
        throw;
    }
    load();
}

void DatabaseWindow::addLanguageFile(const QString& path, const QString& name)
{
    UserInteraction& ask = interaction_;
    QString storedName;
    {
        const StorageWork work(session_, path, OpenMode::CreateIfMissing);
        work->run(LanguageFile::kCreateInfo);
        work->commit();
        work->run(LanguageFile::kCreateQuestions);
        work->commit();
        storedName = readStoredName(work.session());
    }

    const QLocale locale;
    if (locale.toLower(storedName) == locale.toLower(name)) {
        ask.message(this, tr("This language is already installed."));
    } else if (!storedName.isEmpty()) {
        ask.message(this,
            tr("The language %1 is already using this code.\r\nPlease choose another language code")
                .arg(storedName));
    } else {
        BusyCursor busy;
        lstSentencesModel_->clear();
        const StorageWork work(session_, path);
        // The new name replaces any earlier name and switches, in one transaction.
        work->run(LanguageFile::kWriteLanguageName.deleteSql, { Param(":keyname", LanguageFile::kSelected) });
        work->run(LanguageFile::kWriteLanguageName.deleteSql, { Param(":keyname", LanguageFile::kActive) });
        KeyValueTable::replace(work.session(),
            { { &LanguageFile::kWriteLanguageName, QLatin1String(LanguageFile::kName), name } });
    }
}

void DatabaseWindow::btLanguageEditClick()
{
    const int language = highlightedLanguage();
    if (language < 0)
        return;
    const QString fileName = lstLanguagesCode_.at(language);
    frmLanguageEdit_->load(fileName);
    if (interaction_.showModal(*frmLanguageEdit_) != QDialog::Accepted)
        return;
    const QString image = storedPicturePath(frmLanguageEdit_->picturePath(), folder_.directory());
    frmLanguageEdit_->setPicturePath(image);
    const auto* write = &LanguageFile::kWriteKeyValue;
    {
        const StorageWork work(session_, folder_.filePath(fileName));
        KeyValueTable::replace(work.session(),
            { { write, QLatin1String(LanguageFile::kName),
                  LanguageFile::trimmed(frmLanguageEdit_->languageName()) },
                { write, QLatin1String(LanguageFile::kImage), image },
                { write, QLatin1String(LanguageFile::kActive), frmLanguageEdit_->isActive() ? "1" : "0" },
                { write, QLatin1String(LanguageFile::kSelected), frmLanguageEdit_->isSelected() ? "1" : "0" },
                { write, QLatin1String(LanguageFile::kVoice), frmLanguageEdit_->voiceName() },
                { write, QLatin1String(LanguageFile::kVoiceRate), frmLanguageEdit_->voiceRate() } });
    }
    load();
}

QString DatabaseWindow::storedPicturePath(const QString& path, const QString& programDirectory)
{
    QString stored = path;
    if (stored.startsWith(programDirectory, fileNameCase()))
        stored = QStringLiteral("./") + stored.mid(programDirectory.size());
    return LanguageFile::trimmed(stored);
}

void DatabaseWindow::btLanguageRemoveClick()
{
    const int language = highlightedLanguage();
    if (language < 0)
        return;
    if (!interaction_.askYesNo(this, tr("Confirm Remove"),
            tr("Are you sure you want to remove the language %1?").arg(highlightedDisplayName())))
        return;
    BusyCursor busy;
    // The session and the question list may still hold the file open; both let go of it
    // before it is deleted.
    session_.close();
    stopSearch();
    lstSentencesModel_->clear();
    listedFile_.clear();
    QFile file(languagePath(language));
    const bool removed = file.remove();
    const QString why = file.errorString();
    const QString code = LanguageFile::languageCode(lstLanguagesCode_.at(language));
    load();
    lstSentencesModel_->clear();
    if (!removed)
        throw StorageError(tr("The language file %1 could not be removed: %2").arg(file.fileName(), why));
    // The learner's recorded answers in that language go with it (the question asked about
    // both): those the practice log lists as recorded by the program, nothing else.
    PracticeLog log(folder_.directory());
    RecordingFiles::removeForLanguage(folder_.directory(), log, code);
}
