#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "camera/IUserHandlerBase.h"
#include "camera/SceneManager.h"
#include "core/Internal.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/math/Ray.h"
#include "platform/engine/physics/RaycastHit.h"
#include "platform/gestures/FingerEvents.h"

namespace orvessa::battle_marches {

// A touched object's name split at "_" when it splits into exactly two parts: ("arenatroops",
// "12") for "arenatroops_12"; none otherwise.
std::optional<std::pair<std::string, std::string>> SplitTouchName(const std::string& name);

// The drag step's ray: from the main camera through the pointer. Keeps it in `ray`; of its hits
// the last one on an object named "FullMapCollider" becomes `hit`, which keeps its value when
// there is none. False without a main camera.
bool CastDragRay(engine::Ray& ray, engine::RaycastHit& hit);

// The slot index of an add button's name part ("add_-2" gives -2); none when it is no whole
// number or does not fit 32 bits (it would name a wrong slot).
std::optional<int32_t> SlotIndexOf(const std::string& part);

// Freezes (the drag moves a march, not the view) or releases the scene camera.
void FreezeSceneCamera(bool frozen);

// A battle scene's place on the scene input dispatcher while its component is enabled: its
// finger actions go to `M::SceneFingerAction` and it is one of the input handlers.
class ORVESSA_INTERNAL SceneInputSubscription {
 public:
  template <class M>
  void Subscribe(M& manager) {
    SceneManager* dispatcher = SceneManager::Instance();
    if (!dispatcher) return;
    dispatcher_ = engine::Ref<SceneManager>(dispatcher);
    actionId_ = dispatcher->AddFingerActionEvent(
        [self = engine::Ref<M>(&manager)](engine::gestures::FingerDownEvent* down,
                                          engine::gestures::FingerUpEvent* up) {
          if (M* target = self.Get()) target->SceneFingerAction(down, up);
        });
    dispatcher->AddUserHandler(&manager);
  }
  void Unsubscribe(IUserHandlerBase& handler);

 private:
  engine::Ref<SceneManager> dispatcher_;
  int actionId_ = 0;
};

}  // namespace orvessa::battle_marches
