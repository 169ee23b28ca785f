#include "QtUserInteraction.h"

#include "InterfaceLanguage.h"

#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDialog>
#include <QImageReader>
#include <QInputDialog>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>

#include <algorithm>

namespace {

// A message box that shows its text as it is: a name or question holding "<b>" or "<img>"
// must look exactly as stored.
void makePlain(QMessageBox& box)
{
    box.setTextFormat(Qt::PlainText);
}

// The desktop's own file dialog where it speaks the interface's language, Qt's otherwise: a
// dialog half in the desktop's language and half in the program's helps no one.
QFileDialog::Options fileDialogOptions()
{
    return InterfaceLanguage::desktopDialogsSpeak(InterfaceLanguage::installed())
        ? QFileDialog::Options()
        : QFileDialog::DontUseNativeDialog;
}

// The save dialog refuses a file in a folder that does not exist before it closes, naming
// the folder, so the user can correct the name there and then.
class SaveDialog : public QFileDialog {
public:
    SaveDialog(QWidget* parent, const QString& proposed) : QFileDialog(parent, QString(), proposed)
    {
        setAcceptMode(QFileDialog::AcceptSave);
        setOptions(fileDialogOptions());
        setFileMode(QFileDialog::AnyFile);
    }

    static std::optional<QString> missingFolder(const QString& fileName)
    {
        const QFileInfo target(fileName);
        if (target.absoluteDir().exists())
            return std::nullopt;
        return QDir::toNativeSeparators(target.absolutePath());
    }

    void accept() override
    {
        const QStringList files = selectedFiles();
        if (!files.isEmpty()) {
            if (const auto folder = missingFolder(files.first())) {
                QMessageBox box(QMessageBox::Warning, QStringLiteral("Orvanta Parlavox"),
                    QCoreApplication::translate("QtUserInteraction", "The folder %1 does not exist.")
                        .arg(*folder),
                    QMessageBox::Ok, this);
                makePlain(box);
                box.exec();
                return;
            }
        }
        QFileDialog::accept();
    }
};

} // namespace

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
    makePlain(box);
    box.exec();
}

bool QtUserInteraction::askYesNo(
    QWidget* parent, const QString& caption, const QString& text, DefaultAnswer defaultAnswer)
{
    QMessageBox box(QMessageBox::NoIcon, caption, text, QMessageBox::Yes | QMessageBox::No, parent);
    makePlain(box);
    box.setDefaultButton(defaultAnswer == DefaultAnswer::Yes ? QMessageBox::Yes : QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

std::optional<QString> QtUserInteraction::saveFileName(
    QWidget* parent, const QString& proposed, const QString& caption)
{
    // The dialog asks before replacing a file and only accepts folders that exist.
    SaveDialog dialog(parent, proposed);
    if (!caption.isEmpty())
        dialog.setWindowTitle(caption);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().first();
}

std::optional<QString> QtUserInteraction::openPictureFileName(QWidget* parent, const QString& proposed)
{
    QStringList patterns;
    for (const QByteArray& format : QImageReader::supportedImageFormats())
        patterns << QStringLiteral("*.") + QString::fromLatin1(format);
    const QString filter = QObject::tr("Pictures (%1);;All files (*)").arg(patterns.join(QLatin1Char(' ')));
    const QString name
        = QFileDialog::getOpenFileName(parent, QString(), proposed, filter, nullptr, fileDialogOptions());
    if (name.isEmpty())
        return std::nullopt;
    return name;
}

std::optional<QString> QtUserInteraction::openTextFileName(QWidget* parent, const QString& proposed)
{
    const QString name = QFileDialog::getOpenFileName(parent, QString(), proposed,
        QObject::tr("Text files (*.txt *.tsv *.csv);;All files (*)"), nullptr, fileDialogOptions());
    if (name.isEmpty())
        return std::nullopt;
    return name;
}

namespace {

// A progress dialog that shows after a short moment, so quick work does not flash one. The
// range is kept in thousandths: a file's size does not fit the dialog's int.
class DialogProgress : public UserInteraction::Progress {
public:
    DialogProgress(QWidget* parent, const QString& caption, const QString& text)
        : dialog_(text, QObject::tr("Cancel"), 0, 1000, parent)
    {
        dialog_.setWindowTitle(caption);
        dialog_.setWindowModality(Qt::ApplicationModal);
        dialog_.setMinimumDuration(400);
        dialog_.setAutoReset(false);
        dialog_.setAutoClose(false);
        dialog_.setValue(0);
    }
    bool update(qint64 done, qint64 total) override
    {
        const int value = total > 0 ? int(std::clamp<qint64>(done * 1000 / total, 0, 1000)) : 0;
        if (value != dialog_.value())
            dialog_.setValue(value);
        QCoreApplication::processEvents();
        return !dialog_.wasCanceled();
    }

private:
    QProgressDialog dialog_;
};

} // namespace

std::unique_ptr<UserInteraction::Progress> QtUserInteraction::showProgress(
    QWidget* parent, const QString& caption, const QString& text)
{
    return std::make_unique<DialogProgress>(parent, caption, text);
}

std::optional<QFont> QtUserInteraction::chooseFont(QWidget* parent, const QFont& initial)
{
    QFontDialog dialog(initial, parent);
    // A typeface that is not installed shows as the family standing in for it; unless the user
    // picks another family, the font keeps the name it had, not the stand-in's.
    const QString shownFamily = dialog.currentFont().family();
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    QFont chosen = dialog.selectedFont();
    if (chosen.family() == shownFamily)
        chosen.setFamilies(
            initial.families().isEmpty() ? QStringList { initial.family() } : initial.families());
    return chosen;
}

int QtUserInteraction::showModal(QDialog& dialog)
{
    return dialog.exec();
}

UserInteraction::ErrorChoice QtUserInteraction::reportError(QWidget* parent, const QString& text)
{
    // With no parent named, the report stands over whichever window is active.
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Orvanta Parlavox"), text, QMessageBox::NoButton,
        parent ? parent : QApplication::activeWindow());
    makePlain(box);
    QPushButton* goOn = box.addButton(QObject::tr("&Continue"), QMessageBox::AcceptRole);
    QPushButton* quit = box.addButton(QObject::tr("&Quit"), QMessageBox::DestructiveRole);
    box.setDefaultButton(goOn);
    box.setEscapeButton(goOn);
    box.exec();
    return box.clickedButton() == quit ? ErrorChoice::Quit : ErrorChoice::Continue;
}

bool QtUserInteraction::openUrl(const QUrl& address)
{
    return QDesktopServices::openUrl(address);
}

void QtUserInteraction::setClipboardText(const QString& text)
{
    QApplication::clipboard()->setText(text);
}
