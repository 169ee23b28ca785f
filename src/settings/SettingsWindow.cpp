/*
 * Builds the Settings dialog and keeps its controls in step with ConfigStore. btSettingsClick
 * drives each opening: it refills the controls from the store, shows the window modally, and
 * stores the help address once the window has closed. The other settings are stored while it is
 * open: check boxes and combo boxes at the user's click, spin boxes when editing ends, fonts when
 * chosen. Where the running program must follow at once, a signal is emitted after the value is
 * stored. The signals connected for storing are ones that refilling from code does not set off, so
 * an opening by itself writes none of these.
 */
#include "SettingsWindow.h"

#include "sound/Recorder.h"
#include "sound/SoundDevices.h"
#include "storage/ConfigStore.h"
#include "storage/LanguageFile.h"
#include "storage/StoredNumber.h"
#include "ui/BusyCursor.h"
#include "ui/ClickableLabel.h"
#include "ui/ErrorGuard.h"
#include "ui/Fonts.h"
#include "ui/FormHelpers.h"
#include "ui/InterfaceLanguage.h"
#include "ui/UserInteraction.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFontInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// The content may be created without a parent: it ends up owned by the group, and the group by the
// given parent, so Qt deletes them together.
QGroupBox* makeGroup(const char* name, const QString& caption, QWidget* content, QWidget* parent)
{
    auto* group = new QGroupBox(caption, parent);
    group->setObjectName(QLatin1String(name));
    auto* layout = new QVBoxLayout(group);
    layout->addWidget(content);
    content->setParent(group);
    return group;
}

// The size in points, also for a font the design gave in pixels.
int pointSizeOf(const QFont& font)
{
    // pointSize() is -1 for a font whose size was set in pixels; QFontInfo then gives the point
    // size of the font actually matched.
    return font.pointSize() > 0 ? font.pointSize() : QFontInfo(font).pointSize();
}

} // namespace

