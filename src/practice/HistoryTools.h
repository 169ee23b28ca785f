#pragma once

#include "app/AppContext.h"

#include <QString>
#include <QUrl>

class ConfigStore;
class HistoryModel;
class PracticeDisplay;
class QListView;
class SessionTiming;

// What the user can do with the question on screen or an earlier one: bring it back from
// the history, copy it to the clipboard, look it up in a web translation page.
class HistoryTools {
public:
    // Used when the configuration holds no help address.
    static constexpr const char* kBuiltInHelpTemplate = "https://translate.google.com/#auto/en/[TEXT]";

    HistoryTools(AppContext& context, ConfigStore& config, PracticeDisplay& display, HistoryModel& history,
        QListView* lstHistory, SessionTiming& timing, const bool& ready);

    void lstHistoryDblClick();
    void btSentenceCopyClick();
    void btHelpClick();

    // The template with every "[TEXT]" replaced by the question, percent-encoded as UTF-8 so
    // that no character of the question can change the address around it. Empty for an
    // empty template.
    static QString helpAddress(const QString& helpTemplate, const QString& question);

private:
    AppContext& context_;
    ConfigStore& config_;
    PracticeDisplay& display_;
    HistoryModel& history_;
    QListView* lstHistory_;
    SessionTiming& timing_;
    const bool& ready_;
};
