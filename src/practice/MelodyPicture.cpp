/*
 * Draws the pitch curves of a model sentence and of the learner's answer over one time axis, with
 * their loudness faintly behind them, a shaded weak stretch, a hint above and a legend below.
 * setMelodies stores the data, shows or hides the widget, words the same content for screen
 * readers and asks for a repaint. paintEvent then works out the whole layout afresh from the
 * stored data, the font and the current size. The model's point count sets the horizontal scale
 * for every series, so the series are expected to run in step with it.
 */
#include "MelodyPicture.h"

#include <QLocale>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace {

// The semitones the vertical axis spans either side of the median: a sentence's melody
// rarely leaves an octave.
constexpr float kSpan = 12.0f;
// Loudness below this, in dB under full scale, draws nothing.
constexpr float kQuietestDb = -60.0f;

} // namespace

MelodyPicture::MelodyPicture(QWidget* parent) : QWidget(parent)
{
    setAccessibleName(tr("Melody of the model and of your answer"));
    // The axis counts in semitones ("st"): a step of the scale, from each voice's own middle
    // pitch, so that a high and a low voice compare.
    setToolTip(tr("Pitch in semitones (st) above and below each voice's usual pitch: the model in blue, "
                  "your answer in orange"));
    // The width stretches with the layout while the height stays at the size hint's.
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // Hidden until setMelodies brings a model to draw.
    setVisible(false);
}

QColor MelodyPicture::modelColour()
{
    return QColor(0x2f, 0x80, 0xed); // blue
}

QColor MelodyPicture::answerColour()
{
    return QColor(0xf2, 0x8c, 0x28); // orange
}

QString MelodyPicture::hintFor(Repetition::Weakness weakness)
{
    switch (weakness) {
    case Repetition::Weakness::OtherWords:
        return tr("These were not the model's words");
    case Repetition::Weakness::Missing:
        return tr("A part of the sentence was missing");
    case Repetition::Weakness::Pauses:
        return tr("You paused or changed your pace where the model did not");
    case Repetition::Weakness::FlatWhereRising:
        return tr("Your melody stayed flat where the model rose");
    case Repetition::Weakness::FlatWhereFalling:
        return tr("Your melody stayed flat where the model fell");
    case Repetition::Weakness::OtherMelody:
        return tr("Your melody went another way than the model's");
    // No default label, so a compiler can warn when a new weakness has no text here. None ends in
    // the empty string.
    case Repetition::Weakness::None:
        break;
    }
    return {};
}

QSize MelodyPicture::sizeHint() const
{
    // Counted in text lines so that the plot keeps its share when the font grows. With a line
    // height of 16 the widget is 144 high; the hint takes 18, the legend 20 and the outer axis
    // labels 16, which leaves 90 for the plot.
    return { 400, 9 * fontMetrics().height() };
}

QSize MelodyPicture::minimumSizeHint() const
{
    return { 200, 9 * fontMetrics().height() };
}

void MelodyPicture::setMelodies(const Repetition::Melodies& melodies)
{
    melodies_ = melodies;
    // The model decides: an answer without one is not shown.
    setVisible(!melodies_.model.empty());
    QString description;
    if (!melodies_.model.empty()) {
        description = tr("Pitch in semitones over %1 seconds: the model in blue, your answer in orange")
                          .arg(QLocale().toString(melodies_.seconds, 'f', 1));
        // The weak bounds are fractions of the whole length, so 0.25 to 0.5 of 4 seconds reads as
        // 1.0 to 2.0. An empty stretch falls back to the hint alone.
        if (!hint().isEmpty() && melodies_.weakTo > melodies_.weakFrom)
            description += QStringLiteral(". ")
                + tr("Shaded, from %1 to %2 seconds: %3")
                      .arg(QLocale().toString(melodies_.weakFrom * melodies_.seconds, 'f', 1),
                          QLocale().toString(melodies_.weakTo * melodies_.seconds, 'f', 1), hint());
        else if (!hint().isEmpty())
            description += QStringLiteral(". ") + hint();
    }
    // Without a model this is empty and clears the description of the previous sentence.
    setAccessibleDescription(description);
    update();
}

