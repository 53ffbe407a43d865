#pragma once

#include "camera/IUserHandlerBase.h"
#include "core/Internal.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"

namespace engine::gestures {
class FingerDownEvent;
class FingerUpEvent;
}  // namespace engine::gestures

namespace orvessa {

class LuaUIController;
class SceneManager;

// Hands the scene gestures to the window's script by name while enabled: "OnTap"(table),
// "OnDragStart"(table) and "OnDragEnd"(table); pinches and drags before start or in progress
// reach nobody. With "_enableFingerAction" (set by the template) it also subscribes to the
// dispatcher's finger events: "OnTapDown"(table) at a finger down, "OnTapUp"(table) at the
// finger up that leaves no touch down. Nothing is called without a controller, before the
// controller has its table, or when the table lacks the function.
//
// It registers with the scene input dispatcher living when it is enabled and undoes that on
// the same dispatcher when disabled or destroyed. Main thread only.
class WindowFingerHandler : public engine::Behaviour, public IUserHandlerBase {
  ENGINE_COMPONENT(WindowFingerHandler)

 public:
  // The window controller, looked up on first use like UIPopupController's.
  ORVESSA_PROPERTY LuaUIController* LuaCtrl();

  void OnTap(const engine::Vector3& hitPosition, engine::SceneObject* hitedObject) override;
  void OnDragStart(const engine::Vector3& hitPosition, const RaycastHitList* mutilHits) override;
  void OnDragInProgress(const engine::Vector3& hitPosition,
                        const RaycastHitList* mutilHits) override;
  void OnDragEnd(const engine::Vector3& hitPosition, const RaycastHitList* mutilHits) override;
  void OnPinch(float delta, const engine::Vector3& tapPos, int state) override;
  void OnPreDragStart(const engine::Vector3& hitPosition, const RaycastHitList* mutilHits) override;

  // A finger event of the dispatcher, exactly one of the two given. Ignored without
  // "_enableFingerAction".
  void OnFingerTapAction(engine::gestures::FingerDownEvent* down,
                         engine::gestures::FingerUpEvent* up);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void CallWindow(const char* name);
  void Unregister();

  bool _enableFingerAction = false;
  engine::Ref<LuaUIController> _luaCtrl;
  bool _regsitered = false;
  // The dispatcher registered with, and the finger subscription's id there (0: none).
  engine::Ref<SceneManager> dispatcher_;
  int fingerActionId_ = 0;
};

}  // namespace orvessa
