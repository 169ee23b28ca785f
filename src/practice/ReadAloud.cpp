#include "ReadAloud.h"

#include "PracticeDisplay.h"
#include "PracticeView.h"
#include "speech/Speaker.h"

#include <QTimer>

namespace {

QString listenHint()
{
    return ReadAloud::tr("Read the question aloud (L)");
}

} // namespace

ReadAloud::ReadAloud(PracticeDisplay& display, PracticeView& view, Speaker* speaker, QObject* parent)
    : QObject(parent), display_(display), view_(view), speaker_(speaker), longestReading_(new QTimer(this))
{
    longestReading_->setSingleShot(true);
    longestReading_->setInterval(kLongestRepeatedMs);
    // A question too long to repeat whole: its answer begins after the part read.
    connect(longestReading_, &QTimer::timeout, this, [this] {
        if (!readingDrawn_)
            return;
        readingDrawn_ = false;
        if (speaker_)
            speaker_->stop();
        emit drawnQuestionRead();
    });
    if (!speaker_) {
        unavailable_ = tr("Reading aloud is not available");
    } else {
        connect(speaker_, &Speaker::ready, this, [this] {
            unavailable_.clear();
            updateListen();
            engineSettled();
        });
        connect(speaker_, &Speaker::unavailable, this, [this](const QString& why) {
            unavailable_ = why;
            updateListen();
            engineSettled();
        });
        connect(speaker_, &Speaker::finished, this, [this] {
            if (readingDrawn_) {
                readingDrawn_ = false;
                longestReading_->stop();
                emit drawnQuestionRead();
            } else {
                emit listenEnded();
            }
        });
        connect(speaker_, &Speaker::problem, this, &ReadAloud::problem);
    }
    updateListen();
}

void ReadAloud::updateListen()
{
    if (display_.question().isEmpty()) {
        view_.setListenState(false, listenHint());
    } else if (!unavailable_.isEmpty()) {
        view_.setListenState(false, unavailable_);
    } else if (!speaker_->isReady() && !speaker_->isLoading()) {
        view_.setListenState(true, listenHint()); // pressing it makes the engine
    } else if (!speaker_->isReady()) {
        view_.setListenState(false, tr("Reading aloud is getting ready"));
    } else if (!speaker_->hasVoiceFor(display_.languageCode())) {
        view_.setListenState(false, tr("No voice installed for this language"));
    } else {
        view_.setListenState(true, listenHint());
    }
}

bool ReadAloud::read(bool drawn)
{
    if (!speaker_)
        return false;
    const PracticeDisplay::Voice& voice = display_.languageVoice();
    bool usable = true;
    const double rate = voice.usableRate(&usable);
    // An unusable stored speed is used as well as it can be and said once; the file is left as it is.
    if (!usable && !toldBadRate_.contains(voice.code)) {
        toldBadRate_ << voice.code;
        emit problem(tr("The reading speed stored for the language \"%1\" (%2) is not a number from "
                        "-1 to 1; %3 is used.")
                         .arg(voice.code, voice.rate, QString::number(rate)));
    }
    if (!speaker_->say(display_.question(), voice.code, voice.name, rate))
        return false;
    readingDrawn_ = drawn;
    if (drawn && repeatAfterMe_)
        longestReading_->start();
    return true;
}

bool ReadAloud::wantEngine()
{
    if (!speaker_ || !unavailable_.isEmpty() || speaker_->isReady())
        return false;
    if (!speaker_->isLoading() && mayMakeEngine_) {
        speaker_->load();
        updateListen();
    }
    return speaker_->isLoading();
}

void ReadAloud::windowShown()
{
    mayMakeEngine_ = true;
    if (readsEachQuestion())
        wantEngine();
}

void ReadAloud::setSpeakEachQuestion(bool speak)
{
    speakEach_ = speak;
    if (speak)
        wantEngine();
}

void ReadAloud::setRepeatAfterMe(bool on)
{
    repeatAfterMe_ = on;
    if (on)
        wantEngine();
}

void ReadAloud::listenApproached()
{
    // Pointed at before the window was shown (hardly possible) it may as well be made.
    mayMakeEngine_ = true;
    wantEngine();
}

void ReadAloud::engineSettled()
{
    if (listenWaiting_) {
        listenWaiting_ = false;
        if (!waiting_)
            read(false);
    }
    if (!waiting_)
        return;
    waiting_ = false;
    if (read(true))
        return;
    readingDrawn_ = false;
    // The session goes on unread; why is said once, not at every question.
    if (!unavailable_.isEmpty() && !toldUnavailable_) {
        toldUnavailable_ = true;
        emit problem(unavailable_);
    }
    emit drawnQuestionRead();
}

void ReadAloud::btListenClick()
{
    readOnRequest();
}

bool ReadAloud::readOnRequest()
{
    if (read(false))
        return true;
    // The first Listen makes the engine; the question is read once it is ready.
    mayMakeEngine_ = true;
    listenWaiting_ = wantEngine();
    return listenWaiting_;
}

void ReadAloud::questionShown(bool drawn)
{
    updateListen();
    // A new question ends the reading of the one before, even when it cannot be read itself.
    stop();
    if (!drawn || !readsEachQuestion())
        return;
    if (read(true))
        return;
    // The engine is still being made (seconds after start-up): the question waits for it,
    // within the engine's own deadline, rather than going by unread.
    if (wantEngine()) {
        waiting_ = true;
        readingDrawn_ = true;
    }
}

void ReadAloud::stop()
{
    readingDrawn_ = false;
    listenWaiting_ = false;
    waiting_ = false;
    longestReading_->stop();
    if (speaker_)
        speaker_->stop();
}
