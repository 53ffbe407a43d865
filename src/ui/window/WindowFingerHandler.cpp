/*
 * Passes taps, drags and finger events from the scene input dispatcher to Lua functions of the
 * enclosing window. Enabling registers the component as a user handler and, if the template asks
 * for it, subscribes it to finger events; disabling or destroying takes both back. The forwarded
 * gestures go through one helper, which looks up the window's controller and does nothing when
 * there is none.
 */
#include "ui/window/WindowFingerHandler.h"

#include <memory>

#include "camera/FingersDown.h"
#include "camera/SceneManager.h"
#include "platform/engine/serial/FieldBinding.h"
#include "ui/window/LuaUIController.h"
#include "ui/window/WindowControllerLookup.h"

namespace orvessa {

const engine::TypeInfo& WindowFingerHandler::StaticType() {
  static const engine::TypeInfo type = [] {
    engine::TypeInfo info("WindowFingerHandler", &engine::Behaviour::StaticType(),
                          [] { return std::make_unique<WindowFingerHandler>(); });
    info.AddField(
        engine::MakeField("_enableFingerAction", &WindowFingerHandler::_enableFingerAction));
    return info;
  }();
  return type;
}

LuaUIController* WindowFingerHandler::LuaCtrl() {
  // The search is repeated while nothing has been found, and again once the cached controller is
  // gone, since its reference then tests false.
  if (!_luaCtrl) _luaCtrl = engine::Ref<LuaUIController>(FindWindowLuaController(GetSceneObject()));
  return _luaCtrl.Get();
}

void WindowFingerHandler::CallWindow(const char* name) {
  if (LuaUIController* controller = LuaCtrl()) controller->CallLuaSelf(name);
}

void WindowFingerHandler::OnTap(const engine::Vector3& /*hitPosition*/,
                                engine::SceneObject* /*hitedObject*/) {
  CallWindow("OnTap");
}

void WindowFingerHandler::OnDragStart(const engine::Vector3& /*hitPosition*/,
                                      const RaycastHitList* /*mutilHits*/) {
  CallWindow("OnDragStart");
}

void WindowFingerHandler::OnDragInProgress(const engine::Vector3& /*hitPosition*/,
                                           const RaycastHitList* /*mutilHits*/) {}

void WindowFingerHandler::OnDragEnd(const engine::Vector3& /*hitPosition*/,
                                    const RaycastHitList* /*mutilHits*/) {
  CallWindow("OnDragEnd");
}

void WindowFingerHandler::OnPinch(float /*delta*/, const engine::Vector3& /*tapPos*/,
                                  int /*state*/) {}

void WindowFingerHandler::OnPreDragStart(const engine::Vector3& /*hitPosition*/,
                                         const RaycastHitList* /*mutilHits*/) {}

void WindowFingerHandler::OnFingerTapAction(engine::gestures::FingerDownEvent* down,
                                            engine::gestures::FingerUpEvent* up) {
  if (!_enableFingerAction) return;
  // With two fingers down, lifting the first leaves one and calls nothing; lifting the second
  // leaves none and calls "OnTapUp".
  if (up && FingersDown() == 0) {
    CallWindow("OnTapUp");
  } else if (down) {
    CallWindow("OnTapDown");
  }
}

void WindowFingerHandler::OnEnable() {
  // A second enable must not register again, because Unregister takes back a single registration.
  if (_regsitered) return;
  SceneManager* dispatcher = SceneManager::Instance();
  // The flag stays false here, so a later enable tries again.
  if (!dispatcher) return;
  if (_enableFingerAction) {
    // The subscription may outlive this component: it goes through a handle.
    const engine::Ref<WindowFingerHandler> self(this);
    fingerActionId_ = dispatcher->AddFingerActionEvent(
        [self](engine::gestures::FingerDownEvent* down, engine::gestures::FingerUpEvent* up) {
          if (WindowFingerHandler* handler = self.Get()) handler->OnFingerTapAction(down, up);
        });
  }
  // The dispatcher is given a plain pointer, unlike the finger subscription, so this entry has to
  // be removed before the component dies.
  dispatcher->AddUserHandler(this);
  // Kept because Instance() may name another dispatcher by the time the component is disabled.
  dispatcher_ = engine::Ref<SceneManager>(dispatcher);
  _regsitered = true;
}

void WindowFingerHandler::OnDisable() {
  Unregister();
}

void WindowFingerHandler::OnDestroy() {
  // After a disable this finds the flag already cleared and does nothing; it matters when no
  // disable came first.
  Unregister();
}

void WindowFingerHandler::Unregister() {
  if (!_regsitered) return;
  // The members are reset before the dispatcher is called, so a nested call returns at the check
  // above, and they are reset even when the dispatcher is gone.
  _regsitered = false;
  SceneManager* dispatcher = dispatcher_.Get();
  dispatcher_ = {};
  const int id = fingerActionId_;
  fingerActionId_ = 0;
  if (!dispatcher) return;
  if (id != 0) dispatcher->RemoveFingerActionEvent(id);
  dispatcher->RemoveUserHandler(this);
}

}  // namespace orvessa
