#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"

namespace engine {
class SceneObject;
}

namespace orvessa {

class DungeonEditData;
class DungeonHangupHelper;

// The root of one dungeon idle layout: its direct children are the units. Joins the two sides
// of a fight (a target faces its first attacker and ends its fight when the last one ends),
// finds units by uid and fits the layout's camera to the screen.
class DungeonEditHelper : public engine::Behaviour {
  ENGINE_COMPONENT(DungeonEditHelper)

 public:
  // Both lists again from the direct children that carry a DungeonEditData.
  void RefreshList();
  // RefreshList, then the data list.
  const std::vector<engine::Ref<DungeonEditData>>& GetList();
  // The first direct child whose data has that uid (none: null).
  engine::SceneObject* GetPursuitObjWhenEditor(int32_t uid) const;
  // `attacker` starts fighting `target`: it joins the target's attacker list and every unit
  // with the target uid fights and faces its first attacker.
  void OnBattle(int32_t attacker, int32_t target);
  // `attacker` stops fighting `target`: the target faces the next attacker, or, with none
  // left, ends its own fight.
  void OverBattle(int32_t attacker, int32_t target);
  // Writes the chapter id into every direct child's helper and data.
  void RefreshChapterID(int32_t chapterId);
  // Makes the layout's canvas render through the first camera below and scales the camera's
  // orthographic size to the screen's aspect ratio; the size stored at the first call is the
  // one scaled, so calling again does not shrink the view once more.
  void InitCamera();

  std::vector<engine::Ref<DungeonHangupHelper>> dhhList;
  std::vector<engine::Ref<DungeonEditData>> dedList;
  std::map<int32_t, std::vector<int32_t>> playerBeAtkUids;

 private:
  // The units whose uid is `uid`, filling the helper list first when it is empty.
  template <class Visit>
  void ForEachUnitWithUid(int32_t uid, Visit&& visit);

  bool cameraSizeStored_ = false;
  float storedCameraSize_ = 0.0f;
};

}  // namespace orvessa
