#pragma once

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
