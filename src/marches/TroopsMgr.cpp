#include "marches/TroopsMgr.h"

#include <memory>

#include "camera/SceneManager.h"
#include "camera/SightManager.h"
#include "core/lua/KEGUITools.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/gestures/FingerEvents.h"
#include "world/ElementTag.h"

namespace orvessa {

namespace {

void EmitSoundSwitch() {
  KEGUITools::EmitEvent("EVI.CSTOLUA.TROOP_SOUND_SWITCH",
                        lua::Value(TroopsMgr::TROOP_SOUND_SWITCH));
}

}  // namespace

const engine::TypeInfo& TroopsMgr::StaticType() {
  static const engine::TypeInfo type("TroopsMgr", &engine::Behaviour::StaticType(),
                                     [] { return std::make_unique<TroopsMgr>(); });
  return type;
}

TroopsMgr* TroopsMgr::Instance() {
  return instance.Get();
}

bool TroopsMgr::IsInit() {
  TroopsMgr* manager = instance.Get();
  return manager && manager->_inited;
}

void TroopsMgr::UpdateDistance(float current, float /*previous*/) {
  if (!CONFIG_TROOP_SOUND_SWITCH) return;
  if (!soundDistanceTracked) {
    soundDistanceTracked = true;
    soundDistance = current;
    TROOP_SOUND_SWITCH = current > TROOP_SOUND_SWITCH_Distance;
    EmitSoundSwitch();
    return;
  }
  const bool wasOn = TROOP_SOUND_SWITCH;
  if (current > soundDistance && current > TROOP_SOUND_SWITCH_Distance) {
    TROOP_SOUND_SWITCH = true;
  } else if (current < soundDistance && current <= TROOP_SOUND_SWITCH_Distance) {
    TROOP_SOUND_SWITCH = false;
  }
  soundDistance = current;
  if (TROOP_SOUND_SWITCH != wasOn) EmitSoundSwitch();
}

void TroopsMgr::OnLodChanged(int /*oldLevel*/, int newLevel) {
  _lodLevel = newLevel;
}

void TroopsMgr::OnSightDistanceChanged(float /*previous*/, float /*current*/) {}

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
  return record;
}

void TroopsMgr::RefreshTile() {}

void TroopsMgr::ShowAll(bool visiable) {
  for (const auto* registry : {&m_troopsItemDict, &m_scoutItemDict}) {
    for (const auto& entry : *registry) {
      if (engine::SceneObject* item = entry.second.Get()) item->SetActive(visiable);
    }
  }
}

void TroopsMgr::ResetStatics() {
  SimplyTroopsNum = DefaultSimplyTroopsNum;
  SimplySkillNum = DefaultSimplySkillNum;
  CONFIG_TROOP_SOUND_SWITCH = false;
  TROOP_SOUND_SWITCH_Distance = 0.0f;
  TROOP_SOUND_SWITCH = false;
  soundDistanceTracked = false;
  soundDistance = 0.0f;
  soldierTypeDict.clear();
}

void TroopsMgr::OnWake() {
  if (!instance) instance = engine::Ref<TroopsMgr>(this);
  _inited = true;
}

void TroopsMgr::OnEnable() {
  SightManager* sight = SightManager::Instance();
  if (sight && SceneManager::Instance()) {
    sight->DistanceChangedForTroopsActive = [self = engine::Ref<TroopsMgr>(this)](float previous,
                                                                                  float current) {
      if (TroopsMgr* manager = self.Get()) manager->OnSightDistanceChanged(previous, current);
    };
  }
}

void TroopsMgr::OnDestroy() {
  if (instance.Get() == this) instance = nullptr;
}

}  // namespace orvessa
