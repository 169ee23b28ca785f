#pragma once

#include <QByteArray>
#include <QFile>
#include <QObject>
#include <QString>

#include <memory>

class QIODevice;
class SoundInput;

// Records the learner's answers from a microphone into WAV files (16-bit PCM, mono).
//
// The microphone is opened once for a whole practice session (open()), and each answer is one
// file (start() to stop()): no sound is lost between answers to the opening of a device. While
// no answer is recorded the last second heard is kept, so an answer already under way when its
// recording starts is kept from its beginning.
//
// The sound goes to a part file while recording, and the finished file is renamed to the
// target (or, when that name is taken, to the first free "<target>-2.wav", "-3"...), so no
// half-written WAV is ever left under a recording's name, and the part file never outlives
// its recording. A recording shorter than 0.3 s, or silent, is not kept. A write that fails
// ends the recording at once, with its part file.
class Recorder : public QObject {
    Q_OBJECT

public:
    static constexpr int kSampleRate = 44100;
    static constexpr qint64 kShortestKeptMs = 300;
    // How much sound from before an answer's start may be kept with it.
    static constexpr int kPrerollMs = 1000;

    explicit Recorder(QObject* parent = nullptr);
    ~Recorder() override;

    // The microphone a stored description names, or the system's default when none is named or
    // the named one is gone; empty when there is none, or no sound at all.
    static QString microphone(const QString& description);

    // Opens the microphone `device` describes (as microphone() gives it) and reports its level;
    // false (and `problem`) when it cannot record. Opening the one already open changes nothing.
    bool open(const QString& device);
    // Closes the microphone; a recording under way is not kept.
    void close();
    bool isOpen() const { return source_ != nullptr; }
    // The description of the microphone open now (empty when closed).
    const QString& device() const { return device_; }

    // Begins one recording (opening `device` first when no microphone is open). False (and
    // `problem`) when the device cannot record or the file cannot be written. The sound goes to
    // `partFile` (by default "<target>.part") until it is kept; the target's folder is made
    // only then. Neither is ever written through a link, and the recording is kept only inside
    // the folder that holds the part file (the data folder).
    bool start(const QString& target, const QString& device, const QString& partFile = {});
    // Ends the recording; returns the kept file, or nothing when it was not kept. The
    // microphone stays open.
    QString stop();
    // Whether the last recording stopped was dropped for silence: long enough to be an answer,
    // with nothing louder than the quietest speech in it.
    bool lastWasSilent() const { return lastWasSilent_; }
    bool isRecording() const { return file_.isOpen(); }

signals:
    // The loudness of what was just heard, 0 (silence) to 1 (full scale).
    void levelChanged(double level);
    void problem(const QString& text);
    // Writing a recording failed (it is already ended and its part file gone): `diskFull` when
    // there is no room left, `reason` in the system's words.
    void writeFailed(bool diskFull, const QString& reason);

private:
    void readAvailable();
    void keepPreroll(const QByteArray& chunk);
    // The part of the kept second that belongs to sound going on right now; empty in a pause.
    QByteArray soundUnderWay() const;
    bool write(const QByteArray& samples);
    void abandonFile();

    std::unique_ptr<SoundInput> source_;
    QString device_;
    QIODevice* input_ = nullptr;
    QByteArray preroll_;
    QFile file_;
    QString target_;
    QString keepInside_;
    QString part_; // the part file being written; empty when none is
    qint64 dataBytes_ = 0;
    int peak_ = 0;
    bool lastWasSilent_ = false;
    bool delivering_ = false; // within the device's delivery of sound
};
