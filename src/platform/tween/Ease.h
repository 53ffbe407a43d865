#pragma once

#include <cstdint>

namespace engine::tween {

// Easing curves by the numbers scripts pass. Unset stands for the library default, OutQuad:
// a tween given no curve, or given Unset, eases out quadratically.
enum class Ease : int32_t {
  Unset = 0,
  Linear = 1,
  InSine = 2,
  OutSine = 3,
  InOutSine = 4,
  InQuad = 5,
  OutQuad = 6,
  InOutQuad = 7,
  InCubic = 8,
  OutCubic = 9,
  InOutCubic = 10,
  InQuart = 11,
  OutQuart = 12,
  InOutQuart = 13,
  InQuint = 14,
  OutQuint = 15,
  InOutQuint = 16,
  InExpo = 17,
  OutExpo = 18,
  InOutExpo = 19,
  InCirc = 20,
  OutCirc = 21,
  InOutCirc = 22,
  InElastic = 23,
  OutElastic = 24,
  InOutElastic = 25,
  InBack = 26,
  OutBack = 27,
  InOutBack = 28,
  InBounce = 29,
  OutBounce = 30,
  InOutBounce = 31,
  Flash = 32,
  InFlash = 33,
  OutFlash = 34,
  InOutFlash = 35,
};

// What Unset means.
inline constexpr Ease kDefaultEase = Ease::OutQuad;

// True for the numbers 0 to 35.
bool IsEase(int32_t number);

// The curve's value at `t` (0 to 1): 0 at 0 and 1 at 1. Elastic and back curves leave 0..1 on
// the way. Penner's curves, with an overshoot of 1.70158 for the back curves (times 1.525 for
// InOutBack) and, for the elastic ones, amplitude 1 and a period of 0.3 (0.45 for InOutElastic).
//
// The flash curves swing the value between 0 and 1 five times (there, back, there, back, there:
// two flashes on the way), along straight strokes: Flash at an even pace, InFlash with time
// squared (the strokes quicken), OutFlash with time eased by OutQuad (they slow), InOutFlash by
// InOutQuad. A number outside the list reads as the default.
float Evaluate(Ease ease, float t);

}  // namespace engine::tween
