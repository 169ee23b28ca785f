#include "SettingsWindow.h"

#include "storage/ConfigStore.h"
#include "storage/LanguageFile.h"
#include "ui/BusyCursor.h"
#include "ui/ClickableLabel.h"
#include "ui/ErrorGuard.h"
#include "ui/Fonts.h"
#include "ui/UserInteraction.h"

#include <QCheckBox>
#include <QFontInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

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
    return font.pointSize() > 0 ? font.pointSize() : QFontInfo(font).pointSize();
}

} // namespace

SettingsWindow::SettingsWindow(AppContext& context, QLabel* lblLanguage, QLabel* lblQuestion, QWidget* parent)
    : QDialog(parent), context_(context), lblLanguage_(lblLanguage), lblQuestion_(lblQuestion)
{
    setObjectName(QStringLiteral("frmSettings"));
    setWindowTitle(QStringLiteral("Settings"));
    setFont(Fonts::design(Fonts::kLucidaSansUnicode, 16));
    resize(589, 547);

    txtHelpURL_ = new QLineEdit(QLatin1String(ConfigStore::kBuiltInHelpUrl));
    txtHelpURL_->setObjectName(QStringLiteral("txtHelpURL"));
    txtHelpURL_->setAccessibleName(QStringLiteral("Help url"));
    txtHelpURL_->setFixedHeight(35);
    lblLanguageLabel_ = new ClickableLabel(QStringLiteral("[en] English  "));
    lblLanguageLabel_->setObjectName(QStringLiteral("lblLanguageLabel"));
    lblLanguageLabel_->setAccessibleName(QStringLiteral("Language label font"));
    lblLanguageLabel_->setMinimumHeight(26);
    lblSentenceDisplay_ = new ClickableLabel(QStringLiteral("Do Androids Dream of Electric Sheep?"));
    lblSentenceDisplay_->setObjectName(QStringLiteral("lblSentenceDisplay"));
    lblSentenceDisplay_->setAccessibleName(QStringLiteral("Question display font"));
    lblSentenceDisplay_->setWordWrap(true);
    lblSentenceDisplay_->setMinimumHeight(26);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(makeGroup("gbHelpURL", QStringLiteral("Help url"), txtHelpURL_, this));
    layout->addWidget(
        makeGroup("gbLanguageLabel", QStringLiteral("Language label font:"), lblLanguageLabel_, this));
    layout->addWidget(
        makeGroup("gbSentenceDisplay", QStringLiteral("Question display font:"), lblSentenceDisplay_, this));
    cbSpeak_ = new QCheckBox(QStringLiteral("Read each question aloud"), this);
    cbSpeak_->setObjectName(QStringLiteral("cbSpeak"));
    cbSpeak_->setToolTip(
        QStringLiteral("Every new question is read aloud; the time to answer starts when the reading ends."));
    layout->addWidget(cbSpeak_);
    layout->addStretch();
    auto* btnClose = new QPushButton(QStringLiteral("Close"), this);
    btnClose->setObjectName(QStringLiteral("btnClose"));
    btnClose->setFixedSize(75, 25);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    bottom->addWidget(btnClose);
    bottom->addStretch();
    layout->addLayout(bottom);

    ErrorGuard& guard = context_.guard;
    connect(btnClose, &QPushButton::clicked, this, &QDialog::reject);
    connect(cbSpeak_, &QCheckBox::clicked, this, guard.guarded([this](bool speak) {
        context_.config.storeValue(ConfigStore::kSpeak, speak ? QStringLiteral("1") : QStringLiteral("0"));
        emit speakChanged(speak);
    }));
    connect(lblLanguageLabel_, &ClickableLabel::clicked, this,
        guard.guarded([this] { lblLanguageLabelClick(); }));
    connect(lblSentenceDisplay_, &ClickableLabel::clicked, this,
        guard.guarded([this] { lblSentenceDisplayClick(); }));
}

QLabel* SettingsWindow::lblLanguageLabel() const
{
    return lblLanguageLabel_;
}

QLabel* SettingsWindow::lblSentenceDisplay() const
{
    return lblSentenceDisplay_;
}

void SettingsWindow::btSettingsClick()
{
    ConfigStore& config = context_.config;
    // The window keeps what the field held when no address is stored.
    const QString stored = config.helpUrl(txtHelpURL_->text());
    txtHelpURL_->setText(stored);
    // A value that is not a number reads as the design's "off" here; start-up reports it.
    cbSpeak_->setChecked(config.value(ConfigStore::kSpeak, QStringLiteral("0")).trimmed().toInt() != 0);
    lblLanguageLabel_->setFont(lblLanguage_->font());
    lblSentenceDisplay_->setFont(lblQuestion_->font());

    context_.interaction.showModal(*this);

    BusyCursor busy;
    const QString address = LanguageFile::trimmed(txtHelpURL_->text());
    txtHelpURL_->setText(address);
    if (!address.isEmpty())
        config.storeHelpUrl(address);
}

void SettingsWindow::lblLanguageLabelClick()
{
    chooseFont(
        lblLanguageLabel_, ConfigStore::kLanguageLabelFont, ConfigStore::kLanguageLabelSize, lblLanguage_);
}

void SettingsWindow::lblSentenceDisplayClick()
{
    chooseFont(lblSentenceDisplay_, ConfigStore::kSentenceFont, ConfigStore::kSentenceSize, lblQuestion_);
}

void SettingsWindow::chooseFont(
    ClickableLabel* sample, const char* fontKey, const char* sizeKey, QLabel* target)
{
    const std::optional<QFont> chosen = context_.interaction.chooseFont(this, sample->font());
    if (!chosen)
        return;
    const QString family = chosen->family();
    const int points = pointSizeOf(*chosen);
    Fonts::setPointSize(sample, points);
    Fonts::setFamily(sample, family);
    context_.config.storeFont(fontKey, sizeKey, family, points);
    Fonts::setPointSize(target, points);
    Fonts::setFamily(target, family);
}