// Only creates and connects the controls; the stored values are read by btSettingsClick, so the
// window must be opened through it. The config and interaction objects are kept by reference and
// must outlive the window.
SettingsWindow::SettingsWindow(
    ConfigStore& config, ErrorGuard& guard, UserInteraction& interaction, QWidget* parent)
    : QDialog(parent), config_(config), interaction_(interaction)
{
    setObjectName(QStringLiteral("frmSettings"));
    setWindowTitle(tr("Settings"));
    setFont(Fonts::design(Fonts::kLucidaSansUnicode, 16));
    resize(589, 547);

    // The built-in address is more than a first display: btSettingsClick passes the field's text
    // as the fallback when it reads the stored address.
    txtHelpURL_ = new QLineEdit(QLatin1String(ConfigStore::kBuiltInHelpUrl));
    txtHelpURL_->setObjectName(QStringLiteral("txtHelpURL"));
    txtHelpURL_->setAccessibleName(tr("Help url"));
    txtHelpURL_->setFixedHeight(35);
    // The two samples are the controls themselves: each is shown in the font it stands for, and a
    // click on it opens the font choice.
    lblLanguageLabel_ = new ClickableLabel(QStringLiteral("[en] English  "));
    lblLanguageLabel_->setObjectName(QStringLiteral("lblLanguageLabel"));
    lblLanguageLabel_->setAccessibleName(tr("Language label font"));
    lblLanguageLabel_->setMinimumHeight(26);
    lblSentenceDisplay_ = new ClickableLabel(tr("Do Androids Dream of Electric Sheep?"));
    lblSentenceDisplay_->setObjectName(QStringLiteral("lblSentenceDisplay"));
    lblSentenceDisplay_->setAccessibleName(tr("Question display font"));
    lblSentenceDisplay_->setWordWrap(true);
    lblSentenceDisplay_->setMinimumHeight(26);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(makeGroup("gbHelpURL", tr("Help url"), txtHelpURL_, this));
    layout->addWidget(makeGroup("gbLanguageLabel", tr("Language label font:"), lblLanguageLabel_, this));
    layout->addWidget(
        makeGroup("gbSentenceDisplay", tr("Question display font:"), lblSentenceDisplay_, this));
    cbSpeak_ = new QCheckBox(tr("Read each question aloud"), this);
    cbSpeak_->setObjectName(QStringLiteral("cbSpeak"));
    cbSpeak_->setToolTip(
        tr("Every new question is read aloud; the time to answer starts when the reading ends."));
    layout->addWidget(cbSpeak_);
    cbReview_ = new QCheckBox(tr("Bring back hard questions"), this);
    cbReview_->setObjectName(QStringLiteral("cbReview"));
    cbReview_->setToolTip(tr("A question you answered with silence, a long pause, slow speech or a low "
                             "match comes back after five other questions, then after a day, three "
                             "days, a week and three weeks while you answer it well."));
    layout->addWidget(cbReview_);
    spGoal_ = new QSpinBox(this);
    spGoal_->setObjectName(QStringLiteral("spGoal"));
    spGoal_->setRange(0, ConfigStore::kMostDailyGoalMinutes);
    // A spin box shows this text in place of its minimum, so 0, no goal, reads as a word with no
    // suffix.
    spGoal_->setSpecialValueText(tr("None"));
    spGoal_->setToolTip(tr("Minutes to speak each day; the main window shows how many you have today."));
    // Passing the number to tr lets a translation pick the plural form that fits it, so the suffix
    // has to be set again whenever the value changes.
    const auto followMinutes = [this](int minutes) { spGoal_->setSuffix(tr(" minutes", nullptr, minutes)); };
    // Called once by hand, since valueChanged does not fire for the value the box starts with.
    followMinutes(spGoal_->value());
    connect(spGoal_, &QSpinBox::valueChanged, this, followMinutes);
    auto* lblGoal = new QLabel(tr("Daily goal:"), this);
    lblGoal->setObjectName(QStringLiteral("lblGoal"));
    nameByLabel(lblGoal, spGoal_);
    auto* goalRow = new QHBoxLayout;
    goalRow->addWidget(lblGoal);
    goalRow->addWidget(spGoal_);
    goalRow->addStretch(1);
    layout->addLayout(goalRow);

    // Who reads aloud: the program's own engine, or the desktop's service for voices only it has.
    cbSpeech_ = new QComboBox(this);
    cbSpeech_->setObjectName(QStringLiteral("cbSpeech"));
    // The item's data is what gets stored and looked up again, never the visible text, which
    // changes with the interface language. Built-in has to stay first: an unknown stored value
    // falls back to index 0.
    cbSpeech_->addItem(tr("Built-in"), QLatin1String(ConfigStore::kBuiltInSpeech));
    cbSpeech_->addItem(tr("Desktop speech service"), QLatin1String(ConfigStore::kDesktopSpeech));
    cbSpeech_->setToolTip(tr("Built-in reads at once, offline, in the voice Repeat after me uses; the "
                             "desktop speech service may have other voices."));
    auto* lblSpeech = new QLabel(tr("Speech:"), this);
    lblSpeech->setObjectName(QStringLiteral("lblSpeech"));
    nameByLabel(lblSpeech, cbSpeech_);
    auto* lblSpeechNote = new QLabel(tr("Applied at the next start."), this);
    lblSpeechNote->setObjectName(QStringLiteral("lblSpeechNote"));
    auto* speechRow = new QHBoxLayout;
    speechRow->addWidget(lblSpeech);
    speechRow->addWidget(cbSpeech_);
    speechRow->addWidget(lblSpeechNote, 1);
    layout->addLayout(speechRow);

    // The interface's language: the desktop's, or one of those it is translated into, each by
    // its own name. The windows are made in it at start-up, so a change waits for the next.
    cbUiLanguage_ = new QComboBox(this);
    cbUiLanguage_->setObjectName(QStringLiteral("cbUiLanguage"));
    // The empty code stands for following the desktop. It comes first because btSettingsClick
    // selects index 0 when the stored code is not in the list.
    cbUiLanguage_->addItem(tr("The desktop's language"), QString());
    for (const QString& code : InterfaceLanguage::codes())
        cbUiLanguage_->addItem(InterfaceLanguage::nativeName(code), code);
    auto* lblUiLanguage = new QLabel(tr("Interface language:"), this);
    lblUiLanguage->setObjectName(QStringLiteral("lblUiLanguage"));
    nameByLabel(lblUiLanguage, cbUiLanguage_);
    auto* lblUiLanguageNote = new QLabel(tr("Applied at the next start."), this);
    lblUiLanguageNote->setObjectName(QStringLiteral("lblUiLanguageNote"));
    auto* uiLanguageRow = new QHBoxLayout;
    uiLanguageRow->addWidget(lblUiLanguage);
    uiLanguageRow->addWidget(cbUiLanguage_);
    uiLanguageRow->addWidget(lblUiLanguageNote, 1);
    layout->addLayout(uiLanguageRow);

    auto* gbRecording = new QGroupBox(tr("Recording my answers"), this);
    gbRecording->setObjectName(QStringLiteral("gbRecording"));
    auto* recordingLayout = new QFormLayout(gbRecording);
    cbMicrophone_ = new QComboBox(gbRecording);
    cbMicrophone_->setObjectName(QStringLiteral("cbMicrophone"));
    auto* btTestMicrophone = makeButton("btTestMicrophone", tr("Test"), gbRecording);
    btTestMicrophone->setToolTip(tr("Show the microphone's level for three seconds"));
    pbTestLevel_ = new QProgressBar(gbRecording);
    pbTestLevel_->setObjectName(QStringLiteral("pbTestLevel"));
    pbTestLevel_->setAccessibleName(tr("Microphone level"));
    pbTestLevel_->setRange(0, 100);
    pbTestLevel_->setValue(0);
    pbTestLevel_->setTextVisible(false);
    auto* microphoneRow = new QHBoxLayout;
    microphoneRow->addWidget(cbMicrophone_, 1);
    microphoneRow->addWidget(btTestMicrophone);
    auto* lblMicrophone = new QLabel(tr("Microphone:"), gbRecording);
    lblMicrophone->setObjectName(QStringLiteral("lblMicrophone"));
    nameByLabel(lblMicrophone, cbMicrophone_);
    recordingLayout->addRow(lblMicrophone, microphoneRow);
    recordingLayout->addRow(QString(), pbTestLevel_);
    seKeepDays_ = new QSpinBox(gbRecording);
    seKeepDays_->setObjectName(QStringLiteral("seKeepDays"));
    // The spin box clamps what it is given, so a stored 5000 shows as 3650.
    seKeepDays_->setRange(1, 3650);
    // " day" or " days", as the number says.
    const auto followDays = [this](int days) { seKeepDays_->setSuffix(tr(" days", nullptr, days)); };
    followDays(seKeepDays_->value());
    connect(seKeepDays_, &QSpinBox::valueChanged, this, followDays);
    recordingLayout->addRow(tr("Keep recordings for"), seKeepDays_);
    layout->addWidget(gbRecording);
    // A recorder of the window's own, used just for the microphone test; as a child of the window
    // it is deleted with it.
    tester_ = new Recorder(this);
    // The level arrives as a fraction and the bar counts in hundredths: 0.37 shows as 37. The bar
    // ignores a value outside 0 to 100 and keeps the one before.
    connect(tester_, &Recorder::levelChanged, pbTestLevel_,
        [this](double level) { pbTestLevel_->setValue(qRound(level * 100)); });
    layout->addStretch();
    auto* btnClose = new QPushButton(tr("Close"), this);
    btnClose->setObjectName(QStringLiteral("btnClose"));
    // At least 75 pixels wide, and wider when a translated caption needs it.
    btnClose->setFixedSize(qMax(75, btnClose->sizeHint().width()), 25);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    bottom->addWidget(btnClose);
    bottom->addStretch();
    layout->addLayout(bottom);

    // Closing through reject loses nothing: btSettingsClick does not look at the dialog's result
    // and stores the help address either way.
    connect(btnClose, &QPushButton::clicked, this, &QDialog::reject);
    // activated fires for a choice by the user, not when code changes the index. With
    // currentIndexChanged, clearing and refilling the list at each opening would overwrite the
    // stored microphone.
    connect(cbMicrophone_, &QComboBox::activated, this, guard.guarded([this] {
        // The data is empty for the system default and the device's description for a listed
        // microphone, so the choice is remembered by description.
        const QString chosen = cbMicrophone_->currentData().toString();
        config_.storeValue(ConfigStore::kMicrophone, chosen);
        emit microphoneChanged(chosen);
    }));
    // Stored without a signal, as the choice of engine is applied at the next start.
    connect(cbSpeech_, &QComboBox::activated, this, guard.guarded([this] {
        config_.storeValue(ConfigStore::kSpeechEngine, cbSpeech_->currentData().toString());
    }));
    connect(cbUiLanguage_, &QComboBox::activated, this, guard.guarded([this] {
        config_.storeValue(ConfigStore::kUiLanguage, cbUiLanguage_->currentData().toString());
    }));
    // editingFinished comes with Enter or when the box loses the focus, so typing 30 does not
    // store 3 on the way.
    connect(seKeepDays_, &QSpinBox::editingFinished, this, guard.guarded([this] {
        config_.storeValue(ConfigStore::kKeepRecordings, QString::number(seKeepDays_->value()));
    }));
    connect(
        btTestMicrophone, &QPushButton::clicked, this, guard.guarded([this] { btTestMicrophoneClick(); }));
    connect(tester_, &Recorder::problem, this,
        guard.guarded([this](const QString& text) { interaction_.message(this, text); }));
    // clicked, unlike toggled, is not emitted by setChecked, so loading the stored state neither
    // writes it back nor announces it.
    connect(cbReview_, &QCheckBox::clicked, this, guard.guarded([this](bool on) {
        config_.storeValue(ConfigStore::kReview, on ? QStringLiteral("1") : QStringLiteral("0"));
        emit reviewChanged(on);
    }));
    // The value is stored before the signal goes out, so a receiver that reads the configuration
    // finds the new goal.
    connect(spGoal_, &QSpinBox::editingFinished, this, guard.guarded([this] {
        config_.storeValue(ConfigStore::kDailyGoal, QString::number(spGoal_->value()));
        emit dailyGoalChanged(spGoal_->value());
    }));
    connect(cbSpeak_, &QCheckBox::clicked, this, guard.guarded([this](bool speak) {
        config_.storeValue(ConfigStore::kSpeak, speak ? QStringLiteral("1") : QStringLiteral("0"));
        emit speakChanged(speak);
    }));
    connect(lblLanguageLabel_, &ClickableLabel::clicked, this,
        guard.guarded([this] { lblLanguageLabelClick(); }));
    connect(lblSentenceDisplay_, &ClickableLabel::clicked, this,
        guard.guarded([this] { lblSentenceDisplayClick(); }));
}

