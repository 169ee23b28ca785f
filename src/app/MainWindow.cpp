#include "MainWindow.h"

#include "OtherWindows.h"
#include "database/DatabaseWindow.h"
#include "practice/MelodyPicture.h"
#include "practice/PracticeSession.h"
#include "progress/ProgressWindow.h"
#include "settings/AboutWindow.h"
#include "settings/SettingsWindow.h"
#include "storage/ConfigStore.h"
#include "storage/DatabaseSession.h"
#include "storage/StoredNumber.h"
#include "ui/AfterPaint.h"
#include "ui/AppServices.h"
#include "ui/BusyCursor.h"
#include "ui/CaptionedBox.h"
#include "ui/CheckGroup.h"
#include "ui/ElidingLabel.h"
#include "ui/ErrorGuard.h"
#include "ui/FittingLabel.h"
#include "ui/FlagLabel.h"
#include "ui/Fonts.h"
#include "ui/FormHelpers.h"
#include "ui/IntervalTimer.h"
#include "ui/UserInteraction.h"
#include "ui/WindowPlacement.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListView>
#include <QProgressBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QScopedValueRollback>
#include <QSignalBlocker>
#include <QSlider>
#include <QSpinBox>
#include <QSplitter>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// The language box's height when the window opens (the splitter gives the rest to the practice).
constexpr int kLanguageBoxHeight = 136;

QString repeatHint()
{
    return MainWindow::tr(
        "Hear each question read, repeat it at once, and see how closely you matched it (S)");
}

} // namespace

MainWindow::MainWindow(AppServices& services, const OtherWindows* windows, Speaker* speaker, QWidget* parent)
    : QWidget(parent),
      database_(services.session()),
      config_(services.config()),
      interaction_(services.interaction()),
      guard_(services.guard()),
      windows_(windows)
{
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(QLatin1String(kCaption));
    // Decoding the icon is left until the window is on the screen: the desktop asks for it
    // only then.
    AfterPaint::once(*this, [this] { setWindowIcon(QIcon(QStringLiteral(":/parlavox.png"))); });
    setFont(Fonts::design(Fonts::kLucidaSansUnicode, 16));
    resize(892, 776);
    buildControls();

    session_ = new PracticeSession(services.session(), services.config(), services.interaction(),
        services.guard(), services.random(), services.folder(), *this, *nextQuestionTimer_, *countdownTimer_,
        speaker, this);
    lstHistory_->setModel(&session_->historyLines());
    AfterPaint::once(*this, guard_.guarded([this] { session_->windowShown(); }));
    connectHandlers();
}

MainWindow::~MainWindow() = default;

