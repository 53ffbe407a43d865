#pragma once

#include <cstdint>
#include <memory>
#include <queue>
#include <vector>

#include "battle/BattleMarchRegistry.h"
#include "battle/BattleSceneInput.h"
#include "battle/PlotItem.h"
#include "camera/IUserHandlerBase.h"
#include "core/Internal.h"
#include "core/settings/ComponentSingleton.h"
#include "marches/ArenaTroopsItem.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/math/Ray.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/physics/RaycastHit.h"
#include "platform/gestures/FingerEvents.h"
#include "platform/lua/LuaFunction.h"
#include "platform/lua/LuaTable.h"

namespace orvessa {

class MapBiology;
class SceneManager;

// The arena battle scene, a component singleton on the arena scene's root: it makes the
// marches of both sides from the scripts' tables on numbered placement slots (the player's
// below 0, the opponent's above 0), lets the player drag an own march onto another own slot
// (the two swap, or the march moves to the empty slot) while no battle runs, moves, turns and
// removes marches for the battle scripts, and reports by named events. The battle rules live
// in the scripts. Listens to the scene input dispatcher while enabled. Main thread only.
class ArenaMgr : public ComponentSingleton<ArenaMgr>, public IUserHandlerBase {
  ENGINE_COMPONENT(ArenaMgr)

 public:
  // The arena scene is shown (input and the drag step do nothing while false); a battle runs
  // (no drag starts then); every march of the last entry table has loaded.
  static inline bool B_INARENA = false;
  static inline bool B_INARENA_BATTLING = false;
  static inline bool B_LOADED = false;

  // --- script operations (on the class table) ---

  // Loads every entry ({upperLimit, data, scriptTab}) of the table; once all have loaded
  // "EVT.Arena.SceneLoadedOver" (true) goes out. Refused entries count as loaded at once.
  static void EnterArena(const lua::LuaTable& luaTable);
  static void QuitArena();
  static void ClearArena();
  static void CreateArenaTroops(const lua::LuaTable& data, const lua::LuaTable& scriptTab);
  static void DestroyArenaTroops(int64_t id);
  static void DestroyArenaTroopsByIdx(int32_t idx);
  static void DestroyAllArenaTroops();
  // Slots from a table slot index -> {x, y, size}.
  static void LuaCreatePlots(const lua::LuaTable& luaTable);
  static void LuaClearPlots(const lua::LuaTable& ignored);
  static void SetUpperLimit(int32_t upperLimit);
  static void SetArenaBattleState(bool battling);
  static void UpdatePosition(int32_t idx, int32_t x, int32_t y, const lua::LuaFunction& callback,
                             bool isDoTurnTo);
  static void UpdateTarget(int32_t idx, int32_t targetIdx, const lua::LuaFunction& callback);
  static void UpdatePathByIdx(int32_t idx, const lua::LuaTable& points,
                              const lua::LuaFunction& callback);
  static void UpdateSpeed(int32_t idx, float speed);
  static void UpdateSatus(int32_t idx, int32_t arenaStatus);
  static void UpdateDireById(int64_t id, float direction);
  static void UpdateTroopsSoldierData(int32_t idx, const lua::LuaTable& soldiers);
  static void StopMove(int32_t idx);
  static lua::LuaTable GetAllTroopsObjs(const lua::LuaTable& table);
  static engine::SceneObject* GetArenaTroopsObject(int64_t id);
  static float GetTroopsDirectionByIdx(int32_t idx);
  static engine::Vector3 GetTroopsWorldPositionByIdx(int32_t idx);
  static int32_t ArenaStatusToNormalStatus(int32_t arenaStatus);
  // At the end of a move: an arena march turns toward the march on its target slot and the
  // scripts hear "CSToLua.ArenaMoveEndTrunTo" (slot, id, heading).
  static void SetArenaTrunToTarget(MapBiology* mapBiology);
  // The slot index of the arena march with the id; 0 when there is none or no arena.
  static int32_t GetIdxByTroopId(int64_t troopId);

  // --- engine operations (on the instance) ---

