#include <memory>

#include "core/lua/bindings/GestureTypes.h"
#include "core/lua/bindings/MathTables.h"
#include "marches/TroopsMgr.h"
#include "marches/TroopsMgrBindings.h"
#include "platform/lua/Lua.h"

namespace orvessa {

// The scene input and the march-control relays. Of the gesture handlers only OnTap is on the
// scripts' surface; the relays are statics on the class table.
void BindTroopsMgrInput(TroopsMgrBinder& binder) {
  using M = TroopsMgr;
  binder.Method("OnTap", &M::OnTap)
      .Method("SceneFingerAction",
              [](M& manager, const std::shared_ptr<engine::gestures::FingerDownEvent>& fingerDown,
                 const std::shared_ptr<engine::gestures::FingerUpEvent>& fingerUp) {
                manager.SceneFingerAction(fingerDown.get(), fingerUp.get());
              })
      .Static("SetGuidePathWithPath", &M::SetGuidePathWithPath)
      .Static("SetGuidePathWithPaths", &M::SetGuidePathWithPaths)
      .Static("SetGuidePath", &M::SetGuidePath)
      .Static("SetGuidePaths", &M::SetGuidePaths)
      .Static("SetGuidePathSetMultiSelect", &M::SetGuidePathSetMultiSelect)
      .Static("MSTUISelectGuidePath", &M::MSTUISelectGuidePath)
      .Static("OnMapSelfBuidFingerDownFromLua", &M::OnMapSelfBuidFingerDownFromLua)
      .Static("SetFrezonCamera", &M::SetFrezonCamera)
      .Static("CreateForMainUIFormatin", &M::CreateForMainUIFormatin)
      .Static("CreateEmptyEffectForMainUIFormatin", &M::CreateEmptyEffectForMainUIFormatin)
      .Static("IsFinalSelectWhenUpFinger", &M::IsFinalSelectWhenUpFinger);
}

}  // namespace orvessa
