/*
 * Places the shadow under the followed node each late tick and derives its scale from the node's
 * height. OnStart fills in the references that OnLateTick needs; without them the tick does
 * nothing.
 */
#include "overlays/ShadowHelper.h"

#include <algorithm>
#include <memory>

#include "platform/engine/math/Vector3.h"
#include "platform/engine/serial/FieldBinding.h"

namespace orvessa {

const engine::TypeInfo& ShadowHelper::StaticType() {
  static const engine::TypeInfo type = [] {
    engine::TypeInfo info("ShadowHelper", &engine::Behaviour::StaticType(),
                          [] { return std::make_unique<ShadowHelper>(); });
    info.AddField(engine::MakeField("followNode", &ShadowHelper::followNode))
        .AddField(engine::MakeField("minScaleDelta", &ShadowHelper::minScaleDelta))
        .AddField(engine::MakeField("useFollowXZ", &ShadowHelper::useFollowXZ))
        .AddField(engine::MakeField("shadowHeight", &ShadowHelper::shadowHeight))
        .AddField(engine::MakeField("clampGround", &ShadowHelper::clampGround));
    return info;
  }();
  return type;
}

void ShadowHelper::OnStart() {
  tr = GetTransform();
  if (!followNode && tr) followNode = tr->GetParent();
  // A smaller range would make the shadow jump to its smallest size at once.
  minScaleDelta = std::max(1.0f, minScaleDelta);
}

void ShadowHelper::OnLateTick() {
  if (!followNode || !tr) return;
  const engine::Vector3 followed = followNode->Position();
  const engine::Vector3 own = useFollowXZ ? followed : tr->Position();
  // The world position is written every frame, so a shadow parented to the node does not rise with
  // it.
  tr->SetPosition(engine::Vector3(own.x, shadowHeight, own.z));
  const float height = followed.y;
  // While clamping is off the last scale stays, as nothing here restores full size.
  if (!clampGround || height == lastFollowHeight) return;
  // With the ground at 0 and a range of 12, a node at 6 gives a rise of 0.5 and a scale of 0.625.
  // A node below the ground clamps to 0 and keeps the full size.
  const float rise = std::clamp((height - shadowHeight) / minScaleDelta, 0.0f, 1.0f);
  const float scale = 1.0f + (ShadowScaleInHeight - 1.0f) * rise;
  tr->SetLocalScale(engine::Vector3(scale, scale, scale));
  lastFollowHeight = height;
}

}  // namespace orvessa
