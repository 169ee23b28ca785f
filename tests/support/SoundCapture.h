#pragma once

#include <QByteArray>
#include <QElapsedTimer>
#include <QProcess>
#include <QString>

// Records what a PulseAudio source hears (with parec: mono, 16-bit, 44.1 kHz) and measures
// it: length, level (RMS, 1.0 = full scale) and a rough pitch from the zero crossings of the
// parts that are not silent (so silence before or after a sound does not lower it).
class SoundCapture {
public:
    struct Measure {
        double seconds = 0;
        double rms = 0;
        double crossingHz = 0; // over the sounding parts only
        double soundingSeconds = 0;
        // When the first sounding frame reached the capture, in ms after start() (the same clock
        // as elapsedMs()); -1: none did. A server suspends an idle output, so the position of
        // a sound in the samples says nothing of when it came.
        qint64 firstSoundAtMs = -1;
    };

    explicit SoundCapture(const QString& source) : source_(source) { }
    ~SoundCapture();

    // True when a PulseAudio server answers (as the private one of the sound tests does).
    static bool serverRunning();
    // Plays a sound file into the null sink the microphone listens to ("micfeed"), and waits
    // until it has played (15 s at most); false when it could not.
    static bool playIntoMicrophone(const QString& path);
    // The same in the background, through `paplay`: the test goes on while it plays.
    static void startPlayingIntoMicrophone(QProcess& paplay, const QString& path);
    // Measures 16-bit mono samples at `rate` samples a second.
    static Measure measure(const QByteArray& samples, int rate = kRate);

    bool start();
    Measure stop();
    // Milliseconds since start().
    qint64 elapsedMs() const { return clock_.elapsed(); }
    // When the first sounding frame came, in ms after start(); -1 while none has.
    qint64 firstSoundAtMs() const { return firstSoundAtMs_; }

private:
    void take(const QByteArray& chunk);

    static constexpr int kRate = 44100;
    QString source_;
    QProcess parec_;
    QElapsedTimer clock_;
    QByteArray heard_;
    qint64 firstSoundAtMs_ = -1;
};
