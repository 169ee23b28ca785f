#pragma once

#include <QString>
#include <QStringList>

// One starter language as written in resources/starter/<code>.txt: header lines
// "# key: value" (name, flag, active, selected), then one question per line.
struct StarterLanguage {
    QString code;
    QString name;
    QString flag;
    bool active = false;
    bool selected = false;
    QStringList questions;
};

StarterLanguage readStarterLanguage(const QString& textPath);

// Each writer makes its file under a temporary name and renames it into place when it is
// complete, and does nothing when the file already exists.
// The configuration holds the interval; the fonts and the help address keep their defaults.
bool writeConfigIfMissing(const QString& programDirectory);
bool writeLanguageIfMissing(
    const QString& programDirectory, const StarterLanguage& language, const QString& imagePath);
bool writeFlagIfMissing(const QString& sourcePng, const QString& targetPng);
