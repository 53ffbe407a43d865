#pragma once

#include <string>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/math/Vector3.h"
#include "platform/lua/LuaFunction.h"

namespace orvessa {

// A developer note on an object: texts for the author, an action to try, and a watch on the
// object's local position that warns each time it moves. Main thread only.
class TestTipData : public engine::Behaviour {
  ENGINE_COMPONENT(TestTipData)

 public:
  // Scene-set notes for the author.
  std::string info;
  std::string comment;
  // The action DoAttachAction runs; none by default.
  lua::LuaFunction action;
  // The watched local position and the transform it was read from.
  engine::Vector3 pos;
  engine::Ref<engine::Transform> tran;

  // Runs `action` when set.
  void DoAttachAction();
  // Starts watching: records the object's transform and its local position.
  void MontionPos();

 protected:
  // Once a transform is recorded and its local position has moved off `pos`: the warning "--
  // pos changed, <object's name> old:<previous position>", and the new position is recorded.
  void OnTick() override;
};

}  // namespace orvessa
