#pragma once

#include <string>
#include <vector>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/math/Vector2.h"
#include "platform/lua/LuaFunction.h"
#include "platform/lua/LuaTable.h"

namespace orvessa {

// Scrolls the world camera while the pointer hovers over named interface strips (screen-edge
// zones): each frame, after the frame's updates, the camera's pivot steps `unitLen` world units
// from the screen centre towards the pointer in 0.02 s. Tells the scripts, every frame while it
// holds, that the finger is lifted (phones: not exactly one touch; the Windows editor: the left
// button up; never on other platforms).
class UIMTSScroll : public engine::Behaviour {
  ENGINE_COMPONENT(UIMTSScroll)

 public:
  // Names of the interface elements that scroll the screen.
  std::vector<std::string> rtsNames;
  lua::LuaFunction _endCallback;

  float Damping() const { return damping; }
  void SetDamping(float value) { damping = value; }

  // Takes the table's values as the names, once: only while there are none.
  void SetScrollScreenUINames(const lua::LuaTable& luaTable);
  void StartScrollScreen() {}
  void StopScrollScreen() {}

 protected:
  void OnLateTick() override;

 private:
  engine::Vector2 tempMounseVec2;
  engine::Vector2 tempScreenCenterVec2;
  engine::Vector2 dir;
  float damping = 0.0f;
  float unitLen = 1.0f;
};

}  // namespace orvessa
