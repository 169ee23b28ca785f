#include "PracticeDisplay.h"

#include "ui/Picture.h"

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
}

void PracticeDisplay::clearFlag()
{
    imgFlag_->clear();
    imgFlag_->adjustSize();
}

void PracticeDisplay::setLanguage(const QString& caption)
{
    lblLanguage_->setText(caption);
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
    lblQuestion_->setText(question);
    lblQuestion_->setToolTip(lblLanguage_->text() + QStringLiteral("\r\n") + question);
}

QString PracticeDisplay::question() const
{
    return lblQuestion_->text();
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
