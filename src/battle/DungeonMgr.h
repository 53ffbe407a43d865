#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <queue>
#include <vector>

#include "battle/BattleMarchRegistry.h"
#include "battle/BattleSceneInput.h"
#include "battle/PlotItem.h"
#include "camera/IUserHandlerBase.h"
#include "core/Internal.h"
#include "core/settings/ComponentSingleton.h"
#include "marches/DungeonTroopsItem.h"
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

// The dungeon battle scene, a component singleton on the dungeon scene's root: the player's
// marches on the chapter's placement slots (below 0) against the computer's marches (above 0),
// which the scripts replace stage by stage. It works as the arena does (the same slot
// handling, drag and drop, stance switch, add buttons, script moves and status codes), with
// dungeon names and placement: slots lie 1 below the ground, marches stand 1.5 toward -z. A
// tutorial mode (guide) lets the scripts walk a new player through one drag to a marked point:
// the camera stays frozen and the selection gives no feedback. Listens to the scene input
// dispatcher while enabled. Main thread only.
class DungeonMgr : public ComponentSingleton<DungeonMgr>, public IUserHandlerBase {
  ENGINE_COMPONENT(DungeonMgr)

 public:
  // The dungeon is shown (set as the first entry of an entry table is read); a battle runs (no
  // drag starts then; only the scripts set it); the tutorial runs (input works in it too);
  // while the last is true the scene input dispatcher drops every tap, finger down and up.
  static inline bool B_INDUNGEON = false;
  static inline bool B_INDUNGEON_BTTALING = false;
  static inline bool B_INGUIDE = false;
  static inline bool B_FINGEREVENT_FORBIDDEN_INGUIDE = false;

  // --- script operations (on the class table) ---

  // Loads every entry ({upperLimit, data, scriptTab}) of the table; once all have loaded
  // "EVT.Dungeon.SceneLoadedOver" (true) goes out. Refused entries count as loaded at once.
  static void EnterDungeon(const lua::LuaTable& luaTable);
  // Removes the computer's marches (slots above 0), then loads the table's entries as
  // EnterDungeon does, with "EVT.Dungeon.RefreshDungeonStageOver" (true) at the end.
  static void RefreshDungeonStage(const lua::LuaTable& luaTable);
  static void QuitDungeon();
  static void ClearDungeon();
  static void CreateDungeonTroops(const lua::LuaTable& data, const lua::LuaTable& scriptTab);
  static void DestroyDungeonTroops(int64_t id);
  static void DestroyDungeonTroopsByIdx(int32_t idx);
  // Every march with its route line.
  static void DestroyAllDungeonTroops();
  // Slots from the chapter configuration's "PlayerPos" (slot index -> {x, y, size_x, size_y}).
  static void LuaCreatePlots(const lua::LuaTable& chapterCfg);
  static void LuaClearPlots(const lua::LuaTable& ignored);
  static void SetUpperLimit(int32_t upperLimit);
  // With the flag a walk from where the march stands, else a jump to (x, y); either way a march
  // more than 0.1 away turns toward the point and the callback gets the heading.
  static void UpdatePosition(int32_t idx, int32_t x, int32_t y, const lua::LuaFunction& callback,
                             bool isNotCalculateEnd);
  // The march stands at (x, y) at once, unturned; the callback gets the heading of the jump.
  static void UpdatePositionImmediate(int32_t idx, int32_t x, int32_t y,
                                      const lua::LuaFunction& callback, bool unused);
  // The battle walk to (x, y) at speed 300; the callback (no arguments) when it ends, however.
  static void UpdatePositionWhenBattle(int32_t idx, int32_t x, int32_t y,
                                       const lua::LuaFunction& callback);
  // The march on the slot takes the target slot and faces the march standing there.
  static void UpdateTarget(int32_t idx, int32_t targetIdx, const lua::LuaFunction& callback);
  static void UpdatePathByIdx(int32_t idx, const lua::LuaTable& points,
                              const lua::LuaFunction& callback);
  static void UpdatePath(int64_t id, const lua::LuaTable& points, const lua::LuaFunction& callback);
  static void UpdateSpeed(int32_t idx, float speed);
  static void UpdateSpeedById(int64_t id, float speed);
  static void UpdateSatus(int32_t idx, int32_t dungeonStatus);
  static void UpdateSatusById(int64_t id, int32_t dungeonStatus);
  static void UpdateDireById(int64_t id, float direction);
  static void UpdateTroopsSoldierData(int32_t idx, const lua::LuaTable& soldiers);
  static void UpdateTroopsSoldierDataById(int64_t id, const lua::LuaTable& soldiers);
  static engine::SceneObject* GetDungeonTroopsObject(int64_t id);
  static engine::SceneObject* GetTroopsObjById(int64_t id);
  static float GetTroopsDirectionByIdx(int32_t idx);
  static engine::Vector3 GetTroopsWorldPositionByIdx(int32_t idx);
  static engine::Vector3 GetTroopsWorldPositionById(int64_t id);
  // The data's direction; 0 without the march or its data.
  static float GetTroopsDire(int64_t id);
  // A ready march's root at the local position as given.
  static void SetTroopsPosition(int64_t id, const engine::Vector3& position);
  static int32_t DungeonStatusToNormalStatus(int32_t dungeonStatus);
  // Pauses (true) or resumes every march's mover.
  static void FreezeTime(bool freeze);
  // The box collider of every ready march's root; the id is not used.
  static void SetTroopsBoxEnabled(int64_t id, bool enabled);
  // Enters (freezing the camera) or leaves (releasing it) the tutorial mode.
  static void SetGuideState(bool inGuide);
  static void ForbiddenFingerEventActiveInGuide(bool forbidden);
  // In the tutorial only: every ready march's point to reach; the id is not used.
  static void SetTroopsDragEndPointInGuide(int64_t id, const engine::Vector3& endPoint);
  // How near a guide path's end counts as arrived: 6 for an unknown march.
  static float GetEndPointCheckDistance(int64_t id);
  static void SetEndPointCheckDistance(int64_t id, float distance);
  // The march's route line goes and its mover stops.
  static void ClearPathById(int64_t id);
  // At the end of a move: a dungeon march turns toward the march on its target slot.
  static void SetDungeonTrunToTarget(MapBiology* mapBiology);

