#pragma once

#include <initializer_list>
#include <limits>

namespace engine {

// Scalar helpers with the engine's float semantics. Everything works in 32-bit floats because
// the scripts and the data they exchange with the engine are 32-bit; doing the arithmetic in
// double would give results that differ in the last bits from what the game expects.
struct Mathf {
  static constexpr float PI = 3.14159265f;
  static constexpr float Deg2Rad = 0.0174532924f;
  static constexpr float Rad2Deg = 57.29578f;
  // The smallest positive (denormal) float, not the machine epsilon: it is the engine's
  // meaning of "Epsilon", used as the "is it zero at all" threshold.
  static constexpr float Epsilon = std::numeric_limits<float>::denorm_min();
  static constexpr float Infinity = std::numeric_limits<float>::infinity();
  static constexpr float NegativeInfinity = -std::numeric_limits<float>::infinity();

  // Angles of the trigonometric functions are in radians, like the standard library.
  static float Sin(float f);
  static float Cos(float f);
  static float Tan(float f);
  static float Asin(float f);
  static float Acos(float f);
  static float Atan(float f);
  static float Atan2(float y, float x);
  static float Sqrt(float f);
  static float Abs(float f);
  static int Abs(int value);
  static constexpr float Min(float a, float b) { return a < b ? a : b; }
  static constexpr int Min(int a, int b) { return a < b ? a : b; }
  // 0 for an empty list.
  static float Min(std::initializer_list<float> values);
  static int Min(std::initializer_list<int> values);
  static constexpr float Max(float a, float b) { return a > b ? a : b; }
  static constexpr int Max(int a, int b) { return a > b ? a : b; }
  // 0 for an empty list.
  static float Max(std::initializer_list<float> values);
  static int Max(std::initializer_list<int> values);
  static float Pow(float f, float p);
  static float Exp(float power);
  static float Log(float f);
  static float Log(float f, float p);
  static float Log10(float f);
  static float Ceil(float f);
  static float Floor(float f);
  // Halves round to the even neighbour (2.5 -> 2, 3.5 -> 4, -2.5 -> -2), the default rounding
  // of the runtime the scripts were written against.
  static float Round(float f);
  static int CeilToInt(float f);
  static int FloorToInt(float f);
  static int RoundToInt(float f);
  // 1 for zero and positive values, -1 for negative ones (never 0).
  static constexpr float Sign(float f) { return f >= 0.0f ? 1.0f : -1.0f; }

  static constexpr float Clamp(float value, float min, float max) {
    return value < min ? min : (value > max ? max : value);
  }
  static constexpr int Clamp(int value, int min, int max) {
    return value < min ? min : (value > max ? max : value);
  }
  static constexpr float Clamp01(float value) { return Clamp(value, 0.0f, 1.0f); }
  // t is clamped to [0, 1].
  static constexpr float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
  static constexpr float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
  // Where value lies between a and b, clamped to [0, 1]; 0 when a == b.
  static float InverseLerp(float a, float b, float value);
  // Lerp along the shorter way round the circle (degrees); t is clamped.
  static float LerpAngle(float a, float b, float t);
  // Moves current towards target by at most maxDelta; never overshoots.
  static float MoveTowards(float current, float target, float maxDelta);
  // Like MoveTowards for angles in degrees, taking the shorter way round.
  static float MoveTowardsAngle(float current, float target, float maxDelta);
  // The shortest signed difference target - current in degrees, in (-180, 180].
  static float DeltaAngle(float current, float target);
  // t wrapped into [0, length), also for negative t (Repeat(-1, 3) == 2).
  static float Repeat(float t, float length);
  // t bounced between 0 and length.
  static float PingPong(float t, float length);
  // Hermite ease-in/ease-out between from and to; t is clamped.
  static float SmoothStep(float from, float to, float t);
  // Critically damped spring towards target that reaches it in about smoothTime seconds.
  // currentVelocity is state kept by the caller between calls; maxSpeed caps the speed.
  // deltaTime is explicit because this layer does not read the frame clock.
  static float SmoothDamp(float current, float target, float& currentVelocity, float smoothTime,
                          float maxSpeed, float deltaTime);
  // True when a and b differ by less than one millionth of the larger magnitude, or by a few
  // denormal steps near zero: float results of different computation paths rarely match
  // exactly, and a fixed absolute tolerance would be wrong for both large and tiny values.
  static bool Approximately(float a, float b);

  // Powers of two for positive values; IsPowerOfTwo is false for zero and negatives.
  static bool IsPowerOfTwo(int value);
  // The smallest power of two >= value; 0 for value <= 0.
  static int NextPowerOfTwo(int value);
  // The nearest power of two (a tie goes to the larger one); 0 for value <= 0.
  static int ClosestPowerOfTwo(int value);
};

}  // namespace engine