void MainWindow::buildControls()
{
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);

    // The splitter lets the user give the language box more or less of the height.
    splitter_ = new QSplitter(Qt::Vertical, this);
    splitter_->setObjectName(QStringLiteral("Splitter1"));
    splitter_->setHandleWidth(5);
    splitter_->setChildrenCollapsible(false);
    root->addWidget(splitter_);

    cgLanguages_ = new CheckGroup(tr("Language(s) to Practice:"), splitter_);
    cgLanguages_->setObjectName(QStringLiteral("cgLanguages"));
    cgLanguages_->setMinimumHeight(60);

    auto* lower = new QWidget(splitter_);
    splitter_->setSizes({ kLanguageBoxHeight, 776 - kLanguageBoxHeight });
    splitter_->setStretchFactor(0, 0);
    splitter_->setStretchFactor(1, 1);
    auto* lowerLayout = new QVBoxLayout(lower);
    lowerLayout->setContentsMargins(0, 0, 0, 0);
    lowerLayout->setSpacing(0);

    gbTimer_ = new CaptionedBox(tr("Time between Questions:"), lower);
    gbTimer_->setObjectName(QStringLiteral("gbTimer"));
    gbTimer_->setFixedHeight(56);
    auto* timerLayout = new QHBoxLayout(gbTimer_);
    timerLayout->setContentsMargins(5, 0, 5, 0);
    seTime_ = new QSpinBox(gbTimer_);
    seTime_->setObjectName(QStringLiteral("seTime"));
    seTime_->setRange(0, 100);
    seTime_->setValue(10);
    seTime_->setFixedSize(90, 28);
    seTime_->setToolTip(
        tr("Time to wait for you to read and answer a question, before prompting the next question"));
    auto* lblSeconds = makeLabel("lblSeconds", tr(" seconds"), gbTimer_);
    lblSeconds->setBuddy(seTime_);
    seTime_->setAccessibleName(tr("Time between Questions: seconds"));
    timerLayout->addWidget(seTime_);
    timerLayout->addWidget(lblSeconds);
    timerLayout->addSpacing(12);
    cbRecord_ = new QCheckBox(tr("Record my answers"), gbTimer_);
    cbRecord_->setObjectName(QStringLiteral("cbRecord"));
    cbRecord_->setToolTip(tr("Record each answer, to hear it back with Play my answer"));
    timerLayout->addWidget(cbRecord_);
    cbShadow_ = new QCheckBox(tr("Repeat after me"), gbTimer_);
    cbShadow_->setObjectName(QStringLiteral("cbShadow"));
    cbShadow_->setToolTip(repeatHint());
    timerLayout->addWidget(cbShadow_);
    pbLevel_ = new QProgressBar(gbTimer_);
    pbLevel_->setObjectName(QStringLiteral("pbLevel"));
    pbLevel_->setToolTip(tr("Microphone level"));
    pbLevel_->setAccessibleName(tr("Microphone level"));
    pbLevel_->setRange(0, 100);
    pbLevel_->setValue(0);
    pbLevel_->setTextVisible(false);
    pbLevel_->setFixedSize(100, 12);
    timerLayout->addWidget(pbLevel_);
    timerLayout->addStretch();
    lowerLayout->addWidget(gbTimer_);

    auto* pnToolBar = pnToolBar_ = new QWidget(lower);
    pnToolBar->setObjectName(QStringLiteral("pnToolBar"));
    pnToolBar->setFixedHeight(30);
    auto* toolLayout = new QHBoxLayout(pnToolBar);
    toolLayout->setContentsMargins(0, 0, 0, 0);
    toolLayout->setSpacing(0);
    // Each hint names the key that does the same from anywhere in the window.
    btStart_
        = makeHintedButton("btStart", tr("Start!"), tr("Start a practice session (Space)"), pnToolBar, 75);
    btPause_ = makeHintedButton(
        "btPause", tr("Pause"), tr("Pause the current practice session (Space)"), pnToolBar, 75);
    btNext_ = makeHintedButton(
        "btNext", tr("&Next >"), tr("Show another random sentence (N or Right arrow)"), pnToolBar, 75);
    btListen_ = makeHintedButton("btListen", tr("Listen"), QString(), pnToolBar, 75);
    // How fast this language is read aloud, beside Listen to try it at once.
    slSpeed_ = new QSlider(Qt::Horizontal, pnToolBar);
    slSpeed_->setObjectName(QStringLiteral("slSpeed"));
    slSpeed_->setAccessibleName(tr("Reading speed"));
    slSpeed_->setToolTip(tr("Reading speed of this language: slower to the left, faster to the right"));
    slSpeed_->setRange(-10, 10);
    slSpeed_->setPageStep(2);
    slSpeed_->setTracking(false); // stored once the learner lets go, not at every step
    slSpeed_->setFixedWidth(80);
    slSpeed_->setEnabled(false);
    btReplay_ = makeHintedButton("btReplay", tr("Play my answer"), QString(), pnToolBar);
    btCompare_ = makeHintedButton(
        "btCompare", tr("Compare"), tr("Hear the question read aloud, then your answer (C)"), pnToolBar);
    for (QPushButton* button : { btStart_, btPause_, btNext_, btListen_, btReplay_, btCompare_ }) {
        button->setEnabled(false);
        toolLayout->addWidget(button);
        if (button == btListen_)
            toolLayout->addWidget(slSpeed_);
    }
    toolLayout->addStretch();
    lowerLayout->addWidget(pnToolBar);

    // The question and the history side by side; the learner gives the history more room for
    // long questions by the handle between them.
    auto* middle = spHistory_ = new QSplitter(Qt::Horizontal, lower);
    middle->setObjectName(QStringLiteral("spHistory"));
    middle->setChildrenCollapsible(false);
    middle->setHandleWidth(5);
    pnlSentence_ = new QWidget(lower);
    pnlSentence_->setObjectName(QStringLiteral("pnlSentence"));
    // The keyboard's home: from here Space, N, Ctrl+C, F1 and F11 drive the practice.
    pnlSentence_->setFocusPolicy(Qt::StrongFocus);
    pnlSentence_->setAccessibleName(tr("Question"));
    pnlSentence_->setToolTip(tr("F11: full screen; Esc leaves it"));
    auto* sentenceLayout = new QGridLayout(pnlSentence_);
    sentenceLayout->setContentsMargins(8, 8, 8, 8);
    imgFlag_ = new FlagLabel(pnlSentence_);
    imgFlag_->setObjectName(QStringLiteral("imgFlag"));
    imgFlag_->setAccessibleName(tr("Flag"));
    // A long language name is cut short rather than widening the window past the screen.
    lblLanguage_ = new ElidingLabel(QStringLiteral("[en - English] "), pnlSentence_);
    lblLanguage_->setObjectName(QStringLiteral("lblLanguage"));
    lblLanguage_->setTextFormat(Qt::PlainText);
    lblLanguage_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    lblLanguage_->setFont(Fonts::styled(font(), 23, Fonts::Italic));
    lblLanguage_->hide(); // until it has a caption (see setLanguageCaption)
    // A long question shrinks to fit its panel instead of being cut off.
    lblQuestion_ = new FittingLabel(tr("How are you?"), pnlSentence_);
    lblQuestion_->setObjectName(QStringLiteral("lblQuestion"));
    lblQuestion_->setTextFormat(Qt::PlainText);
    lblQuestion_->setAlignment(Qt::AlignCenter);
    lblQuestion_->setWordWrap(true);
    lblQuestion_->setFont(Fonts::styled(font(), 60, Fonts::Bold));
    // Selecting the question with the mouse needs a text document of its own, laid out in the
    // question's large font: made once the window is on the screen, it keeps that font off the
    // first frame, which shows no question yet.
    AfterPaint::once(*this, [this] { lblQuestion_->setTextInteractionFlags(Qt::TextSelectableByMouse); });
    // Long questions wrap inside the panel instead of widening the window.
    lblQuestion_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    // The countdown sits under the question, where the learner looks, with the panel's whole
    // width (the bottom bar had too little room for it at the smallest window), and stays in
    // full screen with the question.
    lblTimer_ = makeLabel("lblTimer", QString(), pnlSentence_);
    lblTimer_->setAlignment(Qt::AlignCenter);
    sentenceLayout->addWidget(lblLanguage_, 0, 0);
    sentenceLayout->addWidget(imgFlag_, 0, 0, Qt::AlignLeft | Qt::AlignTop);
    sentenceLayout->addWidget(lblQuestion_, 1, 0);
    // How the last recorded answer was spoken, under the countdown.
    lbFeedback_ = makeLabel("lbFeedback", QString(), pnlSentence_);
    lbFeedback_->setAlignment(Qt::AlignCenter);
    lbFeedback_->setWordWrap(true);
    lbFeedback_->setAccessibleName(tr("How you spoke"));
    // What went wrong while the session ran on: hands-free practice never waits for a click.
    lbStatus_ = makeLabel("lbStatus", QString(), pnlSentence_);
    lbStatus_->setAlignment(Qt::AlignCenter);
    lbStatus_->setWordWrap(true);
    lbStatus_->setTextFormat(Qt::PlainText);
    lbStatus_->setAccessibleName(tr("Session status"));
    sentenceLayout->addWidget(lblTimer_, 2, 0);
    sentenceLayout->addWidget(lbStatus_, 3, 0);
    sentenceLayout->addWidget(lbFeedback_, 4, 0);
    // How closely the last repetition followed its model, and the two melodies.
    lbScore_ = makeLabel("lbScore", QString(), pnlSentence_);
    lbScore_->setAlignment(Qt::AlignCenter);
    lbScore_->setAccessibleName(tr("Match with the model"));
    sentenceLayout->addWidget(lbScore_, 5, 0);
    lbScoreParts_ = makeLabel("lbScoreParts", QString(), pnlSentence_);
    lbScoreParts_->setAlignment(Qt::AlignCenter);
    lbScoreParts_->setAccessibleName(tr("Parts of the match"));
    lbScoreParts_->setVisible(false);
    sentenceLayout->addWidget(lbScoreParts_, 6, 0);
    wdCompare_ = new MelodyPicture(pnlSentence_);
    wdCompare_->setObjectName(QStringLiteral("wdCompare"));
    sentenceLayout->addWidget(wdCompare_, 7, 0);
    sentenceLayout->setRowStretch(1, 1);
    middle->addWidget(pnlSentence_);

    gbHistory_ = new CaptionedBox(tr("History"), lower);
    gbHistory_->setObjectName(QStringLiteral("gbHistory"));
    gbHistory_->setMinimumWidth(185);
    gbHistory_->setFont(Fonts::styled(font(), 11));
    auto* historyLayout = new QVBoxLayout(gbHistory_);
    historyLayout->setContentsMargins(2, 2, 2, 2);
    lstHistory_ = new QListView(gbHistory_);
    lstHistory_->setObjectName(QStringLiteral("lstHistory"));
    lstHistory_->setAccessibleName(tr("History"));
    lstHistory_->setFrameShape(QFrame::NoFrame);
    lstHistory_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lstHistory_->setSelectionMode(QAbstractItemView::SingleSelection);
    lstHistory_->setUniformItemSizes(true);
    QPalette historyPalette = lstHistory_->palette();
    historyPalette.setColor(QPalette::Base, historyPalette.color(QPalette::Window));
    lstHistory_->setPalette(historyPalette);
    historyLayout->addWidget(lstHistory_);
    middle->addWidget(gbHistory_);
    // The question keeps the room it gains as the window grows; the history starts at a third.
    middle->setStretchFactor(0, 1);
    middle->setStretchFactor(1, 0);
    middle->setSizes({ 2 * 892 / 3, 892 / 3 });
    lowerLayout->addWidget(middle, 1);

    lblSentenceCount_ = makeLabel("lblSentenceCount", tr("%n questions in the database.", nullptr, 0), lower);
    lblSentenceCount_->setFont(Fonts::styled(font(), 11, Fonts::Italic));
    lblSentenceCount_->setFixedHeight(15);
    // Today's minutes against the daily goal, a thin bar at the count's right.
    pnStatusRow_ = new QWidget(lower);
    auto* statusRow = new QHBoxLayout(pnStatusRow_);
    statusRow->setContentsMargins(0, 0, 4, 0);
    statusRow->addWidget(lblSentenceCount_, 1);
    lbGoal_ = makeLabel("lbGoal", QString(), pnStatusRow_);
    lbGoal_->setFont(lblSentenceCount_->font());
    lbGoal_->setFixedHeight(15);
    statusRow->addWidget(lbGoal_);
    pbGoal_ = new QProgressBar(pnStatusRow_);
    pbGoal_->setObjectName(QStringLiteral("pbGoal"));
    pbGoal_->setAccessibleName(tr("Daily goal"));
    pbGoal_->setFont(lblSentenceCount_->font());
    pbGoal_->setFixedSize(220, 15);
    pbGoal_->setVisible(false);
    statusRow->addWidget(pbGoal_);
    lowerLayout->addWidget(pnStatusRow_);

    auto* pnlBottom = pnlBottom_ = new QWidget(lower);
    pnlBottom->setObjectName(QStringLiteral("pnlBottom"));
    pnlBottom->setFixedHeight(34);
    auto* bottomLayout = new QHBoxLayout(pnlBottom);
    bottomLayout->setContentsMargins(0, 0, 0, 0);
    bottomLayout->setSpacing(0);
    btSettings_
        = makeHintedButton("btSettings", tr("   Settings   "), tr("Manage program settings"), pnlBottom);
    btDatabase_ = makeHintedButton(
        "btDatabase", tr("   Database   "), tr("Manage languages and sentences"), pnlBottom);
    btProgress_ = makeHintedButton("btProgress", tr("Progress..."),
        tr("How your speaking grows: time spoken, answers and speech rate (P)"), pnlBottom);
    btHelp_ = makeHintedButton(
        "btHelp", tr("Help!"), tr("Look the question up on the help page (F1)"), pnlBottom, 75);
    btHelp_->setEnabled(false); // until a question is on display, even when the start-up fails
    btSentenceCopy_ = makeHintedButton("btSentenceCopy", tr("Copy to Clipboard"),
        tr("Copy the current sentence to clipboard. (Ctrl+C)"), pnlBottom);
    btSentenceCopy_->setFont(Fonts::styled(font(), 11));
    btAbout_ = makeHintedButton("btAbout", tr("About..."), QString(), pnlBottom);
    btClose_ = makeHintedButton("btClose", tr("Exit"), QString(), pnlBottom);
    bottomLayout->addWidget(btSettings_);
    bottomLayout->addWidget(btDatabase_);
    bottomLayout->addWidget(btProgress_);
    bottomLayout->addWidget(btHelp_);
    bottomLayout->addWidget(btSentenceCopy_);
    bottomLayout->addStretch(1);
    bottomLayout->addWidget(btAbout_);
    bottomLayout->addWidget(btClose_);
    lowerLayout->addWidget(pnlBottom);

    // A click on a button leaves the keyboard focus where it was (Tab still reaches them all),
    // so Space goes on starting and pausing, and Start never sends the focus elsewhere.
    for (QPushButton* button : findChildren<QPushButton*>())
        button->setFocusPolicy(Qt::TabFocus);
    lstHistory_->installEventFilter(this);
    // Pointing at Listen makes the speech engine, so that it is ready by the click.
    btListen_->installEventFilter(this);
    setMinimumSize(kMinimumSize);

    nextQuestionTimer_ = new IntervalTimer(10000, this);
    nextQuestionTimer_->setObjectName(QStringLiteral("Timer1"));
    countdownTimer_ = new IntervalTimer(1000, this);
    countdownTimer_->setObjectName(QStringLiteral("Timer2"));
}

