#pragma once

#include <functional>
#include <string>

#include "overlays/MapMarkArrow.h"
#include "overlays/MapMarkDot.h"
#include "overlays/MapMarkMgr.h"
#include "overlays/MapMarkQueueSelect.h"
#include "overlays/MapMarkSelect.h"
#include "overlays/MapMarkTarget.h"
#include "overlays/MapMarkTroopsTargetArrow.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/render/SpriteRenderer.h"

namespace orvessa {

// The mark manager's records, as the tests look at them.
struct MapMarkMgrTestAccess {
  static const MapMarkMgr::ObjItem* Record(const MapMarkMgr& manager,
                                           MapMarkMgr::EnumMarkType type) {
    const auto found = manager.m_marks.find(static_cast<int32_t>(type));
    return found == manager.m_marks.end() ? nullptr : &found->second;
  }
  static size_t RecordCount(const MapMarkMgr& manager) { return manager.m_marks.size(); }
  static const std::vector<MapMarkMgr::ObjItem>& Circles(const MapMarkMgr& manager) {
    return manager.selfTroopsSelectMarks;
  }
  static bool IsInvoke(const MapMarkMgr& manager) { return manager.isInvoke; }
};

}  // namespace orvessa

namespace mark_scene_test {

// The names of the mark objects, in mark type order, as the world scene lays them out.
inline const char* const kMarkNames[] = {"PathArrow",      "TroopsTargetArrow",
                                         "TroopsSelected", "TroopsSelected_QueueUI",
                                         "TargetRing",     "NotTroopsSelected"};

// A mark manager on the object `name` with one child per mark type, each passed to `dress`
// (with its type) before the manager is added, so that its enabling finds them ready.
inline orvessa::MapMarkMgr* MakeMarkManager(
    const std::string& name = "Marks",
    const std::function<void(engine::SceneObject&, orvessa::MapMarkMgr::EnumMarkType)>& dress =
        {}) {
  engine::SceneObject* root = engine::SceneObject::Create(name);
  int type = 0;
  for (const char* mark : kMarkNames) {
    engine::SceneObject* child = engine::SceneObject::Create(mark);
    child->GetTransform()->SetParent(root->GetTransform(), false);
    if (dress) dress(*child, static_cast<orvessa::MapMarkMgr::EnumMarkType>(type));
    ++type;
  }
  return root->AddComponent<orvessa::MapMarkMgr>();
}

// A child of `parent` named `name`, with a sprite renderer.
inline engine::SceneObject* SpriteChild(engine::SceneObject& parent, const std::string& name) {
  engine::SceneObject* child = engine::SceneObject::Create(name);
  child->GetTransform()->SetParent(parent.GetTransform(), false);
  child->AddComponent<engine::SpriteRenderer>();
  return child;
}

// The world scene's marks with their components: the path arrow, the three target arrows (named
// "arrow0" to "arrow2"), the selection circle (with "circle", "circle/c1", "circle/c2"), the queue
// selection, the target ring (sprites "sr1" and "sr2") and a dot on the last type.
inline void DressMark(engine::SceneObject& mark, orvessa::MapMarkMgr::EnumMarkType type) {
  using Type = orvessa::MapMarkMgr::EnumMarkType;
  switch (type) {
    case Type::PathArrow:
      mark.AddComponent<orvessa::MapMarkArrow>();
      break;
    case Type::TroopsTargetArrow: {
      auto* arrows = mark.AddComponent<orvessa::MapMarkTroopsTargetArrow>();
      for (int i = 0; i < 3; ++i) {
        engine::SceneObject* arrow = engine::SceneObject::Create("arrow" + std::to_string(i));
        arrow->GetTransform()->SetParent(mark.GetTransform(), false);
        arrows->arrows.emplace_back(arrow->GetTransform());
      }
      break;
    }
    case Type::TroopsSelected: {
      engine::SceneObject* circle = engine::SceneObject::Create("circle");
      circle->GetTransform()->SetParent(mark.GetTransform(), false);
      SpriteChild(*circle, "c1");
      SpriteChild(*circle, "c2");
      mark.AddComponent<orvessa::MapMarkSelect>();
      break;
    }
    case Type::TroopsSelected_QueueUI:
      mark.AddComponent<orvessa::MapMarkQueueSelect>();
      break;
    case Type::TroopsTargetMapElemSelected: {
      auto* ring = mark.AddComponent<orvessa::MapMarkTarget>();
      ring->sr1 = SpriteChild(mark, "sr1")->GetComponent<engine::SpriteRenderer>();
      ring->sr2 = SpriteChild(mark, "sr2")->GetComponent<engine::SpriteRenderer>();
      break;
    }
    case Type::NotTroopsSelected:
      mark.AddComponent<orvessa::MapMarkDot>();
      break;
  }
}

}  // namespace mark_scene_test
