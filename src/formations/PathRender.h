#pragma once

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/render/Sprite.h"
#include "platform/engine/render/SpriteRenderer.h"

namespace orvessa {

// Stretches its object's sprite between two world points: the object sits at their midpoint,
// scaled along x to span them, its negative x axis pointing from the start to the end, and the
// material's "_Repeat" keeps the sprite's pattern at its own proportions along the stretch. The
// camp sprites are set on the object template. Scene fields: "render", "StartPoint",
// "EndPoint", "CampSelf", "CampFriend", "CampEnemy", "CampStranger".
class PathRender : public engine::Behaviour {
  ENGINE_COMPONENT(PathRender)

 public:
  engine::Ref<engine::SpriteRenderer> render;
  engine::Vector3 StartPoint;
  engine::Vector3 EndPoint;
  engine::Ref<engine::Sprite> CampSelf;
  engine::Ref<engine::Sprite> CampFriend;
  engine::Ref<engine::Sprite> CampEnemy;
  engine::Ref<engine::Sprite> CampStranger;

  // Takes the object's sprite renderer (an error line without one).
  void Test();
  // Keeps the points, shows the friend sprite when `isFriend`, else the enemy one, and
  // stretches the sprite between the points.
  void Init(const engine::Vector3& start, const engine::Vector3& end, bool isFriend);

 protected:
  void OnStart() override;

 private:
  void Adjust();
};

}  // namespace orvessa
