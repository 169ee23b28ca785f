/*
 * Builds the dialog that edits one language file's name, switches, voice, reading speed and
 * picture, and converts between stored values and control states. load() reads the file through
 * the shared session, closes it again and only then fills the controls. From there on the controls
 * hold the edits, and the accessors read them back on demand; the picture path lives in the text
 * of its label. OK and Cancel merely end the dialog, so storing the edits is left to whoever reads
 * the accessors. The voice list may be filled twice, because the speech engine can become ready
 * after the language is shown.
 */
#include "LanguageEditWindow.h"

#include "speech/Speaker.h"
#include "storage/LanguageFile.h"
#include "ui/BusyCursor.h"
#include "ui/ErrorGuard.h"
#include "ui/FormHelpers.h"
#include "ui/Picture.h"
#include "ui/UserInteraction.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>

// `speaker` may be null; the voice box then offers Automatic and the stored voice alone. `guard`
// is used here to wrap the handlers and is not kept in a member of its own.
LanguageEditWindow::LanguageEditWindow(DatabaseSession& session, ErrorGuard& guard,
    UserInteraction& interaction, const QString& programDirectory, Speaker* speaker, QWidget* parent)
    : QDialog(parent),
      session_(session),
      interaction_(interaction),
      programDirectory_(programDirectory),
      speaker_(speaker)
{
    setObjectName(QStringLiteral("frmLanguageEdit"));
    setWindowTitle(tr("Edit Language Info"));
    resize(779, 541);
    auto* layout = new QVBoxLayout(this);

    auto* gbLanguageName = new QGroupBox(tr("Language Name:"), this);
    gbLanguageName->setObjectName(QStringLiteral("gbLanguageName"));
    auto* nameLayout = new QVBoxLayout(gbLanguageName);
    txtLanguageName_ = new QLineEdit(gbLanguageName);
    txtLanguageName_->setObjectName(QStringLiteral("txtLanguageName"));
    txtLanguageName_->setAccessibleName(tr("Language Name"));
    txtLanguageName_->setFixedHeight(28);
    nameLayout->addWidget(txtLanguageName_);
    layout->addWidget(gbLanguageName);

    auto* gbProperties = new QGroupBox(tr("Properties:"), this);
    gbProperties->setObjectName(QStringLiteral("gbProperties"));
    auto* propertiesLayout = new QHBoxLayout(gbProperties);
    cbActive_ = new QCheckBox(tr("Active     "), gbProperties);
    cbActive_->setObjectName(QStringLiteral("cbActive"));
    cbSelected_ = new QCheckBox(tr("Selected   "), gbProperties);
    cbSelected_->setObjectName(QStringLiteral("cbSelected"));
    nameWithoutPadding(cbActive_);
    nameWithoutPadding(cbSelected_);
    propertiesLayout->addWidget(cbActive_);
    propertiesLayout->addWidget(cbSelected_);
    propertiesLayout->addStretch();
    layout->addWidget(gbProperties);

    auto* gbVoice = new QGroupBox(tr("Reading aloud:"), this);
    gbVoice->setObjectName(QStringLiteral("gbVoice"));
    auto* voiceLayout = new QFormLayout(gbVoice);
    cbVoice_ = new QComboBox(gbVoice);
    cbVoice_->setObjectName(QStringLiteral("cbVoice"));
    auto* lblVoice = new QLabel(tr("Voice:"), gbVoice);
    lblVoice->setObjectName(QStringLiteral("lblVoice"));
    nameByLabel(lblVoice, cbVoice_);
    voiceLayout->addRow(lblVoice, cbVoice_);
    slSpeed_ = new QSlider(Qt::Horizontal, gbVoice);
    slSpeed_->setObjectName(QStringLiteral("slSpeed"));
    // Tenths, from -1.0 (slow) to 1.0 (fast).
    slSpeed_->setRange(-10, 10);
    // One unit is a tenth, so a single step changes the speed by 0.1 and a page step by 0.2.
    slSpeed_->setSingleStep(1);
    slSpeed_->setPageStep(2);
    slSpeed_->setTickPosition(QSlider::TicksBelow);
    slSpeed_->setAccessibleName(tr("Speed, slow to fast"));
    auto* speedRow = new QHBoxLayout;
    speedRow->addWidget(new QLabel(tr("slow"), gbVoice));
    speedRow->addWidget(slSpeed_, 1);
    speedRow->addWidget(new QLabel(tr("fast"), gbVoice));
    voiceLayout->addRow(tr("Speed:"), speedRow);
    layout->addWidget(gbVoice);

    auto* gbPicture = new QGroupBox(tr("Image:"), this);
    gbPicture->setObjectName(QStringLiteral("gbPicture"));
    auto* pictureLayout = new QVBoxLayout(gbPicture);
    auto* pnlImageTop = new QHBoxLayout;
    auto* Button1 = new QPushButton(tr(" x "), gbPicture);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setToolTip(tr("Clear Image"));
    Button1->setAccessibleName(tr("Clear Image"));
    // Buttons in a QDialog are auto-default unless told otherwise: without this, Enter on a
    // focused picture button would press it instead of OK.
    Button1->setAutoDefault(false);
    auto* Button2 = new QPushButton(QStringLiteral("... "), gbPicture);
    Button2->setObjectName(QStringLiteral("Button2"));
    Button2->setToolTip(tr("Change Image"));
    Button2->setAccessibleName(tr("Change Image"));
    Button2->setAutoDefault(false);
    lbFileName_ = new QLabel(QStringLiteral("-"), gbPicture);
    lbFileName_->setObjectName(QStringLiteral("lbFileName"));
    // A label left to detect its format could render a path that looks like markup; this one shows
    // it literally.
    lbFileName_->setTextFormat(Qt::PlainText);
    pnlImageTop->addWidget(Button1);
    pnlImageTop->addWidget(Button2);
    pnlImageTop->addWidget(lbFileName_, 1);
    pictureLayout->addLayout(pnlImageTop);
    imgImage_ = new QLabel(gbPicture);
    imgImage_->setObjectName(QStringLiteral("imgImage"));
    imgImage_->setAccessibleName(tr("Picture preview"));
    imgImage_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    pictureLayout->addWidget(imgImage_, 1);
    layout->addWidget(gbPicture, 1);

    auto* pnlBottom = new QHBoxLayout;
    pnlBottom->addStretch();
    btOK_ = new QPushButton(tr("&OK"), this);
    btOK_->setObjectName(QStringLiteral("btOK"));
    btOK_->setFixedSize(75, 25);
    btOK_->setDefault(true);
    auto* btCancel = new QPushButton(tr("Cancel"), this);
    btCancel->setObjectName(QStringLiteral("btCancel"));
    btCancel->setFixedSize(75, 25);
    btCancel->setAutoDefault(false);
    pnlBottom->addWidget(btOK_);
    pnlBottom->addSpacing(29);
    pnlBottom->addWidget(btCancel);
    pnlBottom->addStretch();
    layout->addLayout(pnlBottom);

    connect(Button1, &QPushButton::clicked, this, guard.guarded([this] { Button1Click(); }));
    connect(Button2, &QPushButton::clicked, this, guard.guarded([this] { Button2Click(); }));
    connect(
        txtLanguageName_, &QLineEdit::textChanged, this, guard.guarded([this] { txtLanguageNameChange(); }));
    connect(btOK_, &QPushButton::clicked, this, &QDialog::accept);
    connect(btCancel, &QPushButton::clicked, this, &QDialog::reject);
    // The voices are known once the speech engine is made, which this window asks for: the
    // list fills in when it is ready, keeping the choice made meanwhile.
    if (speaker_)
        connect(speaker_, &Speaker::ready, this, guard.guarded([this] {
            // An empty code means no language has been shown yet, so there is nothing to refill.
            // The current voice and speed are read as arguments before showVoice() empties the
            // box, which is how a choice made while the engine was loading survives.
            if (!voiceCode_.isEmpty())
                showVoice(voiceCode_, voiceName(), voiceRate());
        }));
}