  // Makes an arena march from the scripts' table; `loadOver` runs once its units are made. An
  // id already present logs "~Error:Create same id arena troops!id = " with the id.
  std::shared_ptr<ArenaTroopsItem> AddArenaTroops(const lua::LuaTable& data,
                                                  const lua::LuaTable& scriptTab,
                                                  std::function<void()> loadOver);
  std::shared_ptr<ArenaTroopsItem> GetTroops(int64_t id) const;
  std::shared_ptr<ArenaTroopsItem> GetTroopsByIdx(int32_t idx) const;
  engine::SceneObject* GetTroopsObjByIdx(int32_t idx) const;
  std::shared_ptr<PlotItem> GetPlotItemByID(int64_t id) const;
  std::shared_ptr<PlotItem> GetPlotItemByIdx(int32_t idx) const;
  void ClickPlot(int64_t id, bool active);
  void UpdateSelectedPlotPosition(int64_t id, const engine::Vector3& position, bool isReset);
  // The drop's swap: the march takes the new slot, the march standing there (if any) the old
  // one; the scripts hear "EVT.Arena.SwitchTroopsStance".
  void SwitchTroopsStance(int64_t id, int32_t oldIdx, int32_t newIdx);
  engine::Vector3 GetHitPosition() const { return m_hit.point; }
  // The registered marches, in the order they came.
  ORVESSA_PROPERTY std::vector<std::shared_ptr<ArenaTroopsItem>> Children() const;
  // The slots, in creation order.
  ORVESSA_PROPERTY const std::vector<std::shared_ptr<PlotItem>>& plots() const {
    return registry_.Plots();
  }

  // Kept for the scripts; nothing here reads them. A value of 0 or less stores 50.
  int32_t maxChildTextureNum() const { return m_maxChildTextureNum; }
  void SetmaxChildTextureNum(int32_t value) { m_maxChildTextureNum = value > 0 ? value : 50; }
  ORVESSA_PROPERTY int32_t texSheetSize() const { return m_texSheetSize; }

  // --- input ---

  void OnTap(const engine::Vector3& hitPosition, engine::SceneObject* hitedObject) override;
  void OnDragStart(const engine::Vector3& hitPosition, const RaycastHitList* mutilHits) override;
  void OnDragInProgress(const engine::Vector3& hitPosition,
                        const RaycastHitList* mutilHits) override;
  void OnDragEnd(const engine::Vector3& hitPosition, const RaycastHitList* mutilHits) override;
  void OnPinch(float delta, const engine::Vector3& tapPos, int state) override;
  void OnPreDragStart(const engine::Vector3& hitPosition, const RaycastHitList* mutilHits) override;
  void SceneFingerAction(engine::gestures::FingerDownEvent* fingerDown,
                         engine::gestures::FingerUpEvent* fingerUp);

  // The parent of the marches and slots: the component's own transform unless set.
  engine::Ref<engine::Transform> TroopsRoot;
  engine::Ref<engine::Transform> TroopsUnitRoot;
  engine::Ref<engine::SceneObject> UnitObj;
  engine::Ref<engine::SceneObject> TroopsObj;
  // The slot template, cloned for each slot.
  engine::Ref<engine::SceneObject> plotObj;
  // The last drag ray, and its last hit on "FullMapCollider" (the dragged march stands on it).
  engine::Ray m_ray;
  engine::RaycastHit m_hit;

 protected:
  void OnWake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnTick() override;

 private:
  friend struct BattleMgrTestAccess;

  void RemoveTroops(int64_t id);
  void RefreshAddButtons();
  void EndSelection();
  void OnFingerDown(engine::gestures::FingerDownEvent& fingerDown);

  static inline int32_t UpperLimit = 0;
  int32_t m_maxChildTextureNum = 50;
  int32_t m_texSheetSize = 4;
  // Made with the scene and never used.
  std::queue<engine::Ref<engine::SceneObject>> m_objPool;
  std::queue<engine::Ref<engine::SceneObject>> m_objPool_troopsRoot;
  bool m_isDarging = false;
  std::shared_ptr<ArenaTroopsItem> m_selcetATI;
  battle_marches::SceneInputSubscription input_;
  BattleMarchRegistry<ArenaTroopsItem> registry_;
};

}  // namespace orvessa