// The conversion to QLabel needs the full definition of ClickableLabel, which is included here.
QLabel* SettingsWindow::lblLanguageLabel() const
{
    return lblLanguageLabel_;
}

QLabel* SettingsWindow::lblSentenceDisplay() const
{
    return lblSentenceDisplay_;
}

// Everything before showModal loads the controls, and everything after it counts on the window
// having closed. The fonts come from the caller instead of the store, so the samples start from
// what it passes.
void SettingsWindow::btSettingsClick(const QFont& languageFont, const QFont& questionFont)
{
    ConfigStore& config = config_;
    // The window keeps what the field held when no address is stored.
    const QString stored = config.helpUrl(txtHelpURL_->text());
    txtHelpURL_->setText(stored);
    // A value that is not a number reads as the design's "off" here; start-up reports it.
    cbSpeak_->setChecked(config.value(ConfigStore::kSpeak, QStringLiteral("0")).trimmed().toInt() != 0);
    // A missing key counts as "0", so the box is off; any whole number other than 0 counts as on.
    cbReview_->setChecked(config.value(ConfigStore::kReview, QStringLiteral("0")).trimmed().toInt() != 0);
    // A value that is not a number shows the default here; start-up reports it.
    spGoal_->setValue(ConfigStore::dailyGoalMinutes(
        parseStoredNumber(config.value(ConfigStore::kDailyGoal, QString()).trimmed())));
    // The system's default first, then every microphone there is now (none without sound).
    const QString microphone = config.value(ConfigStore::kMicrophone, QString());
    // Filled anew at each opening, since microphones may be plugged in or taken out between two of
    // them.
    cbMicrophone_->clear();
    cbMicrophone_->addItem(tr("System default"), QString());
    // Without a devices object the list holds the system default alone, and the window still
    // works.
    if (SoundDevices* devices = SoundDevices::get()) {
        for (const QString& description : devices->microphones())
            cbMicrophone_->addItem(description, description);
    }
    // findData gives -1 for a microphone that is no longer there, and qMax turns that into 0, the
    // system default. The stored description is left as it is until the user picks an entry, so
    // the microphone is selected again once it is back.
    cbMicrophone_->setCurrentIndex(qMax(0, cbMicrophone_->findData(microphone)));
    // Trimmed and lower-cased because findData compares exactly: stray spaces or capitals in the
    // stored value would otherwise miss a lower-case entry. What is still not found selects
    // Built-in.
    const QString engine = config.value(ConfigStore::kSpeechEngine, QString()).trimmed().toLower();
    cbSpeech_->setCurrentIndex(qMax(0, cbSpeech_->findData(engine)));
    const QString uiLanguage = config.value(ConfigStore::kUiLanguage, QString()).trimmed().toLower();
    cbUiLanguage_->setCurrentIndex(qMax(0, cbUiLanguage_->findData(uiLanguage)));
    // The flag tells a real number from text that toInt would also turn into 0. "30" shows 30,
    // while "abc", an empty value, "0" and "-5" show the default.
    bool isNumber = false;
    const int keep = config.value(ConfigStore::kKeepRecordings, QString()).trimmed().toInt(&isNumber);
    seKeepDays_->setValue(isNumber && keep > 0 ? keep : ConfigStore::kDefaultKeepRecordingsDays);
    lblLanguageLabel_->setFont(languageFont);
    lblSentenceDisplay_->setFont(questionFont);
    // Only after both fonts are set, because the height needed depends on them.
    fitSamples();

    interaction_.showModal(*this);

    // The busy cursor lasts until the end of the method, over the storing of the address.
    BusyCursor busy;
    const QString address = LanguageFile::trimmed(txtHelpURL_->text());
    txtHelpURL_->setText(address);
    // An emptied field stores nothing, so an address stored earlier stays in force. Any other text
    // is stored at each closing, even when it was not edited.
    if (!address.isEmpty())
        config.storeHelpUrl(address);
}

