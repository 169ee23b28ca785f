#pragma once

#include <QAudioDevice>
#include <QFile>
#include <QObject>
#include <QString>

#include <memory>

class QAudioSource;
class QIODevice;

// Records the learner's answer from a microphone into a WAV file (16-bit PCM, mono). The
// sound goes to "<target>.part" while recording, and the finished file is renamed to the
// target, so no half-written WAV is ever left under the target's name. A recording shorter
// than 0.3 s, or silent, is not kept.
class Recorder : public QObject {
    Q_OBJECT

public:
    static constexpr int kSampleRate = 44100;
    static constexpr qint64 kShortestKeptMs = 300;

    explicit Recorder(QObject* parent = nullptr);

    // The microphone a stored description names, or the system's default when none is named or
    // the named one is gone.
    static QAudioDevice microphone(const QString& description);
    ~Recorder() override;

    // False (and `problem`) when the device cannot record or the file cannot be written. The
    // sound goes to `partFile` (by default "<target>.part") until it is kept; the target's
    // folder is made only then.
    bool start(const QString& target, const QAudioDevice& device, const QString& partFile = {});
    // Ends the recording; returns the kept file, or nothing when it was not kept.
    QString stop();
    bool isRecording() const { return source_ != nullptr; }

signals:
    // The loudness of what was just heard, 0 (silence) to 1 (full scale).
    void levelChanged(double level);
    void problem(const QString& text);

private:
    void readAvailable();
    void abandon();

    std::unique_ptr<QAudioSource> source_;
    QIODevice* input_ = nullptr;
    QFile file_;
    QString target_;
    qint64 dataBytes_ = 0;
    int peak_ = 0;
    bool failed_ = false;
};
