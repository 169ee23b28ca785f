#pragma once

// The practice session on its own, as the main window makes it but with a view that
// remembers what it was told, so that practice tests link the practice layer and no window.
#include "practice/HistoryModel.h"
#include "practice/PracticeSession.h"
#include "practice/PracticeView.h"
#include "storage/ConfigStore.h"
#include "storage/DatabaseSession.h"
#include "support/ProgramDir.h"
#include "support/ScriptedInteraction.h"
#include "ui/AppServices.h"
#include "ui/ErrorGuard.h"
#include "ui/IntervalTimer.h"

#include <QFileInfo>
#include <QList>
#include <QPair>
#include <QPixmap>

#include <cstdint>
#include <memory>
#include <optional>

class Speaker;

// Remembers what the rules showed; the test sets what the user would have set.
class RecordingView : public PracticeView {
public:
    struct Language {
        QString label;
        bool ticked;
        QString hint;
    };
    QList<Language> languages;
    bool lookUp = false;
    QString questionCount;
    int interval = 10;
    bool start = false, pause = false, next = false;
    QString countdown;
    bool listenEnabled = false;
    bool replayEnabled = false;
    double level = 0;
    QString feedback;
    QString status;
    QString listenHint;
    bool repeatEnabled = true;
    QString repeatHint, score, scoreParts;
    std::size_t melodyPoints = 0;
    QString languageCaptionText, languageHintText, questionCaptionText, questionHintText;
    bool hasFlag = false;
    std::optional<int> historyRow;

    void clearLanguages() override { languages.clear(); }
    void addLanguage(const QString& label, bool ticked) override { languages.append({ label, ticked, {} }); }
    void setCatalogueHint(int index, const QString& hint) override { languages[index].hint = hint; }
    int languageCount() const override { return int(languages.size()); }
    bool isLanguageTicked(int index) const override { return languages.at(index).ticked; }
    void setQuestionCountText(const QString& text) override { questionCount = text; }
    int intervalSeconds() const override { return interval; }
    void setStartEnabled(bool enabled) override { start = enabled; }
    void setPauseEnabled(bool enabled) override { pause = enabled; }
    void setNextEnabled(bool enabled) override { next = enabled; }
    void setCountdownText(const QString& text) override { countdown = text; }
    void setReplayState(bool enabled, const QString&) override { replayEnabled = enabled; }
    void setMicrophoneLevel(double value) override { level = value; }
    void setFeedbackText(const QString& text) override { feedback = text; }
    void setStatusText(const QString& text) override { status = text; }
    void setRepeatState(bool enabled, const QString& hint) override
    {
        repeatEnabled = enabled;
        repeatHint = hint;
    }
    void setScoreText(const QString& text) override { score = text; }
    void setScoreParts(const QString& text) override { scoreParts = text; }
    void setMelodies(const Repetition::Melodies& melodies) override { melodyPoints = melodies.model.size(); }
    void setListenState(bool enabled, const QString& hint) override
    {
        listenEnabled = enabled;
        listenHint = hint;
    }
    void setLanguageCaption(const QString& caption) override { languageCaptionText = caption; }
    QString languageCaption() const override { return languageCaptionText; }
    void setLanguageHint(const QString& hint) override { languageHintText = hint; }
    void setQuestionCaption(const QString& caption) override { questionCaptionText = caption; }
    void setQuestionHint(const QString& hint) override { questionHintText = hint; }
    void setLookUpEnabled(bool enabled) override { lookUp = enabled; }
    void setFlag(const QPixmap& picture) override
    {
        hasFlag = true;
        flag = picture;
    }
    void clearFlag() override
    {
        hasFlag = false;
        flag = {};
    }
    QPixmap flag;
    std::optional<int> selectedHistoryRow() const override { return historyRow; }
    void setRecordChecked(bool checked) override { record = checked; }
    void setRepeatChecked(bool checked) override { repeat = checked; }
    void setRecordUnavailable(const QString& why) override
    {
        record = false;
        recordHint = why;
    }
    bool record = false, repeat = false;
    QString recordHint;
    void setDailyGoal(int spokenMinutes, int goalMinutes) override { goal = { spokenMinutes, goalMinutes }; }
    QPair<int, int> goal { -1, -1 }; // minutes spoken today and the goal, as last shown
    void setReadingSpeed(std::optional<int> tenths) override { readingSpeed = tenths; }
    std::optional<int> readingSpeed;
};

// The session as the main window makes it, minus the window: the timers are there to be looked
// at, and a test fires them (or the session's events) instead of waiting for them.
struct Practice {
    using Rows = ProgramDir::Rows;

    ProgramDir dir;
    ScriptedInteraction interaction;
    RecordingView view;
    IntervalTimer timer1 { 10000 };
    IntervalTimer timer2 { 1000 };
    std::unique_ptr<AppServices> services;
    std::unique_ptr<PracticeSession> session;
    QStringList said; // what the session told the learner in the status line

    // The info rows of an ordinary language.
    static Rows language(const QString& name, const QString& active = "1", const QString& selected = "1")
    {
        return { { "name", name }, { "active", active }, { "selected", selected } };
    }

    // Starts as the window does: `config` is written as the configuration's settings (an
    // interval of 10 when none is given and none was written), and the session takes what is
    // stored; `speaker`, if any, reads aloud. False when the start-up reported an error.
    bool start(const Rows& config = {}, Speaker* speaker = nullptr, std::uint32_t seed = 1)
    {
        // A configuration the test put there (a link, even one to nothing) is left as it is.
        if (!config.isEmpty()
            || (!dir.exists("parlavox.sqlite") && !QFileInfo(dir.file("parlavox.sqlite")).isSymLink()))
            dir.writeConfig(config.isEmpty() ? Rows { { "interval", "10" } } : config);
        session.reset();
        services = std::make_unique<AppServices>(dir.path(), interaction, seed);
        AppServices& shared = *services;
        session = std::make_unique<PracticeSession>(shared.session(), shared.config(), shared.interaction(),
            shared.guard(), shared.random(), shared.folder(), view, timer1, timer2, speaker);
        QObject::connect(
            session.get(), &PracticeSession::problem, [this](const QString& text) { said << text; });
        // The stored settings, read as the window reads them: the interval is the view's.
        const bool started = shared.guard().run([&] {
            shared.config().openForStartup();
            shared.config().forEachSetting([this](const QString& key, const QString& value) {
                if (key == QLatin1String(ConfigStore::kInterval))
                    view.interval = value.toInt();
                else
                    session->applySetting(key, value);
            });
            shared.session().close();
            session->begin({});
        });
        session->countQuestions();
        return started;
    }

    DatabaseSession& database() const { return services->session(); }

    // Runs `intent` as the window runs a handler, with errors going to the error report.
    template <typename Intent> bool run(Intent intent) const { return services->guard().run(intent); }
    // Draws as the Next button would.
    bool draw() const
    {
        return run([this] { session->drawQuestion(); });
    }

    // The user ticks or unticks the language at `index`.
    void tick(int index)
    {
        view.languages[index].ticked = !view.languages.at(index).ticked;
        // Through the error guard, as the window's handler runs.
        run([&] { session->languageTicked(index); });
    }

    QStringList catalogueItems() const
    {
        QStringList items;
        for (const RecordingView::Language& language : view.languages)
            items << language.label + (language.ticked ? "[x]" : "[ ]");
        return items;
    }

    QStringList historyTexts() const
    {
        QStringList texts;
        for (int row = 0; row < session->historyLength(); ++row)
            texts << session->historyEntry(row).text;
        return texts;
    }
};