// Opens the microphone selected in the list for three seconds while levelChanged moves the bar. A
// click during a running test is ignored, so two timers never overlap; if opening fails, no timer
// is started.
void SettingsWindow::btTestMicrophoneClick()
{
    if (tester_->isOpen())
        return;
    // Only the level is shown: nothing is written anywhere.
    if (!tester_->open(Recorder::microphone(cbMicrophone_->currentData().toString())))
        return;
    // The timer is tied to the window object, not to its being visible: the microphone is let go
    // even if the dialog is closed meanwhile, and the callback is dropped if the window is
    // destroyed first.
    QTimer::singleShot(3000, this, [this] {
        tester_->close();
        // Without this the bar would go on showing the last level after the test.
        pbTestLevel_->setValue(0);
    });
}

// chooseFont has already updated the sample and stored the font when the signal goes out; a
// cancelled choice emits nothing.
void SettingsWindow::lblLanguageLabelClick()
{
    if (const auto chosen
        = chooseFont(lblLanguageLabel_, ConfigStore::kLanguageLabelFont, ConfigStore::kLanguageLabelSize))
        emit languageFontChosen(chosen->first, chosen->second);
}

void SettingsWindow::lblSentenceDisplayClick()
{
    if (const auto chosen
        = chooseFont(lblSentenceDisplay_, ConfigStore::kSentenceFont, ConfigStore::kSentenceSize))
        emit questionFontChosen(chosen->first, chosen->second);
}

