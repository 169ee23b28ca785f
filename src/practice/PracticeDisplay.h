#pragma once

#include <QString>
#include <QtGlobal>

class PracticeView;

// The question on screen: the language label, the question label and the flag.
class PracticeDisplay {
public:
    PracticeDisplay(PracticeView& view, const QString& programDirectory);

    // Empties both captions and both hints and clears the flag.
    void blank();
    void clearCaptions();
    void clearFlag();
    void setLanguage(const QString& caption);
    void setLanguageHint(const QString& hint);
    QString language() const;
    // Shows the question; its hint is the language caption, a line break and the question.
    // A very long question is shown cut short; question() gives it whole.
    void setQuestion(const QString& question);
    QString question() const;
    // The language of the question on display: its language file's code, and the voice and
    // speed stored for reading it aloud, as stored.
    struct Voice {
        QString code;
        QString name;
        QString rate;
        // The stored speed as a number from -1 to 1 (0 when none is stored); `usable` false
        // when the stored text had to be changed for it.
        double usableRate(bool* usable = nullptr) const;
        // The speed as the reading-speed control shows it: tenths from -10 to 10.
        int tenths() const { return qRound(usableRate() * 10); }
    };
    // The speed shows on the view's reading-speed control too.
    void setLanguageVoice(const Voice& voice);
    const Voice& languageVoice() const { return voice_; }
    QString languageCode() const { return voice_.code; }
    // Shows the flag a stored path names, when a file exists there; a damaged picture raises
    // an error.
    void showFlag(const QString& storedPath);

private:
    PracticeView& view_;
    QString programDirectory_;
    QString question_;
    Voice voice_;
};
