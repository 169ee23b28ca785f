/*
 * Lists the language files and counts their questions in slices, with the event loop running in
 * between. start() clears the catalogue, and listSlice() has loadFile() add each active language
 * to lbLanguages_, progress_ and the view together, so one index serves all three; countSlice()
 * walks the same index. listing_ and counting_ hold the state of each job and are empty when it is
 * done. A counting asked for during a listing waits for its end. generation_ is raised by start(),
 * which makes slices queued earlier do nothing.
 */
#include "Catalogue.h"

#include "PracticeView.h"
#include "storage/LanguageFile.h"
#include "storage/LanguageFolder.h"
#include "storage/StorageError.h"
#include "storage/StorageWork.h"
#include "ui/ErrorGuard.h"

#include <QCoreApplication>
#include <QTimer>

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
    // In the query below nullif() turns 0 into NULL and count() skips NULL: rows with used 1, 0,
    // NULL and 1 give a total of 4 and 2 used.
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

Catalogue::Catalogue(DatabaseSession& session, ErrorGuard& guard, LanguageFolder& folder, PracticeView& view)
    : session_(session), guard_(guard), folder_(folder), view_(view)
{
}

void Catalogue::load(std::function<void(bool complete)> sliceListed)
{
    start(kFirstSliceFiles, false, std::move(sliceListed));
}

void Catalogue::loadFirst(int files, std::function<void(bool complete)> sliceListed)
{
    // At least one file is listed at once, even when asked for 0 or fewer.
    start(qMax(1, files), true, std::move(sliceListed));
}

void Catalogue::listRest()
{
    if (!listing_ || !listing_->restWaits)
        return;
    // Cleared before the slice is queued, so a second call does not start a second chain of
    // slices.
    listing_->restWaits = false;
    later(&Catalogue::listNextSlice);
}

void Catalogue::start(int firstSliceFiles, bool restWaits, std::function<void(bool complete)> sliceListed)
{
    ++generation_; // a listing or counting still under way is given up
    counting_.reset();
    // At start-up the folder was listed a moment ago for the names read ahead: that listing
    // serves, rather than reading the folder again.
    QStringList files = folder_.startupInfo ? folder_.startupInfo->fileNames()
                                            : LanguageFile::listFiles(folder_.directory());
    // Replaces a listing still under way along with its callback, which then does not hear of
    // completion.
    listing_ = Listing { std::move(files), 0, {}, std::move(sliceListed), restWaits };
    lbLanguages_.clear();
    progress_.clear();
    names_.clear();
    view_.clearLanguages();
    listSlice(firstSliceFiles);
}

void Catalogue::listSlice(int files)
{
    if (!listing_)
        return;
    Listing& listing = *listing_;
    // One file that cannot be read must not hide the languages after it: it is reported,
    // and every other file is still listed.
    const qsizetype end = qMin(listing.files.size(), listing.next + files);
    // With 300 files, load() reads 0 to 255 in the first slice and 256 to 299 in the second. A
    // file that fails is passed over too, since the exception is caught inside the loop.
    for (; listing.next < end; ++listing.next) {
        try {
            loadFile(listing.files.at(listing.next));
        } catch (const std::exception& error) {
            listing.errors << QString::fromUtf8(error.what());
        }
    }
    // An empty folder is complete at once, so the callback still gets its final call.
    const bool complete = listing.next >= listing.files.size();
    // Copied out, because the last slice resets listing_ below and the callback may itself start a
    // new listing.
    const std::function<void(bool)> sliceListed = listing.sliceListed;
    QStringList errors;
    if (complete) {
        errors = listing.errors;
        listing_.reset();
        // The names read ahead serve one complete listing; the next one reads the folder itself.
        folder_.startupInfo.reset();
        // Counting asked for while the languages were being listed begins now.
        if (counting_)
            later(&Catalogue::countSlice);
    } else if (!listing.restWaits) {
        later(&Catalogue::listNextSlice);
    }
    // The state is settled before the callback runs: at the last slice isLoading() already answers
    // false.
    if (sliceListed)
        sliceListed(complete);
    // Each file is said once: the catalogue is loaded again whenever the database window closes.
    folder_.raiseNotYetTold(errors);
}

