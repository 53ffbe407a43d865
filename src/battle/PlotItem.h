#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/Internal.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/math/Vector3.h"
#include "platform/lua/SharedObject.h"

namespace orvessa {

// One numbered placement stand of an arena (scene kind 0) or dungeon (any other kind) scene,
// wrapping a clone of the scene's slot template: its side's background, its add button, its
// ready effect and the select marker that follows a dragged march and turns red or green by
// whether the drop would snap onto one of the player's slots. Index below 0: the player's
// side; above 0: the opponent's. Held through std::shared_ptr by its scene's slot list. Main
// thread only.
class PlotItem {
 public:
  PlotItem(engine::SceneObject* obj, int32_t index, int64_t troopsId, int32_t type);

  // Finds the select marker, the add button (naming it "add_" with the index) and the ready
  // effect among the slot object's children; nothing without a slot object.
  void Init();
  void SetID(int64_t troopsId) { id = troopsId; }
  // Only the player's slots have an add button or a ready effect; other slots ignore these.
  void SetAddObjActive(bool active);
  void SetVfxReadyObjActive(bool active);
  // Showing the marker links the slot to its scene's slot list; hiding it drops the link.
  void SetSelectPlotActive(bool active);
  // The marker stands at the drag point (world position) and the distance check runs.
  void UpdateSelectObjPosition(const engine::Vector3& position);
  // The nearest of the player's slots to the last drag point; red from 5 units on.
  void CheckDistance();
  // The drop: switches the march onto the nearest player slot within 5 units and hands that
  // slot's local position to the callback, or hands back this slot's own.
  void EndDrag(const std::function<void(const engine::Vector3&)>& callback);
  // The marker back at the slot centre, green.
  void Reset();
  void ResetSelectObjPosition();
  void SetColor(const engine::Color& color);
  // Empty again: no march, marker and add button hidden, no link.
  void Clear();
  // Destroys the slot object.
  void Destory();
  std::string ToString() const;

  int32_t sceneType = 0;
  int32_t idx = 0;
  int64_t id = 0;
  engine::Ref<engine::SceneObject> plotObj;
  engine::Ref<engine::Transform> plotObjTran;
  engine::Ref<engine::Transform> selectPlotTran;
  engine::Ref<engine::SceneObject> addObj;
  engine::Ref<engine::Transform> readyVfxObj;
  engine::Vector3 tempVec3;

  // What the last distance check found (the tests and the scripts read them).
  ORVESSA_PROPERTY int32_t CloseToIdx() const { return closeToIdx; }
  ORVESSA_PROPERTY float MinDistance() const { return minDistance; }
  ORVESSA_PROPERTY bool Linked() const { return linked; }

 private:
  // The scene's slot list while linked; empty otherwise or without that scene.
  const std::vector<std::shared_ptr<PlotItem>>* LinkedPlots() const;
  void SwitchStance(int64_t troopsId, int32_t oldIdx, int32_t newIdx) const;
  engine::Vector3 OwnLocalPosition() const;

  engine::Vector3 currDragTroopsPos;
  int32_t closeToIdx = 0;
  // Stands for the link to the scene's slot list (m_plots): the list is looked up on the scene
  // at each use, so a slot never holds a list its scene has replaced or destroyed.
  bool linked = false;
  float minDistance = 0.0f;
};

}  // namespace orvessa

template <>
struct lua::SharedClass<orvessa::PlotItem> : std::true_type {};
