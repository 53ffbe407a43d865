#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/math/Vector3.h"

namespace orvessa {

// An editing tool that lays out a width × length grid of points centred on `root`: as child
// objects of `root` named by their index, or as a list of world positions. Column c (0 to
// width - 1) runs toward -z, row r (0 to length - 1) toward +x; point (c, r) has the index
// c × length + r. Rows of one parity can be pushed along z by `offsetValue`.
// Scene fields: every public field under its name.
class BattleMapGrid : public engine::Behaviour {
  ENGINE_COMPONENT(BattleMapGrid)

 public:
  // Which rows get `offsetValue` added to their z.
  enum class OffsetType : int32_t { None = 0, Odd = 1, Even = 2 };

  int32_t width = 3;
  int32_t length = 3;
  float widthInterval = 0.5f;
  float lengthInterval = 0.5f;
  // Lay the grid out as child objects rather than as positions.
  bool needCreateObj = false;
  // None: the component's own transform.
  engine::Ref<engine::Transform> root;
  std::vector<engine::Ref<engine::Transform>> points;
  std::vector<engine::Vector3> vectors;
  OffsetType offsetType = OffsetType::None;
  float offsetValue = 0.0f;

  // Lays the grid out again (objects or positions, by `needCreateObj`). A negative width or
  // length, or a grid of more points than a 32-bit index counts, is refused with a warning
  // line and changes nothing.
  void RefreshPoint();
  // `points` becomes the children of the root, in their order.
  void ReorderChildren();

 private:
  // The local position of point (column, row) for the current settings.
  engine::Vector3 PointPosition(int32_t column, int32_t row) const;
  engine::Transform* Root() const;
  void LayOutObjects(engine::Transform& rootTransform, int32_t count);
  void LayOutPositions(const engine::Transform& rootTransform);
};

}  // namespace orvessa
