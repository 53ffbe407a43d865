#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "camera/ZoomCurveType.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/math/Bounds.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/physics/Collider.h"
#include "ui/components/Anim_NFade.h"
#include "ui/components/Anim_NMove.h"

namespace orvessa {

// The cloud emitter below the camera rig. At its start it fills two pools of inactive cloud
// clones from its template lists (the near one for zoom levels 0 to 4, the far one beyond);
// then, at a steady rate of real time that catches up after long frames, it replays the next
// cloud of the pool that fits the zoom level at a random point of its emit box, scaled by its
// zoom curve, which also widens the box; a curve value of 0 stops emission. Clouds are reused
// in turn, never made again. Main thread only.
class CloudsEmitMgr : public engine::Behaviour {
  ENGINE_COMPONENT(CloudsEmitMgr)

 public:
  // One pooled cloud with its move and fade components, taken from its object when made.
  class CloudEntity {
   public:
    engine::Ref<engine::SceneObject> mainOb;
    engine::Ref<Anim_NFade> animFade;
    engine::Ref<Anim_NMove> animMover;
    engine::Ref<engine::Transform> trans;

    explicit CloudEntity(engine::SceneObject* cloud);
    // The cloud at `pos` (world) with a uniform `scale`, its mover's end x at `distance`,
    // shown, then its move and its fade played from where it is.
    void Replay(engine::Vector3 pos, float distance, float scale);
    // Hides the cloud and stops its animations (those that exist).
    void Stop();
  };

  // Cloud templates for zoom levels 0 to 4 and for the farthest level.
  std::vector<engine::Ref<engine::SceneObject>> group1;
  std::vector<engine::Ref<engine::SceneObject>> group2;
  // The emit volume in world space; the collider's bounds replace it while its object is
  // active.
  engine::Bounds emiteBox;
  engine::Ref<engine::Collider> emiteBoxOb;
  // The size of each pool.
  int32_t emiteMaxCount = 10;
  // Seconds of real time between two clouds.
  float emiteSpeed = 1.0f;
  // The zoom curve of the cloud scale and of the box width.
  ZoomCurveType scaleRate = ZoomCurveType::CloudEmitScale9;
  // A factor on the cloud scale.
  float unitRate = 1.0f;

  // Activates or deactivates the emitter's object; hiding also stops every pooled cloud (the
  // far pool first) and starts emission over at the first pool entry.
  void ShowAll(bool visible);

 protected:
  void OnStart() override;
  void OnTick() override;
  void OnDestroy() override;

  // Makes the cloud of one emit step, when the zoom curve allows and the pool has an entry.
  void EmitOne();
  // The active collider's world bounds, when there is one.
  bool BoxFromCollider(engine::Bounds& bounds) const;

  std::vector<std::shared_ptr<CloudEntity>> cache1;
  std::vector<std::shared_ptr<CloudEntity>> cache2;
  // Real time of the last emit step; 0 before the first one.
  float lastEmiteTime = 0.0f;
  // The next entry of either pool: both pools are used in turn with this one index.
  int32_t lastIdx = 0;
  engine::Ref<engine::Transform> self;

 private:
  static void FillPool(const std::vector<engine::Ref<engine::SceneObject>>& templates,
                       int32_t count, std::vector<std::shared_ptr<CloudEntity>>& pool);
};

}  // namespace orvessa
