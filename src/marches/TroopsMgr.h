#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <unordered_map>

#include "core/Internal.h"
#include "marches/EnumTroopsProfession.h"
#include "marches/TroopsOPEventArgs.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/SceneObject.h"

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
