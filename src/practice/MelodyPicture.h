#pragma once

#include "analysis/Repetition.h"

#include <QWidget>

// The model's melody and the learner's, aligned in time, over their loudness: pitch in
// semitones from each speaker's own median, so a high and a low voice that rise and fall alike
// draw alike. Two colours and a legend; the vertical axis is marked in semitones.
class MelodyPicture : public QWidget {
    Q_OBJECT

public:
    explicit MelodyPicture(QWidget* parent = nullptr);

    // Nothing to show hides the picture.
    void setMelodies(const Repetition::Melodies& melodies);
    const Repetition::Melodies& melodies() const { return melodies_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // The colours of the two curves, readable on a light and on a dark background.
    static QColor modelColour();
    static QColor answerColour();
    // The one line said above the picture about its shaded stretch; empty for none.
    static QString hintFor(Repetition::Weakness weakness);
    QString hint() const { return hintFor(melodies_.weakness); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Repetition::Melodies melodies_;
};
