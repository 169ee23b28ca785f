/*
 * Plays one local file at a time, reusing the player built by the first play() and passing its
 * errors on through problem().
 */
#include "Player.h"

#include <QAudioOutput>
#include <QMediaPlayer>
#include <QUrl>

Player::Player(QObject* parent) : QObject(parent) { }

Player::~Player()
{
    stop();
}

void Player::play(const QString& path)
{
    // Made on first use: a player holds the sound output open.
    if (!player_) {
        output_ = std::make_unique<QAudioOutput>();
        player_ = std::make_unique<QMediaPlayer>();
        // The player only borrows the output, which is declared first and so destroyed last.
        player_->setAudioOutput(output_.get());
        connect(player_.get(), &QMediaPlayer::errorOccurred, this,
            [this](QMediaPlayer::Error, const QString& why) {
                emit problem(tr("The recording cannot be played: %1").arg(why));
            });
    }
    player_->stop();
    player_->setSource(QUrl::fromLocalFile(path));
    player_->play();
}

void Player::stop()
{
    // Null until the first play(); stopping before that does nothing.
    if (player_)
        player_->stop();
}
