/*
 * Coordinates the units that are direct children of this object. The fight calls keep, per target
 * uid, a list of attacker uids in order of arrival; its front entry decides whom the target faces,
 * and removing its last entry ends the target's fight. Units are reached through a cached helper
 * list, which is filled on demand and otherwise rebuilt by RefreshList. The camera setup is
 * independent of the fights and can be repeated.
 */
#include "battle/DungeonEditHelper.h"

#include <algorithm>
#include <memory>
#include <string>

#include "battle/DungeonEditData.h"
#include "battle/DungeonHangupHelper.h"
#include "core/lua/KEGUITools.h"
#include "platform/engine/app/Debug.h"
#include "platform/engine/app/Screen.h"
#include "platform/engine/camera/Camera.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/ui/Canvas.h"

namespace orvessa {

namespace {

// The visible width stays that of a screen of this size whatever the aspect ratio.
constexpr float kReferenceWidth = 1334.0f;
constexpr float kReferenceHeight = 760.0f;
constexpr int kCanvasSortingOrder = 5;

}  // namespace

const engine::TypeInfo& DungeonEditHelper::StaticType() {
  static const engine::TypeInfo type = [] {
    engine::TypeInfo info("DungeonEditHelper", &engine::Behaviour::StaticType(),
                          [] { return std::make_unique<DungeonEditHelper>(); });
    return info;
  }();
  return type;
}

void DungeonEditHelper::RefreshList() {
  dhhList.clear();
  dedList.clear();
  const engine::Transform* root = GetTransform();
  for (int i = 0; i < root->ChildCount(); ++i) {
    engine::SceneObject* child = root->GetChild(i)->GetSceneObject();
    auto* data = child->GetComponent<DungeonEditData>();
    // Children without data are left out of both lists, even when they have a helper.
    if (!data) continue;
    dedList.emplace_back(data);
    if (auto* unit = child->GetComponent<DungeonHangupHelper>()) dhhList.emplace_back(unit);
  }
}

const std::vector<engine::Ref<DungeonEditData>>& DungeonEditHelper::GetList() {
  RefreshList();
  return dedList;
}

// Walks the children afresh and leaves the cached lists alone, so it works before any RefreshList.
engine::SceneObject* DungeonEditHelper::GetPursuitObjWhenEditor(int32_t uid) const {
  const engine::Transform* root = GetTransform();
  for (int i = 0; i < root->ChildCount(); ++i) {
    engine::SceneObject* child = root->GetChild(i)->GetSceneObject();
    const auto* data = child->GetComponent<DungeonEditData>();
    if (data && data->uid == uid) return child;
  }
  return nullptr;
}

template <class Visit>
void DungeonEditHelper::ForEachUnitWithUid(int32_t uid, Visit&& visit) {
  // Filled only while empty: a unit added later is not visited until RefreshList runs. Unlike
  // RefreshList, this takes helpers whose object has no data.
  if (dhhList.empty()) {
    const engine::Transform* root = GetTransform();
    for (int i = 0; i < root->ChildCount(); ++i) {
      if (auto* unit = root->GetChild(i)->GetSceneObject()->GetComponent<DungeonHangupHelper>()) {
        dhhList.emplace_back(unit);
      }
    }
  }
  // By index: a visited unit may start or end fights of others through this helper.
  for (size_t i = 0; i < dhhList.size(); ++i) {
    // A unit destroyed since the list was filled reads as null and is skipped.
    DungeonHangupHelper* unit = dhhList[i].Get();
    if (unit && unit->uid == uid) visit(*unit);
  }
}

void DungeonEditHelper::OnBattle(int32_t attacker, int32_t target) {
  // Creates an empty list when the target had no attackers yet.
  std::vector<int32_t>& attackers = playerBeAtkUids[target];
  // An attacker is listed once, so one OverBattle removes it however often it reported the fight.
  if (std::find(attackers.begin(), attackers.end(), attacker) == attackers.end()) {
    attackers.push_back(attacker);
  }
  ForEachUnitWithUid(target, [this, target](DungeonHangupHelper& unit) {
    unit.OnBattle();
    // Looked up again: the fight just started may have changed the lists.
    const auto found = playerBeAtkUids.find(target);
    if (found != playerBeAtkUids.end() && !found->second.empty()) {
      unit.SetDireByAttrId(found->second.front());
    }
  });
}

void DungeonEditHelper::OverBattle(int32_t attacker, int32_t target) {
  const auto found = playerBeAtkUids.find(target);
  if (found == playerBeAtkUids.end()) return;
  std::vector<int32_t>& attackers = found->second;
  const auto listed = std::find(attackers.begin(), attackers.end(), attacker);
  // An attacker that is not listed changes nothing, so a repeated call cannot end the target's
  // fight again.
  if (listed == attackers.end()) return;
  attackers.erase(listed);
  // With attackers 7 and 9, the end of 7 leaves 9 and turns the target to 9; the end of 9 empties
  // the list and ends the target's fight.
  if (!attackers.empty()) {
    // Copied out because a visited unit may change the attacker list while the loop runs.
    const int32_t next = attackers.front();
    ForEachUnitWithUid(target, [next](DungeonHangupHelper& unit) { unit.SetDireByAttrId(next); });
    return;
  }
  ForEachUnitWithUid(target, [](DungeonHangupHelper& unit) { unit.OverBattle(); });
}

void DungeonEditHelper::RefreshChapterID(int32_t chapterId) {
  const engine::Transform* root = GetTransform();
  for (int i = 0; i < root->ChildCount(); ++i) {
    engine::SceneObject* child = root->GetChild(i)->GetSceneObject();
    // Helper and data each hold their own chapter id, so both are written, and a child may have
    // just one of them.
    if (auto* unit = child->GetComponent<DungeonHangupHelper>()) unit->chapterID = chapterId;
    if (auto* data = child->GetComponent<DungeonEditData>()) data->chapterID = chapterId;
  }
}

void DungeonEditHelper::InitCamera() {
  engine::SceneObject* own = GetSceneObject();
  auto* camera = own->GetComponentInChildren<engine::Camera>(true);
  if (!camera) return;
  const engine::Transform* parent = GetTransform()->GetParent();
  auto* canvas = parent ? parent->GetSceneObject()->GetComponent<engine::ui::Canvas>() : nullptr;
  if (canvas) {
    canvas->SetRenderMode(engine::ui::RenderMode::ScreenSpaceCamera);
    canvas->SetWorldCamera(camera);
    canvas->SetSortingOrder(kCanvasSortingOrder);
  } else {
    // Only the canvas setup is skipped in this case; the camera size is still fitted below.
    engine::Debug::LogWarning("DungeonEditHelper.InitCamera: no canvas on the parent of " +
                              KEGUITools::GetHierarchy(own));
  }
  // The size is remembered before the first scaling, since afterwards the camera holds the scaled
  // value.
  if (!cameraSizeStored_) {
    storedCameraSize_ = camera->OrthographicSize();
    cameraSizeStored_ = true;
  }
  // The factor is the reference aspect ratio divided by the screen's. A 1334 by 760 screen gives
  // 1; a 1520 by 760 screen gives about 1.755 / 2 = 0.878, so a stored size of 5 becomes about
  // 4.39 and the visible width stays the same. The casts keep the division from being done in
  // integers.
  const float factor = kReferenceWidth / kReferenceHeight *
                       static_cast<float>(engine::Screen::Height()) /
                       static_cast<float>(engine::Screen::Width());
  camera->SetOrthographicSize(storedCameraSize_ * factor);
}

}  // namespace orvessa