  // --- engine operations (on the instance) ---

  // Makes a dungeon march from the scripts' table; `loadOver` runs once its units are made. An
  // id already present logs "~Error:Create same id dungeon troops!id = " with the id.
  std::shared_ptr<DungeonTroopsItem> AddDungeonTroops(const lua::LuaTable& data,
                                                      const lua::LuaTable& scriptTab,
                                                      std::function<void()> loadOver);
  std::shared_ptr<DungeonTroopsItem> GetTroops(int64_t id) const;
  std::shared_ptr<DungeonTroopsItem> GetTroopsByIdx(int32_t idx) const;
  engine::SceneObject* GetTroopsObjByIdx(int32_t idx) const;
  std::shared_ptr<PlotItem> GetPlotItemByID(int64_t id) const;
  std::shared_ptr<PlotItem> GetPlotItemByIdx(int32_t idx) const;
  void ClickPlot(int64_t id, bool active);
  void UpdateSelectedPlotPosition(int64_t id, const engine::Vector3& position, bool isReset);
  // The drop's swap (as in the arena); the scripts hear "EVT.Dungeon.SwitchTroopsStance".
  void SwitchTroopsStance(int64_t id, int32_t oldIdx, int32_t newIdx);
  engine::Vector3 GetHitPosition() const { return m_hit.point; }
  ORVESSA_PROPERTY std::vector<std::shared_ptr<DungeonTroopsItem>> Children() const;
  ORVESSA_PROPERTY const std::vector<std::shared_ptr<PlotItem>>& plots() const {
    return registry_.Plots();
  }
  // The chapter configuration last given to LuaCreatePlots.
  ORVESSA_PROPERTY const lua::LuaTable& m_currChapterCfg() const { return currChapterCfg_; }

  // Kept for the scripts; nothing here reads them. A value of 0 or less stores 50.
  int32_t maxChildTextureNum() const { return m_maxChildTextureNum; }
  void SetmaxChildTextureNum(int32_t value) { m_maxChildTextureNum = value > 0 ? value : 50; }
  ORVESSA_PROPERTY int32_t texSheetSize() const { return m_texSheetSize; }

  // --- input ---

  // A tap on a registered march: "EVT.Dungeon.TapOneTroops" with its slot.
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

  static void LoadEntries(const lua::LuaTable& luaTable, const char* overEvent);
  void RemoveTroops(int64_t id);
  void RefreshAddButtons();
  void EndSelection();
  void OnFingerDown(engine::gestures::FingerDownEvent& fingerDown);
  void OnGuideFingerUp(DungeonTroopsItem& march);

  static inline int32_t UpperLimit = 0;
  int32_t m_maxChildTextureNum = 50;
  int32_t m_texSheetSize = 4;
  // Made with the scene and never used.
  std::queue<engine::Ref<engine::SceneObject>> m_objPool;
  std::queue<engine::Ref<engine::SceneObject>> m_objPool_troopsRoot;
  lua::LuaTable currChapterCfg_;
  bool m_isDarging = false;
  std::shared_ptr<DungeonTroopsItem> m_selcetDTI;
  battle_marches::SceneInputSubscription input_;
  BattleMarchRegistry<DungeonTroopsItem> registry_;
};

}  // namespace orvessa
