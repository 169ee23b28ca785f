#pragma once

#include "AppContext.h"
#include "storage/ConfigStore.h"
#include "storage/DatabaseSession.h"
#include "ui/ErrorGuard.h"

#include <QWidget>

#include <memory>
#include <random>

class QGroupBox;
class QLabel;
class QListView;
class QPushButton;
class QSpinBox;
class QSplitter;
class CheckGroup;
class IntervalTimer;
class Catalogue;
class HistoryModel;
class HistoryTools;
class PracticeDisplay;
class QuestionDraw;
class SessionTiming;
class DatabaseWindow;
class SettingsWindow;
class AboutWindow;

// frmMain: the main window. It owns the shared database session, builds its controls and runs
// the start-up sequence; the practice handlers live in their own classes and act on its
// controls.
class MainWindow : public QWidget {
    Q_OBJECT

public:
    static constexpr const char* kCaption = "Orvanta Parlavox v. 0.1";

    MainWindow(const QString& programDirectory, UserInteraction& interaction,
        std::uint32_t randomSeed = std::random_device {}(), QWidget* parent = nullptr);
    ~MainWindow() override;

    // The start-up sequence; false when it stopped at an error (already reported).
    bool FormCreate();
    void setWindows(DatabaseWindow* database, SettingsWindow* settings, AboutWindow* about);

    AppContext& context() { return context_; }
    ErrorGuard& guard() { return guard_; }
    DatabaseSession& session() { return session_; }
    bool ready() const { return ready_; }

    Catalogue& catalogue() { return *catalogue_; }
    QuestionDraw& draw() { return *draw_; }
    SessionTiming& timing() { return *timing_; }
    HistoryTools& historyTools() { return *historyTools_; }
    HistoryModel& history() { return *history_; }
    QLabel* lblLanguage() const { return lblLanguage_; }
    QLabel* lblQuestion() const { return lblQuestion_; }

    void btDatabaseClick();
    void btSettingsClick();
    void btAboutClick();
    void btCloseClick();

protected:
    // The first showing centres the window on its screen.
    void showEvent(QShowEvent* event) override;

private:
    void buildControls();
    void connectHandlers();
    void applyStartupSetting(const QString& key, const QString& value);
    template <typename Handler> auto guarded(Handler handler)
    {
        return [this, handler] { guard_.run(handler); };
    }

    DatabaseSession session_;
    ErrorGuard guard_;
    AppContext context_;
    ConfigStore config_;
    bool ready_ = false;
    bool placed_ = false;
    std::mt19937 random_;

    CheckGroup* cgLanguages_ = nullptr;
    QSplitter* Splitter1_ = nullptr;
    QGroupBox* gbTimer_ = nullptr;
    QSpinBox* seTime_ = nullptr;
    QPushButton* btStart_ = nullptr;
    QPushButton* btPause_ = nullptr;
    QPushButton* btNext_ = nullptr;
    QPushButton* btSettings_ = nullptr;
    QPushButton* btDatabase_ = nullptr;
    QPushButton* btHelp_ = nullptr;
    QPushButton* btSentenceCopy_ = nullptr;
    QPushButton* btClose_ = nullptr;
    QPushButton* btAbout_ = nullptr;
    QLabel* lblTimer_ = nullptr;
    QLabel* lblSentenceCount_ = nullptr;
    QGroupBox* gbHistory_ = nullptr;
    QListView* lstHistory_ = nullptr;
    QWidget* pnlSentence_ = nullptr;
    QLabel* imgFlag_ = nullptr;
    QLabel* lblLanguage_ = nullptr;
    QLabel* lblQuestion_ = nullptr;
    IntervalTimer* Timer1_ = nullptr;
    IntervalTimer* Timer2_ = nullptr;

    std::unique_ptr<HistoryModel> history_;
    std::unique_ptr<PracticeDisplay> display_;
    std::unique_ptr<Catalogue> catalogue_;
    std::unique_ptr<QuestionDraw> draw_;
    std::unique_ptr<SessionTiming> timing_;
    std::unique_ptr<HistoryTools> historyTools_;

    DatabaseWindow* frmDatabase_ = nullptr;
    SettingsWindow* frmSettings_ = nullptr;
    AboutWindow* frmAbout_ = nullptr;
};
