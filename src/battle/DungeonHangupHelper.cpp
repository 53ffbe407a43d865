/*
 * Runs one dungeon unit as a small state machine driven by OnTick. OnStart copies the edit data
 * into the unit; a running unit's tick then updates its target, measures the way left to ep and
 * hands on to Walk or Arrive. Arrive starts a fight through OnBattle and counts it up to
 * OverBattle, which begins a new patrol leg or finishes the unit. The flags isPatrol, patroling,
 * isPursuit, isBattle and isStop are shared by these steps, and sp and ep hold the current leg.
 */
#include "battle/DungeonHangupHelper.h"

#include <algorithm>
#include <array>
#include <memory>
#include <string>

#include "battle/DungeonEditData.h"
#include "battle/DungeonEditHelper.h"
#include "core/lua/KEGUITools.h"
#include "core/lua/bindings/MathTables.h"
#include "formations/TexSheetAnimBehaviour.h"
#include "formations/TexSheetUnitDefine.h"
#include "marches/TroopsRunningHelper.h"
#include "overlays/ColorReplaceHelper.h"
#include "platform/engine/app/Debug.h"
#include "platform/engine/core/Random.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/serial/FieldBinding.h"
#include "platform/engine/time/Time.h"
#include "ui/layers/EngineLayerDef.h"
#include "ui/layers/WindowLayerCtrl.h"

