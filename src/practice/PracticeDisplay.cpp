/*
 * Turns the current question, its language and the stored voice into what the view shows. Captions
 * and hints pass through shownText() on the way, while the whole question and the voice are kept
 * here for callers. The language caption is read back from the view, so setLanguage() has to come
 * before setQuestion().
 */
#include "PracticeDisplay.h"

#include "PracticeView.h"
#include "storage/LanguageFile.h"
#include "ui/Picture.h"
#include "ui/ShownText.h"

#include <QFileInfo>
#include <QPixmap>

PracticeDisplay::PracticeDisplay(PracticeView& view, const QString& programDirectory)
    : view_(view), programDirectory_(programDirectory)
{
}

void PracticeDisplay::setLanguageVoice(const Voice& voice)
{
    voice_ = voice;
    // No code gives nullopt, whereas a code with an empty rate gives 0; a rate of "0.25" gives 3.
    view_.setReadingSpeed(voice.code.isEmpty() ? std::nullopt : std::optional<int>(voice.tenths()));
}

void PracticeDisplay::blank()
{
    clearCaptions();
    view_.setLanguageHint(QString());
    view_.setQuestionHint(QString());
    clearFlag();
    // clearCaptions() has already emptied voice_, but only this call passes the change on to the
    // view's speed control.
    setLanguageVoice({});
}

void PracticeDisplay::clearCaptions()
{
    view_.setLanguageCaption(QString());
    view_.setQuestionCaption(QString());
    view_.setLookUpEnabled(false);
    question_.clear();
    voice_ = {};
}

void PracticeDisplay::clearFlag()
{
    view_.clearFlag();
}

void PracticeDisplay::setLanguage(const QString& caption)
{
    view_.setLanguageCaption(shownText(caption));
}

void PracticeDisplay::setLanguageHint(const QString& hint)
{
    view_.setLanguageHint(shownText(hint));
}

QString PracticeDisplay::language() const
{
    return view_.languageCaption();
}

void PracticeDisplay::setQuestion(const QString& question)
{
    question_ = question;
    const QString shown = shownText(question);
    view_.setQuestionCaption(shown);
    view_.setQuestionHint(view_.languageCaption() + QStringLiteral("\r\n") + shown);
    // With no question on display there is nothing to look up: an empty search helps no one.
    view_.setLookUpEnabled(!LanguageFile::trimmed(question).isEmpty());
}

QString PracticeDisplay::question() const
{
    return question_;
}

void PracticeDisplay::showFlag(const QString& storedPath)
{
    // Returning here leaves any earlier flag in place; clearFlag() removes it.
    if (storedPath.isEmpty())
        return;
    const QString path = resolvePicturePath(storedPath, programDirectory_);
    if (!QFileInfo(path).isFile())
        return;
    view_.setFlag(loadPicture(path));
}

double PracticeDisplay::Voice::usableRate(bool* usable) const
{
    // Stays true for blank text, which therefore counts as a usable 0.
    bool isNumber = true;
    const double stored = rate.trimmed().isEmpty() ? 0.0 : rate.toDouble(&isNumber);
    // "1.5" becomes 1 and "abc" becomes 0, both reported as not usable.
    const double bounded = isNumber ? qBound(-1.0, stored, 1.0) : 0.0;
    if (usable)
        *usable = isNumber && bounded == stored;
    return bounded;
}
