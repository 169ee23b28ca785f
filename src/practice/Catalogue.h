#pragma once

#include <QHash>
#include <QObject>
#include <QStringList>

#include <functional>
#include <optional>

class DatabaseSession;
class ErrorGuard;
class LanguageFolder;
class PracticeView;

// The languages offered for practice: one check box per active language file, ticked when the
// language is selected, with its file name at the same index of `lbLanguages`.
//
// A folder of thousands of languages takes seconds to read, so both the listing and the
// counting go in slices of files, one slice a turn of the event loop: the window shows and
// answers after the first slice, and the boxes fill in behind it, in order. A folder of a few
// hundred languages is read whole in the first slice, except at start-up (loadFirst), where
// the first slice is what the window's first frame shows.
class Catalogue {
public:
    // How many files the first slice of a listing reads, and each later one of a listing or
    // a counting: a file is about a third of a millisecond.
    static constexpr int kFirstSliceFiles = 256;
    static constexpr int kSliceFiles = 48;

    // The languages are the files of `folder`, read through `session`; the slices after the
    // first run through `guard`, as a handler does.
    Catalogue(DatabaseSession& session, ErrorGuard& guard, LanguageFolder& folder, PracticeView& view);

    // Builds the catalogue afresh from the language files present now: names and ticks only.
    // Lists the first slice at once and the rest in later turns (a listing or counting still
    // under way is given up). `sliceListed` is called after each slice, `complete` at the last;
    // the problems found are raised, through the error guard, once the last slice is listed.
    void load(std::function<void(bool complete)> sliceListed = {});
    // The same, but only the first `files` files are listed at once and the rest wait for
    // listRest(): the window lists before its first frame the languages that frame can show.
    void loadFirst(int files, std::function<void(bool complete)> sliceListed = {});
    // Lists the rest of a listing begun by loadFirst(), a slice a turn; nothing when none waits.
    void listRest();
    // Whether files are still waiting to be listed or counted.
    bool isLoading() const { return listing_.has_value(); }
    bool isCounting() const { return counting_.has_value(); }
    // Counts the questions of each listed language, for the hints and the count label, in
    // slices as load() lists. A language of a million questions takes tens of milliseconds to
    // count, so the window does this once it shows, not before. The count label is set once
    // every language is counted. Asked again while counting, the counting goes on as it was.
    void countQuestions();
    // Stores the tick the user has just changed as the language's `selected` row
    // ("cgLanguagesItemClick").
    void storeTick(int index);

    // A question of the language in `fileName` was shown and marked used; `startedOver` when
    // the draw first set the language's questions unused again. Keeps its hint current.
    void noteQuestionShown(const QString& fileName, bool startedOver);

    const QStringList& lbLanguages() const { return lbLanguages_; }
    // The file names of the ticked languages, in catalogue order.
    QStringList tickedFiles() const;
    // The file name of the listed language with the code `code`; empty when none is listed.
    QString fileOf(const QString& code) const;
    // The name of each listed language, by its code.
    const QHash<QString, QString>& namesByCode() const { return names_; }

private:
    struct Progress {
        qint64 used = 0;
        qint64 total = 0;
    };
    struct Listing {
        QStringList files;
        qsizetype next = 0;
        QStringList errors;
        std::function<void(bool complete)> sliceListed;
        bool restWaits = false; // the files after the first slice wait for listRest()
    };
    struct Counting {
        int next = 0;
        qint64 questions = 0;
        QStringList errors;
    };
    // Reads one file into the catalogue.
    void loadFile(const QString& fileName);
    void listSlice(int files);
    void countSlice();
    // Runs `slice` in a later turn of the event loop, unless a newer listing began meanwhile.
    void later(void (Catalogue::*slice)());
    void start(int firstSliceFiles, bool restWaits, std::function<void(bool complete)> sliceListed);
    void listNextSlice() { listSlice(kSliceFiles); }
    void showProgress(int index);

    DatabaseSession& session_;
    ErrorGuard& guard_;
    LanguageFolder& folder_;
    PracticeView& view_;
    // Pending slices are called on this object's behalf: with the catalogue they go too.
    QObject slices_;
    quint64 generation_ = 0;
    std::optional<Listing> listing_;
    std::optional<Counting> counting_;
    QStringList lbLanguages_;
    QList<Progress> progress_; // of the current cycle, at the same index as lbLanguages_
    QHash<QString, QString> names_;
};
