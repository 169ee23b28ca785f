#include "QtUserInteraction.h"

#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QDialog>
#include <QFileDialog>
#include <QFontDialog>
#include <QImageReader>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>

std::optional<QString> QtUserInteraction::inputText(
    QWidget* parent, const QString& caption, const QString& prompt, const QString& proposed)
{
    bool ok = false;
    const QString text = QInputDialog::getText(parent, caption, prompt, QLineEdit::Normal, proposed, &ok);
    if (!ok)
        return std::nullopt;
    return text;
}

void QtUserInteraction::message(QWidget* parent, const QString& text)
{
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Orvanta Parlavox"), text, QMessageBox::Ok, parent);
    box.exec();
}

bool QtUserInteraction::askYesNo(QWidget* parent, const QString& caption, const QString& text)
{
    QMessageBox box(QMessageBox::NoIcon, caption, text, QMessageBox::Yes | QMessageBox::No, parent);
    box.setDefaultButton(QMessageBox::Yes);
    return box.exec() == QMessageBox::Yes;
}

std::optional<QString> QtUserInteraction::saveFileName(QWidget* parent, const QString& proposed)
{
    // The dialog asks before replacing a file and only offers folders that exist.
    const QString name = QFileDialog::getSaveFileName(parent, QString(), proposed);
    if (name.isEmpty())
        return std::nullopt;
    return name;
}

std::optional<QString> QtUserInteraction::openPictureFileName(QWidget* parent, const QString& proposed)
{
    QStringList patterns;
    for (const QByteArray& format : QImageReader::supportedImageFormats())
        patterns << QStringLiteral("*.") + QString::fromLatin1(format);
    const QString filter = QObject::tr("Pictures (%1);;All files (*)").arg(patterns.join(QLatin1Char(' ')));
    const QString name = QFileDialog::getOpenFileName(parent, QString(), proposed, filter);
    if (name.isEmpty())
        return std::nullopt;
    return name;
}

std::optional<QFont> QtUserInteraction::chooseFont(QWidget* parent, const QFont& initial)
{
    bool ok = false;
    const QFont font = QFontDialog::getFont(&ok, initial, parent);
    if (!ok)
        return std::nullopt;
    return font;
}

int QtUserInteraction::showModal(QDialog& dialog)
{
    return dialog.exec();
}

UserInteraction::ErrorChoice QtUserInteraction::reportError(QWidget* parent, const QString& text)
{
    QMessageBox box(
        QMessageBox::Critical, QStringLiteral("Orvanta Parlavox"), text, QMessageBox::NoButton, parent);
    QPushButton* goOn = box.addButton(QObject::tr("&Continue"), QMessageBox::AcceptRole);
    QPushButton* quit = box.addButton(QObject::tr("&Quit"), QMessageBox::DestructiveRole);
    box.setDefaultButton(goOn);
    box.setEscapeButton(goOn);
    box.exec();
    return box.clickedButton() == quit ? ErrorChoice::Quit : ErrorChoice::Continue;
}

void QtUserInteraction::openUrl(const QUrl& address)
{
    QDesktopServices::openUrl(address);
}

void QtUserInteraction::setClipboardText(const QString& text)
{
    QApplication::clipboard()->setText(text);
}
