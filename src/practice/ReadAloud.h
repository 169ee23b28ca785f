#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

class QTimer;

class PracticeDisplay;
class PracticeView;
class Speaker;

// Reads the question on display aloud: on Listen, and after each draw when the learner asked
// for every question to be read. Listen is enabled only for a shown question whose language
// has an installed voice (as far as is known: before the engine is made, any); its hint says
// why not otherwise.
//
// Making the speech engine starts the speech service, dozens of processes that compete with
// the window for the processor: it is made only once the window is on the screen, and only
// when reading will be wanted (every question is to be read, or Listen is pointed at).
class ReadAloud : public QObject {
    Q_OBJECT

public:
    // `speaker` may be null (no reading aloud in this program, as in most tests).
    ReadAloud(PracticeDisplay& display, PracticeView& view, Speaker* speaker, QObject* parent = nullptr);

    void btListenClick();
    // Reads the question on display as Listen does; false when it will not be read (no
    // reading aloud here, no voice for its language). `listenEnded` follows the reading.
    bool readOnRequest();
    // Listen is about to be used (the pointer is over it): the engine is made now.
    void listenApproached();
    // The window is on the screen: from now on the engine may be made.
    void windowShown();
    // A question was drawn (or recalled): Listen follows it; after a draw, it is read when
    // every question is to be read.
    void questionShown(bool drawn);
    void setSpeakEachQuestion(bool speak);
    bool speaksEachQuestion() const { return speakEach_; }
    // Repeat after me reads every question, whatever the choice above, and reads no more
    // than `kLongestRepeatedMs` of one: the learner repeats that much.
    static constexpr int kLongestRepeatedMs = 30000;
    void setRepeatAfterMe(bool on);
    // Stops a reading (Pause, Exit).
    void stop();
    // True while the question just drawn is being read, or waits for the speech engine to
    // read it (its answer begins after).
    bool isReadingDrawnQuestion() const { return readingDrawn_; }

signals:
    // A reading that started with a draw has ended: the learner's interval begins now.
    void drawnQuestionRead();
    // A reading asked for (Listen, Compare) has ended, by itself or stopped.
    void listenEnded();
    void problem(const QString& text);

private:
    void updateListen();
    // Makes the engine when it is wanted and may be made; true while it is being made.
    bool wantEngine();
    bool read(bool drawn);
    // The engine is ready or will not come: a question waiting for it is read, or goes on unread.
    void engineSettled();

    PracticeDisplay& display_;
    PracticeView& view_;
    Speaker* speaker_;
    bool readsEachQuestion() const { return speakEach_ || repeatAfterMe_; }

    bool speakEach_ = false;
    bool repeatAfterMe_ = false;
    QTimer* longestReading_;
    bool readingDrawn_ = false;
    bool waiting_ = false;
    bool mayMakeEngine_ = false;
    bool listenWaiting_ = false; // Listen was pressed while the engine was being made
    bool toldUnavailable_ = false;
    QStringList toldBadRate_; // languages whose stored speed was said to be unusable
    QString unavailable_;
};
