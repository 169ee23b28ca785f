#include "Recorder.h"

#include <QAudioSource>
#include <QDir>
#include <QFileInfo>
#include <QMediaDevices>
#include <QtEndian>

namespace {

constexpr qint64 kHeaderBytes = 44;
// Below this peak (about -50 dBFS) a recording counts as silence: no one answered.
constexpr int kSilencePeak = 100;

QByteArray wavHeader(qint64 dataBytes)
{
    QByteArray header(kHeaderBytes, '\0');
    char* h = header.data();
    const auto put32 = [&](int at, quint32 value) { qToLittleEndian<quint32>(value, h + at); };
    const auto put16 = [&](int at, quint16 value) { qToLittleEndian<quint16>(value, h + at); };
    memcpy(h, "RIFF", 4);
    put32(4, quint32(36 + dataBytes));
    memcpy(h + 8, "WAVEfmt ", 8);
    put32(16, 16); // size of the format block
    put16(20, 1); // PCM
    put16(22, 1); // mono
    put32(24, Recorder::kSampleRate);
    put32(28, Recorder::kSampleRate * 2); // bytes a second
    put16(32, 2); // bytes a frame
    put16(34, 16); // bits a sample
    memcpy(h + 36, "data", 4);
    put32(40, quint32(dataBytes));
    return header;
}

} // namespace

Recorder::Recorder(QObject* parent) : QObject(parent) { }

QAudioDevice Recorder::microphone(const QString& description)
{
    for (const QAudioDevice& device : QMediaDevices::audioInputs()) {
        if (!description.isEmpty() && device.description() == description)
            return device;
    }
    return QMediaDevices::defaultAudioInput();
}

Recorder::~Recorder()
{
    abandon();
}

bool Recorder::start(const QString& target, const QAudioDevice& device, const QString& partFile)
{
    stop();
    QAudioFormat format;
    format.setSampleRate(kSampleRate);
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::Int16);
    if (device.isNull() || !device.isFormatSupported(format)) {
        emit problem(QStringLiteral("No microphone can be used for recording."));
        return false;
    }
    target_ = target;
    file_.setFileName(partFile.isEmpty() ? target + QStringLiteral(".part") : partFile);
    if (!file_.open(QIODevice::WriteOnly | QIODevice::Truncate)
        || file_.write(wavHeader(0)) != kHeaderBytes) {
        emit problem(QStringLiteral("The recording cannot be written to %1: %2")
                         .arg(file_.fileName(), file_.errorString()));
        file_.close();
        file_.remove();
        return false;
    }
    dataBytes_ = 0;
    peak_ = 0;
    failed_ = false;
    source_ = std::make_unique<QAudioSource>(device, format);
    input_ = source_->start();
    if (!input_) {
        emit problem(QStringLiteral("The microphone could not be opened."));
        abandon();
        return false;
    }
    connect(input_, &QIODevice::readyRead, this, &Recorder::readAvailable);
    return true;
}

void Recorder::readAvailable()
{
    if (!input_ || failed_)
        return;
    const QByteArray chunk = input_->readAll();
    if (chunk.isEmpty())
        return;
    int chunkPeak = 0;
    for (qsizetype i = 0; i + 1 < chunk.size(); i += 2)
        chunkPeak = qMax(chunkPeak, qAbs(int(qFromLittleEndian<qint16>(chunk.constData() + i))));
    peak_ = qMax(peak_, chunkPeak);
    emit levelChanged(chunkPeak / 32768.0);
    if (file_.write(chunk) != chunk.size()) {
        failed_ = true;
        emit problem(QStringLiteral("The recording could not be written (%1): %2")
                         .arg(file_.fileName(), file_.errorString()));
        return;
    }
    dataBytes_ += chunk.size();
}

QString Recorder::stop()
{
    if (!source_)
        return {};
    readAvailable();
    source_->stop();
    source_.reset();
    input_ = nullptr;
    emit levelChanged(0);
    const qint64 lengthMs = dataBytes_ * 1000 / (kSampleRate * 2);
    if (failed_ || lengthMs < kShortestKeptMs || peak_ < kSilencePeak) {
        abandon();
        return {};
    }
    // The header's sizes are known only now; the data is flushed and checked before the rename.
    const bool written = file_.seek(0) && file_.write(wavHeader(dataBytes_)) == kHeaderBytes && file_.flush();
    file_.close();
    const QString part = file_.fileName();
    if (!written || file_.error() != QFileDevice::NoError || !QDir().mkpath(QFileInfo(target_).absolutePath())
        || !file_.rename(target_)) {
        emit problem(
            QStringLiteral("The recording could not be kept as %1: %2").arg(target_, file_.errorString()));
        QFile::remove(part);
        return {};
    }
    return target_;
}

void Recorder::abandon()
{
    if (source_) {
        source_->stop();
        source_.reset();
    }
    input_ = nullptr;
    if (file_.isOpen())
        file_.close();
    if (!file_.fileName().isEmpty() && file_.fileName().endsWith(QLatin1String(".part")))
        QFile::remove(file_.fileName());
    file_.setFileName(QString());
}
