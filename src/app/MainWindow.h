#pragma once

#include "practice/PracticeView.h"

#include <QSize>
#include <QWidget>
#include <functional>

class QGroupBox;
class QLabel;
class QListView;
class QPushButton;
class QSpinBox;
class QSplitter;
class CheckGroup;
class AppServices;
class ConfigStore;
class ErrorGuard;
class UserInteraction;
class DatabaseSession;
class IntervalTimer;
class OtherWindows;
class MelodyPicture;
class QCheckBox;
class QProgressBar;
class Speaker;
class PracticeSession;

// frmMain: the main window. It builds its controls, runs the start-up sequence and shows the
// practice: buttons and keys become the intents of its PracticeSession, which reaches the
// controls through the PracticeView this window implements.
class MainWindow : public QWidget, public PracticeView {
    Q_OBJECT

public:
    static constexpr const char* kCaption = "Orvanta Parlavox v. 0.1";
    // Every control still has room at this size; nothing overlaps or is cut off.
    static constexpr QSize kMinimumSize { 720, 520 };

    // The window makes the practice session, which uses every one of the shared `services`.
    // `speaker` reads questions aloud; without one, Listen stays disabled.
    explicit MainWindow(AppServices& services, const OtherWindows* windows = nullptr,
        Speaker* speaker = nullptr, QWidget* parent = nullptr);
    ~MainWindow() override;

    // The start-up sequence (the design's "FormCreate"); false when it stopped at an error
    // (already reported).
    bool startUp();

    ErrorGuard& guard() { return guard_; }
    // The database session the windows share.
    DatabaseSession& database() { return database_; }

    PracticeSession& practice() { return *session_; }
    QLabel* lblLanguage() const { return lblLanguage_; }
    QLabel* lblQuestion() const { return lblQuestion_; }

    // The display's fonts, as the learner chose them in the settings.
    void setLanguageFont(const QString& family, int points);
    void setQuestionFont(const QString& family, int points);

    void btDatabaseClick();
    void btSettingsClick();
    void btAboutClick();
    void btProgressClick();
    void btCloseClick();

    // PracticeView
    void clearLanguages() override;
    void addLanguage(const QString& label, bool ticked) override;
    int languageCount() const override;
    bool isLanguageTicked(int index) const override;
    void setCatalogueHint(int index, const QString& hint) override;
    void setQuestionCountText(const QString& text) override;
    int intervalSeconds() const override;
    void setStartEnabled(bool enabled) override;
    void setPauseEnabled(bool enabled) override;
    void setNextEnabled(bool enabled) override;
    void setCountdownText(const QString& text) override;
    void setListenState(bool enabled, const QString& hint) override;
    void setReplayState(bool enabled, const QString& hint) override;
    void setMicrophoneLevel(double level) override;
    void setFeedbackText(const QString& text) override;
    void setStatusText(const QString& text) override;
    void setRepeatState(bool enabled, const QString& hint) override;
    void setRecordChecked(bool checked) override;
    void setRepeatChecked(bool checked) override;
    void setRecordUnavailable(const QString& why) override;
    void setScoreText(const QString& text) override;
    void setScoreParts(const QString& text) override;
    void setDailyGoal(int spokenMinutes, int goalMinutes) override;
    void setReadingSpeed(std::optional<int> tenths) override;
    void setMelodies(const Repetition::Melodies& melodies) override;
    void setLanguageCaption(const QString& caption) override;
    QString languageCaption() const override;
    void setLanguageHint(const QString& hint) override;
    void setQuestionCaption(const QString& caption) override;
    void setQuestionHint(const QString& hint) override;
    void setLookUpEnabled(bool enabled) override;
    void setFlag(const QPixmap& picture) override;
    void clearFlag() override;
    std::optional<int> selectedHistoryRow() const override;

    // F11: the question fills the screen; Esc or F11 again leaves full screen.
    void setPracticeFullScreen(bool fullScreen);

protected:
    // The first showing centres the window on its screen.
    void showEvent(QShowEvent* event) override;
    // Space, N or Right, L, R, C, P, Ctrl+C, F1, F11 and Esc, when the focused control does not use them.
    void keyPressEvent(QKeyEvent* event) override;
    // The history list hands the session's keys to the window.
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Closing ends a reading aloud too.
    void closeEvent(QCloseEvent* event) override;

private:
    void buildControls();
    void connectHandlers();
    // Tab and Shift+Tab go round every control in reading order; the catalogue's boxes are
    // made anew at each load, so the order is set again then.
    void orderTabs();
    // Space, N or Right, L, R, C, P, Ctrl+C and F1: true when `event` was one of them and was acted on.
    bool sessionKey(QKeyEvent* event);
    void applyStartupSetting(const QString& key, const QString& value);
    // Builds the catalogue afresh; once it is read, drawing and recall may go on.
    void loadCatalogue();
    // What the window does as the catalogue's slices come in.
    std::function<void(bool complete)> catalogueSliceListed();
    // The questions are counted once the window has painted the names and ticks.
    void countAfterPaint();

    DatabaseSession& database_;
    ConfigStore& config_;
    UserInteraction& interaction_;
    ErrorGuard& guard_;
    const OtherWindows* windows_;
    bool placed_ = false;

    CheckGroup* cgLanguages_ = nullptr;
    QSplitter* splitter_ = nullptr; // the design's "Splitter1": the languages above, the rest below
    QSplitter* spHistory_ = nullptr; // the question beside the history
    QGroupBox* gbTimer_ = nullptr;
    QSpinBox* seTime_ = nullptr;
    QPushButton* btStart_ = nullptr;
    QPushButton* btPause_ = nullptr;
    QPushButton* btNext_ = nullptr;
    QPushButton* btListen_ = nullptr;
    QPushButton* btReplay_ = nullptr;
    QPushButton* btCompare_ = nullptr;
    QCheckBox* cbRecord_ = nullptr;
    QCheckBox* cbShadow_ = nullptr;
    QProgressBar* pbLevel_ = nullptr;
    QPushButton* btSettings_ = nullptr;
    QPushButton* btDatabase_ = nullptr;
    QPushButton* btProgress_ = nullptr;
    QPushButton* btHelp_ = nullptr;
    QPushButton* btSentenceCopy_ = nullptr;
    QPushButton* btClose_ = nullptr;
    QPushButton* btAbout_ = nullptr;
    QLabel* lblTimer_ = nullptr;
    QLabel* lbFeedback_ = nullptr;
    QLabel* lbStatus_ = nullptr;
    QLabel* lbScore_ = nullptr;
    QLabel* lbScoreParts_ = nullptr;
    MelodyPicture* wdCompare_ = nullptr;
    QLabel* lblSentenceCount_ = nullptr;
    QWidget* pnStatusRow_ = nullptr;
    QLabel* lbGoal_ = nullptr;
    QProgressBar* pbGoal_ = nullptr;
    class QSlider* slSpeed_ = nullptr;
    bool showingSpeed_ = false;
    QGroupBox* gbHistory_ = nullptr;
    QListView* lstHistory_ = nullptr;
    QWidget* pnlSentence_ = nullptr;
    QWidget* pnToolBar_ = nullptr;
    QWidget* pnlBottom_ = nullptr;
    QLabel* imgFlag_ = nullptr;
    QLabel* lblLanguage_ = nullptr;
    QLabel* lblQuestion_ = nullptr;
    IntervalTimer* nextQuestionTimer_ = nullptr; // "Timer1"
    IntervalTimer* countdownTimer_ = nullptr; // "Timer2"

    PracticeSession* session_ = nullptr;
    // The questions are counted after the window has painted itself.
    bool countPending_ = false;
};
