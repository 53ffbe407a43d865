/*
 * Draws a straight route segment by stretching one sprite between two points. OnStart fetches the
 * sprite renderer through Test, and Init then stores the end points, picks the sprite and lays the
 * object out in Adjust. Without a renderer Init only keeps the points, so Test or OnStart has to
 * come first unless the scene already filled the field.
 */
#include "formations/PathRender.h"

#include <memory>

#include "platform/engine/app/Debug.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/render/Material.h"
#include "platform/engine/serial/FieldBinding.h"

namespace orvessa {

const engine::TypeInfo& PathRender::StaticType() {
  // Built once, on the first call. The strings are the names under which the fields are bound, so
  // renaming one breaks the data that uses it.
  static const engine::TypeInfo type = [] {
    engine::TypeInfo info("PathRender", &engine::Behaviour::StaticType(),
                          [] { return std::make_unique<PathRender>(); });
    info.AddField(engine::MakeField("render", &PathRender::render))
        .AddField(engine::MakeField("StartPoint", &PathRender::StartPoint))
        .AddField(engine::MakeField("EndPoint", &PathRender::EndPoint))
        .AddField(engine::MakeField("CampSelf", &PathRender::CampSelf))
        .AddField(engine::MakeField("CampFriend", &PathRender::CampFriend))
        .AddField(engine::MakeField("CampEnemy", &PathRender::CampEnemy))
        .AddField(engine::MakeField("CampStranger", &PathRender::CampStranger));
    return info;
  }();
  return type;
}

void PathRender::OnStart() {
  Test();
}

void PathRender::Test() {
  render = engine::Ref<engine::SpriteRenderer>(GetComponent<engine::SpriteRenderer>());
  if (!render) engine::Debug::LogError("can't find spriterenderer in pathrender");
}

void PathRender::Init(const engine::Vector3& start, const engine::Vector3& end, bool isFriend) {
  StartPoint = start;
  EndPoint = end;
  // The sprite must be chosen before Adjust runs, since the stretch is worked out from the width
  // of the sprite being shown.
  if (render) render->SetSprite(isFriend ? CampFriend : CampEnemy);
  Adjust();
}

void PathRender::Adjust() {
  if (!render) return;
  engine::Transform* placement = GetTransform();
  // Scale and rotation from an earlier Init are cleared first, otherwise the old stretch would
  // enter the new width measurement.
  placement->SetLocalScale(engine::Vector3::One());
  placement->SetLocalRotation(engine::Quaternion::Identity());
  placement->SetPosition((StartPoint + EndPoint) * 0.5f);
  // Measured at scale one, so the stretch is relative to the sprite's own drawn width.
  const float width = render->DrawnWidth();
  if (width <= 0.0f) {
    engine::Debug::LogError("PathRender: the sprite has no width to stretch");
    return;
  }
  // Points 10 apart with a drawn width of 2 give a scale of 5. Equal points give 0, and the
  // rotation then stays at identity.
  const float scaleX = engine::Vector3::Distance(StartPoint, EndPoint) / width;
  placement->SetLocalScale(engine::Vector3(scaleX, 1.0f, 1.0f));
  const engine::Sprite* sprite = render->GetSprite().Get();
  engine::Material* material = render->GetMaterial();
  // The height check guards the division below. A sprite of size 4 by 2 at scale 5 gives a repeat
  // of 4 / 2 * 5 = 10.
  if (sprite && material && sprite->GetSize().y > 0.0f) {
    material->SetFloat("_Repeat", sprite->GetSize().x / sprite->GetSize().y * scaleX);
  }
  // The sprite's pattern runs along its negative x axis, from the start to the end.
  if (StartPoint != EndPoint) placement->SetRight(StartPoint - EndPoint);
}

}  // namespace orvessa
