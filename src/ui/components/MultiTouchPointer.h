#pragma once

#include "platform/engine/app/Application.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"

// The pointer the multi-touch scroll and button follow: the first touch, else the mouse.
namespace orvessa::mts_pointer {

// The first touch's position, else the mouse's.
inline engine::Vector2 Position() {
  if (engine::Input::TouchCount() > 0) {
    if (const auto touch = engine::Input::GetTouch(0)) return touch->position;
  }
  const engine::Vector3 mouse = engine::Input::MousePosition();
  return {mouse.x, mouse.y};
}

// The finger is lifted: on phones when not exactly one touch is down, in the Windows editor
// when the left button is up; other platforms never report it.
inline bool Lifted() {
  const engine::PlatformKind platform = engine::Application::Platform();
  if (platform == engine::PlatformKind::Android || platform == engine::PlatformKind::IPhonePlayer) {
    return engine::Input::TouchCount() != 1;
  }
  if (platform == engine::PlatformKind::WindowsEditor) return !engine::Input::GetMouseButton(0);
  return false;
}

}  // namespace orvessa::mts_pointer
