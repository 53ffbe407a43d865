/*
 * Computes a centred grid of points and stores it either as child objects or as a list of
 * positions. RefreshPoint checks the size and picks one of two layout methods, which both empty
 * the two lists, then fill one of them column by column with positions from PointPosition. The
 * object layout reuses the children already under the root, so their number is corrected before
 * they are placed. ReorderChildren goes the other way and takes the list from the children as they
 * stand.
 */
#include "battle/BattleMapGrid.h"

#include <limits>
#include <memory>
#include <string>

#include "platform/engine/app/Debug.h"
#include "platform/engine/core/ObjectStore.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/serial/FieldBinding.h"

namespace orvessa {

const engine::TypeInfo& BattleMapGrid::StaticType() {
  // Built once, on the first call, and shared by later calls. The strings are the names the fields
  // are bound under, so they can stay the same when a member is renamed.
  static const engine::TypeInfo type = [] {
    engine::TypeInfo info("BattleMapGrid", &engine::Behaviour::StaticType(),
                          [] { return std::make_unique<BattleMapGrid>(); });
    info.AddField(engine::MakeField("width", &BattleMapGrid::width))
        .AddField(engine::MakeField("length", &BattleMapGrid::length))
        .AddField(engine::MakeField("widthInterval", &BattleMapGrid::widthInterval))
        .AddField(engine::MakeField("lengthInterval", &BattleMapGrid::lengthInterval))
        .AddField(engine::MakeField("needCreateObj", &BattleMapGrid::needCreateObj))
        .AddField(engine::MakeField("root", &BattleMapGrid::root))
        .AddField(engine::MakeField("points", &BattleMapGrid::points))
        .AddField(engine::MakeField("vectors", &BattleMapGrid::vectors))
        .AddField(engine::MakeField("offsetType", &BattleMapGrid::offsetType))
        .AddField(engine::MakeField("offsetValue", &BattleMapGrid::offsetValue));
    return info;
  }();
  return type;
}

engine::Transform* BattleMapGrid::Root() const {
  return root ? root.Get() : GetTransform();
}

engine::Vector3 BattleMapGrid::PointPosition(int32_t column, int32_t row) const {
  // The middle row and column (whole-number halves) sit at the centre; even counts put the
  // centre between the two middle points.
  const int32_t middleRow = length / 2;
  const int32_t middleColumn = width / 2;
  // With length 4 and interval 0.5, middleRow is 2 and halfLength 0.25, so x runs -0.75, -0.25,
  // 0.25, 0.75. With length 3, middleRow is 1 and halfLength 0, so x runs -0.5, 0, 0.5.
  const float halfLength = length % 2 == 0 ? lengthInterval / 2.0f : 0.0f;
  const float halfWidth = width % 2 == 0 ? widthInterval / 2.0f : 0.0f;
  const float x = lengthInterval * static_cast<float>(row) -
                  (lengthInterval * static_cast<float>(middleRow) - halfLength);
  // Column is subtracted, so z falls as it grows: width 3 with interval 0.5 gives 0.5, 0, -0.5.
  float z = widthInterval * static_cast<float>(middleColumn) - halfWidth -
            widthInterval * static_cast<float>(column);
  // Rows count from 0, so OffsetType::Even moves the first row and Odd the second.
  const bool oddRow = row % 2 != 0;
  if ((offsetType == OffsetType::Odd && oddRow) || (offsetType == OffsetType::Even && !oddRow)) {
    z += offsetValue;
  }
  return {x, 0.0f, z};
}

void BattleMapGrid::RefreshPoint() {
  // One factor is widened before multiplying: 65536 by 65536 is 4294967296, which does not fit in
  // 32 bits. The signs are tested separately because two negative sizes give a positive product.
  const int64_t count = static_cast<int64_t>(width) * length;
  if (width < 0 || length < 0 || count > std::numeric_limits<int32_t>::max()) {
    engine::Debug::LogWarning("BattleMapGrid.RefreshPoint: width " + std::to_string(width) +
                              " and length " + std::to_string(length) + " make no grid");
    return;
  }
  engine::Transform* rootTransform = Root();
  if (!rootTransform) return;
  if (needCreateObj) {
    LayOutObjects(*rootTransform, static_cast<int32_t>(count));
  } else {
    LayOutPositions(*rootTransform);
  }
}

void BattleMapGrid::LayOutObjects(engine::Transform& rootTransform, int32_t count) {
  // The child at index count is the first one too many. It must be destroyed immediately:
  // ChildCount has to drop within the loop, or the loop would not end.
  while (rootTransform.ChildCount() > count) {
    engine::DestroyImmediate(rootTransform.GetChild(count)->GetSceneObject());
  }
  // New children are added after the kept ones, so with 2 children and a count of 5 the new ones
  // are named 2, 3 and 4.
  for (int32_t index = rootTransform.ChildCount(); index < count; ++index) {
    engine::SceneObject* child = engine::SceneObject::Create(std::to_string(index));
    child->GetTransform()->SetParent(&rootTransform, false);
  }
  points.clear();
  vectors.clear();
  for (int32_t column = 0; column < width; ++column) {
    for (int32_t row = 0; row < length; ++row) {
      engine::Transform* point = rootTransform.GetChild(column * length + row);
      // Kept children are renamed too, since they may carry any name. With length 3, column 1 and
      // row 2 give the index 5.
      point->GetSceneObject()->SetName(std::to_string(column * length + row));
      point->SetLocalPosition(PointPosition(column, row));
      points.emplace_back(point);
    }
  }
}

void BattleMapGrid::LayOutPositions(const engine::Transform& rootTransform) {
  points.clear();
  vectors.clear();
  // Only the root's position is added, so its rotation and scale do not affect these points,
  // whereas the child objects are placed in its local space.
  const engine::Vector3 origin = rootTransform.Position();
  for (int32_t column = 0; column < width; ++column) {
    for (int32_t row = 0; row < length; ++row)
      vectors.push_back(PointPosition(column, row) + origin);
  }
}

void BattleMapGrid::ReorderChildren() {
  // The list is emptied before the root is tested, so without a root it ends up empty. The vectors
  // list is not touched.
  points.clear();
  engine::Transform* rootTransform = Root();
  if (!rootTransform) return;
  for (int index = 0; index < rootTransform->ChildCount(); ++index) {
    points.emplace_back(rootTransform->GetChild(index));
  }
}

}  // namespace orvessa
