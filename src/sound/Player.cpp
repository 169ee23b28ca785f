/*
 * Plays files through one file player, made by the first play() that finds sound devices and
 * reused afterwards; failing to find them is reported through problem().
 */
#include "Player.h"

#include "SoundDevices.h"

Player::Player(QObject* parent) : QObject(parent) { }

Player::~Player()
{
    stop();
}

void Player::play(const QString& path)
{
    // Made on first use: a player holds the sound output open.
    if (!player_) {
        const auto cannotPlay
            = [this](const QString& why) { emit problem(tr("The recording cannot be played: %1").arg(why)); };
        QString why;
        SoundDevices* devices = SoundDevices::get(&why);
        if (!devices) {
            cannotPlay(why);
            // player_ stays null, so the next play() tries again.
            return;
        }
        player_ = devices->makeFilePlayer(cannotPlay);
    }
    player_->play(path);
}

void Player::stop()
{
    // Null until a play() has succeeded in making it, also when the destructor calls this.
    if (player_)
        player_->stop();
}
