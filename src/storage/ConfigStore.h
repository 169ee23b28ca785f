#pragma once

#include "DatabaseSession.h"

#include <QHash>
#include <QString>

#include <functional>
#include <optional>

// The configuration database "parlavox.sqlite" in the program directory: table `config` of
// key/value rows. Every access points the shared session at the file; nothing is cached.
class ConfigStore {
public:
    static constexpr const char* kFileName = "parlavox.sqlite";
    static constexpr const char* kInterval = "interval";
    static constexpr const char* kLanguageLabelFont = "languagelabelfont";
    static constexpr const char* kLanguageLabelSize = "languagelabelsize";
    static constexpr const char* kSentenceFont = "sentencefont";
    static constexpr const char* kSentenceSize = "sentencesize";
    static constexpr const char* kHelpUrl = "helpurl";
    static constexpr const char* kSpeak = "speak"; // "1": read each question aloud
    static constexpr const char* kRecord = "record"; // "1": record the learner's answers
    static constexpr const char* kShadow = "shadow"; // "1": repeat after me
    static constexpr const char* kMicrophone = "microphone"; // a device's description; empty: default
    static constexpr const char* kKeepRecordings = "keeprecordings"; // days
    // The interface's language code; empty: the desktop's. Applied at the next start.
    static constexpr const char* kUiLanguage = "uilanguage";
    // Who reads aloud: "builtin" (espeak-ng inside the program, the default) or "desktop" (the
    // desktop's speech service, for voices only it has).
    static constexpr const char* kSpeechEngine = "speechengine";
    static constexpr const char* kBuiltInSpeech = "builtin";
    static constexpr const char* kDesktopSpeech = "desktop";
    static constexpr const char* kReview = "review"; // "1": bring back hard questions
    static constexpr const char* kDailyGoal = "dailygoal"; // minutes spoken a day; 0: none
    static constexpr int kDefaultKeepRecordingsDays = 30;
    static constexpr int kDefaultDailyGoalMinutes = 10;
    static constexpr int kMostDailyGoalMinutes = 600;
    // The daily goal a stored number means (nothing: none was stored, or not a number).
    static int dailyGoalMinutes(std::optional<int> stored)
    {
        return stored ? qBound(0, *stored, kMostDailyGoalMinutes) : kDefaultDailyGoalMinutes;
    }
    // The help address used while the configuration holds none.
    static constexpr const char* kBuiltInHelpUrl = "https://translate.google.com/#auto/en/[TEXT]";

    ConfigStore(DatabaseSession& session, const QString& programDirectory);

    QString path() const { return path_; }

    // Opens the configuration database for start-up, creating the file and an empty `config`
    // table when either is missing, so that a lost configuration falls back to the defaults.
    void openForStartup();
    // Walks every row of the already opened configuration database; see KeyValueTable.
    void forEachSetting(const std::function<void(const QString& key, const QString& value)>& onRow);

    // Stores the interval in place; inserts the row when the table has none yet.
    void storeInterval(int seconds);
    // The stored value of a key (last row wins), or `fallback` when there is none.
    QString value(const char* key, const QString& fallback);
    // Every stored key's value (last row wins), from one reading of the file.
    QHash<QString, QString> values();
    // Replaces a key's rows by one holding `value`.
    void storeValue(const char* key, const QString& value);
    // The stored help address template, or `fallback` when there is none.
    QString helpUrl(const QString& fallback) { return value(kHelpUrl, fallback); }
    void storeHelpUrl(const QString& address) { storeValue(kHelpUrl, address); }
    // Replaces a font's typeface and size rows together.
    void storeFont(const char* fontKey, const char* sizeKey, const QString& family, int points);

private:
    void open();

    DatabaseSession& session_;
    QString path_;
};