void MainWindow::connectHandlers()
{
    ErrorGuard& guard = guard_;
    PracticeSession* practice = session_;
    const auto handle = [&guard, practice](PracticeEvent event) {
        return guard.guarded([practice, event] { practice->handle(event); });
    };
    connect(cgLanguages_, &CheckGroup::itemClicked, this,
        guard.guarded([practice](int index) { practice->languageTicked(index); }));
    connect(btStart_, &QPushButton::clicked, this, handle(PracticeEvent::Start));
    connect(btPause_, &QPushButton::clicked, this, handle(PracticeEvent::Pause));
    connect(btNext_, &QPushButton::clicked, this, handle(PracticeEvent::Next));
    connect(btListen_, &QPushButton::clicked, this, guard.guarded([practice] { practice->listen(); }));
    connect(slSpeed_, &QSlider::valueChanged, this, guard.guarded([this, practice](int tenths) {
        if (!showingSpeed_)
            practice->setReadingSpeed(tenths);
    }));
    connect(btReplay_, &QPushButton::clicked, this, guard.guarded([practice] { practice->replay(); }));
    connect(btCompare_, &QPushButton::clicked, this, guard.guarded([practice] { practice->compare(); }));
    // A double-click, or Enter on a line, recalls it.
    connect(lstHistory_, &QListView::activated, this, guard.guarded([practice] { practice->recall(); }));
    connect(cbRecord_, &QCheckBox::clicked, this,
        guard.guarded([practice](bool record) { practice->setRecording(record); }));
    connect(cbShadow_, &QCheckBox::clicked, this,
        guard.guarded([practice](bool on) { practice->setRepeatAfterMe(on); }));
    connect(lstHistory_->selectionModel(), &QItemSelectionModel::selectionChanged, this,
        guard.guarded([practice] { practice->selectionChanged(); }));
    connect(
        seTime_, &QSpinBox::valueChanged, this, guard.guarded([practice] { practice->intervalChanged(); }));
    connect(btSentenceCopy_, &QPushButton::clicked, this,
        guard.guarded([practice] { practice->copyQuestion(); }));
    connect(btHelp_, &QPushButton::clicked, this, guard.guarded([practice] { practice->lookUp(); }));
    connect(btDatabase_, &QPushButton::clicked, this, guard.guarded([this] { btDatabaseClick(); }));
    connect(btSettings_, &QPushButton::clicked, this, guard.guarded([this] { btSettingsClick(); }));
    connect(btAbout_, &QPushButton::clicked, this, guard.guarded([this] { btAboutClick(); }));
    connect(btProgress_, &QPushButton::clicked, this, guard.guarded([this] { btProgressClick(); }));
    connect(btClose_, &QPushButton::clicked, this, guard.guarded([this] { btCloseClick(); }));
}

