#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <unordered_map>

#include "core/Internal.h"
#include "formations/PathfindingMgr.h"
#include "marches/EnumTroopsProfession.h"
#include "marches/MapBiologyData.h"
#include "marches/TroopsOPEventArgs.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/math/Vector3.h"

namespace engine::gestures {
class FingerDownEvent;
}

namespace lua {
class LuaTable;
}

namespace orvessa {

// The march manager, a component singleton of the scenes with marches. Here: the two thresholds
// of the simplified march display, which the user settings store, and the manager as the
// zoom-level manager reaches it (the sight-distance hooks and level changes). Instance() reads
// none once it is destroyed. Main thread only.
class TroopsMgr : public engine::Behaviour {
  ENGINE_COMPONENT(TroopsMgr)

 public:
  static constexpr int32_t DefaultSimplyTroopsNum = 20;
  static constexpr int32_t DefaultSimplySkillNum = 10;

  // Marches shown before the display turns simplified.
  static inline int32_t SimplyTroopsNum = DefaultSimplyTroopsNum;
  // Skills shown before their display turns simplified.
  static inline int32_t SimplySkillNum = DefaultSimplySkillNum;

  // The scripts' switch of the distance-driven march sounds, its threshold, and the sound switch
  // it drives (true: the camera is far out, above the threshold).
  static inline bool CONFIG_TROOP_SOUND_SWITCH = false;
  static inline float TROOP_SOUND_SWITCH_Distance = 0.0f;
  static inline bool TROOP_SOUND_SWITCH = false;

  // ---- Settings, unit tables, pools, simply mode and sounds (helper "settings") ----

  // Replaces the soldier table with the table's {"soldierId", "soldierType"} entries; a soldier
  // id given twice raises a script error (the entries before it stay).
  static void SetSoldierType(const lua::LuaTable& table);
  // The soldier's type from the soldier table; None when the table does not list it.
  static EnumTroopsProfession GetTroopSoldierProfById(int32_t soldierId);

  // ---- end of settings ----

  // The live manager, or none.
  static TroopsMgr* Instance();
  // True when the manager exists and has initialised.
  static bool IsInit();

  // The zoom-level manager's distance hook; only `current` is used. With the sound switch
  // configured, the first call sets the switch to (current > threshold); later a larger distance
  // above the threshold turns it on and a smaller one at or below turns it off. The first call
  // and each change emit "EVI.CSTOLUA.TROOP_SOUND_SWITCH" with the switch.
  static void UpdateDistance(float current, float previous);

  // A zoom-level change: keeps the new level for the far-zoom symbols.
  void OnLodChanged(int oldLevel, int newLevel);
  // The level kept for the far-zoom symbols (0 until the first change).
  ORVESSA_PROPERTY int LodLevel() const { return _lodLevel; }
  // The march manager's sight-distance hook (previous, current).
  void OnSightDistanceChanged(float previous, float current);
  // The map element a finger went down on: when the event's selected object is named
  // "Collider" and carries an ElementTag, its id and kind with the hit point; none otherwise.
  std::shared_ptr<TroopsOPEventArgs> CheckBuild(
      const engine::gestures::FingerDownEvent& fingerDown) const;

  // Activates or deactivates the item object of every march and then of every scout that has
  // one.
  void ShowAll(bool visiable);
  // The camera's test rectangle changed: the marches' sight re-test (no marches are placed on
  // the map yet, so there is nothing to test).
  void RefreshTile();

  // ---- Status, orientation and colour rules (helper "rules") ----

  // Whether a server status code is one of the moving ones (ARMY_DEAD counts as moving), one of
  // the fighting ones, or one of those of a march inside a building. Codes are whole values.
  static bool IsMoveStatus(int32_t status);
  static bool IsBattleStatus(int32_t status);
  bool IsTroopInBuild(int32_t status) const;

