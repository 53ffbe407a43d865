// The march registry's removal: delayed and immediate removal from the scripts, the
// deferred-removal queue, and its per-frame pacing, which destroys at most one queued march a
// frame so that a burst of removals does not tear down many object trees in one frame.
#include <algorithm>
#include <any>
#include <memory>
#include <optional>

#include "battle/SkillMgr.h"
#include "core/lua/GameEventMgr.h"
#include "formations/EnumTexSheetAnimType.h"
#include "formations/PathfindingMgr.h"
#include "marches/TroopsItem.h"
#include "marches/TroopsItemLod2.h"
#include "marches/TroopsMgr.h"
#include "marches/TroopsUnit.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/time/Time.h"
#include "world/objects/StreamedObjectServices.h"

namespace orvessa {

namespace troops_removal {

// The primary pointer went down this frame: the left mouse button or the first touch.
bool PrimaryPointerWentDown() {
  if (engine::Input::GetMouseButtonDown(0)) return true;
  if (engine::Input::TouchCount() < 1) return false;
  const std::optional<engine::Touch> touch = engine::Input::GetTouch(0);
  return touch && touch->phase == engine::TouchPhase::Began;
}

}  // namespace troops_removal

void TroopsMgr::DestroyTroops(int64_t id, float delayTime, bool isAttack) {
  if (id <= 0) return;
  TroopsMgr* manager = Instance();
  if (delayTime > 0.0f) {
    // The march plays out its end where it stands; the scripts remove it with a later call.
    if (const std::shared_ptr<TroopsItem> march = manager ? manager->GetTroops(id) : nullptr) {
      march->SetIsDelayDestory(true);
      march->Stop();
      march->PlayAnimByAnimType(
          isAttack ? EnumTexSheetAnimType::Attack : EnumTexSheetAnimType::Idle, true);
    }
    return;
  }
  if (manager) manager->RemoveTroops(id);
  PathfindingMgr::RemovePath(id);
}

bool TroopsMgr::RemoveTroops(int64_t id) {
  // Held here: a march of another unit type leaves the registry inside its ShiftDestroy.
  const std::shared_ptr<TroopsItem> march = GetTroops(id);
  // Scouts leave without MapTroopsRemove.
  if (!march) return RemoveScout(id);
  march->ShiftDestroy();
  march->SetAlwasyInSight(false);
  if (!m_troopsItemDict.contains(id)) {
    // Destroyed at once: its generation ends with it.
    if (const auto found = m_generations.find(id); found != m_generations.end()) {
      StopRoutine(found->second);
      m_generations.erase(found);
    }
  }
  RaiseTroopsEvent(false, id);
  return true;
}

void TroopsMgr::RemoveFromDict(int64_t id) {
  m_troopsItemDict.erase(id);
}

bool TroopsMgr::DelayShiftDestroy(int64_t id) {
  if (id <= 0) return false;
  if (std::find(waitDelayShiftDestroy.begin(), waitDelayShiftDestroy.end(), id) !=
      waitDelayShiftDestroy.end()) {
    return false;
  }
  waitDelayShiftDestroy.push_back(id);
  return true;
}

bool TroopsMgr::CheckRrecover(int64_t id) {
  bCheckRrecovering = true;
  bool found = false;
  if (id > 0) {
    const auto queued = std::find(waitDelayShiftDestroy.begin(), waitDelayShiftDestroy.end(), id);
    if (queued != waitDelayShiftDestroy.end()) {
      waitDelayShiftDestroy.erase(queued);
      found = true;
    }
  }
  bCheckRrecovering = false;
  return found;
}

void TroopsMgr::DestroyRemovedMarch(int64_t id) {
  const auto registered = m_troopsItemDict.find(id);
  if (registered == m_troopsItemDict.end()) return;
  const std::shared_ptr<TroopsItem> march = registered->second;
  if (const auto found = m_generations.find(id); found != m_generations.end()) {
    StopRoutine(found->second);
    m_generations.erase(found);
  }
  // A root still on its way goes back to the asset cache when it arrives.
  march->StopObjectLoading();
  // A root the scripts parked (or the next march already took) is left with its own unit
  // slots; only the units this march loaded below it go.
  engine::SceneObject* root = march->ItemObj();
  const bool handedOn = IsRootHandedOn(root, id);
  for (const engine::Ref<TroopsUnit>& unit : march->GetTroopsUnits()) {
    TroopsUnit* live = unit.Get();
    if (!live) continue;
    if (handedOn && live->GetTransform()->GetParent() == root->GetTransform()) continue;
    live->DestroyObject();
  }
  if (!handedOn) ReturnToAssetCache(root);
  TroopsItemLod2::Destroy(id);
  march->DelayShiftDestroyOver();
  m_troopsItemDict.erase(id);
  RaiseTroopsEvent(false, id);
}

bool TroopsMgr::IsRootHandedOn(const engine::SceneObject* root, int64_t owner) const {
  if (!root) return false;
  for (const engine::Ref<engine::SceneObject>& parked : m_troopWaitDestroyObjQueue) {
    if (parked.Get() == root) return true;
  }
  return std::any_of(m_troopsItemDict.begin(), m_troopsItemDict.end(), [&](const auto& entry) {
    return entry.first != owner && entry.second && entry.second->ItemObj() == root;
  });
}

void TroopsMgr::RaiseTroopsEvent(bool created, int64_t id) {
  GameEventMgr::Call(created ? EnumGameEvent::MapTroopsCreate : EnumGameEvent::MapTroopsRemove,
                     ObjectArray{std::any(id)});
}

void TroopsMgr::OnTick() {
  waitDelayShiftDestroyCount = static_cast<int32_t>(waitDelayShiftDestroy.size());
  if (!waitDelayShiftDestroy.empty()) {
    const float now = engine::Time::RealtimeSinceStartup();
    if (now - lastTimer > waitDSDLimitTime) {
      lastTimer = now;
      const int64_t id = waitDelayShiftDestroy.front();
      waitDelayShiftDestroy.pop_front();
      DestroyRemovedMarch(id);
    }
  }
  if (troops_removal::PrimaryPointerWentDown()) SkillMgr::CloseStaticObjSelectEffect();
}

}  // namespace orvessa
