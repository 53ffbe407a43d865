/*
 * Covers the march manager's life as a component: waking finds its roots and templates, enabling
 * hooks it to the sight distance and scene input, and destruction gives up the singleton. The
 * first manager to wake becomes the instance the static calls use. The class-wide settings are
 * static and outlive it, so they have a reset of their own.
 */
#include "marches/TroopsMgr.h"

#include <memory>

#include "camera/CameraManager.h"
#include "camera/SceneManager.h"
#include "camera/SightManager.h"
#include "marches/ScoutItem.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/gestures/FingerEvents.h"
#include "world/ElementTag.h"

namespace orvessa {

const engine::TypeInfo& TroopsMgr::StaticType() {
  static const engine::TypeInfo type("TroopsMgr", &engine::Behaviour::StaticType(),
                                     [] { return std::make_unique<TroopsMgr>(); });
  return type;
}

TroopsMgr::TroopsMgr() : m_scoutItemPool(kScoutPoolCapacity), cammgr(CameraManager::Instance()) {}

TroopsMgr* TroopsMgr::Instance() {
  return instance.Get();
}

bool TroopsMgr::IsInit() {
  TroopsMgr* manager = instance.Get();
  return manager && manager->_inited;
}

// The collider's name is tested before its tag, so a tagged object under another name gives none.
// Start and end point both begin at the hit point.
std::shared_ptr<TroopsOPEventArgs> TroopsMgr::CheckBuild(
    const engine::gestures::FingerDownEvent& fingerDown) const {
  engine::SceneObject* selection = fingerDown.Selection();
  if (!selection || selection->GetName() != "Collider") return nullptr;
  const ElementTag* tag = selection->GetComponent<ElementTag>();
  if (!tag) return nullptr;
  auto record = std::make_shared<TroopsOPEventArgs>();
  record->elemID = tag->ID();
  record->elemType = static_cast<int>(tag->ElementType());
  record->sp = fingerDown.Raycast().point;
  record->ep = record->sp;
  return record;
}

// Repeats the initial values from the header, so a default changed there must be changed here too.
// The live instance is left alone.
void TroopsMgr::ResetStatics() {
  SimplyTroopsNum = DefaultSimplyTroopsNum;
  SimplySkillNum = DefaultSimplySkillNum;
  CONFIG_TROOP_SOUND_SWITCH = true;
  TROOP_SOUND_SWITCH_Distance = 17.0f;
  TROOP_SOUND_SWITCH = false;
  currDistForSound = 0.0f;
  UseNewMonsterModel = false;
  UseNewMoveScript = false;
  MapObjMoveDefaultSpeed = 100.0f;
  MapObjUnitAnimRate = 1.0f;
  MapObjUnitAnimtorPalyIntervalMin = 0.5f;
  MapObjUnitAnimtorPalyIntervalMax = 2.0f;
  IsOpenMapObjUnitAnimtorPalyInterval = false;
  NormalSkillEffectOffest = engine::Vector3();
  NormalSkillEffectOffest_Monster = engine::Vector3();
  MoveEffectUnitOffestZ.clear();
  MoveEffectUnitOffestZ_Monster.clear();
  TroopBattleMoveSpeed = 400.0f;
  TroopBattleMoveSpeedArena = 600.0f;
  TroopBattleErrorDist = 100.0f;
  MonsterMoveEffectScale = 1.0f;
  TroopMoveEffectScale = 1.0f;
  BCloseRandomUpdate = false;
  RandomDoUpdateTimerLimit = 0.6f;
  GRandomDoUpdateTimer = 1.0f;
  MIN_MOVE_CHECK_DISTANCE = 0.1f;
  MIN_MOVE_CHECK_DISTANCE_SCOUT = 1.0f;
  BOX_SIZE_MONSTER = 7.0f;
  BOX_SIZE_ARMY = 7.0f;
  BOX_SIZE_3DBOSS = 10.0f;
  B_MTS_SR_FC = false;
  m_isSimplyAllow = false;
  m_isSimplyActived = false;
  soldierTypeDict.clear();
}

void TroopsMgr::OnWake() {
  // A second manager that wakes while the first lives still sets up its own parts below, but does
  // not replace it.
  if (!instance) instance = engine::Ref<TroopsMgr>(this);
  // The pools' parent and templates: the manager's second child and the two templates below
  // it, unless a template or script gave the roots already. A missing part stays none, and
  // the pools then make nothing.
  if (!TroopsRoot) {
    engine::Transform* root = GetTransform();
    TroopsRoot = root;
    TroopsUnitRoot = root->ChildCount() > 1 ? root->GetChild(1) : nullptr;
    if (engine::Transform* unitRoot = TroopsUnitRoot.Get()) {
      engine::Transform* unit = unitRoot->Find("unitObj");
      engine::Transform* troops = unitRoot->Find("TroopsObj");
      UnitObj = unit ? unit->GetSceneObject() : nullptr;
      TroopsObj = troops ? troops->GetSceneObject() : nullptr;
    }
  }
  // Outside the lookup above, so templates given beforehand get their touch control too.
  if (engine::SceneObject* troops = TroopsObj.Get()) {
    troopsGuidePath = troops->GetOrAddComponent<TroopsGuidePath>();
  }
  _inited = true;
}

void TroopsMgr::SetmaxChildTextureNum(int32_t count) {
  m_maxChildTextureNum = count > 0 ? count : DefaultMaxChildTextureNum;
}

void TroopsMgr::OnEnable() {
  SightManager* sight = SightManager::Instance();
  if (sight && SceneManager::Instance()) {
    // The hook outlives OnDisable and may outlive the manager, so it holds a Ref and checks it on
    // each call instead of capturing `this`. Without a sight or scene manager no hook is set until
    // a later enable finds both.
    sight->DistanceChangedForTroopsActive = [self = engine::Ref<TroopsMgr>(this)](float previous,
                                                                                  float current) {
      if (TroopsMgr* manager = self.Get()) manager->OnSightDistanceChanged(previous, current);
    };
  }
  ListenToSceneInput();
}

void TroopsMgr::OnDisable() {
  // The distance hook stays: the zoom-level manager keeps its one callback until replaced.
  StopListeningToSceneInput();
}

void TroopsMgr::OnDestroy() {
  // Only the current instance clears the reference; a surplus manager being destroyed must not
  // take the live one away.
  if (instance.Get() == this) instance = nullptr;
}

}  // namespace orvessa
