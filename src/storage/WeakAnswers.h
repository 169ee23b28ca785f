#pragma once

#include <QtGlobal>

// When an answer counts as weak, for the questions that come back and for the Progress
// window's list of what to practise: nothing heard, a long pause, a low match with the model,
// or speech much slower than the learner's own usual pace.
namespace WeakAnswers {

inline constexpr qint64 kLongPauseMs = 2000; // a longest pause over this
inline constexpr int kLowMatch = 60; // a Repeat-after-me match under this
inline constexpr double kSlowShare = 0.6; // a rate under this share of the learner's median
// The learner's median is known once the log holds this many measured answers in a language.
inline constexpr int kRatesNeeded = 20;

} // namespace WeakAnswers