bool MainWindow::startUp()
{
    return guard_.run([this] {
        ConfigStore& config = config_;
        config.openForStartup();
        {
            // Values read at start-up are not changes of the user's to store again.
            const QSignalBlocker blocker(seTime_);
            config.forEachSetting(
                [this](const QString& key, const QString& value) { applyStartupSetting(key, value); });
        }
        database_.close();
        // The first frame shows only the languages the box has room for: those are listed now,
        // the rest once that frame is on the screen (100 boxes made before it took about as
        // long as the rest of the window). A window not shown when the event loop first runs
        // lists them then.
        session_->begin(catalogueSliceListed(), cgLanguages_->itemsSeenAt(kLanguageBoxHeight));
        AfterPaint::once(
            *this, guard_.guarded([this] { session_->listRemainingLanguages(); }), AfterPaint::Order::First);
        QTimer::singleShot(0, this, guard_.guarded([this] {
            if (!isVisible())
                session_->listRemainingLanguages();
        }));
        countAfterPaint();
        AfterPaint::once(*this, guard_.guarded([this] { session_->measureLeftOver(); }));
    });
}

void MainWindow::applyStartupSetting(const QString& key, const QString& value)
{
    if (session_->applySetting(key, value))
        return;
    const QString path = config_.path();
    if (key == QLatin1String(ConfigStore::kInterval)) {
        seTime_->setValue(readStoredNumber(value, key, path));
    } else if (key == QLatin1String(ConfigStore::kLanguageLabelSize)) {
        Fonts::setPointSize(lblLanguage_, readStoredNumber(value, key, path));
    } else if (key == QLatin1String(ConfigStore::kLanguageLabelFont)) {
        Fonts::setFamily(lblLanguage_, value);
    } else if (key == QLatin1String(ConfigStore::kSentenceSize)) {
        Fonts::setPointSize(lblQuestion_, readStoredNumber(value, key, path));
    } else if (key == QLatin1String(ConfigStore::kSentenceFont)) {
        Fonts::setFamily(lblQuestion_, value);
    }
}

