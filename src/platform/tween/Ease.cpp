/*
 * Computes eased values from a tween's progress `t`, without keeping any state. Evaluate picks the
 * formula by curve, and the power, bounce and flash families go through the shared helpers. An Out
 * power curve is the In curve mirrored, 1 - in(1 - t), and an InOut one joins two half-size copies
 * at t = 0.5. `t` is not clamped on entry; callers supply 0 to 1.
 */
#include "platform/tween/Ease.h"

#include <cmath>

namespace engine::tween {

namespace {

constexpr float kPi = 3.14159265358979f;
constexpr float kBackOvershoot = 1.70158f;
constexpr float kBackInOutOvershoot = kBackOvershoot * 1.525f;
constexpr float kElasticStep = 2.0f * kPi / 3.0f;       // period 0.3 over 10 units of time
constexpr float kElasticInOutStep = 2.0f * kPi / 4.5f;  // period 0.45 over 20
// Strokes of a flash curve: two flashes (there and back) and the last stroke there.
constexpr float kFlashStrokes = 5.0f;

float Power(float t, int n) {
  float result = 1.0f;
  for (int i = 0; i < n; ++i) result *= t;
  return result;
}

float InPower(float t, int n) {
  return Power(t, n);
}

float OutPower(float t, int n) {
  return 1.0f - Power(1.0f - t, n);
}

// The first half is (2t)^n / 2 with the constant drawn out, the second its mirror image, and both
// reach 0.5 in the middle. For n = 2, t = 0.25 gives 2 * 0.0625 = 0.125 and t = 0.75 gives 1 -
// 0.25 / 2 = 0.875.
float InOutPower(float t, int n) {
  if (t < 0.5f) return Power(2.0f, n - 1) * Power(t, n);
  return 1.0f - Power(-2.0f * t + 2.0f, n) / 2.0f;
}

// Four parabolas of one steepness. As n is d squared, the first reaches 1 exactly at t = 1 / d;
// each later one is shifted to its own low point (0.75, 0.9375, 0.984375) and raised so that it
// meets its neighbours at 1. At t = 2 / d the second gives 0.25 + 0.75 = 1.
float OutBounce(float t) {
  constexpr float n = 7.5625f;
  constexpr float d = 2.75f;
  if (t < 1.0f / d) return n * t * t;
  if (t < 2.0f / d) {
    t -= 1.5f / d;
    return n * t * t + 0.75f;
  }
  if (t < 2.5f / d) {
    t -= 2.25f / d;
    return n * t * t + 0.9375f;
  }
  t -= 2.625f / d;
  return n * t * t + 0.984375f;
}

// Straight strokes 0 → 1 → 0 → ... ending at 1 when `t` is 1.
float FlashStrokes(float t) {
  const float phase = t * kFlashStrokes;
  const float stroke = std::floor(phase);
  const float part = phase - stroke;
  // Even strokes rise and odd ones fall: t = 0.3 is phase 1.5, halfway down stroke 1, so 0.5. At t
  // = 1 the phase is 5 with part 0, and the falling branch gives 1; an even stroke count would end
  // at 0 instead.
  const bool forward = static_cast<int>(stroke) % 2 == 0;
  return forward ? part : 1.0f - part;
}

}  // namespace

// Relies on the enum having no gaps, with Unset lowest and InOutFlash highest.
bool IsEase(int32_t number) {
  return number >= static_cast<int32_t>(Ease::Unset) &&
         number <= static_cast<int32_t>(Ease::InOutFlash);
}

float Evaluate(Ease ease, float t) {
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::InSine:
      return 1.0f - std::cos(t * kPi / 2.0f);
    case Ease::OutSine:
      return std::sin(t * kPi / 2.0f);
    case Ease::InOutSine:
      return -(std::cos(kPi * t) - 1.0f) / 2.0f;
    case Ease::InQuad:
      return InPower(t, 2);
    // The default is spelled out here and after the switch; kDefaultEase is not consulted, so all
    // three must agree.
    case Ease::Unset:
    case Ease::OutQuad:
      return OutPower(t, 2);
    case Ease::InOutQuad:
      return InOutPower(t, 2);
    case Ease::InCubic:
      return InPower(t, 3);
    case Ease::OutCubic:
      return OutPower(t, 3);
    case Ease::InOutCubic:
      return InOutPower(t, 3);
    case Ease::InQuart:
      return InPower(t, 4);
    case Ease::OutQuart:
      return OutPower(t, 4);
    case Ease::InOutQuart:
      return InOutPower(t, 4);
    case Ease::InQuint:
      return InPower(t, 5);
    case Ease::OutQuint:
      return OutPower(t, 5);
    case Ease::InOutQuint:
      return InOutPower(t, 5);
    case Ease::InExpo:
      // The power alone would give 2^-10, about 0.001, at t = 0, so the start is pinned to an
      // exact 0.
      return t <= 0.0f ? 0.0f : std::pow(2.0f, 10.0f * t - 10.0f);
    case Ease::OutExpo:
      return t >= 1.0f ? 1.0f : 1.0f - std::pow(2.0f, -10.0f * t);
    case Ease::InOutExpo:
      if (t <= 0.0f) return 0.0f;
      if (t >= 1.0f) return 1.0f;
      return t < 0.5f ? std::pow(2.0f, 20.0f * t - 10.0f) / 2.0f
                      : (2.0f - std::pow(2.0f, -20.0f * t + 10.0f)) / 2.0f;
    case Ease::InCirc:
      // Beyond t = 1 the root's argument turns negative and the result is NaN.
      return 1.0f - std::sqrt(1.0f - t * t);
    case Ease::OutCirc:
      return std::sqrt(1.0f - (t - 1.0f) * (t - 1.0f));
    case Ease::InOutCirc:
      return t < 0.5f ? (1.0f - std::sqrt(1.0f - 4.0f * t * t)) / 2.0f
                      : (std::sqrt(1.0f - (-2.0f * t + 2.0f) * (-2.0f * t + 2.0f)) + 1.0f) / 2.0f;
    case Ease::InElastic:
      // The ends are pinned because the damped sine only comes near them: at t = 0 it gives about
      // -0.0005.
      if (t <= 0.0f) return 0.0f;
      if (t >= 1.0f) return 1.0f;
      return -std::pow(2.0f, 10.0f * t - 10.0f) * std::sin((10.0f * t - 10.75f) * kElasticStep);
    case Ease::OutElastic:
      if (t <= 0.0f) return 0.0f;
      if (t >= 1.0f) return 1.0f;
      return std::pow(2.0f, -10.0f * t) * std::sin((10.0f * t - 0.75f) * kElasticStep) + 1.0f;
    case Ease::InOutElastic:
      if (t <= 0.0f) return 0.0f;
      if (t >= 1.0f) return 1.0f;
      if (t < 0.5f) {
        // At t = 0.5 the sine is -1 in both halves, and each then gives 0.5, so they join without
        // a jump.
        return -(std::pow(2.0f, 20.0f * t - 10.0f) *
                 std::sin((20.0f * t - 11.125f) * kElasticInOutStep)) /
               2.0f;
      }
      return std::pow(2.0f, -20.0f * t + 10.0f) *
                 std::sin((20.0f * t - 11.125f) * kElasticInOutStep) / 2.0f +
             1.0f;
    case Ease::InBack:
      // Negative until t is about 0.63: at t = 0.5 it is 0.338 - 0.425, about -0.088.
      return (kBackOvershoot + 1.0f) * t * t * t - kBackOvershoot * t * t;
    case Ease::OutBack: {
      const float u = t - 1.0f;
      return 1.0f + (kBackOvershoot + 1.0f) * u * u * u + kBackOvershoot * u * u;
    }
    case Ease::InOutBack: {
      constexpr float c = kBackInOutOvershoot;
      if (t < 0.5f) return (4.0f * t * t * ((c + 1.0f) * 2.0f * t - c)) / 2.0f;
      const float u = 2.0f * t - 2.0f;
      return (u * u * ((c + 1.0f) * u + c) + 2.0f) / 2.0f;
    }
    case Ease::InBounce:
      return 1.0f - OutBounce(1.0f - t);
    case Ease::OutBounce:
      return OutBounce(t);
    case Ease::InOutBounce:
      return t < 0.5f ? (1.0f - OutBounce(1.0f - 2.0f * t)) / 2.0f
                      : (1.0f + OutBounce(2.0f * t - 1.0f)) / 2.0f;
    case Ease::Flash:
      return FlashStrokes(t);
    case Ease::InFlash:
      // Easing is applied to the time, not to the value: t = 0.5 becomes 0.25, phase 1.25, which
      // gives 0.75.
      return FlashStrokes(InPower(t, 2));
    case Ease::OutFlash:
      return FlashStrokes(OutPower(t, 2));
    case Ease::InOutFlash:
      return FlashStrokes(InOutPower(t, 2));
  }
  // Reached by a number cast to Ease that matches no case.
  return OutPower(t, 2);
}

}  // namespace engine::tween
