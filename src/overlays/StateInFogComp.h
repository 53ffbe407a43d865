#pragma once

#include <vector>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/render/Renderer.h"

namespace orvessa {

class FogMgr;

// Shows its renderers (scene field "renderlist") only while its own position is out of the fog,
// following the fog manager's state changes while it is enabled. Main thread only.
class StateInFogComp : public engine::Behaviour {
  ENGINE_COMPONENT(StateInFogComp)

 public:
  // Re-applies the renderers' visibility when a fog manager exists.
  void Refresh();

  std::vector<engine::Ref<engine::Renderer>> renderlist;
  bool isStarted = false;

 protected:
  void OnStart() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  // Every present renderer is enabled exactly when the own position is not fogged.
  void UpdateRendererActived();

  // The manager listened to while enabled.
  engine::Ref<FogMgr> stateSource;
  int stateListenerId = 0;
};

}  // namespace orvessa