std::function<void(bool complete)> MainWindow::catalogueSliceListed()
{
    // The boxes of later slices show together once every one is listed (laid out once, not
    // once a slice), and Tab then goes round them in order.
    cgLanguages_->holdNewBoxes(true);
    return [this](bool complete) {
        if (complete) {
            cgLanguages_->holdNewBoxes(false);
            orderTabs();
        }
    };
}

void MainWindow::countAfterPaint()
{
    // The questions are counted once the names and ticks are on the screen: reading a
    // language of a million questions to count them takes tens of milliseconds.
    if (!countPending_) {
        countPending_ = true;
        AfterPaint::once(*this, guard_.guarded([this] {
            countPending_ = false;
            session_->countQuestions();
        }));
    }
    update();
}

void MainWindow::loadCatalogue()
{
    session_->loadCatalogue(catalogueSliceListed());
    countAfterPaint();
}

void MainWindow::orderTabs()
{
    QList<QWidget*> order;
    for (int i = 0; i < cgLanguages_->count(); ++i)
        order << cgLanguages_->box(i);
    order << seTime_ << cbRecord_ << cbShadow_ << btStart_ << btPause_ << btNext_ << btListen_ << slSpeed_
          << btReplay_ << btCompare_ << pnlSentence_ << lstHistory_ << btSettings_ << btDatabase_
          << btProgress_ << btHelp_ << btSentenceCopy_ << btAbout_ << btClose_;
    for (qsizetype i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order.at(i - 1), order.at(i));
}

