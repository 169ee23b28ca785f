#pragma once

#include <QString>

#include <QString>
#include <QUrl>

class HistoryModel;
class PracticeDisplay;
class ConfigStore;
class DatabaseSession;
class PracticeView;
class UserInteraction;
class QuestionDraw;

// What the user can do with the question on screen or an earlier one: bring it back from
// the history, copy it to the clipboard, look it up in a web translation page.
class HistoryTools {
public:
    // The questions are read from the language files in `programDirectory`; the help page's
    // address comes from the configuration.
    HistoryTools(DatabaseSession& session, ConfigStore& config, UserInteraction& interaction,
        const QString& programDirectory, PracticeView& view, PracticeDisplay& display, HistoryModel& history,
        const QuestionDraw& draw);

    // The selected history line shown again ("lstHistoryDblClick").
    void recallSelected();
    // The question `id` of the language file `fileName` shown as a recall is (from the
    // Progress window's list, say); no new answer begins.
    void recall(const QString& fileName, qint64 id);
    // "btSentenceCopyClick".
    void copyQuestion();
    // With no question on display there is nothing to look up: an empty search helps no one.
    bool canLookUp() const;
    // "btHelpClick".
    void lookUp();

    // The template with every "[TEXT]" replaced by the question, percent-encoded as UTF-8 so
    // that no character of the question can change the address around it. Empty for an
    // empty template.
    static QString helpAddress(const QString& helpTemplate, const QString& question);

private:
    DatabaseSession& session_;
    ConfigStore& config_;
    UserInteraction& interaction_;
    const QString programDirectory_;
    PracticeView& view_;
    PracticeDisplay& display_;
    HistoryModel& history_;
    const QuestionDraw& draw_;
};
