#pragma once

#include <string>

#include "formations/PathfindingMgr.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/render/LineRenderer.h"
#include "platform/engine/render/SpriteRenderer.h"
#include "ui/components/StateGroupComp.h"

namespace orvessa_testing {

// The world scene's route layout with a route-line manager on its root: the root's first child is
// the pool node, whose first child is the line template (a line renderer, a state group and the
// "start" and "end" markers with sprite renderers). Every test that draws route lines starts
// from it, since lines are copies of the template.
inline orvessa::PathfindingMgr* MakeRouteLines(const std::string& name = "RouteLines") {
  engine::SceneObject* root = engine::SceneObject::Create(name);
  engine::SceneObject* pool = engine::SceneObject::Create("Pool");
  pool->GetTransform()->SetParent(root->GetTransform(), false);
  engine::SceneObject* line = engine::SceneObject::Create("Line");
  line->GetTransform()->SetParent(pool->GetTransform(), false);
  line->AddComponent<engine::LineRenderer>();
  line->AddComponent<orvessa::StateGroupComp>();
  for (const char* marker : {"start", "end"}) {
    engine::SceneObject* child = engine::SceneObject::Create(marker);
    child->GetTransform()->SetParent(line->GetTransform(), false);
    child->AddComponent<engine::SpriteRenderer>();
  }
  return root->AddComponent<orvessa::PathfindingMgr>();
}

}  // namespace orvessa_testing
