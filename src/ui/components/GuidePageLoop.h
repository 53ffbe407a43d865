#pragma once

#include <vector>

#include "core/Internal.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"
#include "platform/lua/LuaFunction.h"

namespace engine {
class SceneObject;
class Transform;
}  // namespace engine

namespace orvessa {

// A ring of five buttons with the chosen one in the middle (position 2). Choosing another
// button moves the ring until it stands in the middle: buttons that fall off one end are
// replaced by copies sliding in at the other end, while they themselves slide out under the
// leaving parent and are destroyed. Choices during a move are ignored. A ring of another size,
// or a button that is not one of its own, warns once and does nothing.
class GuidePageLoop : public engine::Behaviour {
  ENGINE_COMPONENT(GuidePageLoop)

 public:
  // Called with the button when the chosen button is chosen again.
  lua::LuaFunction FuncClickDetail;
  // Called with the button when another button is chosen.
  lua::LuaFunction FuncSelectChange;

  engine::Transform* FootContent() const;
  void SetFootContent(engine::Transform* content);
  engine::Transform* OldContent() const;
  void SetOldContent(engine::Transform* content);
  ORVESSA_PROPERTY engine::SceneObject* CurrentChoose() const;

  // Chooses the button: the callbacks, then the move that brings it to the middle.
  void SetChooseBtnPage(engine::SceneObject* trans);
  // Rotates the working list by the move's shift: right when positive, left when negative.
  void Sort();
  // Reorders the buttons by the working list and starts the move's tweens.
  void Rebling();

 protected:
  void OnWake() override;

 private:
  // Offset of position i from the middle, moved by `f` along x; given for the left side and
  // mirrored for the right.
  engine::Vector2 GetPosByIndex(int i, float f) const;
  void WrapCopies(float m);
  void EndMove();
  bool Usable();

  engine::Ref<engine::Transform> _footContent;
  engine::Ref<engine::Transform> _oldContent;
  int middleIndex = 2;
  engine::Vector2 Pos_1;
  engine::Vector2 Pos_2;
  float middleScale = 1.3f;
  float otherScale = 1.3f;
  float moveTime = 0.5f;
  engine::Ref<engine::Transform> animInRoot;
  engine::Ref<engine::Transform> animOutRoot;
  std::vector<engine::Ref<engine::SceneObject>> pageList;
  std::vector<engine::Ref<engine::SceneObject>> beforeUpdatePageList;
  std::vector<engine::Vector3> oldLocation;
  engine::Ref<engine::SceneObject> currentChoose;
  int chooseIndex = 3;
  int indexUpdate = 0;
  int childCount = 0;
  bool inAnim = false;
  float leavingShift_ = 0.0f;
  bool warned_ = false;
};

}  // namespace orvessa
