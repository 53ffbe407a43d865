#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "core/Internal.h"
#include "marches/MapBiology.h"
#include "marches/TroopsData.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/render/Animator.h"
#include "platform/engine/routine/Routine.h"
#include "platform/lua/LuaTable.h"

namespace orvessa {

// What the world's monsters share: the unit monster, its holy-spring variant, the boss and the
// model monster are map creatures that the world registry makes from a script table
// (SetMonsterData), that show an icon at far zoom and their own look near, and that keep their
// creature data as a TroopsData. The fields every kind reads from its table, that data record,
// and the steps the kinds take alike live here; the scripts reach its members on each kind.
// Main thread only.
class ORVESSA_INTERNAL WorldMonster : public MapBiology {
 public:
  WorldMonster();

  // Fills the monster from the world registry's table and its script table and schedules its
  // generation. A table without "info" is an error raised to the caller.
  virtual void SetMonsterData(int64_t id, const lua::LuaTable& param,
                              const lua::LuaTable& scriptTab) = 0;

  // The monster's creature data; mapBiologyData points at the same record.
  ORVESSA_PROPERTY const std::shared_ptr<TroopsData>& troopsData() const { return _troopsData; }
  // Stores the data; a null one throws "Error: troops item 'SetTroopsData' fail! The troops
  // data is null!".
  void SetTroopsData(const std::shared_ptr<TroopsData>& data);
  // A new empty unit list.
  void InitFormationUnitNull();

  // From "lHeadID"; stored only.
  int32_t headID = 0;
  // From "monsterType".
  int32_t monsterType = 0;
  // The last attack target id given to Attack.
  int64_t targetID = 0;
  // The attack target kind; Attack does not store it.
  std::string targetType;
  // The zoom level last handled by the zoom switch.
  int32_t oldLod = 0;

 protected:
  std::shared_ptr<TroopsData> _troopsData;

  // Each kind's own operations run these in its own order; what differs between the kinds
  // stays with the kind.

  // Whether an arrived icon takes itemTran too (the unit and the model monster) or leaves it
  // to the model (the boss).
  enum class IconTransform { Take, Leave };

  // The steps of SetMonsterData the kinds take alike; each kind runs them in its own order and
  // reads its own keys between them.

  // Whether the creature data takes "startTime" (the kinds that walk by the server clock).
  enum class StartTimeKey { Read, Skip };
  // The id, then the map cell from the table's "info" ("x", then "y"); a table without "info"
  // or without a whole coordinate throws.
  void TakeIdAndCell(int64_t id, const lua::LuaTable& param);
  // A new creature data record of the id from the table: "speed", "direction" (the wanted
  // direction too), "status", "startTime" when asked, "totalSoldierNum".
  static std::shared_ptr<TroopsData> ReadMonsterData(int64_t id, const lua::LuaTable& param,
                                                     StartTimeKey startTime);
  // The table's "path" (an empty handle without one); the data's server path is its
  // "postions" in list order, empty without them.
  static lua::LuaTable ReadServerPath(TroopsData& data, const lua::LuaTable& param);
  // Keeps the data and the script table, answers taps as a monster, and takes from the table
  // what every procedural element and every monster read.
  void AdoptMonsterData(const std::shared_ptr<TroopsData>& data, const lua::LuaTable& param,
                        const lua::LuaTable& scriptTab);
  // The uniform scale of a 3D kind's model from "lFormatSize"; 0.3 when that is 0 or less.
  static float ReadModelSize(const lua::LuaTable& param);
  // "lHeadID" and "monsterType".
  void ReadHeadAndType(const lua::LuaTable& param);
  // Walks `path` when the table gave one, applies the current zoom level and asks for the
  // generation.
  void StartFromTable(const lua::LuaTable& path);

  // The template a zoom level wants: the model at levels 0 and 1; the icon at 2 and above while
  // _iconHoldLod reaches the level or ShowFlagAlways is set; otherwise none ("").
  const std::string& WantedPrefabForLod(int32_t lod) const;
  // Stores the wanted template of the level in _prefab and, when it changed, asks for an
  // update so that streaming regenerates the monster.
  void SwitchPrefabForLod(int32_t lod);
  // The zoom-level manager's current level; 0 without one.
  static int32_t CurrentMonsterLod();

  // The monsters' three-step generation routine: live (and a Monster creature); then stop and
  // fade out what is shown when no template is wanted, or load the wanted one; then the update
  // is done. With `checkLodFirst` the second step first applies the current zoom level through
  // CheckUpdatePrefabByLod (the boss and the model monster).
  engine::Routine GenerateMonster(bool checkLodFirst);

  // Each kind takes its model down in its own way (the script's "Destroy" when owed); nothing
  // without a model.
  virtual void DestroyTroopObj(bool enableFade) = 0;

  // An object that arrives after the monster was destroyed goes back to the asset cache at
  // once; true when it did.
  bool ReturnIfDestroyed(engine::SceneObject* arrived);
  // An arrived icon: none, or one arriving after the monster was destroyed (given back), is
  // refused. Otherwise the model and the old icon go, and the icon is shown as the main object:
  // named "Monster_<id>", at _worldPosition, unrotated, tinted with _drawColor, faded in, active
  // as the sight flag says; _mainObj (and itemTran when asked) point at it; the script's "Init"
  // when not yet called. False when refused or when the script took the icon down from its
  // "Init".
  bool TakeArrivedIcon(engine::SceneObject* icon, IconTransform transformUse);
  // The first steps of a model's arrival, alike for every kind: none, or one arriving after the
  // monster was destroyed (given back), is refused. Otherwise the icon fades out, the old model
  // goes, and the model becomes itemObj and itemTran, named "Monster_<id>", unrotated, the
  // creature a Monster whose taps on the model's first box collider resolve to it. The model's
  // transform; null when refused.
  engine::Transform* TakeArrivedModel(engine::SceneObject* model);
  // A fresh mover on the object (keeping the template's custom collider and size), cleared,
  // carrying the monster's id and walking each frame; it becomes mboScript.
  MapBiologyOperation* ResetObjComponent(engine::SceneObject* object);
  // Tags the first box collider under the model (inactive ones included) as this monster's, so
  // that taps on it resolve to the monster; nothing when the model has none.
  void TagFirstBoxCollider(engine::SceneObject* model);

  // The script's "Init" (id, shown object, current zoom level), once per shown look; false
  // when the script took `shown` down meanwhile.
  bool CallInitOnce(engine::SceneObject* shown);
  // The script's "Destroy" (id, model object, current zoom level) when "Init" ran for the
  // current look; always the model reference, also when the icon is the one going.
  void CallDestroyIfInited();
  // The icon goes: "Destroy" when owed, then faded out and given back when the fade ends, or
  // given back at once; _mainObj empty. Nothing without an icon.
  void DestroyIconObj(bool enableFade);
  // The "-- Destroy Monster id:{0}" line for the ids the scripts listed as test monsters.
  void LogTestMonsterDestroy() const;

  // The 3D kinds' animator: the model's own, or a new one; the events of every clip of its
  // controller are removed (the models' clips call functions this client does not have);
  // `animator` is set, then the caller's `firstAction` runs.
  static void SetUpModelAnimator(engine::SceneObject* model,
                                 engine::Ref<engine::Animator>& animator,
                                 const std::function<void()>& firstAction);
  // Plays the animator state by name, then sets its integer "Action"; only for an animator that
  // exists and is active and enabled. True when it played.
  static bool PlayAnimatorAction(engine::Animator* animator, const std::string& state,
                                 int32_t action);
};

}  // namespace orvessa
