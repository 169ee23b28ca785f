#include "PracticeDisplay.h"

#include "ui/Picture.h"
#include "ui/ShownText.h"

#include <QFileInfo>
#include <QLabel>

PracticeDisplay::PracticeDisplay(
    QLabel* lblLanguage, QLabel* lblQuestion, QLabel* imgFlag, const QString& programDirectory)
    : lblLanguage_(lblLanguage),
      lblQuestion_(lblQuestion),
      imgFlag_(imgFlag),
      programDirectory_(programDirectory)
{
}

void PracticeDisplay::blank()
{
    clearCaptions();
    lblLanguage_->setToolTip(QString());
    lblQuestion_->setToolTip(QString());
    clearFlag();
}

void PracticeDisplay::clearCaptions()
{
    lblLanguage_->clear();
    lblQuestion_->clear();
    question_.clear();
}

void PracticeDisplay::clearFlag()
{
    imgFlag_->clear();
    imgFlag_->adjustSize();
}

void PracticeDisplay::setLanguage(const QString& caption)
{
    lblLanguage_->setText(shownText(caption));
}

void PracticeDisplay::setLanguageHint(const QString& hint)
{
    lblLanguage_->setToolTip(hint);
}

QString PracticeDisplay::language() const
{
    return lblLanguage_->text();
}

void PracticeDisplay::setQuestion(const QString& question)
{
    question_ = question;
    const QString shown = shownText(question);
    lblQuestion_->setText(shown);
    lblQuestion_->setToolTip(lblLanguage_->text() + QStringLiteral("\r\n") + shown);
}

QString PracticeDisplay::question() const
{
    return question_;
}

void PracticeDisplay::showFlag(const QString& storedPath)
{
    if (storedPath.isEmpty())
        return;
    const QString path = resolvePicturePath(storedPath, programDirectory_);
    if (!QFileInfo(path).isFile())
        return;
    imgFlag_->setPixmap(loadPicture(path));
    imgFlag_->adjustSize();
}
