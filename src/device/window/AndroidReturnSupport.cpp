/*
 * Turns a press of the escape key into a call of one held script function. Registering and
 * deregistering write that function on the current instance, and OnTick reads it there each frame,
 * so a function registered while no instance exists is not remembered for later.
 */
#include "device/window/AndroidReturnSupport.h"

#include <memory>

#include "core/helper/Debuger.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/input/KeyCode.h"

namespace orvessa {

const engine::TypeInfo& AndroidReturnSupport::StaticType() {
  static const engine::TypeInfo type("AndroidReturnSupport", &engine::Behaviour::StaticType(),
                                     [] { return std::make_unique<AndroidReturnSupport>(); });
  return type;
}

AndroidReturnSupport* AndroidReturnSupport::New(engine::SceneObject* sceneObject) {
  Debuger::Assert(static_cast<const void*>(sceneObject));
  return sceneObject->AddComponent<AndroidReturnSupport>();
}

void AndroidReturnSupport::RegisterEscapeFunc(const lua::LuaFunction& function) {
  if (AndroidReturnSupport* support = Instance()) support->func = function;
}

void AndroidReturnSupport::DeRegisterEscapeFunc() {
  if (AndroidReturnSupport* support = Instance()) support->func = lua::LuaFunction();
}

void AndroidReturnSupport::OnTick() {
  // The test for an empty function comes first, so the key is not even queried while none is
  // registered.
  if (func.IsEmpty() || !engine::Input::GetKeyDown(engine::KeyCode::Escape)) return;
  // Held here: the function may register another one or destroy this component.
  const lua::LuaFunction function = func;
  function.Call();
}

void AndroidReturnSupport::OnDestroy() {
  func = lua::LuaFunction();
}

}  // namespace orvessa
