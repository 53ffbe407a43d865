/*
 * Connects a popup window to scene input for as long as it is enabled. Enabling registers it as a
 * user handler and, if configured, installs the static drag hooks; gestures then arrive through
 * the handler methods and are passed to the window's script by name. Disabling takes these
 * registrations back, using `_dragStartOpened` to know whether the drag hooks were installed.
 */
#include "ui/components/UIPopupController.h"

#include <memory>

#include "camera/MultiControlSwitch.h"
#include "camera/SceneManager.h"
#include "camera/TouchInputSupport.h"
#include "platform/engine/serial/FieldBinding.h"
#include "platform/lua/Value.h"
#include "ui/window/LuaUIController.h"
#include "ui/window/WindowControllerLookup.h"

namespace orvessa {

const engine::TypeInfo& UIPopupController::StaticType() {
  static const engine::TypeInfo type = [] {
    engine::TypeInfo info("UIPopupController", &engine::Behaviour::StaticType(),
                          [] { return std::make_unique<UIPopupController>(); });
    info.AddField(engine::MakeField("_dragOnlyOnUI", &UIPopupController::_dragOnlyOnUI));
    info.AddField(engine::MakeField("_freezeClickFog", &UIPopupController::_freezeClickFog));
    return info;
  }();
  return type;
}

LuaUIController* UIPopupController::LuaCtrl() {
  // Only a successful lookup ends the search: while the handle is empty, each call searches again,
  // so a controller that appears later is still found.
  if (!_luaCtrl) _luaCtrl = engine::Ref<LuaUIController>(FindWindowLuaController(GetSceneObject()));
  return _luaCtrl.Get();
}

void UIPopupController::CallWindow(const char* name) {
  if (LuaUIController* controller = LuaCtrl()) controller->CallLuaSelf(name);
}

void UIPopupController::OnTap(const engine::Vector3& /*hitPosition*/,
                              engine::SceneObject* hitedObject) {
  if (LuaUIController* controller = LuaCtrl()) {
    // The hit object is passed as its `engine::Object` base pointer.
    controller->CallLuaSelf1("OnTap", lua::Value(static_cast<engine::Object*>(hitedObject)));
  }
}

void UIPopupController::OnDragStart(const engine::Vector3& /*hitPosition*/,
                                    const RaycastHitList* /*mutilHits*/) {
  CallWindow("OnDragStart");
}

void UIPopupController::OnDragInProgress(const engine::Vector3& /*hitPosition*/,
                                         const RaycastHitList* /*mutilHits*/) {}

void UIPopupController::OnDragEnd(const engine::Vector3& /*hitPosition*/,
                                  const RaycastHitList* /*mutilHits*/) {
  CallWindow("OnDragEnd");
}

void UIPopupController::OnPinch(float delta, const engine::Vector3& /*tapPos*/, int /*state*/) {
  if (LuaUIController* controller = LuaCtrl())
    controller->CallLuaSelf1("OnPinch", lua::Value(delta));
}

void UIPopupController::OnPreDragStart(const engine::Vector3& /*hitPosition*/,
                                       const RaycastHitList* /*mutilHits*/) {}

void UIPopupController::OnEnable() {
  if (SceneManager* dispatcher = SceneManager::Instance()) {
    dispatcher->AddUserHandler(this);
    // Zero means no lock bits, so the dispatcher's fog lock is left alone here and in `OnDisable`.
    if (_freezeClickFog != 0) dispatcher->SetFogLock(_freezeClickFog, true);
  }
  // This part does not depend on the dispatcher: the drag hooks are installed even when there is
  // no `SceneManager`.
  if (_dragOnlyOnUI) {
    TouchInputSupport::SetDragOutUIFrezonCamera(true);
    // The callback may outlive this component: it goes through a handle.
    const engine::Ref<UIPopupController> self(this);
    TouchInputSupport::SetDragStartOutUIAction([self] {
      if (UIPopupController* popup = self.Get()) popup->CallWindow("OnDragStart");
    });
    // Remembers that this component set the static hooks, so that `OnDisable` clears them even if
    // `_dragOnlyOnUI` has changed since.
    _dragStartOpened = true;
  }
}

void UIPopupController::OnDisable() {
  // The dispatcher may already be gone, for instance while a scene is torn down; the drag hooks
  // further down are still removed.
  if (SceneManager* dispatcher = SceneManager::Instance()) {
    if (_freezeClickFog != 0) dispatcher->SetFogLock(_freezeClickFog, false);
    dispatcher->RemoveUserHandler(this);
    // Recognisers are switched back on and reset only for popups with `_dragOnlyOnUI`; the others
    // leave the recogniser state as it is.
    if (_dragOnlyOnUI) {
      dispatcher->EnableRecognizer(true, MultiControlFlag::All);
      dispatcher->ClearRecognizer();
    }
  }
  if (_dragStartOpened) {
    // Cleared so that the hooks are removed once per installation. A popup that never installed
    // them does not touch those another one may have set.
    _dragStartOpened = false;
    TouchInputSupport::SetDragStartOutUIAction(nullptr);
    TouchInputSupport::SetDragOutUIFrezonCamera(false);
  }
}

}  // namespace orvessa
