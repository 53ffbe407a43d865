#pragma once

#include "core/settings/ComponentSingleton.h"
#include "platform/lua/LuaFunction.h"

namespace engine {
class SceneObject;
}

namespace orvessa {

// The back-key support: each frame in which the Android back key (the escape key) went down,
// calls the one script function registered through RegisterEscapeFunc, with no arguments; a
// script error in it is reported, not raised. The start-up entry attaches it to its own scene
// object when it wakes. The function is dropped when the component is destroyed. Main thread.
class AndroidReturnSupport : public ComponentSingleton<AndroidReturnSupport> {
  ENGINE_COMPONENT(AndroidReturnSupport)

 public:
  // The registered script function; empty for none.
  lua::LuaFunction func;

  // Asserts that the object exists, adds the component to it and returns it.
  static AndroidReturnSupport* New(engine::SceneObject* sceneObject);
  // Stores `function` on the instance, replacing any earlier one; nothing without an instance.
  static void RegisterEscapeFunc(const lua::LuaFunction& function);
  // Clears the instance's function; nothing without an instance.
  static void DeRegisterEscapeFunc();

 protected:
  void OnTick() override;
  void OnDestroy() override;
};

}  // namespace orvessa
