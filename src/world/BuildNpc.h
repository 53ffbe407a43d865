#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/Internal.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/routine/Routine.h"
#include "world/INpcMoveListener.h"
#include "world/objects/ProceduralLua.h"

namespace orvessa {

class BuildManager;
class NpcContainer;
class ProceduralCity;

// One NPC of a city: a streamed object whose scene object is an NPC container made from the
// container template, named "Npc<id>", which loads the NPC's model and walks it along the
// NPC's path. The path points and the NPC's own world position are offsets from its city's
// world position. The building manager holds every NPC by id, fills it from the scripts'
// table and shows it while the own city is the focus and the camera is close. Its script table
// hears "Init" (id, model) once per container, "OnMoveEnd" (id) at the end of a single walk
// and "Destroy" (id) when the container goes. Held through std::shared_ptr. Main thread only.
class BuildNpc : public ProceduralLua, public INpcMoveListener {
 public:
  static constexpr const char* PathNpcDummy = "Prefabs/Npc/NpcDummy.prefab";
  // Seconds of real time an NPC out of sight may stay before DestroyByOutSight destroys it.
  static inline float DestroyDelayTime = 30.0f;

  BuildNpc();
  ~BuildNpc() override;

  // Three steps: make the container when missing and hand it the path; load the model of the
  // current zoom level into it (or clear it without model path or city); clear the update flag.
  engine::Routine Generate() override;
  // Nothing: the template follows the zoom level at the next generation.
  void Refresh(int32_t lodold, int32_t lodnew) override;
  // The model and the container go (with the script's "Destroy" once it was inited).
  void Destroy() override;
  // Coming into sight while not generated asks for generation; otherwise the container is
  // shown or hidden.
  void ChangeInSight(bool inSight) override;
  // The model path below level 2, nothing from level 2 on; a change asks for generation.
  void CheckUpdatePrefabByLod(int32_t curLod) override;
  // The container's scene object; none while there is no container.
  engine::SceneObject* GetMainObject() const override;
  // The end of a single walk: kind 2 fades out; the script hears "OnMoveEnd".
  void OnMoveEnd() override;
  // Clears the container's template path and its model.
  void DestroyMainObj(bool enableFade);

  // The first generation step: the NPC is live and its container exists.
  void BeginGenerate();
  // Walks the path again from its first point.
  void Restart();
  // Applies a change from the scripts' table (see docs/scripting.md).
  void ChangeNpcParam(const lua::LuaTable& param);
  // Starts or stops the walk.
  void SetMoveAble(bool able);
  // The container follows the city: city position plus the NPC's own.
  void UpdatePos();
  // Moves the container one frame towards the offset `realTimePosition` (the caravan).
  void UpdateLocation(const engine::Vector3& realTimePosition);
  // Marks the NPC destroyed and ungenerated and clears its model.
  void StopGenerate();
  // Out of sight: the first call arms a DestroyDelayTime deadline; a call after it destroys a
  // generated NPC (or disarms the deadline).
  void DestroyByOutSight();

 private:
  // The manager fills the NPC from the scripts' tables.
  friend class BuildManager;

  // The city's world position (the NPC's offsets are from it).
  static const engine::Vector3& WorldPositionOf(const ProceduralCity& city);
  std::shared_ptr<ProceduralCity> ParentCity() const { return _parentCity.lock(); }
  // Replaces the path with the "lPos" points of `param` (thousandths of a world unit).
  void ReadPath(const lua::LuaTable& param);
  // The model arrived in the container.
  void OnModelPlaced(engine::SceneObject* model);
  void CallNpcScript(const char* function, engine::SceneObject* model);
  // The second generation step.
  void LoadModel();

  std::weak_ptr<ProceduralCity> _parentCity;
  float _initYaw = 0.0f;
  int32_t _initAnimId = 0;
  bool _isActive = true;
  int32_t _npcType = 0;
  bool _moveForward = true;
  std::shared_ptr<std::vector<engine::Vector3>> _pathPoints;
  bool _inited = false;
  bool _isDestroy = true;
  bool _generated = false;
  float _destroyTime = 0.0f;
  engine::Ref<NpcContainer> _root;
};

}  // namespace orvessa
