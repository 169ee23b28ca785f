#pragma once

#include <QObject>
#include <QString>

#include <memory>

class FilePlayer;

// Plays a recorded answer back through the default sound output.
class Player : public QObject {
    Q_OBJECT

public:
    explicit Player(QObject* parent = nullptr);
    ~Player() override;

    void play(const QString& path);
    void stop();

signals:
    void problem(const QString& text);

private:
    std::unique_ptr<FilePlayer> player_;
};
