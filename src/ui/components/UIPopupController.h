#pragma once

#include "camera/IUserHandlerBase.h"
#include "core/Internal.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"

namespace orvessa {

class LuaUIController;

// Marks a window as a popup menu (the window stack's CloseAllPopupMenu closes every loaded
// window that carries one) and, while enabled, hands the scene gestures to the window's
// script by name: "OnTap"(table, hit object), "OnDragStart"(table), "OnDragEnd"(table) and
// "OnPinch"(table, delta). Drags before start and in progress reach nobody. Nothing is called
// without a controller, before the controller has its table, or when the table lacks the
// function; script errors stay in the Lua call.
//
// Enabling registers it with the scene input dispatcher and sets the fog-tap lock bits of
// "_freezeClickFog"; with "_dragOnlyOnUI" (the default) touches that begin over the interface
// freeze scene gestures and a drag that begins outside it calls "OnDragStart". Disabling undoes
// both, switches scene input back on (flag All) and resets every live gesture. The template
// sets both fields. Main thread only.
class UIPopupController : public engine::Behaviour, public IUserHandlerBase {
  ENGINE_COMPONENT(UIPopupController)

 public:
  // The window controller, looked up on first use: the one of the UIWindowAsset on this object
  // or its nearest parent; the lookup is repeated while there is none.
  ORVESSA_PROPERTY LuaUIController* LuaCtrl();

  void OnTap(const engine::Vector3& hitPosition, engine::SceneObject* hitedObject) override;
  void OnDragStart(const engine::Vector3& hitPosition, const RaycastHitList* mutilHits) override;
  void OnDragInProgress(const engine::Vector3& hitPosition,
                        const RaycastHitList* mutilHits) override;
  void OnDragEnd(const engine::Vector3& hitPosition, const RaycastHitList* mutilHits) override;
  void OnPinch(float delta, const engine::Vector3& tapPos, int state) override;
  void OnPreDragStart(const engine::Vector3& hitPosition, const RaycastHitList* mutilHits) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void CallWindow(const char* name);

  engine::Ref<LuaUIController> _luaCtrl;
  bool _dragStartOpened = false;
  bool _dragOnlyOnUI = true;
  int _freezeClickFog = 0;
};

}  // namespace orvessa
