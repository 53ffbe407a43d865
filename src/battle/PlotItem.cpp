/*
 * Drives one battle slot: its add object, its ready effect and the marker that follows a dragged
 * troop. SetSelectPlotActive(true) links the slot to its manager's slot list;
 * UpdateSelectObjPosition then moves the marker and looks for the nearest slot, and EndDrag acts
 * on that result and hands a position to its callback. Without the link the distance check does
 * nothing. Only slots with a negative index can be drop targets, which lets index 0 stand for no
 * target.
 */
#include "battle/PlotItem.h"

#include <limits>

#include "battle/ArenaMgr.h"
#include "battle/DungeonMgr.h"
#include "core/helper/TextFormat.h"
#include "platform/engine/core/ObjectStore.h"
#include "platform/engine/render/SpriteRenderer.h"

namespace orvessa {

namespace {

// A drop point this far or farther from every player slot snaps onto none.
constexpr float kSnapDistance = 5.0f;

engine::SceneObject* ChildObject(engine::Transform* parent, const char* name) {
  engine::Transform* child = parent ? parent->Find(name) : nullptr;
  return child ? child->GetSceneObject() : nullptr;
}

void ShowChild(engine::Transform* parent, const char* name, bool active) {
  if (engine::SceneObject* child = ChildObject(parent, name)) child->SetActive(active);
}

}  // namespace

// The refs are filled before Init, which finds the children through them, and the add object can
// be shown only once Init has found it. Index -2 shows bgL and hides bgR, 3 does the reverse, and
// 0 hides both.
PlotItem::PlotItem(engine::SceneObject* obj, int32_t index, int64_t troopsId, int32_t type)
    : sceneType(type), idx(index), id(troopsId) {
  plotObj = engine::Ref<engine::SceneObject>(obj);
  if (obj) plotObjTran = engine::Ref<engine::Transform>(obj->GetTransform());
  Init();
  SetAddObjActive(true);
  ShowChild(plotObjTran.Get(), "bgL", idx < 0);
  ShowChild(plotObjTran.Get(), "bgR", idx > 0);
}

void PlotItem::Init() {
  engine::Transform* root = plotObjTran.Get();
  if (!plotObj || !root) return;
  if (engine::Transform* marker = root->Find("selectPlot")) {
    selectPlotTran = engine::Ref<engine::Transform>(marker);
  }
  if (engine::SceneObject* add = ChildObject(root, "add")) {
    // Slot -1 names its child "add_-1". The child no longer bears the name "add" afterwards, so
    // later access goes through addObj.
    add->SetName("add_" + std::to_string(idx));
    addObj = engine::Ref<engine::SceneObject>(add);
  }
  if (engine::Transform* vfx = root->Find("vfxReady")) {
    readyVfxObj = engine::Ref<engine::Transform>(vfx);
  }
}

void PlotItem::SetAddObjActive(bool active) {
  if (idx >= 0 || !addObj) return;
  addObj->SetActive(active);
}

void PlotItem::SetVfxReadyObjActive(bool active) {
  if (idx >= 0 || !readyVfxObj) return;
  readyVfxObj->GetSceneObject()->SetActive(active);
}

void PlotItem::SetSelectPlotActive(bool active) {
  if (selectPlotTran) selectPlotTran->GetSceneObject()->SetActive(active);
  // The link changes even when the object has no marker child.
  linked = active;
}

// The result points at the manager's own list, so it must not be kept across a stance switch.
const std::vector<std::shared_ptr<PlotItem>>* PlotItem::LinkedPlots() const {
  if (!linked) return nullptr;
  if (sceneType == 0) {
    const ArenaMgr* arena = ArenaMgr::Instance();
    return arena ? &arena->plots() : nullptr;
  }
  const DungeonMgr* dungeon = DungeonMgr::Instance();
  return dungeon ? &dungeon->plots() : nullptr;
}

void PlotItem::SwitchStance(int64_t troopsId, int32_t oldIdx, int32_t newIdx) const {
  if (sceneType == 0) {
    if (ArenaMgr* arena = ArenaMgr::Instance()) arena->SwitchTroopsStance(troopsId, oldIdx, newIdx);
    return;
  }
  if (DungeonMgr* dungeon = DungeonMgr::Instance()) {
    dungeon->SwitchTroopsStance(troopsId, oldIdx, newIdx);
  }
}

engine::Vector3 PlotItem::OwnLocalPosition() const {
  return plotObjTran ? plotObjTran->LocalPosition() : engine::Vector3();
}

void PlotItem::UpdateSelectObjPosition(const engine::Vector3& position) {
  currDragTroopsPos = position;
  if (selectPlotTran) selectPlotTran->SetPosition(position);
  CheckDistance();
}

void PlotItem::CheckDistance() {
  const std::vector<std::shared_ptr<PlotItem>>* plots = LinkedPlots();
  if (!plots) return;
  float nearest = std::numeric_limits<float>::max();
  int32_t nearestIdx = 0;
  bool found = false;
  for (const std::shared_ptr<PlotItem>& plot : *plots) {
    if (!plot || !plot->plotObjTran || plot->idx >= 0) continue;
    const float distance =
        engine::Vector3::Distance(plot->plotObjTran->LocalPosition(), currDragTroopsPos);
    // On equal distances the later slot of the list wins.
    if (distance <= nearest) {
      nearest = distance;
      nearestIdx = plot->idx;
      found = true;
    }
  }
  // With slot -1 at 4.2 and slot -2 at 6.0 this gives 4.2, -1 and green; a nearest distance of
  // exactly 5.0 gives red. Without a candidate both values are 0, and EndDrag then leaves the
  // stance alone.
  minDistance = found ? nearest : 0.0f;
  closeToIdx = found ? nearestIdx : 0;
  SetColor(minDistance >= kSnapDistance ? engine::Color::Red() : engine::Color::Green());
}

void PlotItem::EndDrag(const std::function<void(const engine::Vector3&)>& callback) {
  engine::Vector3 handedBack = OwnLocalPosition();
  // Fetched first, because SetSelectPlotActive(false) below clears the link and LinkedPlots would
  // then return null.
  const std::vector<std::shared_ptr<PlotItem>>* plots = LinkedPlots();
  if (minDistance >= kSnapDistance) {
    Reset();
  } else if (closeToIdx != 0 && plots) {
    Reset();
    // A drop on the slot's own place only resets the marker.
    if (closeToIdx != idx) {
      // The switch may replace slots of the list; walk a copy.
      const std::vector<std::shared_ptr<PlotItem>> targets = *plots;
      for (const std::shared_ptr<PlotItem>& plot : targets) {
        if (!plot || plot->idx != closeToIdx) continue;
        plot->SetSelectPlotActive(true);
        handedBack = plot->OwnLocalPosition();
      }
      SetSelectPlotActive(false);
      // The switch comes last: the target's position is already read and both markers are set
      // before the manager may replace slots.
      SwitchStance(id, idx, closeToIdx);
    }
  }
  if (callback) callback(handedBack);
  // Clearing after the callback also undoes a link the callback set on this slot, so the next drag
  // has to link again.
  closeToIdx = 0;
  minDistance = 0.0f;
  linked = false;
}

void PlotItem::Reset() {
  ResetSelectObjPosition();
  SetColor(engine::Color::Green());
}

void PlotItem::ResetSelectObjPosition() {
  if (selectPlotTran) selectPlotTran->SetLocalPosition(engine::Vector3());
}

void PlotItem::SetColor(const engine::Color& color) {
  if (!selectPlotTran) return;
  auto* sprite = selectPlotTran->GetSceneObject()->GetComponent<engine::SpriteRenderer>();
  if (sprite) sprite->SetColor(color);
}

// Empties the slot but keeps idx, which SetAddObjActive needs to hide the add object and which
// lets the slot still be found as a target.
void PlotItem::Clear() {
  Reset();
  id = 0;
  SetSelectPlotActive(false);
  SetAddObjActive(false);
  minDistance = 0.0f;
  closeToIdx = 0;
  tempVec3 = engine::Vector3();
  currDragTroopsPos = engine::Vector3();
}

void PlotItem::Destory() {
  Reset();
  // Index 0 makes CheckDistance pass over this item if a list still holds it.
  idx = 0;
  id = 0;
  if (engine::SceneObject* obj = plotObj.Get()) engine::Destroy(obj);
  linked = false;
}

std::string PlotItem::ToString() const {
  return Format("sceneType:{0}, idx:{1}, id:{2}", sceneType, idx, id);
}

}  // namespace orvessa
