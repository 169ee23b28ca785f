/*
 * Builds the About dialog entirely in code: title and version, a description, the licence text
 * beside the credits, and an OK button. The constructor creates the widgets and routes clicks on
 * the credit links and the data folder through the error guard to small handlers, which pass an
 * address to UserInteraction. The licence comes from a resource compiled into the program. The
 * final height is settled in showEvent at the first showing, because measuring the wrapped text is
 * put off until the window is wanted.
 */
#include "AboutWindow.h"

#include "ui/ClickableLabel.h"
#include "ui/ErrorGuard.h"
#include "ui/Fonts.h"
#include "ui/FormHelpers.h"
#include "ui/UserInteraction.h"

#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

namespace {

// The height is a minimum, not a fixed size: a wrapped text that needs more room still gets it
// from the layout. Passing 0, as lblAbout does, sets no floor at all.
QLabel* makeCentredLabel(const char* name, const QString& text, int height, QWidget* parent)
{
    QLabel* label = makeLabel(name, text, parent);
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    label->setMinimumHeight(height);
    return label;
}

// The ":/" path names a Qt resource, so no file on disk is looked for. When it cannot be opened
// the result is an empty string, and the licence box is then blank with no message.
QString licenceText()
{
    QFile file(QStringLiteral(":/CC0-1.0.txt"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

} // namespace

// The interaction object is kept by reference and used at each later click, so it must outlive the
// window. The guard is not kept as a member; it is used here only to wrap the click handlers.
AboutWindow::AboutWindow(
    ErrorGuard& guard, UserInteraction& interaction, const QString& programDirectory, QWidget* parent)
    : QDialog(parent, Qt::Tool), interaction_(interaction), programDirectory_(programDirectory)
{
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(tr("About Orvanta Parlavox"));
    setFont(Fonts::design("Linux Biolinum G", 13));
    // A provisional size: the first showEvent sets it again, taller if the text needs it.
    resize(653, 578);
    setSizeGripEnabled(true);

    // Passing the window installs this as its layout; showEvent asks layout() for the height, so
    // it relies on this.
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 0, 4, 4);
    layout->setSpacing(2);
    auto* lblTitle = makeCentredLabel("lblTitle", QStringLiteral("Orvanta Parlavox"), 176, this);
    lblTitle->setFont(Fonts::design("Quivira", 64, Fonts::Bold, Fonts::kSerifFallback));
    layout->addWidget(lblTitle);
    auto* lblVersion = makeCentredLabel("lblVersion", QStringLiteral("v. 0.2 (2015-06-05)"), 37, this);
    lblVersion->setFont(Fonts::design("Linux Libertine G", 32, Fonts::BoldItalic, Fonts::kSerifFallback));
    layout->addWidget(lblVersion);

    auto* gbAbout = new QGroupBox(tr("About this program..."), this);
    gbAbout->setObjectName(QStringLiteral("gbAbout"));
    auto* aboutLayout = new QVBoxLayout(gbAbout);
    auto* lblAbout = makeCentredLabel("lblAbout",
        tr("Practice makes perfect. Orvanta Parlavox is a tool to help you practice any language or "
           "languages you are learning, even if you don't have a lot of time or someone to practice "
           "with. It prompts you with random questions that you are supposed to read aloud and then "
           "answer. More than one language may be included, making it a perfect tool for polyglots to "
           "keep their languages updated."),
        0, gbAbout);
    lblAbout->setFont(Fonts::design("Linux Biolinum G", 15));
    aboutLayout->addWidget(lblAbout);
    layout->addWidget(gbAbout);

    auto* panel2 = new QHBoxLayout;
    auto* GroupBox1 = new QGroupBox(tr("License"), this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    GroupBox1->setFixedWidth(335);
    auto* licenceLayout = new QVBoxLayout(GroupBox1);
    Memo1_ = new QPlainTextEdit(licenceText(), GroupBox1);
    Memo1_->setObjectName(QStringLiteral("Memo1"));
    Memo1_->setAccessibleName(tr("License"));
    // Tab goes on to the next control, as in any text one reads; Esc alone left it before.
    Memo1_->setTabChangesFocus(true);
    // Long lines keep the breaks of the licence file and scroll sideways instead of being folded
    // into the fixed width of the group.
    Memo1_->setLineWrapMode(QPlainTextEdit::NoWrap);
    licenceLayout->addWidget(Memo1_);
    panel2->addWidget(GroupBox1);

    auto* GroupBox2 = new QGroupBox(tr("Credits"), this);
    GroupBox2->setObjectName(QStringLiteral("GroupBox2"));
    auto* credits = new QVBoxLayout(GroupBox2);
    auto* Label1 = makeCentredLabel("Label1", tr("Written by the Parlavox developers."), 30, GroupBox2);
    Label1->setFont(Fonts::design("Linux Biolinum G", 13, Fonts::Italic));
    auto* Label2
        = new ClickableLabel(tr("Made with Qt and SQLite (%1)").arg(QLatin1String(kToolsAddress)), GroupBox2);
    auto* Label3
        = new ClickableLabel(tr("Questions written for Parlavox; more in the Tatoeba collection (%1)")
                                 .arg(QLatin1String(kSentencesAddress)),
            GroupBox2);
    auto* Label7 = new ClickableLabel(
        tr("Tatoeba's sentences: CC-BY licence (%1)").arg(QLatin1String(kLicenceAddress)), GroupBox2);
    // The credit links share one look, so they are styled in one loop; a further link needs its
    // entry here, its place in the layout and its own connection below.
    const QList<std::pair<ClickableLabel*, const char*>> links
        = { { Label2, "Label2" }, { Label3, "Label3" }, { Label7, "Label7" } };
    for (const auto& [label, name] : links) {
        label->setObjectName(QLatin1String(name));
        label->setAlignment(Qt::AlignCenter);
        label->setWordWrap(true);
        // The font has to be set before the minimum height below, which is measured from this
        // label's font metrics. With a line spacing of 20 pixels the label gets at least 60.
        label->setFont(Fonts::design("Linux Biolinum G", 13, Fonts::Bold));
        // Room for three wrapped lines, so a long address is never cut off.
        label->setMinimumHeight(3 * label->fontMetrics().lineSpacing());
    }
    credits->setSpacing(10);
    credits->setContentsMargins(4, 4, 4, 4);
    credits->addWidget(Label1);
    credits->addWidget(Label2);
    credits->addWidget(Label3);
    credits->addWidget(Label7);
    // The folder on a line of its own and never broken: wrapped, a path breaks at its slashes.
    auto* lblDataFolder = new ClickableLabel(
        tr("Your languages and settings are kept in\n%1").arg(QDir::toNativeSeparators(programDirectory_)),
        GroupBox2);
    lblDataFolder->setObjectName(QStringLiteral("lblDataFolder"));
    // Plain text keeps a folder name holding characters such as < or & from being taken for
    // markup.
    lblDataFolder->setTextFormat(Qt::PlainText);
    lblDataFolder->setAlignment(Qt::AlignCenter);
    lblDataFolder->setToolTip(tr("Open this folder"));
    credits->addWidget(lblDataFolder);
    credits->addStretch();
    // The licence group has a fixed width, so the stretch gives the credits whatever width the
    // window gains.
    panel2->addWidget(GroupBox2, 1);
    // Of the window's rows only this one stretches, so extra height goes to the licence and
    // credits.
    layout->addLayout(panel2, 1);

    Button1_ = new QPushButton(tr("OK"), this);
    Button1_->setObjectName(QStringLiteral("Button1"));
    Button1_->setFixedSize(75, 25);
    // As the dialog's default button it also answers Enter when the focus is on a control that
    // does not use the key itself.
    Button1_->setDefault(true);
    auto* panel1 = new QHBoxLayout;
    panel1->addStretch();
    panel1->addWidget(Button1_);
    panel1->addStretch();
    layout->addLayout(panel1);

    connect(Button1_, &QPushButton::clicked, this, &QDialog::accept);
    // Each handler runs inside the guard's wrapper. With the window as context object the
    // connections end when it is destroyed, so the captured pointer is not used afterwards.
    connect(Label2, &ClickableLabel::clicked, this, guard.guarded([this] { Label2Click(); }));
    connect(Label3, &ClickableLabel::clicked, this, guard.guarded([this] { Label3Click(); }));
    connect(Label7, &ClickableLabel::clicked, this, guard.guarded([this] { Label7Click(); }));
    connect(lblDataFolder, &ClickableLabel::clicked, this, guard.guarded([this] { lblDataFolderClick(); }));
}

// The wrapped labels make the needed height depend on the width, so it is asked for at the
// designed 653. If 610 is needed the window becomes 653 by 610; if 540 is enough it stays at 578.
void AboutWindow::showEvent(QShowEvent* event)
{
    // Taller than designed when the fallback fonts need more room than the designed ones.
    // Worked out at the first showing, not at start-up: laying the credits out takes a while,
    // and most sessions never open this window.
    if (!sized_) {
        // Sized once only: a size the user drags with the grip is kept when the same window is
        // opened again.
        sized_ = true;
        resize(653, qMax(578, layout()->totalHeightForWidth(653)));
    }
    // Every opening starts on OK, so Enter closes the window: neither a line in the licence
    // box nor the link activated last time.
    Button1_->setFocus();
    QDialog::showEvent(event);
}

void AboutWindow::Label2Click()
{
    interaction_.openUrl(QUrl(QLatin1String(kToolsAddress)));
}

void AboutWindow::Label3Click()
{
    interaction_.openUrl(QUrl(QLatin1String(kSentencesAddress)));
}

void AboutWindow::lblDataFolderClick()
{
    // fromLocalFile makes a file URL from the path, so a space or # in a folder name stays part of
    // the path instead of being parsed as URL syntax.
    interaction_.openUrl(QUrl::fromLocalFile(programDirectory_));
}

void AboutWindow::Label7Click()
{
    interaction_.openUrl(QUrl(QLatin1String(kLicenceAddress)));
}