void MelodyPicture::paintEvent(QPaintEvent*)
{
    const std::size_t count = melodies_.model.size();
    if (count == 0)
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QFontMetrics metrics = fontMetrics();
    const QString top = QStringLiteral("+%1").arg(int(kSpan));
    // Measured from the lower label with its unit, in the widget's own font; the 6 extra pixels
    // keep the text off the plot.
    const int axisWidth = metrics.horizontalAdvance(tr("\u2212%1 st").arg(int(kSpan))) + 6;
    const int legendHeight = metrics.height() + 4;
    const QString hinted = hint();
    // The same test as in setMelodies, so the picture and its spoken description agree on whether
    // a stretch is marked.
    const bool shaded = !hinted.isEmpty() && melodies_.weakTo > melodies_.weakFrom;
    const int hintHeight = hinted.isEmpty() ? 0 : metrics.height() + 2;
    // Room above and below for the axis' outer labels, centred on their lines.
    const qreal half = metrics.height() / 2.0;
    const QRectF plot(axisWidth, hintHeight + half, width() - axisWidth - 6,
        height() - hintHeight - legendHeight - 2 * half);
    // In a very small widget the subtractions above can even turn negative, so nothing is drawn
    // then.
    if (plot.width() < 10 || plot.height() < 10)
        return;
    const QColor text = palette().color(QPalette::WindowText);

    // The stretch to listen for, shaded under everything, and what it is, above the picture.
    if (shaded) {
        QColor shade = palette().color(QPalette::Highlight);
        shade.setAlphaF(0.2f);
        const qreal from = plot.left() + std::clamp(melodies_.weakFrom, 0.0, 1.0) * plot.width();
        const qreal to = plot.left() + std::clamp(melodies_.weakTo, 0.0, 1.0) * plot.width();
        // At least two pixels wide, so a very short stretch can still be seen.
        painter.fillRect(QRectF(from, plot.top(), std::max(2.0, to - from), plot.height()), shade);
    }
    if (!hinted.isEmpty()) {
        painter.setPen(text);
        painter.drawText(QRectF(plot.left(), 0, plot.width(), metrics.height()),
            Qt::AlignLeft | Qt::AlignVCenter, metrics.elidedText(hinted, Qt::ElideRight, int(plot.width())));
    }

    // The axis: semitones from the median, the median line dotted.
    painter.setPen(text);
    // The median lies at the centre and y grows downwards, hence the minus. In a plot 120 high, 6
    // semitones land 30 pixels above the centre; anything beyond 12 runs along the edge. Clamping
    // does not remove a NaN, so callers must leave those out.
    const auto yOf = [&](float semitones) {
        return plot.center().y() - double(std::clamp(semitones, -kSpan, kSpan)) / kSpan * plot.height() / 2;
    };
    for (const float mark : { kSpan, 0.0f, -kSpan }) {
        const QString label = mark > 0 ? top
            : mark < 0                 ? QStringLiteral("\u2212%1").arg(int(kSpan))
                                       : tr("0 st");
        // The box is one text line high and centred on its mark, so the outer labels reach half a
        // line beyond the plot, into the room kept for them.
        painter.drawText(QRectF(0, yOf(mark) - metrics.height() / 2.0, axisWidth - 4, metrics.height()),
            Qt::AlignRight | Qt::AlignVCenter, label);
    }
    QColor grid = text;
    grid.setAlphaF(0.3f);
    painter.setPen(QPen(grid, 1, Qt::DotLine));
    painter.drawLine(QPointF(plot.left(), yOf(0)), QPointF(plot.right(), yOf(0)));
    painter.drawRect(plot);

    // The first point sits on the left edge and the last on the right: with 5 points, the second
    // is a quarter of the way across. A single point goes in the middle, which also avoids
    // dividing by zero.
    const auto xOf = [&](std::size_t k) {
        return plot.left() + (count > 1 ? double(k) / double(count - 1) : 0.5) * plot.width();
    };
    // The loudness of each, filled from the bottom, faint.
    const auto envelope = [&](const std::vector<float>& db, QColor colour) {
        QPainterPath area(QPointF(plot.left(), plot.bottom()));
        for (std::size_t k = 0; k < db.size(); ++k) {
            // A missing level counts as the quietest, so the outline drops to the bottom instead
            // of breaking.
            const float level = std::isnan(db[k]) ? kQuietestDb : std::clamp(db[k], kQuietestDb, 0.0f);
            // Full scale reaches 60% of the plot's height and -30 dB half of that, 30%.
            area.lineTo(
                xOf(k), plot.bottom() - double(level - kQuietestDb) / -kQuietestDb * plot.height() * 0.6);
        }
        // Back down to the baseline before closing, so the closing edge runs along the bottom of
        // the plot.
        area.lineTo(plot.right(), plot.bottom());
        area.closeSubpath();
        colour.setAlphaF(0.15f);
        painter.fillPath(area, colour);
    };
    envelope(melodies_.modelDb, modelColour());
    envelope(melodies_.answerDb, answerColour());

    // The melodies, broken where unvoiced.
    const auto curve = [&](const std::vector<float>& semitones, const QColor& colour, qreal width) {
        QPainterPath path;
        bool drawing = false;
        for (std::size_t k = 0; k < semitones.size(); ++k) {
            // A gap ends the current line, and the next voiced value starts a new one: 2, 3, NaN,
            // 4 joins 2 to 3 and begins again at 4.
            if (std::isnan(semitones[k])) {
                drawing = false;
                continue;
            }
            const QPointF point(xOf(k), yOf(semitones[k]));
            if (drawing)
                path.lineTo(point);
            else
                path.moveTo(point);
            drawing = true;
        }
        painter.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        // drawPath also fills with the painter's brush, which would close the open curves into
        // areas.
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(path);
    };
    // The wider model goes first, so its edges still show where the narrower answer runs over it.
    curve(melodies_.model, modelColour(), 3);
    curve(melodies_.answer, answerColour(), 2);

    // The legend, under the plot.
    qreal x = plot.left();
    // Half a line lower than the plot, clear of the bottom axis label.
    const qreal y = plot.bottom() + half;
    // Each call moves x past its swatch and label, so the calling order is the order from left to
    // right.
    const auto entry = [&](const QString& label, const QColor& colour) {
        painter.fillRect(QRectF(x, y + metrics.height() / 2.0 - 2, 16, 4), colour);
        x += 20;
        painter.setPen(text);
        // Text drawn at a point stands on its baseline, so the ascent is added to line its top up
        // with y.
        painter.drawText(QPointF(x, y + metrics.ascent()), label);
        x += metrics.horizontalAdvance(label) + 16;
    };
    entry(tr("Model"), modelColour());
    entry(tr("You"), answerColour());
    painter.setPen(text);
    // Uses what x has left after both entries, and ends at the plot's right edge, where the time
    // axis ends.
    painter.drawText(QRectF(x, y, plot.right() - x, metrics.height()), Qt::AlignRight | Qt::AlignVCenter,
        tr("%1 s").arg(QLocale().toString(melodies_.seconds, 'f', 1)));
}
