#pragma once

#include "UnusedQuestions.h"

#include <functional>
#include <optional>
#include <random>

class Catalogue;
class DatabaseSession;
class HardQuestions;
class LanguageFolder;
class HistoryModel;
class PracticeDisplay;

// The draw: picks one of the ticked languages at random, shows one of its unused
// questions with the language label and flag, marks it used and records it in the history.
//
// It owns the ready flag: clear while a draw runs, and still clear after a draw that failed,
// so that history recall waits until a draw completes or the catalogue is loaded again.
class QuestionDraw {
public:
    // `afterDraw` runs once a draw has shown its question (to read it aloud, say);
    // `beforeDraw` before a draw touches any file (to end the answer being recorded, say).
    // The questions come from the files of the catalogue's ticked languages in `folder`,
    // through `session`; while work holds the files for long (an import), the draw waits for
    // its next turn.
    QuestionDraw(DatabaseSession& session, std::mt19937& random, const LanguageFolder& folder,
        Catalogue& catalogue, PracticeDisplay& display, HistoryModel& history,
        std::function<void()> afterDraw = {}, std::function<void()> beforeDraw = {});

    // The design's "nextsentence".
    void drawNextQuestion();

    bool isReady() const { return ready_; }
    const UnusedQuestions& unusedQuestions() const { return unused_; }
    // Start-up and every catalogue load make the draw ready again.
    void setReady() { ready_ = true; }
    // Where questions due for review come from; each draw asks it first.
    void bringBack(HardQuestions* hardQuestions) { hardQuestions_ = hardQuestions; }

private:
    using Question = UnusedQuestions::Question; // id 0 matches no question: ids start at 1
    // One random unused question; when none is left, every mark of the file is reset first
    // (and `startedOver` set). Nothing when the language has no question at all.
    std::optional<Question> takeUnusedQuestion(const QString& path, bool& startedOver);
    // The question due for review, from the file the session points at; nothing when its
    // language no longer has it (it then leaves the review). `wasUnused` says whether it was
    // still unused.
    std::optional<Question> takeReviewQuestion(const QString& code, qint64 id, bool& wasUnused);

    DatabaseSession& session_;
    std::mt19937& random_;
    const LanguageFolder& folder_;
    Catalogue& catalogue_;
    PracticeDisplay& display_;
    HistoryModel& history_;
    std::function<void()> afterDraw_;
    std::function<void()> beforeDraw_;
    HardQuestions* hardQuestions_ = nullptr;
    UnusedQuestions unused_;
    bool ready_ = false;
};
