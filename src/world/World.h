#pragma once

#include <string>

#include "platform/lua/LuaTable.h"

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"

namespace orvessa {

// The world facade, one component in the world scene. Here: the facade as the zoom-level manager
// reaches it. Instance() reads none once it is destroyed. Main thread only.
class World : public engine::Behaviour {
  ENGINE_COMPONENT(World)

 public:
  // The live facade, or none.
  static World* Instance();

  // Applies every key of the scripts' configuration table that names a setting, in the table's
  // order; other keys are skipped. The camera and zoom keys: "ZoomLod" and "DFRange" ({row,
  // sight distance}: one row of the zoom table), "LockDF" ({lower, upper sight distance}: the DF
  // locks of pinch zoom; an empty list unlocks), "EnableIgnoreDelayTap" and "IgnoreDelayTapTime"
  // (the dispatcher's delayed-tap filter). A null table is an error line.
  static void SetConfig(const lua::LuaTable& param);

  // A zoom-level change: refreshes the visible streamed objects for the new level (there are
  // none until map streaming joins the facade).
  void OnLodChanged(int oldLevel, int newLevel);

 protected:
  void OnWake() override;
  void OnDestroy() override;

 private:
  static inline engine::Ref<World> instance;
};

}  // namespace orvessa
