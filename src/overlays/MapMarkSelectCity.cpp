/*
 * Sets up the city selection each time it is enabled and undoes it when disabled. OnEnable scales
 * and tilts the mark, then hands the scale tween on the first child its range; OnDisable restores
 * the scale and lets go of the tween. Both read lodScaleParam, so a change to it shows at the next
 * switch.
 */
#include "overlays/MapMarkSelectCity.h"

#include <memory>

#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/serial/FieldBinding.h"

namespace orvessa {

namespace map_mark_city {

// The pulse runs this far below (and first above) the mark's scale.
constexpr float kPulse = 2.0f;
constexpr float kTilt = 45.0f;

}  // namespace map_mark_city

const engine::TypeInfo& MapMarkSelectCity::StaticType() {
  static const engine::TypeInfo type = [] {
    engine::TypeInfo info("MapMarkSelectCity", &engine::Behaviour::StaticType(),
                          [] { return std::make_unique<MapMarkSelectCity>(); });
    info.AddField(engine::MakeField("lodScaleParam", &MapMarkSelectCity::lodScaleParam));
    return info;
  }();
  return type;
}

void MapMarkSelectCity::OnEnable() {
  engine::Transform* own = GetTransform();
  const float scale = lodScaleParam;
  own->SetLocalScale(engine::Vector3::One() * scale);
  // A mark without children, or whose first child has no tween, still gets its scale and tilt but
  // no pulse.
  Anim_NScale* pulse = own->ChildCount() > 0
                           ? own->GetChild(0)->GetSceneObject()->GetComponent<Anim_NScale>()
                           : nullptr;
  // Both references name the same tween.
  nsclae1 = pulse;
  nsclae2 = pulse;
  own->SetRotation(engine::Quaternion::Euler(engine::Vector3(map_mark_city::kTilt, 0.0f, 0.0f)));
  if (!pulse) return;
  const engine::Vector3 one = engine::Vector3::One();
  // The second setting is the one in force: from the scale down by the pulse.
  pulse->ScaleParam(one * (scale + map_mark_city::kPulse), one * (scale - map_mark_city::kPulse));
  // With the default scale of 10 the first call gives 12 to 8, and this one replaces it with 10 to
  // 8.
  pulse->ScaleParam(one * scale, one * (scale - map_mark_city::kPulse));
}

void MapMarkSelectCity::OnDisable() {
  GetTransform()->SetLocalScale(engine::Vector3::One() * lodScaleParam);
  // The next enabling looks the tween up again, so the first child may be exchanged in between.
  nsclae1 = nullptr;
  nsclae2 = nullptr;
}

}  // namespace orvessa
