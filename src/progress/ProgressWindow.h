#pragma once

#include "storage/ProgressReport.h"

#include <QDialog>
#include <QHash>

class ChartDrawing;
class PracticeCalendar;
struct ChartPicture;
class QLabel;
class QPushButton;
class QTabWidget;
class ErrorGuard;
class UserInteraction;

// frmProgress: how the learner's speaking grows, from the practice log: minutes spoken per day
// for the last 30 days (stacked by language), questions answered per day, and speech rate per
// week per language, with the figures of today, this week and the days in a row (with the
// daily goal met, too), and what to practise next: the reviews due today and the weakest
// questions of the last 30 days, each to be practised at once. The log is
// read on a thread of the pool, so the window opens at once; an empty log gets a hint instead
// of empty charts. Export... writes the whole log as CSV, also on a thread of the pool.
class ProgressWindow : public QDialog {
    Q_OBJECT

public:
    explicit ProgressWindow(ErrorGuard& guard, UserInteraction& interaction, const QString& programDirectory,
        QWidget* parent = nullptr);

    // The names the charts give each language code (the code itself for any not named).
    void setLanguageNames(const QHash<QString, QString>& names) { names_ = names; }
    // The daily goal in minutes (0: none), for the days in a row it was met.
    void setDailyGoal(int minutes) { goalMinutes_ = minutes; }
    // Reads the log afresh; `shown` follows once the figures and charts are in place.
    void startReading();
    bool isReading() const { return reading_; }
    void btExportClick();

    QString logPath() const;
    QTabWidget* charts() const { return charts_; }

signals:
    void shown();
    // The learner asked to practise a question of the list now (the window has closed).
    void practiseQuestion(const QString& code, qint64 questionId);
    // An export asked for has ended: written whole, or not at all (the reason said).
    void exported(bool written);

protected:
    void hideEvent(QHideEvent* event) override;

private:
    void showReport(const ProgressReport& report);
    // Lets go of the charts and lists of the last report: they are read afresh at each opening.
    void releaseReport();
    void showProblem(const QString& text);
    QString nameOf(const QString& code) const;
    static QString whyWeak(const ProgressReport::WeakQuestion& weak);
    void draw(QWidget* view, const ChartPicture& picture);
    void fillMinutes(const ProgressReport& report);
    void fillAnswers(const ProgressReport& report);
    void fillRate(const ProgressReport& report);
    void fillToPractise(const ProgressReport& report);

    ErrorGuard& guard_;
    UserInteraction& interaction_;
    const QString programDirectory_;
    QHash<QString, QString> names_;
    bool reading_ = false;
    int goalMinutes_ = 0;
    qint64 readingNumber_ = 0;
    QLabel* lbToday_;
    QLabel* lbThisWeek_;
    QLabel* lbDaysInARow_;
    QLabel* lblGoalDays_;
    QLabel* lbGoalDays_;
    QWidget* tabPractise_;
    PracticeCalendar* wdCalendar_;
    QLabel* lbLongestRun_;
    QLabel* lbReviewsDue_;
    QLabel* lbWeakest_;
    class QGridLayout* weakestRows_;
    QLabel* lbHint_;
    QTabWidget* charts_;
    ChartDrawing* drawing_; // null when there are no charts (their module cannot be loaded)
    QWidget* chMinutes_;
    QWidget* chAnswers_;
    QWidget* chRate_;
    QPushButton* btExport_;
    QPushButton* btClose_;
    QString lastExport_;
};
