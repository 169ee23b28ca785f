#include "Recorder.h"

#include "SoundDevices.h"
#include "storage/SafeFiles.h"

#include <QDir>
#include <QFileInfo>
#include <QScopedValueRollback>
#include <QtEndian>

#include <cerrno>

namespace {

constexpr qint64 kHeaderBytes = 44;
constexpr int kBytesPerSecond = Recorder::kSampleRate * 2;
// Below this peak (about -50 dBFS) a recording counts as silence: no one answered.
constexpr int kSilencePeak = 100;
// Sound this loud (about -40 dBFS) right before an answer starts is the answer already begun.
constexpr int kUnderWayPeak = 320;
// Steps in which the kept second is searched back for where the sound under way began.
constexpr int kStepBytes = kBytesPerSecond / 50; // 20 ms
// The level meter and a part file hear the microphone every 50 ms or so.
constexpr int kBufferBytes = kBytesPerSecond / 20;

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
    put32(28, kBytesPerSecond);
    put16(32, 2); // bytes a frame
    put16(34, 16); // bits a sample
    memcpy(h + 36, "data", 4);
    put32(40, quint32(dataBytes));
    return header;
}

int peakOf(const char* samples, qsizetype bytes)
{
    int peak = 0;
    for (qsizetype i = 0; i + 1 < bytes; i += 2)
        peak = qMax(peak, qAbs(int(qFromLittleEndian<qint16>(samples + i))));
    return peak;
}

// The first free name of "name.wav", "name-2.wav", "name-3.wav"...
QString freeName(const QString& target)
{
    if (!QFileInfo::exists(target) && !QFileInfo(target).isSymLink())
        return target;
    QString stem = target;
    if (stem.endsWith(QLatin1String(".wav")))
        stem.chop(4);
    for (int n = 2; n < 1000; ++n) {
        const QString candidate = QStringLiteral("%1-%2.wav").arg(stem).arg(n);
        if (!QFileInfo::exists(candidate) && !QFileInfo(candidate).isSymLink())
            return candidate;
    }
    return {};
}

} // namespace

Recorder::Recorder(QObject* parent) : QObject(parent) { }

QString Recorder::microphone(const QString& description)
{
    SoundDevices* devices = SoundDevices::get();
    if (!devices)
        return {};
    if (!description.isEmpty() && devices->microphones().contains(description))
        return description;
    return devices->defaultMicrophone();
}

Recorder::~Recorder()
{
    close();
}

bool Recorder::open(const QString& device)
{
    if (source_ && device == device_)
        return true;
    close();
    QString why;
    SoundDevices* devices = SoundDevices::get(&why);
    if (!devices) {
        emit problem(why);
        return false;
    }
    auto refusal = SoundDevices::Refusal::None;
    source_
        = device.isEmpty() ? nullptr : devices->openMicrophone(device, kSampleRate, kBufferBytes, refusal);
    if (!source_) {
        emit problem(refusal == SoundDevices::Refusal::CannotOpen
                ? tr("The microphone could not be opened.")
                : tr("No microphone can be used for recording."));
        return false;
    }
    input_ = source_->sound();
    device_ = device;
    preroll_.clear();
    connect(input_, &QIODevice::readyRead, this, &Recorder::readAvailable);
    return true;
}

void Recorder::close()
{
    abandonFile();
    // Asked from within the device's own delivery (a failed write says so from there): the
    // device goes once that delivery is over, never under its feet.
    if (delivering_) {
        QMetaObject::invokeMethod(this, &Recorder::close, Qt::QueuedConnection);
        return;
    }
    if (source_) {
        // The device is read from no more: what it still holds goes with it.
        disconnect(input_, nullptr, this, nullptr);
        source_.reset();
        emit levelChanged(0);
    }
    input_ = nullptr;
    device_.clear();
    preroll_.clear();
}

bool Recorder::start(const QString& target, const QString& device, const QString& partFile)
{
    stop();
    if (!open(device))
        return false;
    readAvailable(); // what came before this moment belongs to the kept second, not the answer
    const QString part = partFile.isEmpty() ? target + QStringLiteral(".part") : partFile;
    // Never through a link: the part file is written only when it is a plain file of its own.
    QString refused;
    const int fd = SafeFiles::openForWriting(part, &refused);
    if (fd < 0) {
        emit problem(refused);
        return false;
    }
    // A file opened by its descriptor has no name of its own in Qt: the part file's is kept here.
    part_ = part;
    keepInside_ = QFileInfo(part).absolutePath();
    // Unbuffered: a disk that is full says so at the write that meets it.
    if (!file_.open(fd, QIODevice::WriteOnly | QIODevice::Unbuffered, QFileDevice::AutoCloseHandle)
        || file_.write(wavHeader(0)) != kHeaderBytes) {
        const bool diskFull = file_.error() == QFileDevice::ResourceError;
        const QString reason = file_.errorString();
        abandonFile();
        if (diskFull)
            emit writeFailed(true, reason);
        else
            emit problem(tr("The recording cannot be written to %1: %2").arg(part, reason));
        return false;
    }
    target_ = target;
    dataBytes_ = 0;
    peak_ = 0;
    lastWasSilent_ = false;
    const QByteArray begun = soundUnderWay();
    preroll_.clear();
    return begun.isEmpty() || write(begun);
}

