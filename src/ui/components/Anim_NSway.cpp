#include "ui/components/Anim_NSway.h"

#include <memory>

#include "core/helper/TextFormat.h"
#include "platform/engine/app/Debug.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/serial/FieldBinding.h"
#include "platform/tween/Tweens.h"

namespace orvessa {

namespace {

// The point at `t` (0 to 1) of the cubic curve from p0 to p3 pulled by p1 and p2.
engine::Vector2 CubicBezier(engine::Vector2 p0, engine::Vector2 p1, engine::Vector2 p2,
                            engine::Vector2 p3, float t) {
  const float u = 1.0f - t;
  return p0 * (u * u * u) + p1 * (3.0f * u * u * t) + p2 * (3.0f * u * t * t) + p3 * (t * t * t);
}

}  // namespace

const engine::TypeInfo& Anim_NSway::StaticType() {
  static const engine::TypeInfo type = [] {
    engine::TypeInfo info("Anim_NSway", &Anim_NBase::StaticType(),
                          [] { return std::make_unique<Anim_NSway>(); });
    info.AddField(engine::MakeField("controlPoints", &Anim_NSway::controlPoints));
    return info;
  }();
  return type;
}

void Anim_NSway::AddAnim(engine::tween::Sequence& sequence, engine::Transform* target,
                         float duration, engine::tween::Ease ease) {
  // The curve needs four points; with fewer the target is left as it is.
  if (controlPoints.size() < 4) {
    engine::Debug::LogWarning(Format("Anim_NSway on {0} needs 4 control points, has {1}.",
                                     GetName(), controlPoints.size()));
    return;
  }
  target->SetLocalEulerAngles(engine::Vector3{0.0f, 0.0f, 0.0f});
  const engine::Vector2 p0 = controlPoints[0];
  const engine::Vector2 p1 = controlPoints[1];
  const engine::Vector2 p2 = controlPoints[2];
  const engine::Vector2 p3 = controlPoints[3];
  // The curve's parameter is the tween's own value; each step turns the target, while it
  // lives.
  auto t = std::make_shared<float>(0.0f);
  const engine::Ref<engine::Transform> turned(target);
  auto tween =
      engine::tween::Tweens::To([t] { return *t; },
                                [t, turned, p0, p1, p2, p3](float value) {
                                  *t = value;
                                  engine::Transform* alive = turned.Get();
                                  if (!alive) return;
                                  const float z = CubicBezier(p0, p1, p2, p3, value).y;
                                  alive->SetLocalEulerAngles(engine::Vector3{0.0f, 0.0f, z});
                                },
                                1.0f, duration);
  tween->SetEase(ease).SetTarget(target);
  sequence.Join(tween);
}

}  // namespace orvessa
