#pragma once

#include <string>
#include <vector>

#include "core/lua/LuaBehaviour.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/lua/Lua.h"

namespace engine::gestures {
class FingerDownEvent;
class FingerUpEvent;
}  // namespace engine::gestures

namespace orvessa {

// A scene component that gives its scene object a script behaviour: at wake, the script named
// by the scene field "luaPath" is attached to the object, and the controller forwards calls to
// its table. Derived controllers react to finger events.
class SceneControllerBase : public engine::Behaviour {
  ENGINE_COMPONENT(SceneControllerBase)

 public:
  // Module name of the script the behaviour runs; empty attaches none.
  std::string luaPath;
  // The behaviour attached at wake; none before, without a path, and after destruction.
  engine::Ref<LuaBehaviour> luaBehaviour;

  // The behaviour's function `func` with its table first, then `args`. Without a behaviour: a
  // log line and nothing.
  LuaBehaviour::Results CallLuaSelfFunction(const std::string& func,
                                            const std::vector<lua::Value>& args);
  // The behaviour's function `func` with `args` only.
  LuaBehaviour::Results CallLuaFunction(const std::string& func,
                                        const std::vector<lua::Value>& args);

  // Finger events of the gesture library; nothing here.
  virtual void OnFingerDown(engine::gestures::FingerDownEvent& fingerDown);
  virtual void OnFingerUp(engine::gestures::FingerUpEvent& fingerUp);

 protected:
  void OnWake() override;
  void OnDestroy() override;

 private:
  LuaBehaviour* Behaviour(const char* operation, const std::string& func) const;
};

}  // namespace orvessa
