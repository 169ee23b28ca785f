/*
 * Imitates a speech engine without sound: the test decides when loading ends and when a reading is
 * over. With `engineReady` false, load() leaves the engine loading until becomeReady() or
 * neverComes() is called.
 */
#pragma once

#include "speech/Speaker.h"

#include <QStringList>

// A speaker whose readings last until the test ends them.
class ScriptedSpeaker : public Speaker {
public:
    bool engineReady = true;
    bool engineLoading = false;
    int loads = 0; // engines asked for
    QStringList said;

    void load(const QString&) override
    {
        ++loads;
        if (!engineReady)
            engineLoading = true;
    }
    int stops = 0;

    bool isReady() const override { return engineReady; }
    bool isLoading() const override { return engineLoading; }
    bool hasVoiceFor(const QString&) const override { return engineReady; }
    bool say(const QString& text, const QString&, const QString&, double) override
    {
        if (!engineReady)
            return false;
        // The qualified call bypasses the override below, so this step does not run its `++stops`.
        Speaker::stop();
        said << text;
        markSpeaking(true);
        return true;
    }
    void stop() override
    {
        ++stops;
        markSpeaking(false);
    }
    // Ends a reading as if spoken to the end, leaving `stops` unchanged.
    void finishReading() { markSpeaking(false); }
    void becomeReady()
    {
        engineReady = true;
        engineLoading = false;
        emit ready();
    }
    void neverComes(const QString& why)
    {
        engineLoading = false;
        emit unavailable(why);
    }
};
