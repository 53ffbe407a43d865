#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "marches/WorldMonster.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/render/Animator.h"
#include "platform/engine/routine/Routine.h"
#include "platform/lua/LuaTable.h"

namespace orvessa {
class GameModelShadowHelper;
}

namespace orvessa {

// The model monster: one skinned 3D model that walks, turns and attacks through its animator,
// scales with the zoom by its own curve or a fixed size and dissolves when it dies; its icon at
// far zoom. The world registry makes it new. Main thread only.
class ProceduralMonsterModel : public WorldMonster {
 public:
  ProceduralMonsterModel();

  void SetMonsterData(int64_t id, const lua::LuaTable& param,
                      const lua::LuaTable& scriptTab) override;

  // Overrides, in slot order.
  // The map cell; the icon and the model (whichever exist) stand on it.
  void SetPos(int32_t x, int32_t z) override;
  using MapBiology::SetPos;
  // The monsters' generation, applying the current zoom level first.
  engine::Routine Generate() override;
  void ChangeInSight(bool inSight) override;
  // The template of the level; at level 0 (newly reached) the look faces its direction.
  void CheckUpdatePrefabByLod(int32_t curLod) override;
  // The icon when there is one, else the model.
  engine::SceneObject* GetMainObject() const override;
  void LoadMainObj(const std::string& prefab) override;
  // The model (after a dying model's dissolve), then the icon (faded when asked).
  void DestroyMainObj(bool enableFade) override;
  // The model: loaded and set up with its data; the icon: shown with its transform.
  bool ReadyState() const override;
  // The creature's Hide.
  void Hide() override;
  // The creature's View, always recomputing the path, then the status's animation.
  void View(bool isCalculationPath) override;
  // The icon only stores the direction; the model rotates toward it when ready.
  void TurnTo(float dire, bool isPlayWalkAnim) override;
  void ChangedStatus(int32_t status, bool isInit) override;

  // When ready and not moving: remembers the target id and writes the debug line "Attack:".
  void Attack(int64_t targetID, const std::string& targetType);
  // Plays an action on the model's animator (-1: the current status's), when the
  // animator exists, is active and enabled and the monster is ready.
  void PlayAnim(int32_t action);
  // The current status's animation; the argument is not used.
  using MapBiology::PlayAnimByStatus;
  void PlayAnimByStatus(int32_t status);

  // From "lFormatSize"; 0.3 when 0 or less. Stored only.
  float mSize = 0.3f;
  // The zoom scaling choice, from "curveId".
  int32_t curveId = 0;
  // The model's animator.
  engine::Ref<engine::Animator> modeAnimator;
  // The model's dissolve component, when its template has one.
  engine::Ref<GameModelShadowHelper> gameModelShadowHelper;

 protected:
  // Takes the model down: at once, or, for a dead model that can dissolve, once its dissolve
  // has run (then the script's "Destroy" and the model's return to the asset cache).
  void DestroyTroopObj(bool enableFade) override;

 private:
  // A model on its way out: kept until its dissolve ends, with what its finish needs even if
  // the monster was released meanwhile.
  struct DyingModel;

  // The animator actions: -1 stands for the current status's action.
  static constexpr int32_t kAnimOfStatus = -1;
  static constexpr int32_t kAnimIdle = 0;
  static constexpr int32_t kAnimWalk = 1;
  static constexpr int32_t kAnimAttack = 2;
  static constexpr int32_t kAnimDead = 3;

  static int32_t ActionOfStatus(int32_t status);
  void OnIconLoaded(engine::SceneObject* icon);
  void OnModelLoaded(engine::SceneObject* model);
  void ApplyZoomScaling(engine::SceneObject* model) const;
  void ResetModelBillboard() const;
  void DoModelRotation(float dire);
  // Puts a walking model where the server clock says it is now, and walks the rest.
  void ReplaceFromServerClock();
  bool WaitsForDissolve(const GameModelShadowHelper* shadow) const;
  static void FinishModelDestroy(const DyingModel& dying);
};

}  // namespace orvessa