void MainWindow::btDatabaseClick()
{
    DatabaseWindow* database = windows_ ? windows_->database() : nullptr;
    if (!database)
        return;
    ErrorGuard& guard = guard_;
    {
        BusyCursor busy;
        QApplication::processEvents();
        database->resize(size());
        // A language file that cannot be read is reported; the window still opens with the
        // others, where the user can see and mend them.
        guard.run([database] { database->load(); });
    }
    if (guard.quitRequested())
        return;
    interaction_.showModal(*database);
    BusyCursor busy;
    loadCatalogue();
}

void MainWindow::btSettingsClick()
{
    if (SettingsWindow* settings = windows_ ? windows_->settings() : nullptr)
        settings->btSettingsClick(lblLanguage_->font(), lblQuestion_->font());
}

void MainWindow::setLanguageFont(const QString& family, int points)
{
    Fonts::setPointSize(lblLanguage_, points);
    Fonts::setFamily(lblLanguage_, family);
}

void MainWindow::setQuestionFont(const QString& family, int points)
{
    Fonts::setPointSize(lblQuestion_, points);
    Fonts::setFamily(lblQuestion_, family);
}

void MainWindow::btAboutClick()
{
    if (AboutWindow* about = windows_ ? windows_->about() : nullptr)
        interaction_.showModal(*about);
}

void MainWindow::btProgressClick()
{
    ProgressWindow* progress = windows_ ? windows_->progress() : nullptr;
    if (!progress)
        return;
    progress->setLanguageNames(session_->languageNames());
    progress->setDailyGoal(session_->dailyGoal());
    progress->startReading();
    interaction_.showModal(*progress);
}

void MainWindow::clearLanguages()
{
    cgLanguages_->clear();
}

void MainWindow::addLanguage(const QString& label, bool ticked)
{
    cgLanguages_->setChecked(cgLanguages_->addItem(label), ticked);
}

int MainWindow::languageCount() const
{
    return cgLanguages_->count();
}

