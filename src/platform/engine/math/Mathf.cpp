#include "platform/engine/math/Mathf.h"

#include <cmath>
#include <cstdlib>

namespace engine {

float Mathf::Sin(float f) {
  return std::sin(f);
}
float Mathf::Cos(float f) {
  return std::cos(f);
}
float Mathf::Tan(float f) {
  return std::tan(f);
}
float Mathf::Asin(float f) {
  return std::asin(f);
}
float Mathf::Acos(float f) {
  return std::acos(f);
}
float Mathf::Atan(float f) {
  return std::atan(f);
}
float Mathf::Atan2(float y, float x) {
  return std::atan2(y, x);
}
float Mathf::Sqrt(float f) {
  return std::sqrt(f);
}
float Mathf::Abs(float f) {
  return std::fabs(f);
}
int Mathf::Abs(int value) {
  return std::abs(value);
}

namespace {

// The values folded pairwise from the first; 0 for none.
template <class T, class Pick>
T Fold(std::initializer_list<T> values, Pick pick) {
  if (values.size() == 0) return T{0};
  T result = *values.begin();
  for (T v : values) result = pick(result, v);
  return result;
}

}  // namespace

float Mathf::Min(std::initializer_list<float> values) {
  return Fold(values, [](float a, float b) { return Min(a, b); });
}

int Mathf::Min(std::initializer_list<int> values) {
  return Fold(values, [](int a, int b) { return Min(a, b); });
}

float Mathf::Max(std::initializer_list<float> values) {
  return Fold(values, [](float a, float b) { return Max(a, b); });
}

int Mathf::Max(std::initializer_list<int> values) {
  return Fold(values, [](int a, int b) { return Max(a, b); });
}

float Mathf::Pow(float f, float p) {
  return std::pow(f, p);
}
float Mathf::Exp(float power) {
  return std::exp(power);
}
float Mathf::Log(float f) {
  return std::log(f);
}
float Mathf::Log(float f, float p) {
  return std::log(f) / std::log(p);
}
float Mathf::Log10(float f) {
  return std::log10(f);
}
float Mathf::Ceil(float f) {
  return std::ceil(f);
}
float Mathf::Floor(float f) {
  return std::floor(f);
}

float Mathf::Round(float f) {
  // Written out instead of relying on the floating-point environment's rounding mode.
  // Every float is exactly representable in double, and so is f + 0.5, so the tie test is
  // exact (in float, 0.49999997f + 0.5f would already round up to 1).
  const double value = f;
  double rounded = std::floor(value + 0.5);
  if (rounded - value == 0.5 && std::fmod(rounded, 2.0) != 0.0) rounded -= 1.0;
  return static_cast<float>(rounded);
}

int Mathf::CeilToInt(float f) {
  return static_cast<int>(std::ceil(f));
}
int Mathf::FloorToInt(float f) {
  return static_cast<int>(std::floor(f));
}
int Mathf::RoundToInt(float f) {
  return static_cast<int>(Round(f));
}

float Mathf::InverseLerp(float a, float b, float value) {
  if (a == b) return 0.0f;
  return Clamp01((value - a) / (b - a));
}

float Mathf::LerpAngle(float a, float b, float t) {
  return a + DeltaAngle(a, b) * Clamp01(t);
}

float Mathf::MoveTowards(float current, float target, float maxDelta) {
  if (Abs(target - current) <= maxDelta) return target;
  return current + Sign(target - current) * maxDelta;
}

float Mathf::MoveTowardsAngle(float current, float target, float maxDelta) {
  const float delta = DeltaAngle(current, target);
  if (-maxDelta < delta && delta < maxDelta) return target;
  // Move along the short way; the result is not wrapped, like the input.
  return MoveTowards(current, current + delta, maxDelta);
}

float Mathf::DeltaAngle(float current, float target) {
  float delta = Repeat(target - current, 360.0f);
  if (delta > 180.0f) delta -= 360.0f;
  return delta;
}

float Mathf::Repeat(float t, float length) {
  // The clamp catches t just below a multiple of length, where t - floor(t / length) * length
  // can come out as length itself (or a hair outside) in float.
  return Clamp(t - Floor(t / length) * length, 0.0f, length);
}

float Mathf::PingPong(float t, float length) {
  t = Repeat(t, length * 2.0f);
  return length - Abs(t - length);
}

float Mathf::SmoothStep(float from, float to, float t) {
  t = Clamp01(t);
  t = -2.0f * t * t * t + 3.0f * t * t;
  return to * t + from * (1.0f - t);
}

float Mathf::SmoothDamp(float current, float target, float& currentVelocity, float smoothTime,
                        float maxSpeed, float deltaTime) {
  // Critically damped spring, integrated with a Pade-style approximation of exp(-omega * dt)
  // that is stable for any step size.
  smoothTime = Max(0.0001f, smoothTime);
  const float omega = 2.0f / smoothTime;
  const float step = omega * deltaTime;
  const float decay = 1.0f / (1.0f + step + 0.48f * step * step + 0.235f * step * step * step);
  const float originalTarget = target;
  const float maxChange = maxSpeed * smoothTime;
  const float change = Clamp(current - target, -maxChange, maxChange);
  target = current - change;
  const float temp = (currentVelocity + omega * change) * deltaTime;
  currentVelocity = (currentVelocity - omega * temp) * decay;
  float output = target + (change + temp) * decay;
  // Never overshoot the real target.
  if ((originalTarget - current > 0.0f) == (output > originalTarget)) {
    output = originalTarget;
    currentVelocity = 0.0f;
  }
  return output;
}

bool Mathf::Approximately(float a, float b) {
  return Abs(b - a) < Max(1E-06f * Max(Abs(a), Abs(b)), Epsilon * 8.0f);
}

bool Mathf::IsPowerOfTwo(int value) {
  return value > 0 && (value & (value - 1)) == 0;
}

int Mathf::NextPowerOfTwo(int value) {
  if (value <= 0) return 0;
  unsigned v = static_cast<unsigned>(value) - 1u;
  v |= v >> 1;
  v |= v >> 2;
  v |= v >> 4;
  v |= v >> 8;
  v |= v >> 16;
  return static_cast<int>(v + 1u);
}

int Mathf::ClosestPowerOfTwo(int value) {
  if (value <= 0) return 0;
  const int next = NextPowerOfTwo(value);
  const int previous = next >> 1;
  if (previous == 0) return next;  // value == 1
  return (value - previous < next - value) ? previous : next;
}

}  // namespace engine
