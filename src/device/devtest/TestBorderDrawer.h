#pragma once

#include <vector>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/math/Vector2Int.h"

namespace orvessa {

class LodBorderLine;

// A developer holder of border-drawing test data: the root and grid template of a test border,
// the border-line zoom component, grid points and a mesh colour. It does nothing by itself.
class TestBorderDrawer : public engine::Behaviour {
  ENGINE_COMPONENT(TestBorderDrawer)

 public:
  // Scene-set fields.
  engine::Ref<engine::SceneObject> borderRoot;
  engine::Ref<engine::SceneObject> gridTemplate;
  engine::Ref<LodBorderLine> borderDrawer;
  std::vector<engine::Vector2Int> testPoints;
  engine::Color meshColor = engine::Color::Green();
};

}  // namespace orvessa