// Shared by both samples; the keys say where the font is stored. The choice starts from the
// sample's present font, and cancelling returns nullopt with nothing changed. Only the family and
// the size in whole points are stored and returned to the caller.
std::optional<std::pair<QString, int>> SettingsWindow::chooseFont(
    ClickableLabel* sample, const char* fontKey, const char* sizeKey)
{
    const std::optional<QFont> chosen = interaction_.chooseFont(this, sample->font());
    if (!chosen)
        return std::nullopt;
    const QString family = chosen->family();
    const int points = pointSizeOf(*chosen);
    Fonts::setPointSize(sample, points);
    Fonts::setFamily(sample, family);
    config_.storeFont(fontKey, sizeKey, family, points);
    // A larger font may wrap the sample over more lines, so the window is measured again after the
    // change.
    fitSamples();
    return std::make_pair(family, points);
}

// Keeps the width and only ever grows the height. At 547 high, a layout needing 610 makes the
// window 610; one needing 500 leaves it alone, so going back to a small font does not shrink it.
void SettingsWindow::fitSamples()
{
    // A large question font wraps its sample over lines: the window grows to show them all,
    // never a sample cut mid-line.
    const int needed = layout()->totalHeightForWidth(width());
    if (needed > height())
        resize(width(), needed);
}
