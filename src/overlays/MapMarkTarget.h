#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/math/AnimationCurve.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/render/SpriteRenderer.h"
#include "ui/components/Anim_NScale.h"
#include "world/ElementTag.h"

namespace orvessa {

// The target ring on a map object a march is dragged onto: lying flat, coloured by the
// relation's index (0 green, 1 blue, 2 red), sized by the object's kind, popping in through
// three scale tweens. Its inner sprite follows the zoom when enabled and after each showing.
// Scene fields: "sr1", "sr2", "subCount", "scaleOffest", "anim1", "anim2", "anim3". Main thread
// only.
class MapMarkTarget : public engine::Behaviour {
  ENGINE_COMPONENT(MapMarkTarget)

 public:
  engine::Ref<engine::SpriteRenderer> sr1;
  engine::Ref<engine::SpriteRenderer> sr2;
  // The number of colour indices shown.
  int32_t subCount = 3;
  float scaleParma = 1.0f;
  // How far the pop overshoots the size either way (0.2 when set to 0 or less).
  float scaleOffest = 0.2f;
  engine::Ref<Anim_NScale> anim1;
  engine::Ref<Anim_NScale> anim2;
  engine::Ref<Anim_NScale> anim3;
  // The all-interface scale curve, fetched on first use.
  std::shared_ptr<engine::AnimationCurve> m_curve;

  // Colours the ring by the index (another index keeps the colours), takes the kind's size
  // when `scale` is exactly 1, moves the ring by `offset` in world space, plays the pop and
  // follows the zoom.
  void ShowSubObjectActive(int32_t subIndex, ElementTagType targetTagType, float scale,
                           const engine::Vector3& offset);
  // sr1's uniform scale becomes the all-interface curve at the sight distance × scaleParma;
  // nothing without a zoom-level manager.
  void UpdateLod();
  // "RRGGBBAA" (eight hexadecimal digits, no hash sign) as a colour, each byte / 255. Any other
  // text: white, after an error line.
  engine::Color HexToColor(const std::string& hex) const;
  // The colour as "RRGGBBAA": each channel × 255 rounded to the nearest whole number, halves
  // to the even one.
  std::string ColorToHex(const engine::Color& color) const;

 protected:
  void OnEnable() override;
};

}  // namespace orvessa
