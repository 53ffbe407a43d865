#pragma once

#include <array>
#include <cstdint>

#include "formations/EnumTexSheetAnimType.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/math/Vector3.h"

namespace lua {
class LuaTable;
}

namespace engine {
class SceneObject;
class Transform;
}  // namespace engine

namespace orvessa {

class ColorReplaceHelper;
class DungeonEditData;
class DungeonEditHelper;
class TexSheetAnimBehaviour;
class TexSheetUnitDefine;
class WindowLayerCtrl;

// One unit of a dungeon idle scene: walks from its start point to its end point, or patrols
// back and forth on a line through its start point; notices its target within 500 units,
// pursues it, fights it (within 300) for `battleTime` seconds and then finishes with its death
// effect, telling the scripts by the event "EUI.CS.DungeonHangupHelper.OverBattle". The layout's
// DungeonEditHelper joins a fight's two sides. The unit's object holds its attack effect
// (child 0), its death effect (child 1) and, below, the sprite-sheet body.
class DungeonHangupHelper : public engine::Behaviour {
  ENGINE_COMPONENT(DungeonHangupHelper)

 public:
  // Fills the unit's data from a table of string keys and string values (nil: nothing).
  void InitData(const lua::LuaTable& table);
  // Binds the first sprite-sheet animator and unit definition below the unit (kind Idle) and
  // gives the data's colour to the first colour-replace helper.
  void ReloadTexSheetAnimBehaviour();
  // Starts a fight (nothing while fighting).
  void OnBattle();
  // Ends the unit's fight: a patrolling unit patrols again, any other finishes.
  void OverBattle();
  // Faces the unit toward the layout unit with that uid (none: no turn).
  void SetDireByAttrId(int32_t targetUid);
  // Restarts the unit from the data's start point.
  void ReoladObj();
  // The unit's render layer becomes 11 through its WindowLayerCtrl (none: nothing).
  void ChangeLayer();

  engine::Transform* trans = nullptr;
  // Designer markers; not read.
  engine::Ref<engine::SceneObject> pathSGo;
  engine::Ref<engine::SceneObject> pathEGo;
  engine::Ref<DungeonEditData> ded;
  engine::Ref<TexSheetAnimBehaviour> texSheetAnimBehaviour;
  engine::Ref<TexSheetUnitDefine> texSheetUnitDefine;
  engine::Ref<DungeonEditHelper> deh;
  engine::Ref<WindowLayerCtrl> windowLayerCtrl;
  engine::Ref<ColorReplaceHelper> colorReplaceHelper;
  engine::Ref<engine::SceneObject> vfxAttact;
  engine::Ref<engine::SceneObject> vfxdeath;
  int32_t chapterID = 0;
  bool isDynamic = false;
  bool isDynamicSoldier = false;
  int32_t uid = 0;
  int32_t pursuitUid = 0;
  // The current leg.
  engine::Vector3 sp;
  engine::Vector3 ep;
  int64_t id = 0;
  float speed = 0.0f;
  float battleTime = 0.0f;
  float loopInterval = 0.0f;
  float warningRrange = 0.0f;
  bool isPatrol = false;
  int32_t skillId = 0;
  EnumTexSheetAnimType currTexSheetAnimType = EnumTexSheetAnimType::Idle;
  bool isBattle = false;
  float battleTimer = 0.0f;
  bool isOver = false;
  float overTimer = 0.0f;
  bool isStop = false;
  bool patroling = false;
  std::array<engine::Vector3, 2> patrolPath{};
  engine::Ref<engine::SceneObject> pursuitObj;
  bool isPursuit = false;

 protected:
  void OnWake() override;
  void OnStart() override;
  void OnTick() override;

 private:
  // Faces along the current leg (only with an animator).
  void SetDire();
  // Faces from `from` toward `to`: the sprite plays its right-facing orientation and the
  // unit turns about the vertical axis by the heading less 90 degrees.
  void FaceAlong(const engine::Vector3& from, const engine::Vector3& to);
  void Patrol();
  void Pursuit();
  void RefreshPursuit();
  void Walk();
  void Arrive();
  void PlayAnim(EnumTexSheetAnimType kind);
  // The layout child whose data uid is `pursuitUid` (none: null).
  void LookUpTarget();
  void ShowEffect(engine::SceneObject* effect, bool shown);
};

}  // namespace orvessa
