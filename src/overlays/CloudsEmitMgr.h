#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/SceneObject.h"

namespace orvessa {

// The cloud emitter below the camera rig. At its start it fills two pools of inactive cloud
// clones from the scene's template lists "group1" (zoom levels 0 to 4) and "group2" (the far
// level), "emiteMaxCount" (10) clouds each; the clouds' drifting belongs to the environment's
// rendering. Main thread only.
class CloudsEmitMgr : public engine::Behaviour {
  ENGINE_COMPONENT(CloudsEmitMgr)

 public:
  // Activates or deactivates the emitter's object; hiding also stops every pooled cloud and
  // starts the emission over at the first pool entry.
  void ShowAll(bool visible);

 protected:
  void OnStart() override;
  void OnDestroy() override;

 private:
  // One pooled cloud.
  struct CloudEntity {
    engine::Ref<engine::SceneObject> mainOb;
    void Stop() const;
  };

  static void FillPool(const std::vector<engine::Ref<engine::SceneObject>>& templates,
                       int32_t count, std::vector<CloudEntity>& pool);

  std::vector<engine::Ref<engine::SceneObject>> group1;
  std::vector<engine::Ref<engine::SceneObject>> group2;
  int32_t emiteMaxCount = 10;
  std::vector<CloudEntity> cache1;
  std::vector<CloudEntity> cache2;
  int32_t lastIdx = 0;
};

}  // namespace orvessa