namespace orvessa {

namespace {

// A unit notices its target this near, and stops pursuing to fight it closer than the fight
// range.
constexpr float kPursuitRange = 500.0f;
constexpr float kFightRange = 300.0f;
// Units with a smaller uid fight without showing their attack effect.
constexpr int32_t kFirstUidWithAttackEffect = 100;
// A unit closer than this to its leg's end point has arrived.
constexpr float kArrivalDistance = 0.1f;
// The sheets are drawn in their right-facing orientation; the unit turns about the vertical
// axis instead.
constexpr float kRightFacing = 90.0f;
constexpr const char* kOverBattleEvent = "EUI.CS.DungeonHangupHelper.OverBattle";

// Gives the text for the error log. The cast to an unsigned index turns a negative kind into a
// huge number, so one bound check covers both ends and such a kind reads "TypeNum".
const char* KindName(EnumTexSheetAnimType kind) {
  static constexpr std::array<const char*, 4> kNames{"Idle", "Walk", "Attack", "Dead"};
  const auto index = static_cast<size_t>(kind);
  return index < kNames.size() ? kNames[index] : "TypeNum";
}

}  // namespace

// The type record is built once, on the first call, and shared afterwards. Only the two marker
// references are registered as fields; the other members get their values at run time.
const engine::TypeInfo& DungeonHangupHelper::StaticType() {
  static const engine::TypeInfo type = [] {
    using H = DungeonHangupHelper;
    engine::TypeInfo info("DungeonHangupHelper", &engine::Behaviour::StaticType(),
                          [] { return std::make_unique<H>(); });
    info.AddField(engine::MakeField("pathSGo", &H::pathSGo))
        .AddField(engine::MakeField("pathEGo", &H::pathEGo));
    return info;
  }();
  return type;
}

void DungeonHangupHelper::OnWake() {
  trans = GetTransform();
  currTexSheetAnimType = EnumTexSheetAnimType::Idle;
  isBattle = false;
  battleTimer = 0.0f;
  isOver = false;
  overTimer = 0.0f;
}

// Copies the edit data into the unit's own fields once, so a later change to the data is not seen
// here; ReoladObj rereads only the start, the end and the pursuit uid. Without a data component
// the unit keeps the values it already has.
void DungeonHangupHelper::OnStart() {
  engine::SceneObject* own = GetSceneObject();
  if (!ded) ded = own->GetComponent<DungeonEditData>();
  if (ded) {
    chapterID = ded->chapterID;
    isDynamic = ded->isDynamic;
    isDynamicSoldier = ded->isDynamicSoldier;
    uid = ded->uid;
    pursuitUid = ded->pursuitUid;
    id = ded->id;
    sp = ded->sp;
    ep = ded->ep;
    speed = ded->speed;
    battleTime = ded->battleTime;
    loopInterval = ded->loopInterval;
    warningRrange = ded->warningRrange;
    isPatrol = ded->isPatrol;
    skillId = ded->skillId;
  }
  deh = own->GetComponentInParent<DungeonEditHelper>(true);
  windowLayerCtrl = own->GetComponent<WindowLayerCtrl>();
  vfxAttact = trans->ChildCount() > 0 ? trans->GetChild(0)->GetSceneObject() : nullptr;
  vfxdeath = trans->ChildCount() > 1 ? trans->GetChild(1)->GetSceneObject() : nullptr;
  // Must come before SetDire below, which does nothing while no animator is bound.
  ReloadTexSheetAnimBehaviour();
  trans->SetPosition(sp);
  // Patrol replaces the end point from the data with a random one, so the facing is set after it.
  // A patrolling unit looks up no target.
  if (isPatrol) Patrol();
  SetDire();
  if (!isPatrol) LookUpTarget();
}

void DungeonHangupHelper::ReloadTexSheetAnimBehaviour() {
  engine::SceneObject* own = GetSceneObject();
  texSheetAnimBehaviour = own->GetComponentInChildren<TexSheetAnimBehaviour>(true);
  texSheetUnitDefine = own->GetComponentInChildren<TexSheetUnitDefine>(true);
  if (!texSheetAnimBehaviour || !texSheetUnitDefine) return;
  if (!texSheetAnimBehaviour->IsEnabled()) texSheetAnimBehaviour->SetEnabled(true);
  const TexSheetUnitDefine& define = *texSheetUnitDefine;
  texSheetAnimBehaviour->InitSprites(
      define.sheetAnimNoraml ? define.sheetAnimNoraml->sprites : nullptr,
      define.sheetAnimShadow ? define.sheetAnimShadow->sprites : nullptr,
      EnumTexSheetAnimType::Idle, nullptr);
  colorReplaceHelper = own->GetComponentInChildren<ColorReplaceHelper>(true);
  if (colorReplaceHelper && ded) colorReplaceHelper->SetColor(ded->color);
}

// A unit with uid 0 or a stopped one stands still. A target first noticed at a distance of 400
// sets ep to its place and the unit walks in the same tick; one noticed at 280 is already inside
// the fight range, so the fight starts at once.
void DungeonHangupHelper::OnTick() {
  if (uid == 0 || isStop) return;
  if (isPursuit) {
    RefreshPursuit();
  } else if (!isPatrol && !isBattle && pursuitObj &&
             engine::Vector3::Distance(trans->Position(), pursuitObj->GetTransform()->Position()) <=
                 kPursuitRange) {
    Pursuit();
  }
  // Measured after the target step, so that a pursuit compares against the target's place now.
  const float distance = engine::Vector3::Distance(trans->Position(), ep);
  if (isPursuit) {
    if (distance >= kFightRange) {
      Walk();
    } else {
      isPursuit = false;
      OnBattle();
    }
  } else if (distance >= kArrivalDistance) {
    Walk();
  } else {
    Arrive();
  }
}

// Also reached by a unit whose fight the layout started while it was still far from ep. Such a
// unit must not move: it drops its pursuit first, and on later ticks goes on to Arrive so that its
// fight time runs.
void DungeonHangupHelper::Walk() {
  if (isBattle) {
    if (isPursuit) {
      isPursuit = false;
      OnBattle();
    } else {
      Arrive();
    }
    return;
  }
  trans->SetPosition(
      engine::Vector3::MoveTowards(trans->Position(), ep, speed * engine::Time::DeltaTime()));
  // The check is needed because PlayAnim treats a request for the kind already playing as a
  // failure and logs an error.
  if (currTexSheetAnimType != EnumTexSheetAnimType::Walk) PlayAnim(EnumTexSheetAnimType::Walk);
}

// Called every tick while the unit stands at its end point or fights. With a battleTime of 2 and
// ticks of 0.5 seconds, the first call starts the fight and already counts 0.5, and the fourth
// call ends it.
void DungeonHangupHelper::Arrive() {
  if (isPatrol && patroling) {
    Patrol();
    return;
  }
  if (!isBattle) OnBattle();
  // A patrolling unit fights until the layout ends its fight.
  if (isPatrol) return;
  battleTimer += engine::Time::DeltaTime();
  if (battleTimer >= battleTime) OverBattle();
}

// Picks the next leg's end to the left or right of the data's start point, not of the present
// place, so the legs never drift away. With a start x of 10 and an offset of 3 the unit heads for
// x 13 or 7. The range loses its fraction and is at least 1, so 5.9 gives a span of 5 and 0 gives
// an offset of 1.
void DungeonHangupHelper::Patrol() {
  if (isBattle) return;
  const int32_t span = static_cast<int32_t>(std::max(warningRrange, 1.0f));
  const int32_t offset = span == 1 ? 1 : engine::Random::Range(1, span);
  const bool right = engine::Random::Range(0, 10) % 2 == 1;
  const engine::Vector3 origin = ded ? ded->sp : sp;
  // The leg starts where the unit stands, which gives SetDire the true walking direction.
  sp = trans->Position();
  ep = engine::Vector3(origin.x + static_cast<float>(right ? offset : -offset), origin.y, origin.z);
  patrolPath = {sp, ep};
  patroling = true;
  SetDire();
}

// Relies on the caller having checked pursuitObj. From here on ep follows the target instead of
// the data's end point.
void DungeonHangupHelper::Pursuit() {
  patroling = false;
  isPursuit = true;
  ep = pursuitObj->GetTransform()->Position();
  SetDire();
}

void DungeonHangupHelper::RefreshPursuit() {
  // A target destroyed meanwhile leaves the last place it was seen at.
  if (!pursuitObj) return;
  ep = pursuitObj->GetTransform()->Position();
  SetDire();
}

void DungeonHangupHelper::LookUpTarget() {
  pursuitObj = deh ? deh->GetPursuitObjWhenEditor(pursuitUid) : nullptr;
}

void DungeonHangupHelper::PlayAnim(EnumTexSheetAnimType kind) {
  if (texSheetAnimBehaviour && kind != currTexSheetAnimType) {
    texSheetAnimBehaviour->UpdateAnimByAnimTypeID(kind);
    currTexSheetAnimType = kind;
    return;
  }
  const std::string animator =
      texSheetAnimBehaviour ? texSheetAnimBehaviour->GetSceneObject()->GetName() : "null";
  engine::Debug::LogError(std::string("战斗动画播放失败 enumTexSheetAnimType = ") + KindName(kind) +
                          "texSheetAnimBehaviour = " + animator);
}

void DungeonHangupHelper::SetDire() {
  if (texSheetAnimBehaviour) FaceAlong(sp, ep);
}

// Measures from the unit's present place rather than from sp, so the turn is right in the middle
// of a leg too. Neither sp nor ep changes, and the next SetDire turns the unit back along its leg.
void DungeonHangupHelper::SetDireByAttrId(int32_t targetUid) {
  engine::SceneObject* target = deh ? deh->GetPursuitObjWhenEditor(targetUid) : nullptr;
  if (!target) {
    engine::Debug::LogWarning("DungeonHangupHelper.SetDireByAttrId: no unit has uid " +
                              std::to_string(targetUid) + " in the layout of " +
                              KEGUITools::GetHierarchy(GetSceneObject()));
    return;
  }
  FaceAlong(trans->Position(), target->GetTransform()->Position());
}

// A heading of 90 leaves the unit unturned, while 270 gives a turn of 180 degrees, which shows the
// right-facing sheet from behind as a left-facing one.
void DungeonHangupHelper::FaceAlong(const engine::Vector3& from, const engine::Vector3& to) {
  if (texSheetAnimBehaviour) texSheetAnimBehaviour->DoTurnTo(kRightFacing);
  const float heading = TroopsRunningHelper::GetAngleByVec3(from, to);
  trans->SetLocalRotation(
      engine::Quaternion::AngleAxis(heading - kRightFacing, engine::Vector3::Up()));
}

void DungeonHangupHelper::OnBattle() {
  if (isBattle) return;
  // Marked before the layout is told: two units going for each other start each other's fight
  // through it, and the second call must find this one fighting.
  isBattle = true;
  SetDire();
  PlayAnim(EnumTexSheetAnimType::Attack);
  battleTimer = 0.0f;
  if (isPatrol) {
    patroling = false;
    // Ending the leg on the spot keeps the distance at 0, so the following ticks go to Arrive and
    // the unit does not walk on. With patroling off, Arrive starts no new leg either.
    ep = trans->Position();
  } else if (deh) {
    deh->OnBattle(uid, pursuitUid);
  }
  if (vfxAttact && uid >= kFirstUidWithAttackEffect) vfxAttact->SetActive(true);
}

void DungeonHangupHelper::OverBattle() {
  if (vfxAttact) vfxAttact->SetActive(false);
  if (isPatrol) {
    isBattle = false;
    Patrol();
    return;
  }
  // A finished unit reached again through the layout (two units that fought each other) has
  // reported already.
  if (isOver) return;
  // These flags are set before the layout is told, because its call can come back into this method
  // and must then stop at the check above. isStop also ends the ticking until ReoladObj.
  isStop = true;
  isOver = true;
  isBattle = false;
  if (deh) deh->OverBattle(uid, pursuitUid);
  if (texSheetAnimBehaviour) texSheetAnimBehaviour->GetSceneObject()->SetActive(false);
  if (vfxdeath) vfxdeath->SetActive(true);
  lua::LuaState* state = ToolkitLuaState();
  // Without a Lua state no vector table can be made, and the event goes out with an empty value in
  // place of the position.
  const lua::Value where =
      state ? script_tables::Vector3Value(*state, trans->LocalPosition()) : lua::Value();
  KEGUITools::EmitEvent3(kOverBattleEvent, where, lua::Value(ded ? ded->uid : uid), lua::Value());
}

// Undoes what OverBattle left behind: the death effect is hidden, the body shown and the fight
// state reset. Without edit data the unit restarts from its current sp and keeps its ep.
void DungeonHangupHelper::ReoladObj() {
  if (vfxdeath) vfxdeath->SetActive(false);
  currTexSheetAnimType = EnumTexSheetAnimType::Idle;
  isBattle = false;
  battleTimer = 0.0f;
  isOver = false;
  overTimer = 0.0f;
  const engine::Vector3 start = ded ? ded->sp : sp;
  sp = start;
  trans->SetPosition(start);
  if (texSheetAnimBehaviour) texSheetAnimBehaviour->GetSceneObject()->SetActive(true);
  if (ded) {
    ep = ded->ep;
    // The target is looked up again only when the data names another uid; otherwise the reference
    // already held stays in use.
    if (ded->pursuitUid != pursuitUid) {
      pursuitUid = ded->pursuitUid;
      LookUpTarget();
    }
  }
  SetDire();
  // Cleared last, once the place, leg and facing are set again, since this is what lets OnTick
  // run.
  isStop = false;
}

void DungeonHangupHelper::ChangeLayer() {
  if (windowLayerCtrl) windowLayerCtrl->ChangeLayer(EngineLayerDef::ModOnUI);
}

}  // namespace orvessa
