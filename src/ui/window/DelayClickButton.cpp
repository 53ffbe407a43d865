#include "ui/window/DelayClickButton.h"

#include <algorithm>
#include <exception>
#include <memory>
#include <optional>
#include <variant>

#include "core/helper/Helper.h"
#include "platform/engine/app/Debug.h"
#include "platform/engine/core/Object.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/serial/FieldBinding.h"
#include "platform/engine/time/Time.h"
#include "ui/toolkit/KEGUIToolsWindows.h"
#include "ui/window/UIModule.h"
#include "ui/window/WindowInteractHelper.h"

namespace orvessa {

namespace {

// The scene object a template listener passes as its argument; none for any other value.
engine::SceneObject* ObjectArgument(const engine::MessageArg& arg) {
  const auto* ref = std::get_if<engine::Ref<engine::Object>>(&arg);
  return ref ? dynamic_cast<engine::SceneObject*>(ref->Get()) : nullptr;
}

float Now() {
  return engine::Time::RealtimeSinceStartup();
}

}  // namespace

const engine::TypeInfo& DelayClickButton::StaticType() {
  static const engine::TypeInfo type = [] {
    engine::TypeInfo info("DelayClickButton", &engine::Behaviour::StaticType(),
                          [] { return std::make_unique<DelayClickButton>(); });
    info.AddField(engine::MakeField("delay", &DelayClickButton::delay));
    info.AddField(engine::MakeField("clickTolerance", &DelayClickButton::clickTolerance));
    info.AddField(engine::MakeField("onClick", &DelayClickButton::onClick));
    info.AddMessage("Press", &DelayClickButton::Press);
    info.AddMessage("OpenWindow", [](engine::Component& c, const engine::MessageArg& arg) {
      static_cast<DelayClickButton&>(c).OpenWindow(ObjectArgument(arg));
    });
    info.AddMessage("CloseWindow", [](engine::Component& c, const engine::MessageArg& arg) {
      static_cast<DelayClickButton&>(c).CloseWindow(ObjectArgument(arg));
    });
    return info;
  }();
  return type;
}

void DelayClickButton::OnStart() {
  invokeTime = 0.0f;
  actualTolernace = std::max(0.0f, clickTolerance - delay);
}

void DelayClickButton::Press() {
  const float now = Now();
  // An idle button (no accepted press yet, or the last one long done) takes every press, even
  // within the first `delay` seconds after start-up.
  if (invokeTime > 0.0f) {
    const float due = invokeTime + delay;
    if (now < due) return;  // a click is pending
    if (now > due && now < due + actualTolernace) return;
  }
  invokeTime = now;
  isExecute = false;
}

void DelayClickButton::OnTick() {
  const float now = Now();
  const float due = invokeTime + delay;
  if (invokeTime > 0.0f && now > due && !isExecute) {
    // The click counts as fired even when a listener fails.
    isExecute = true;
    try {
      onClick.Invoke();
    } catch (const std::exception& error) {
      Helper::HandleException(error, "");
    }
    return;
  }
  if (now > due + actualTolernace) {
    invokeTime = 0.0f;
    isExecute = false;
  }
}

void DelayClickButton::OpenWindow(engine::SceneObject* object) {
  if (!object || !object->IsAlive()) {
    engine::Debug::LogWarning("DelayClickButton.OpenWindow: no object to name the window");
    return;
  }
  // With a game entry, windows open through its stack so they get their order and cameras.
  if (WindowInteractHelper* stack = KEGUIToolsWindows::GetWindowInteractHelper()) {
    stack->ShowWindow(object->GetName(), lua::Value(), nullptr, lua::Value());
    return;
  }
  UIModule::Instance()->OpenWindow(object->GetName(), std::nullopt);
}

void DelayClickButton::CloseWindow(engine::SceneObject* object) {
  if (!object || !object->IsAlive()) {
    engine::Debug::LogWarning("DelayClickButton.CloseWindow: no object to name the window");
    return;
  }
  if (WindowInteractHelper* stack = KEGUIToolsWindows::GetWindowInteractHelper()) {
    stack->CloseWindow(object->GetName(), lua::LuaTable{});
    return;
  }
  UIModule::Instance()->CloseWindow(object->GetName());
}

}  // namespace orvessa
