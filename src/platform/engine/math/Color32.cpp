#include "platform/engine/math/Color32.h"

#include <cmath>

namespace engine {

namespace {

uint8_t ToByte(float component) {
  return static_cast<uint8_t>(std::lround(Mathf::Clamp01(component) * 255.0f));
}

// t in [0, 1] keeps the blend between the two bytes, so the cast cannot overflow.
uint8_t Blend(uint8_t from, uint8_t to, float t) {
  return static_cast<uint8_t>(static_cast<float>(from) +
                              (static_cast<float>(to) - static_cast<float>(from)) * t);
}

}  // namespace

Color32::Color32(const Color& c) : r(ToByte(c.r)), g(ToByte(c.g)), b(ToByte(c.b)), a(ToByte(c.a)) {}

Color32 Color32::Lerp(const Color32& from, const Color32& to, float t) {
  t = Mathf::Clamp01(t);
  return {Blend(from.r, to.r, t), Blend(from.g, to.g, t), Blend(from.b, to.b, t),
          Blend(from.a, to.a, t)};
}

}  // namespace engine