  // The eight drawing orientations (EnumTexOrientation): index k is 45 × k degrees. Each rule
  // answers -1 for a value that is no orientation or index.
  int32_t GetOrientationByIndex(int32_t index) const;
  int32_t GetOrientationIndexByOrientation(int32_t ori) const;
  // With `isOri`: whether `value` is one of the eight degree values; else one of the indices.
  bool IsValidOrientation(int32_t value, bool isOri) const;
  // A direction in degrees rounded to the nearest multiple of 45, in 0 to 360 (360, not 0, from
  // 337.5 on); a direction that is not a number gives 0.
  static int32_t ConvertToDirection(float direction);
  // The orientation whose 45-degree bucket holds `rotate` (a bucket's upper border belongs to
  // it): its degrees with `isOri`, else its index. 0 for a `rotate` of 0 or less, -1 for one
  // that is not a number.
  int32_t DireToOrientation(float rotate, bool isOri) const;
  // The same in degrees, the left-hand orientations given as their mirror (315 -> 45, 270 -> 90,
  // 225 -> 135): the sprite sheets draw five directions and mirror the rest.
  int32_t DireToPlayAnimOrientation(float rotate) const;
  // The heading from one map position to another (TroopsRunningHelper::GetAngleByVec3).
  static float GetCoordAgle(const engine::Vector3& srcPosition,
                            const engine::Vector3& targetPosition);

  // The sprite tint of marches, scouts and their units by relation; red for a relation the
  // colour table does not hold.
  engine::Color GetSpriteSheetColorByRelation(int32_t relation);
  // The route line's colour and style of a march by its data's relation: own green / Own, ally
  // blue / Ally, enemy red / Enemy; anything else, and an id without a registered march or data,
  // white / Neutrality.
  engine::Color GetTroopsPathColor(int64_t id) const;
  PathfindingMgr::PathType GetTroopsPathType(int64_t id) const;
  // For a registered march with data: a `newRelation` other than -1 becomes its relation, then
  // the colour goes to the route lines' colour setter, which fails with its not-implemented
  // error. Nothing for an id without a march or data.
  static void SetPathColor(int64_t id, const engine::Color& color, int32_t newRelation);
  // A troop id's grade: its last decimal digit; -1 for an id of one character.
  int32_t GetTroopsGradeByTroopsID(int32_t id) const;

 private:
  friend struct TroopsMgrRulesAccess;

  // The data of the march registered under `id`, or none: the one lookup the route rules make
  // (marches register with the march registry, which comes with the marches themselves).
  static MapBiologyData* FindTroopsData(int64_t id);
  // The route rules over a march's data (none: no march or no data).
  static engine::Color PathColorOfData(const MapBiologyData* data);
  static PathfindingMgr::PathType PathTypeOfData(const MapBiologyData* data);
  static void SetPathColorOfData(MapBiologyData* data, int64_t id, const engine::Color& color,
                                 int32_t newRelation);

  // Relation -> unit colour: none until the first colour is asked for, then built and kept.
  std::optional<std::map<int32_t, engine::Color>> troopsColorDict;

 public:
  // ---- end of rules ----

  // Back to the state at start-up: default thresholds, the sound switch unconfigured and no
  // distance tracked.
  static void ResetStatics();

 protected:
  void OnWake() override;
  void OnEnable() override;
  void OnDestroy() override;

 private:
  int _lodLevel = 0;
  // The item objects of the registered marches and scouts, by id; marches and scouts register
  // here once they are built.
  std::map<int64_t, engine::Ref<engine::SceneObject>> m_troopsItemDict;
  std::map<int64_t, engine::Ref<engine::SceneObject>> m_scoutItemDict;
  bool _inited = false;

  // Soldier id -> soldier type (SetSoldierType).
  static inline std::unordered_map<int32_t, int32_t> soldierTypeDict;

  static inline engine::Ref<TroopsMgr> instance;
  static inline bool soundDistanceTracked = false;
  static inline float soundDistance = 0.0f;
};

}  // namespace orvessa