void Recorder::readAvailable()
{
    if (!input_)
        return;
    const QByteArray chunk = input_->readAll();
    if (chunk.isEmpty())
        return;
    const QScopedValueRollback delivering(delivering_, true);
    const int chunkPeak = peakOf(chunk.constData(), chunk.size());
    emit levelChanged(chunkPeak / 32768.0);
    if (isRecording())
        write(chunk);
    else
        keepPreroll(chunk);
}

void Recorder::keepPreroll(const QByteArray& chunk)
{
    constexpr qsizetype kept = qsizetype(kBytesPerSecond) * kPrerollMs / 1000;
    preroll_.append(chunk);
    if (preroll_.size() > kept)
        preroll_.remove(0, preroll_.size() - kept);
}

QByteArray Recorder::soundUnderWay() const
{
    // Back from now, step by step, for as long as there is sound: the answer began after the
    // last quiet step (or a second ago at most).
    const qsizetype end = preroll_.size() - preroll_.size() % 2; // whole samples only
    qsizetype begin = end;
    while (
        begin >= kStepBytes && peakOf(preroll_.constData() + begin - kStepBytes, kStepBytes) >= kUnderWayPeak)
        begin -= kStepBytes;
    return preroll_.mid(begin, end - begin); // empty when it is quiet right now
}

bool Recorder::write(const QByteArray& samples)
{
    if (file_.write(samples) == samples.size()) {
        dataBytes_ += samples.size();
        peak_ = qMax(peak_, peakOf(samples.constData(), samples.size()));
        return true;
    }
    // A failed write ends the recording at once: its part file goes, freeing the room it held.
    const bool diskFull = file_.error() == QFileDevice::ResourceError;
    const QString reason = file_.errorString();
    abandonFile();
    emit writeFailed(diskFull, reason);
    return false;
}

QString Recorder::stop()
{
    if (!isRecording())
        return {};
    readAvailable();
    if (!isRecording())
        return {}; // the last write failed
    const qint64 lengthMs = dataBytes_ * 1000 / kBytesPerSecond;
    if (lengthMs < kShortestKeptMs || peak_ < kSilencePeak) {
        lastWasSilent_ = lengthMs >= kShortestKeptMs;
        abandonFile();
        return {};
    }
    // The header's sizes are known only now; the data is written and checked before the rename.
    const bool written = file_.seek(0) && file_.write(wavHeader(dataBytes_)) == kHeaderBytes;
    const bool diskFull = file_.error() == QFileDevice::ResourceError;
    file_.close();
    if (!written || file_.error() != QFileDevice::NoError) {
        const QString reason = file_.errorString();
        abandonFile();
        emit writeFailed(diskFull, reason);
        return {};
    }
    const QString folder = QFileInfo(target_).absolutePath();
    // The recordings folder was checked before the answer; a link put in its place since is
    // refused here too, so the recording never lands outside the data folder.
    if (const QString outside = SafeFiles::folderProblem(folder, keepInside_); !outside.isEmpty()) {
        abandonFile();
        emit problem(outside);
        return {};
    }
    const QString kept = freeName(target_);
    QFile partFile(part_);
    errno = 0;
    const bool made = !kept.isEmpty() && QDir().mkpath(folder);
    // The folder that could not be made says why in the system's words, not Qt's "Unknown error".
    const QString notMade = SafeFiles::systemWords(errno);
    if (!made || !partFile.rename(kept)) {
        const QString reason = kept.isEmpty() ? tr("no free name") : !made ? notMade : partFile.errorString();
        abandonFile();
        emit problem(tr("The recording could not be kept in %1: %2").arg(folder, reason));
        return {};
    }
    part_.clear();
    return kept;
}

void Recorder::abandonFile()
{
    if (file_.isOpen())
        file_.close();
    // Only the part file itself: a link put in its place is not the program's to remove.
    if (!part_.isEmpty() && !QFileInfo(part_).isSymLink())
        QFile::remove(part_);
    part_.clear();
}
