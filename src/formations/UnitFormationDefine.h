#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "formations/UnitFollowPointGroup.h"
#include "marches/TroopsUnitData.h"
#include "marches/UnitFollowType.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/math/Vector3.h"

namespace orvessa {

// An authored unit layout: one point group per layout size, turned into placement records by
// layout name and size. The lists are made once per key and then shared by every layout, so
// two layouts giving the same name share their lists. Scene fields: "clustering" (a list of
// point groups, each an object of the group's members, any of which may be left out) and
// "lodShow" (a list of offsets). Main thread only.
class UnitFormationDefine : public engine::Behaviour {
  ENGINE_COMPONENT(UnitFormationDefine)

 public:
  using PointList = std::vector<std::shared_ptr<TroopsUnitData>>;

  // The placement records of layout `defname` at size `formatSize`, stored under the key
  // defname followed by the size in decimal ("march2"): the stored list when there is one,
  // otherwise a new list made from clustering[formatSize] and stored. In order: the flag point
  // (row 0, column 0); the boss and the protect points on row 0 in the following columns; then
  // the three normal groups on rows 1, 2 and 3, one column number skipped before each group,
  // placed with the lodShow offsets. Each record stands at its authored point. A size outside
  // clustering gives a new empty list, not stored, and a warning.
  std::shared_ptr<PointList> GetPointList(const std::string& defname, int32_t formatSize) const;
  // A record of kind `ftype` at the row, column and local position given. With useLod it is
  // placed by the lodShow offsets instead: each in turn sets the row, the column plus the
  // offset's place and the position plus the offset, so the last offset stands; without
  // offsets such a record keeps its unplaced defaults.
  std::shared_ptr<TroopsUnitData> CreatePoint(int32_t row, int32_t column,
                                              const engine::Vector3& pos, bool useLod,
                                              UnitFollowType ftype) const;

  // One group per layout size, the size being its index.
  std::vector<std::shared_ptr<UnitFollowPointGroup>> clustering;
  std::vector<engine::Vector3> lodShow;

  // Layout key -> its placement records, shared by every layout; empty at start.
  static inline std::unordered_map<std::string, std::shared_ptr<PointList>> pointListDict;
};

}  // namespace orvessa
