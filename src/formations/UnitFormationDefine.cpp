/*
 * Loads authored unit layouts from templates and turns them into placement records. The two codecs
 * read and write the point groups that StaticType registers under clustering. GetPointList looks
 * in the static pointListDict first and, on a miss, walks one group in a fixed order, making each
 * record through CreatePoint. The finished list is stored and shared, so later edits to clustering
 * or lodShow do not reach a list already made.
 */
#include "formations/UnitFormationDefine.h"

#include <cstddef>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/engine/app/Debug.h"
#include "platform/engine/serial/FieldBinding.h"
#include "platform/engine/serial/RecordCodec.h"

// A point group in a template: an object of its members, each of which may be left out.
template <>
struct engine::FieldCodec<orvessa::UnitFollowPointGroup>
    : engine::RecordCodec<engine::FieldCodec<orvessa::UnitFollowPointGroup>,
                          orvessa::UnitFollowPointGroup, engine::Vector3, engine::Vector3,
                          std::vector<engine::Vector3>, std::vector<engine::Vector3>,
                          std::vector<engine::Vector3>, std::vector<engine::Vector3>,
                          std::vector<engine::Vector3>> {
  using Group = orvessa::UnitFollowPointGroup;
  // The entries follow the order of the type arguments above, two vectors and then five lists, so
  // a new member has to be added to both.
  static constexpr Layout kLayout =
      MakeLayout("a unit follow point group", {"pointHead", &Group::pointHead},
                 {"pointFlag", &Group::pointFlag}, {"pointsNormal1", &Group::pointsNormal1},
                 {"pointsNormal2", &Group::pointsNormal2}, {"pointsNormal3", &Group::pointsNormal3},
                 {"pointsProtect", &Group::pointsProtect}, {"pointsBoss", &Group::pointsBoss});
};

// Every group of a template is present: an entry that is not a group refuses the template.
template <>
struct engine::FieldCodec<std::shared_ptr<orvessa::UnitFollowPointGroup>> {
  using Group = orvessa::UnitFollowPointGroup;
  static constexpr bool kDeferred = false;
  static bool Read(const nlohmann::json& value, std::shared_ptr<Group>& out,
                   engine::SerializationContext& context) {
    // Read into a fresh group and handed over only on success, so a failed read leaves out as it
    // was.
    auto group = std::make_shared<Group>();
    if (!engine::FieldCodec<Group>::Read(value, *group, context)) return false;
    out = std::move(group);
    return true;
  }
  static nlohmann::json Write(const std::shared_ptr<Group>& value,
                              engine::SerializationContext& context) {
    // A null entry is written as a default group, which keeps the list's length and so keeps each
    // later group at the index that is its size.
    return engine::FieldCodec<Group>::Write(value ? *value : Group{}, context);
  }
};

namespace orvessa {

namespace unit_formation_points {

// The record kinds of the normal groups, by row (1 to 3).
constexpr UnitFollowType kNormalKinds[] = {UnitFollowType::Normal1, UnitFollowType::Normal2,
                                           UnitFollowType::Normal3};

}  // namespace unit_formation_points

const engine::TypeInfo& UnitFormationDefine::StaticType() {
  static const engine::TypeInfo type = [] {
    engine::TypeInfo info("UnitFormationDefine", &engine::Behaviour::StaticType(),
                          [] { return std::make_unique<UnitFormationDefine>(); });
    // MakeField uses the codecs for these types, so the specializations above must stay ahead of
    // this function. The static pointListDict is not registered and is never part of a template.
    info.AddField(engine::MakeField("clustering", &UnitFormationDefine::clustering))
        .AddField(engine::MakeField("lodShow", &UnitFormationDefine::lodShow));
    return info;
  }();
  return type;
}

std::shared_ptr<UnitFormationDefine::PointList> UnitFormationDefine::GetPointList(
    const std::string& defname, int32_t formatSize) const {
  // The lookup comes before the size check, so a list stored under this key is returned even when
  // this layout has no such size.
  const std::string key = defname + std::to_string(formatSize);
  if (const auto stored = pointListDict.find(key); stored != pointListDict.end()) {
    return stored->second;
  }
  const bool known = formatSize >= 0 && static_cast<size_t>(formatSize) < clustering.size();
  // A null group is treated like a missing size. Testing known first keeps the index within
  // clustering.
  if (!known || !clustering[static_cast<size_t>(formatSize)]) {
    engine::Debug::LogWarning("UnitFormationDefine.GetPointList: '" + GetName() +
                              "' has no layout size " + std::to_string(formatSize) + " (it has " +
                              std::to_string(clustering.size()) + "); no points for '" + key + "'");
    // Left out of pointListDict so that a later call can still succeed once clustering has this
    // size.
    return std::make_shared<PointList>();
  }
  const UnitFollowPointGroup& group = *clustering[static_cast<size_t>(formatSize)];

  auto points = std::make_shared<PointList>();
  int32_t column = 0;
  // The column counter runs on through all groups. With two boss points and one protect point, the
  // flag takes column 0, the bosses 1 and 2, the protect point 3, and the counter is left at 4.
  points->push_back(CreatePoint(0, column++, group.pointFlag, false, UnitFollowType::Flag));
  for (const engine::Vector3& point : group.pointsBoss) {
    points->push_back(CreatePoint(0, column++, point, false, UnitFollowType::Boss));
  }
  for (const engine::Vector3& point : group.pointsProtect) {
    points->push_back(CreatePoint(0, column++, point, false, UnitFollowType::Protect));
  }
  // Each normal group starts one column further on, its row one further back.
  const std::vector<engine::Vector3>* normals[] = {&group.pointsNormal1, &group.pointsNormal2,
                                                   &group.pointsNormal3};
  for (int32_t row = 1; row <= 3; ++row) {
    // Runs for an empty group too. Continuing from 4, the first normal group starts at 5; with two
    // points it uses 5 and 6, and the second group starts at 8. These are the columns passed in,
    // before CreatePoint adds its lodShow shift.
    ++column;
    const UnitFollowType kind = unit_formation_points::kNormalKinds[row - 1];
    for (const engine::Vector3& point : *normals[row - 1]) {
      points->push_back(CreatePoint(row, column++, point, true, kind));
    }
  }
  // Stored only when complete. The caller receives the stored list itself, not a copy, so changing
  // it or its records affects every later caller with this key.
  pointListDict[key] = points;
  return points;
}

std::shared_ptr<TroopsUnitData> UnitFormationDefine::CreatePoint(int32_t row, int32_t column,
                                                                 const engine::Vector3& pos,
                                                                 bool useLod,
                                                                 UnitFollowType ftype) const {
  auto point = std::make_shared<TroopsUnitData>();
  point->followType = ftype;
  // Flag, boss and protect points take this branch and ignore lodShow.
  if (!useLod) {
    point->row = row;
    point->column = column;
    point->position = pos;
    point->initPosition = pos;
    return point;
  }
  // Every offset places the record in turn; only the last one's placement remains.
  if (!lodShow.empty()) {
    // The empty check above matters because size() - 1 would wrap around on an empty list. With
    // two offsets last is 1, so a point passed in at column 5 ends up at column 6, moved by
    // lodShow[1].
    const size_t last = lodShow.size() - 1;
    point->row = row;
    point->column = column + static_cast<int32_t>(last);
    point->position = pos + lodShow[last];
    point->initPosition = point->position;
  }
  return point;
}

}  // namespace orvessa