bool MainWindow::isLanguageTicked(int index) const
{
    return cgLanguages_->isChecked(index);
}

void MainWindow::setCatalogueHint(int index, const QString& hint)
{
    cgLanguages_->setItemHint(index, hint);
}

void MainWindow::setDailyGoal(int spokenMinutes, int goalMinutes)
{
    pbGoal_->setVisible(goalMinutes > 0);
    lbGoal_->setVisible(goalMinutes > 0);
    if (goalMinutes <= 0)
        return;
    pbGoal_->setRange(0, goalMinutes);
    pbGoal_->setValue(qMin(spokenMinutes, goalMinutes));
    const QString text
        = tr("%1 of %n minutes today", nullptr, goalMinutes).arg(QLocale().toString(spokenMinutes));
    pbGoal_->setFormat(text);
    pbGoal_->setAccessibleDescription(text);
    lbGoal_->setText(spokenMinutes >= goalMinutes ? tr("Today's goal is reached!") : QString());
}

void MainWindow::setQuestionCountText(const QString& text)
{
    lblSentenceCount_->setText(text);
}

int MainWindow::intervalSeconds() const
{
    return seTime_->value();
}

void MainWindow::setStartEnabled(bool enabled)
{
    btStart_->setEnabled(enabled);
}

void MainWindow::setPauseEnabled(bool enabled)
{
    btPause_->setEnabled(enabled);
}

void MainWindow::setNextEnabled(bool enabled)
{
    btNext_->setEnabled(enabled);
}

void MainWindow::setReadingSpeed(std::optional<int> tenths)
{
    // What the session shows is not the learner's move: it is not stored again.
    const QScopedValueRollback showing(showingSpeed_, true);
    slSpeed_->setEnabled(tenths.has_value());
    slSpeed_->setValue(tenths.value_or(0));
}

void MainWindow::setListenState(bool enabled, const QString& hint)
{
    btListen_->setEnabled(enabled);
    btListen_->setToolTip(hint);
}

void MainWindow::setReplayState(bool enabled, const QString& hint)
{
    // Compare plays the same recording, after the question's reading.
    btCompare_->setEnabled(enabled);
    btReplay_->setEnabled(enabled);
    btReplay_->setToolTip(hint);
}

void MainWindow::setMicrophoneLevel(double level)
{
    pbLevel_->setValue(qRound(qBound(0.0, level, 1.0) * 100));
}

void MainWindow::setFeedbackText(const QString& text)
{
    lbFeedback_->setText(text);
    // The figures themselves reach a screen reader, not only the line's name.
    lbFeedback_->setAccessibleDescription(text);
}

void MainWindow::setStatusText(const QString& text)
{
    lbStatus_->setText(text);
    // Said to a screen reader too, as it appears: the learner may not be looking.
    lbStatus_->setAccessibleDescription(text);
    if (!text.isEmpty() && lbStatus_->isVisible()) {
        QAccessibleEvent changed(lbStatus_, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&changed);
    }
}

void MainWindow::setRepeatState(bool enabled, const QString& hint)
{
    cbShadow_->setEnabled(enabled);
    cbShadow_->setToolTip(hint.isEmpty() ? repeatHint() : hint);
}

void MainWindow::setRecordChecked(bool checked)
{
    cbRecord_->setChecked(checked);
}

void MainWindow::setRepeatChecked(bool checked)
{
    cbShadow_->setChecked(checked);
}

void MainWindow::setRecordUnavailable(const QString& why)
{
    cbRecord_->setChecked(false);
    cbRecord_->setEnabled(false);
    cbRecord_->setToolTip(why);
}

void MainWindow::setScoreText(const QString& text)
{
    lbScore_->setText(text);
    lbScore_->setAccessibleDescription(text);
}

void MainWindow::setScoreParts(const QString& text)
{
    lbScoreParts_->setText(text);
    lbScoreParts_->setAccessibleDescription(text);
    lbScoreParts_->setVisible(!text.isEmpty());
}

void MainWindow::setMelodies(const Repetition::Melodies& melodies)
{
    wdCompare_->setMelodies(melodies);
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    session_->close();
    QWidget::closeEvent(event);
}

void MainWindow::setCountdownText(const QString& text)
{
    lblTimer_->setText(text);
}

void MainWindow::setLanguageCaption(const QString& caption)
{
    lblLanguage_->setText(caption);
    // Empty, the caption stays out of the layout (the question below takes its room until a
    // question comes), so its large font is not loaded for a window that shows no question yet.
    lblLanguage_->setVisible(!caption.isEmpty());
}

