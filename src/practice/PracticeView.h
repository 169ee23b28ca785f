#pragma once

#include "analysis/Repetition.h"

#include <QString>

#include <optional>

class QPixmap;

// What the practice rules need of the screen: the catalogue's check boxes, the session's
// buttons and countdown, the question on display and the history's selection. The main window
// implements it with its widgets; tests of the rules can implement it without any.
class PracticeView {
public:
    virtual ~PracticeView() = default;

    // The catalogue of languages offered for practice.
    virtual void clearLanguages() = 0;
    virtual void addLanguage(const QString& label, bool ticked) = 0;
    virtual int languageCount() const = 0;
    virtual bool isLanguageTicked(int index) const = 0;
    virtual void setCatalogueHint(int index, const QString& hint) = 0;
    virtual void setQuestionCountText(const QString& text) = 0;

    // The session's controls.
    virtual int intervalSeconds() const = 0;
    virtual void setStartEnabled(bool enabled) = 0;
    virtual void setPauseEnabled(bool enabled) = 0;
    virtual void setNextEnabled(bool enabled) = 0;
    virtual void setCountdownText(const QString& text) = 0;
    virtual void setListenState(bool enabled, const QString& hint) = 0;
    virtual void setReplayState(bool enabled, const QString& hint) = 0;
    // The microphone's level while recording, 0 to 1.
    virtual void setMicrophoneLevel(double level) = 0;
    // How the last recorded answer was spoken; empty: nothing to say.
    virtual void setFeedbackText(const QString& text) = 0;
    // What went wrong while the session runs on (no voice, a locked file, a recording not
    // kept): said in a line under the countdown, never in a box that waits for a click.
    virtual void setStatusText(const QString& text) = 0;
    // Repeat after me: whether it can be used for the question on display, and why not (empty:
    // the control's own hint); the
    // last repetition's score ("Match: 82", empty for none) and its melodies (none: nothing to
    // draw).
    virtual void setRepeatState(bool enabled, const QString& hint) = 0;
    // Record my answers and Repeat after me as stored; Record when recording cannot be used
    // (unticked and disabled, saying why).
    virtual void setRecordChecked(bool checked) = 0;
    virtual void setRepeatChecked(bool checked) = 0;
    virtual void setRecordUnavailable(const QString& why) = 0;
    virtual void setScoreText(const QString& text) = 0;
    // The score's parts under it ("Complete 90 · Rhythm 75 · Melody 80 · Sounds 85"; empty: none).
    virtual void setScoreParts(const QString& text) = 0;
    virtual void setMelodies(const Repetition::Melodies& melodies) = 0;
    // The reading speed of the language on display, in tenths from -10 (slow) to 10 (fast);
    // nothing while no language is on display.
    virtual void setReadingSpeed(std::optional<int> tenths) = 0;
    // Today's whole minutes spoken against the daily goal; a goal of 0: none, nothing shown.
    virtual void setDailyGoal(int spokenMinutes, int goalMinutes) = 0;

    // The question on display: the language label, the question label and the flag.
    virtual void setLanguageCaption(const QString& caption) = 0;
    virtual QString languageCaption() const = 0;
    virtual void setLanguageHint(const QString& hint) = 0;
    virtual void setQuestionCaption(const QString& caption) = 0;
    virtual void setQuestionHint(const QString& hint) = 0;
    // Whether a question is on display to look up on the help page (F1).
    virtual void setLookUpEnabled(bool enabled) = 0;
    virtual void setFlag(const QPixmap& picture) = 0;
    virtual void clearFlag() = 0;

    // The history line the user selected, if any.
    virtual std::optional<int> selectedHistoryRow() const = 0;
};
