#pragma once

#include <cstdint>
#include <string>

#include "marches/WorldMonster.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/render/Animator.h"
#include "platform/lua/LuaTable.h"

namespace orvessa {

class Map3DBossControl;

// The world boss: a monster drawn at near zoom as one animated 3D model that turns on the spot to
// face its fight, idles with a turning animation while it waits and strikes every few seconds
// while it fights; its icon at far zoom. The world registry takes it from the boss pool. Main
// thread only.
class ProceduralMonsterBoss : public WorldMonster {
 public:
  ProceduralMonsterBoss();

  void SetMonsterData(int64_t id, const lua::LuaTable& param,
                      const lua::LuaTable& scriptTab) override;

  // Overrides, in slot order.

  // The map cell, then the icon and the model (whichever exist) take the new position.
  void SetPos(int32_t x, int32_t z) override;
  using WorldMonster::SetPos;
  // The monsters' three-step generation; its second step first applies the current zoom level.
  engine::Routine Generate() override;
  void Destroy() override;
  // Shows or hides model and icon on a change (the idle pose again when shown), then the
  // element's delayed destruction out of sight.
  void ChangeInSight(bool inSight) override;
  // The template of the level; on reaching level 0 outside a fight the creature faces its
  // direction at once.
  void CheckUpdatePrefabByLod(int32_t lod) override;
  // The icon when there is one, else the model.
  engine::SceneObject* GetMainObject() const override;
  // Requests the icon or the model template; a model already there is only shown or hidden.
  void LoadMainObj(const std::string& prefab) override;
  // Model and icon go (with the script's "Destroy"); the icon fades out when asked.
  void DestroyMainObj(bool enableFade) override;
  // Normalises the direction and, in a fight, turns the model toward a new one; the data keeps
  // the direction.
  void TurnTo(float dire, bool isPlayWalkAnim) override;
  // Stores a new status (a stay stops the mover, a fight attacks) and reacts to it.
  void ChangedStatus(int32_t status, bool isInit) override;

  // The operations this class adds.

  // Notes the target when ready and not walking; the target kind is not stored.
  void Attack(int64_t targetID, const std::string& targetType);
  // Plays an animator action when the animator is active and enabled and the boss ready: 0, 1,
  // 2 and 4 on "Idle", 3 on "Attack", each with its number as "Action" (1 and 2 the two turns,
  // 3 the attack, 4 the dead pose); a dead boss always plays the dead pose. Other actions
  // nothing.
  void PlayAnim(int32_t animAction);
  // The controller hears the status; a stay turns the model back to 180 degrees and idles, a
  // fight turns it toward its direction, death holds the idle pose.
  void PlayAnimByStatus(int32_t status);

  // Uniform scale of the model, from "lFormatSize"; 0.3 when that is 0 or less.
  float mSize = 0.0f;
  // The model's animator.
  engine::Ref<engine::Animator> modeAnimator;
  // The attack controller on the model.
  engine::Ref<Map3DBossControl> map3DBossControl;
  // The zoom curve of the model's zoom scaling (a ZoomCurveType value), from "curveId".
  int32_t curveId = 0;

 private:
  void OnIconLoaded(engine::SceneObject* icon);
  void OnModelLoaded(engine::SceneObject* model);
  // The controller and the animator on the arrived model, then the idle pose.
  void InitAnimator();
  // Turns the model toward `dire` with the mover's blended rotation, playing the turn toward
  // it. A battle rotation switches attacks on when it completes; a reset rotation switches
  // them off at once and settles the model at exactly 180 degrees.
  void DoModelRotation(float dire, bool isReset);
  // The model goes back to the asset cache after the script's "Destroy"; the mover and the
  // controller let go of it.
  void DestroyTroopObj(bool enableFade) override;
  // The stored status; 0 without data.
  int32_t CurrentStatus() const;
  bool HasModel() const { return static_cast<bool>(itemObj); }
};

}  // namespace orvessa