// `fileName` is the bare name, from which the language code and the fallback for the display name
// are taken. It is appended to the directory as is, so the directory must bring its own trailing
// separator.
void LanguageEditWindow::load(const QString& fileName)
{
    BusyCursor busy;
    // Emptied before the file is opened, so a failed read does not leave the previous language's
    // name or picture on show. The preview needs this in any case, since showPreview() never
    // clears it.
    imgImage_->clear();
    txtLanguageName_->clear();
    lbFileName_->clear();
    DatabaseSession& session = session_;
    const QString path = programDirectory_ + fileName;
    const LanguageFile::Info info = LanguageFile::openAndReadInfo(session, path);
    session.commit();
    // A damaged value shows as unticked; OK stores both switches anew, which mends the file.
    const bool damaged = !info.damage().isEmpty();
    const int active = damaged ? 0 : info.activeValue(path);
    const int selected = damaged ? 0 : info.selectedValue(path);
    // `info` already holds what was read, so the shared session need not stay on this file while
    // the dialog is open.
    session.close();
    txtLanguageName_->setText(info.displayName(fileName));
    // Called directly because textChanged fires only on a real change: an empty name set on the
    // emptied field would leave the state of OK unchecked.
    txtLanguageNameChange();
    // Only values above zero tick a switch: 1 does, 0 and -1 do not.
    cbActive_->setChecked(active > 0);
    cbSelected_->setChecked(selected > 0);
    lbFileName_->setText(info.image.value_or(QString()));
    showVoice(LanguageFile::languageCode(fileName), info.voice.value_or(QString()),
        info.voiceRate.value_or(QString()));
    showPreview(lbFileName_->text());
}