void Catalogue::later(void (Catalogue::*slice)())
{
    // The generation is captured when the slice is queued and compared when it runs. The guard
    // stands in for a handler, as the slice is called straight from the event loop.
    QTimer::singleShot(0, &slices_, [this, slice, generation = generation_] {
        if (generation == generation_)
            guard_.run([&] { (this->*slice)(); });
    });
}

void Catalogue::countQuestions()
{
    // A counting under way goes on; the languages still being listed are counted once they are.
    if (counting_)
        return;
    // Set even while languages are still being listed: listSlice() finds it at the last slice and
    // starts the counting.
    counting_ = Counting {};
    if (!listing_)
        countSlice();
}

void Catalogue::countSlice()
{
    if (!counting_)
        return;
    Counting& counting = *counting_;
    DatabaseSession& session = session_;
    // 100 languages are counted as 0 to 47, 48 to 95 and 96 to 99.
    const int end = qMin(int(lbLanguages_.size()), counting.next + kSliceFiles);
    for (; counting.next < end; ++counting.next) {
        const int index = counting.next;
        try {
            session.point(folder_.filePath(lbLanguages_.at(index)));
            const Counts counts = questionCounts(session);
            session.commit();
            progress_[index] = { counts.used, counts.total };
            showProgress(index);
            counting.questions += counts.total;
        } catch (const std::exception& error) {
            // A file that fails keeps the progress it had and adds nothing to the total; the
            // counting goes on with the next.
            counting.errors << QString::fromUtf8(error.what());
        }
    }
    // The session is closed before control returns to the event loop or the errors are raised.
    session.close();
    if (counting.next < lbLanguages_.size()) {
        later(&Catalogue::countSlice);
        return;
    }
    // Taken out and reset before the throw below. Were counting_ still set after it,
    // countQuestions() would take the counting as under way and return at once.
    const Counting counted = std::move(counting);
    counting_.reset();
    view_.setQuestionCountText(questionCountText(counted.questions));
    if (!counted.errors.isEmpty())
        throw StorageError(counted.errors.join(QLatin1Char('\n')));
}

void Catalogue::loadFile(const QString& fileName)
{
    const QString path = folder_.filePath(fileName);
    DatabaseSession& session = session_;
    FileStamp stamp;
    // A file read ahead at start-up is taken with its stamp and put into languageInfo; any other
    // is read through the session.
    std::optional<LanguageFile::Info> info
        = folder_.startupInfo ? folder_.startupInfo->take(fileName, &stamp) : std::nullopt;
    if (info)
        folder_.languageInfo.keep(path, stamp, *info);
    else
        info = folder_.languageInfo.read(session, path);
    const QString label = LanguageFile::trimmed(info->displayName(fileName));
    const int active = info->activeValue(path);
    const int selected = info->selectedValue(path);
    // A language with an empty name, or whose active value is not 1, takes no index and gets no
    // check box.
    const bool listed = !label.isEmpty() && active == 1;
    if (!listed)
        return;

    lbLanguages_.append(fileName);
    progress_.append(Progress {});
    // When two files share a language code, the name of the later one stays.
    names_.insert(LanguageFile::languageCode(fileName), label);
    view_.addLanguage(label, selected == 1);
}

void Catalogue::showProgress(int index)
{
    // The plural form follows the total, not the used count: 3 used of 40 reads "3 of 40 questions
    // done".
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
    // The cap keeps the hint within the total. At 40 of 40 a cycle started over gives 1; before
    // the language is counted the total is 0, so the count stays 0.
    progress.used = qMin(progress.used + 1, progress.total);
    showProgress(index);
}

void Catalogue::storeTick(int index)
{
    if (view_.languageCount() == 0 || index < 0 || index >= lbLanguages_.size())
        return;
    // The view already holds the new tick, which is stored as 1 or 0.
    const bool ticked = view_.isLanguageTicked(index);
    const StorageWork work(session_, folder_.filePath(lbLanguages_.at(index)));
    KeyValueTable::replace(work.session(),
        { { &LanguageFile::kWriteSelected, QLatin1String(LanguageFile::kSelected),
            qint64(ticked ? 1 : 0) } });
}

QString Catalogue::fileOf(const QString& code) const
{
    // While a listing is under way, a language not reached yet gives an empty name.
    for (const QString& fileName : lbLanguages_) {
        if (LanguageFile::languageCode(fileName) == code)
            return fileName;
    }
    return {};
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
