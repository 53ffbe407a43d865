#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/Internal.h"
#include "marches/TroopsUnitData.h"
#include "marches/WorldMonster.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/routine/Routine.h"
#include "platform/lua/LuaTable.h"

namespace orvessa {

class MonsterFormation;

// What the unit monster and its holy-spring variant share: a group of sprite-sheet units
// standing on one map cell, built from the layout of its model template (MonsterFormation) at
// zoom levels 0 and 1, its icon farther out while the icon is held (or nothing), with a move and
// two battle effects that follow its status. The points where the two kinds differ are the
// protected hooks below. The scripts reach its members on each kind. Main thread only.
class ORVESSA_INTERNAL UnitMonster : public WorldMonster {
 public:
  UnitMonster();

  // Fills the monster from its table (see the kinds) and schedules its generation; a table
  // without "info" (or without its "x" and "y") throws, as a script error for a script caller.
  void SetMonsterData(int64_t id, const lua::LuaTable& param,
                      const lua::LuaTable& scriptTab) override;

  // "id:{0}, itemobj:{1}, itemtran:{2}, iconobj:{3}, mbo:{4}, tdata:{5}".
  std::string ToString() const;

  // ---- overrides, in slot order ----
  using MapBiology::SetPos;
  // The map cell to the world position; the shown icon and model follow.
  void SetPos(int32_t x, int32_t z) override;
  engine::Routine Generate() override;
  // The mover cleared; target, mover, data, id, target kind and position back to empty; then the
  // creature's Destroy.
  void Destroy() override;
  void ChangeInSight(bool inSight) override;
  void CheckUpdatePrefabByLod(int32_t curLod) override;
  // The icon when there is one, else the model.
  engine::SceneObject* GetMainObject() const override;
  void LoadMainObj(const std::string& prefab) override;
  void DestroyMainObj(bool enableFade) override;
  // The model with all its units (PrefabState 0), or the icon (1).
  bool ReadyState() const override;
  // The creature's turn, always with the walk animation, then the effects follow.
  void TurnTo(float dire, bool isPlayWalkAnim) override;
  void TurnToImmediate() override;
  void ChangedStatus(int32_t status, bool isInit) override;

  // ---- operations ----
  // Stops the mover when ready.
  void StopMove();
  // When ready and not walking: the debug line, the target id, the status's animation.
  void Attack(int64_t targetID, const std::string& targetType);
  // Every unit's animation for the status (-1: the current one), when ready.
  using MapBiology::PlayAnimByStatus;
  void PlayAnimByStatus(int32_t status);
  // Shows, places and hides the effects for a status, when ready.
  void SetMoveEffectActive(int32_t status);
  void SetBattleEffectActive(int32_t status);

  // ---- fields ----
  // From "lFormatSize" and "lUnitLayout"; stored only.
  int32_t formatSize = 0;
  std::vector<std::vector<int32_t>> formatUnitLayout;
  // An icon reference nothing assigns; printed by ToString.
  engine::Ref<engine::SceneObject> iconObj;
  // The model's first child and its first three children.
  engine::Ref<engine::Transform> effectRoot;
  engine::Ref<engine::SceneObject> moveEffect;
  engine::Ref<engine::SceneObject> battleEffect1;
  engine::Ref<engine::SceneObject> battleEffect2;

 protected:
  // ---- where the kinds differ ----
  // Reads the kind's own keys of the monster table (after the shared ones).
  virtual void ReadKindKeys(const lua::LuaTable& /*param*/) {}
  // Whether a request for the full template path is already under way, so that nothing new
  // starts.
  virtual bool IsLoadUnderWay(const std::string& fullPath) const;
  // Adds the kind's scene parts to an arrived model, before its units.
  virtual void AddModelParts(engine::SceneObject* /*model*/) {}
  // Runs right after the script's "Init" for a model.
  virtual void AfterModelInit(engine::SceneObject* /*model*/) {}
  // Changes the layout before the units are built from it; false when it cannot be used, which
  // counts as a layout of no units.
  virtual bool AdjustLayout(MonsterFormation& /*formation*/) { return true; }
  // Where the units go.
  virtual engine::Transform* UnitParent() const { return itemTran.Get(); }
  // Whether units take the model colour.
  virtual bool TintsUnits() const { return true; }
  // Whether a unit's template comes from the march manager's unit table (else from its sheet).
  virtual bool UsesUnitTable(const TroopsUnitData& unit) const;
  // Whether the move effect takes the configured scale.
  virtual bool ScalesMoveEffect() const { return true; }

  // ---- the steps ----
  // The fade step of a zoom level, when ready and there is data.
  void DoFade(int32_t curLod);
  void OnIconLoaded(engine::SceneObject* icon);
  void OnModelLoaded(engine::SceneObject* model);
  // Builds the units of the layout; the first argument is not used.
  void UpdateFormationUnitAsync(bool visible,
                                const std::vector<std::shared_ptr<TroopsUnitData>>& unitDatas);
  void OnUnitLoaded(engine::SceneObject* object, const std::shared_ptr<TroopsUnitData>& unitData,
                    uint32_t build, size_t unitCount);
  // The last unit arrived: ready, walk, face, zoom, effects.
  void OnUnitsComplete();
  void ClearTroopsUnits();
  // The model goes: units, mover, the script's "Destroy", the model itself.
  void DestroyTroopObj(bool enableFade) override;

 private:
  // Counts the unit builds, so that a unit of an earlier build (or of an earlier life in the
  // pool) is given back instead of joining the current one.
  uint32_t _unitBuild = 0;
  int32_t _loadedUnitCount = 0;
};

}  // namespace orvessa