// Leaves the preview as it is when the path is empty or names no file. The label keeps such a
// path, so a missing picture is not dropped from the language.
void LanguageEditWindow::showPreview(const QString& storedPath)
{
    const QString file = resolvePicturePath(storedPath, programDirectory_);
    if (!storedPath.isEmpty() && QFileInfo(file).isFile())
        imgImage_->setPixmap(loadPicture(file));
}

void LanguageEditWindow::showVoice(const QString& code, const QString& stored, const QString& rate)
{
    // Remembered for the ready handler, which lists the voices again for the same language.
    voiceCode_ = code;
    cbVoice_->clear();
    // Automatic carries empty data, so voiceName() returns an empty string for it.
    cbVoice_->addItem(tr("Automatic"), QString());
    if (speaker_ && !speaker_->isReady())
        speaker_->load();
    // Asked again after load(). While the engine is not ready, no installed voices are listed, and
    // the ready signal brings the refill.
    const bool listed = speaker_ && speaker_->isReady();
    const QStringList installed = listed ? speaker_->voiceNames(code) : QStringList();
    for (const QString& name : installed)
        cbVoice_->addItem(name, name);
    // A stored voice that is gone stays chosen (reading falls back to Automatic), so OK does not
    // drop it without the user's word.
    if (!stored.isEmpty() && !installed.contains(stored))
        cbVoice_->addItem(
            speaker_ && speaker_->isLoading() ? stored : tr("%1 (not installed)").arg(stored), stored);
    // Searches by data, not caption, so a voice marked as not installed is still found by its
    // plain name. No match gives -1, which becomes row 0, Automatic.
    cbVoice_->setCurrentIndex(qMax(0, cbVoice_->findData(stored)));
    bool isNumber = false;
    const double speed = rate.toDouble(&isNumber);
    // "0.26" becomes 2.6 and lands on 3; "2.5" is first limited to 1.0 and lands on 10. A missing
    // or non-numeric rate gives the middle, 0.
    slSpeed_->setValue(isNumber ? qRound(qBound(-1.0, speed, 1.0) * 10) : 0);
}

QString LanguageEditWindow::voiceName() const
{
    return cbVoice_->currentData().toString();
}

QString LanguageEditWindow::voiceRate() const
{
    // The inverse of showVoice(), in tenths: 3 gives "0.3" and -10 gives "-1". A stored "0.26"
    // therefore comes back as "0.3", and a language without a rate as "0".
    return QString::number(slSpeed_->value() / 10.0);
}

void LanguageEditWindow::Button1Click()
{
    imgImage_->clear();
    lbFileName_->clear();
}

void LanguageEditWindow::Button2Click()
{
    // The file dialog starts at the current picture, or in the program directory when there is
    // none.
    const QString proposed = lbFileName_->text().isEmpty()
        ? programDirectory_
        : resolvePicturePath(lbFileName_->text(), programDirectory_);
    const std::optional<QString> chosen = interaction_.openPictureFileName(this, proposed);
    // Without a choice, or with one that is not an existing file, the present path and preview
    // stay.
    if (!chosen || !QFileInfo(*chosen).isFile())
        return;
    // The path is kept exactly as chosen; no relative form is made here.
    lbFileName_->setText(*chosen);
    imgImage_->clear();
    imgImage_->setPixmap(loadPicture(*chosen));
}

void LanguageEditWindow::txtLanguageNameChange()
{
    // A name of blanks alone counts as empty. Trimming serves this test only: languageName()
    // returns the text as typed.
    btOK_->setEnabled(!LanguageFile::trimmed(txtLanguageName_->text()).isEmpty());
}

QString LanguageEditWindow::languageName() const
{
    return txtLanguageName_->text();
}

bool LanguageEditWindow::isActive() const
{
    return cbActive_->isChecked();
}

bool LanguageEditWindow::isSelected() const
{
    return cbSelected_->isChecked();
}

QString LanguageEditWindow::picturePath() const
{
    return lbFileName_->text();
}

void LanguageEditWindow::setPicturePath(const QString& path)
{
    // Changes the path alone; the preview keeps showing what it did.
    lbFileName_->setText(path);
}
