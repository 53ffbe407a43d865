/*
 * Describes the component to the engine's type system and, on each enable, adds a random offset to
 * the object's present position. No starting position is stored, so the offsets of repeated
 * enables add up.
 */
#include "overlays/RandomOffsetHelper.h"

#include <memory>

#include "platform/engine/core/Random.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/serial/FieldBinding.h"
#include "platform/ui/RectTransform.h"

namespace orvessa {

namespace {

// A draw centred on zero: (r − 0.5) × range, r uniform in [0, 1].
float Jitter(float range) {
  // A range of 10 and a draw of 0.9 give an offset of 4.
  return (engine::Random::Value() - 0.5f) * range;
}

}  // namespace

const engine::TypeInfo& RandomOffsetHelper::StaticType() {
  static const engine::TypeInfo type = [] {
    engine::TypeInfo info("RandomOffsetHelper", &engine::Behaviour::StaticType(),
                          [] { return std::make_unique<RandomOffsetHelper>(); });
    info.AddField(engine::MakeField("offsetMax", &RandomOffsetHelper::offsetMax));
    return info;
  }();
  return type;
}

void RandomOffsetHelper::OnEnable() {
  // Leaving before the first draw keeps the generator's sequence untouched for an object without
  // jitter.
  if (offsetMax.Equals(engine::Vector3::Zero())) return;
  const float dx = Jitter(offsetMax.x);
  const float dy = Jitter(offsetMax.y);
  if (auto* rect = GetComponent<engine::ui::RectTransform>()) {
    rect->SetAnchoredPosition(rect->GetAnchoredPosition() + engine::Vector2(dx, dy));
    return;
  }
  engine::Transform* own = GetTransform();
  if (!own) return;
  // Drawn this late, z costs an interface element no random number: it takes two draws, an object
  // moved by its transform three.
  const float dz = Jitter(offsetMax.z);
  own->SetLocalPosition(own->LocalPosition() + engine::Vector3(dx, dy, dz));
}

}  // namespace orvessa