QString MainWindow::languageCaption() const
{
    return lblLanguage_->text();
}

void MainWindow::setLanguageHint(const QString& hint)
{
    lblLanguage_->setToolTip(hint);
}

void MainWindow::setQuestionCaption(const QString& caption)
{
    lblQuestion_->setText(caption);
}

void MainWindow::setLookUpEnabled(bool enabled)
{
    btHelp_->setEnabled(enabled);
}

void MainWindow::setQuestionHint(const QString& hint)
{
    lblQuestion_->setToolTip(hint);
}

void MainWindow::setFlag(const QPixmap& picture)
{
    imgFlag_->setPixmap(picture);
    imgFlag_->adjustSize();
}

void MainWindow::clearFlag()
{
    imgFlag_->clear();
    imgFlag_->adjustSize();
}

std::optional<int> MainWindow::selectedHistoryRow() const
{
    const QModelIndexList selected = lstHistory_->selectionModel()->selectedRows();
    if (selected.isEmpty())
        return std::nullopt;
    return selected.first().row();
}

void MainWindow::showEvent(QShowEvent* event)
{
    if (!placed_) {
        placed_ = true;
        centreOnScreen(*this);
        // The keyboard starts at the question, from where the keys drive the practice. (Not
        // through a focus proxy: Tab would then jump from the last catalogue box to the question.)
        pnlSentence_->setFocus(Qt::OtherFocusReason);
    }
    QWidget::showEvent(event);
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event)
{
    // The list would take Space for its selection and N or R for a search by the first letter;
    // it keeps Up, Down, Home, End and Enter.
    if (watched == lstHistory_ && event->type() == QEvent::KeyPress
        && sessionKey(static_cast<QKeyEvent*>(event)))
        return true;
    if (watched == btListen_ && event->type() == QEvent::Enter)
        guard_.run([this] { session_->listenApproached(); });
    return QWidget::eventFilter(watched, event);
}

void MainWindow::keyPressEvent(QKeyEvent* event)
{
    // Only keys the focused control did not use arrive here: Space in the spin box, or Ctrl+C
    // in a field with selected text, stay theirs.
    if (sessionKey(event))
        return;
    const int key = event->key();
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    if (modifiers == Qt::NoModifier && key == Qt::Key_F11) {
        setPracticeFullScreen(!isFullScreen());
        return;
    }
    if (modifiers == Qt::NoModifier && key == Qt::Key_Escape && isFullScreen()) {
        setPracticeFullScreen(false);
        return;
    }
    QWidget::keyPressEvent(event);
}

bool MainWindow::sessionKey(QKeyEvent* event)
{
    const int key = event->key();
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    if (modifiers == Qt::NoModifier && key == Qt::Key_Space) {
        guard_.run([this] { session_->handle(PracticeEvent::StartOrPause); });
        return true;
    }
    QAbstractButton* target = nullptr;
    if (modifiers == Qt::NoModifier && (key == Qt::Key_N || key == Qt::Key_Right))
        target = btNext_;
    else if (modifiers == Qt::NoModifier && key == Qt::Key_L)
        target = btListen_;
    else if (modifiers == Qt::NoModifier && key == Qt::Key_R)
        target = btReplay_;
    else if (modifiers == Qt::NoModifier && key == Qt::Key_P)
        target = btProgress_;
    else if (modifiers == Qt::NoModifier && key == Qt::Key_C)
        target = btCompare_;
    else if (modifiers == Qt::NoModifier && key == Qt::Key_S)
        target = cbShadow_;
    else if (event->matches(QKeySequence::Copy))
        target = btSentenceCopy_;
    else if (modifiers == Qt::NoModifier && key == Qt::Key_F1)
        target = btHelp_;
    if (!target)
        return false;
    target->click(); // does nothing while the button is disabled
    return true;
}

void MainWindow::setPracticeFullScreen(bool fullScreen)
{
    // In full screen the question panel has the whole screen; the keys drive the session.
    for (QWidget* part : { static_cast<QWidget*>(cgLanguages_), static_cast<QWidget*>(gbTimer_), pnToolBar_,
             static_cast<QWidget*>(gbHistory_), pnStatusRow_, pnlBottom_ })
        part->setVisible(!fullScreen);
    if (fullScreen)
        showFullScreen();
    else
        showNormal();
    pnlSentence_->setFocus();
}

void MainWindow::btCloseClick()
{
    close();
}
