// The world's icon sets: ProceduralIcons objects among the permanent objects, under ids the
// scripts choose, always in sight and kept for the life of the process.

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/helper/TextFormat.h"
#include "core/lua/KEGUITools.h"
#include "overlays/IconSetTables.h"
#include "overlays/ProceduralIcons.h"
#include "platform/engine/app/Debug.h"
#include "platform/engine/math/Color.h"
#include "world/ProceduralMgr.h"
#include "world/World.h"

namespace orvessa {

// Lookup, registration and queueing shared by the icon set functions below. It holds no state of
// its own; the sets live in World's _permanent map.
struct World::IconSetLookup {
  static std::shared_ptr<ProceduralIcons> Find(int64_t id) {
    const auto& permanent = Instance()->_permanent;
    const auto found = permanent.find(id);
    if (found == permanent.end()) return nullptr;
    // A permanent object of another type gives null, just like an unknown id.
    return std::dynamic_pointer_cast<ProceduralIcons>(found->second);
  }

  static std::shared_ptr<ProceduralIcons> FindOrWarn(int64_t id) {
    std::shared_ptr<ProceduralIcons> icons = Find(id);
    if (!icons) KEGUITools::LuaWarning(Format("ShowIconsSet failed, {0} not found.", id));
    return icons;
  }

  static void Queue(const std::shared_ptr<ProceduralIcons>& icons) {
    // Without a streaming manager the set is not queued, and nothing is reported.
    if (ProceduralMgr* streaming = ProceduralMgr::Instance()) {
      streaming->GenerateSimple(icons, false);
    }
  }

  // The new set's id, script table and sight; the permanent map is the registry.
  static std::shared_ptr<ProceduralIcons> Register(int64_t id, const lua::LuaTable& scriptTab) {
    auto icons = std::make_shared<ProceduralIcons>();
    icons->_id = id;
    icons->_scriptLua = scriptTab;
    // emplace does not replace an existing entry, so the id must be free; otherwise the returned
    // set would not be the registered one. AddIconsSet checks this first.
    Instance()->_permanent.emplace(id, icons);
    return icons;
  }
};

namespace icon_set_refresh {

// One point of a refresh: kind, map x, map y, colour id.
using RefreshPoint = std::vector<int32_t>;

// A colour from the first entry of a group: the reader of colour values reads it out of a
// one-entry table, so the group takes every colour form the scripts may write.
bool ColourOf(const lua::LuaTable& group, engine::Color& colour) {
  // A group is a list with the colour at index 1 and the points at index 2.
  const lua::Value value = group.Get(int64_t{1});
  if (value.GetKind() != lua::Value::Kind::Table) return false;
  const lua::LuaTable holder = lua::LuaTable::NewBeside(group);
  holder.Set("colour", value);
  // This serves as the default for a failed read, so a colour with all four components at -1
  // counts as missing.
  const engine::Color absent(-1.0f, -1.0f, -1.0f, -1.0f);
  colour = holder.TryGet<engine::Color>("colour", absent);
  return !(colour == absent);
}

// A whole number under `key`, or false.
bool IntOf(const lua::LuaTable& point, const char* key, int32_t& out) {
  const lua::Value value = point.Get(key);
  // Comparing both readings rejects fractions: 3.0 passes as 3, while 3.5 reads as a different
  // integer value and fails.
  if (!value.IsNumber() || static_cast<double>(value.AsInteger()) != value.AsNumber()) return false;
  out = static_cast<int32_t>(value.AsInteger());
  return true;
}

}  // namespace icon_set_refresh

bool World::FindIconSet(int64_t id) {
  // Tests for any permanent object under the id, not just icon sets, since both share one id
  // space.
  return Instance()->_permanent.count(id) != 0;
}

void World::AddIconsSet(int64_t id, const lua::LuaTable& param, const lua::LuaTable& scriptTab) {
  // The first set under an id stays; a repeated call changes nothing.
  if (FindIconSet(id)) return;
  // Registration comes before the parameters are read, so a set without a parameter table still
  // occupies its id.
  const std::shared_ptr<ProceduralIcons> icons = IconSetLookup::Register(id, scriptTab);
  if (!param.IsValid()) {
    engine::Debug::LogError(Format("World.AddIconsSet: no parameter table for icon set {0}", id));
    return;
  }
  const lua::Value usIndex = param.Get("usIndex");
  // usIndex is optional and holds two tables, the group map and the active map. If one of them is
  // not a table, an empty handle takes its place and the other is still used.
  if (usIndex.GetKind() == lua::Value::Kind::Table) {
    const lua::LuaTable maps = usIndex.AsTable();
    const char* who = "World.AddIconsSet";
    const lua::Value groupMap = maps.Get(int64_t{1});
    const lua::Value activeMap = maps.Get(int64_t{2});
    icons->SetIndexMap(
        icon_set_tables::IndexMapOf(
            groupMap.GetKind() == lua::Value::Kind::Table ? groupMap.AsTable() : lua::LuaTable(),
            who),
        icon_set_tables::IndexMapOf(
            activeMap.GetKind() == lua::Value::Kind::Table ? activeMap.AsTable() : lua::LuaTable(),
            who));
  }
  icons->SetDataFile(param.TryGet<std::string>("dataFile", ""));
  icons->SetAlwasyInSight(true);
  icons->InitSightState();

  const lua::Value onDataLoaded = param.Get("onDataLoaded");
  // Without a callback function the method ends here: saveInitPoint is not read and no load is
  // started from this call.
  if (onDataLoaded.GetKind() != lua::Value::Kind::Function) return;
  icons->SetSaveInitPoint(param.TryGet<bool>("saveInitPoint", false));
  const lua::LuaFunction call = onDataLoaded.AsFunction();
  // The callback holds the set weakly, so a pending load does not keep it alive through this
  // capture. If the set is gone by then, the points are still reported, but without their numbers.
  std::weak_ptr<ProceduralIcons> set = icons;
  icons->LoadData([call, set](const MapIconsSetData& data) {
    const ProceduralIcons::Points& points = data.points;
    const std::shared_ptr<ProceduralIcons> held = set.lock();
    const bool numbered = held && held->IsUsingIndex();
    int64_t number = 0;
    for (const std::vector<int32_t>& point : points) {
      // Counted before the size check, so that the number stays the point's position in the data:
      // if the second of three points is too short, the script hears 1 and 3.
      ++number;
      if (point.size() < 3) continue;
      std::vector<lua::Value> args{point[0], point[1], point[2]};
      if (numbered) args.emplace_back(number);
      call.Call(args);
    }
    // A last call with -1 in first and third place tells the script that the points are finished.
    // Its count includes points skipped for being too short.
    call.Call({lua::Value(-1), lua::Value(static_cast<int64_t>(points.size())), lua::Value(-1)});
  });
}

void World::ResetActiveIconSet(int64_t id) {
  // An unknown id is ignored without a warning, unlike in the functions that use FindOrWarn.
  if (const auto icons = IconSetLookup::Find(id)) icons->ResetAllPoints();
}

void World::PrintActiveIconPointInfo(int64_t id, int32_t /*group*/, int32_t index) {
  if (const auto icons = IconSetLookup::Find(id)) icons->PrintPointInfo(index);
}

void World::ActiveIconSetByGroup(int64_t id, int32_t group, int32_t index) {
  const auto icons = IconSetLookup::Find(id);
  if (!icons) return;
  const std::vector<int32_t> list{index};
  // Before the data is loaded there are no points to change, so the request is saved on the set
  // instead. The single index travels as a one-entry list, the same form ActiveIconSetList uses.
  if (icons->IsDataLoaded()) {
    icons->ChangePointPropList(group, list);
  } else {
    icons->SavePointPropList(group, list);
  }
}

void World::ActiveIconSetList(int64_t id, int32_t group, const lua::LuaTable& list) {
  const auto icons = IconSetLookup::Find(id);
  if (!icons) return;
  // Converted once before the branch, so the saved and the immediate path receive the same
  // numbers.
  const std::vector<int32_t> numbers = icon_set_tables::IntsOf(list, "World.ActiveIconSetList");
  if (icons->IsDataLoaded()) {
    icons->ChangePointPropList(group, numbers);
  } else {
    icons->SavePointPropList(group, numbers);
  }
}

void World::ActiveIconSetByPropList(int64_t id, const lua::LuaTable& points,
                                    const lua::LuaTable& props) {
  const auto icons = IconSetLookup::Find(id);
  if (!icons) return;
  // Unlike the group functions above, a request that comes before the data is loaded is logged and
  // dropped, not saved.
  if (!icons->IsDataLoaded()) {
    engine::Debug::LogError(Format("ProceduralIcons not loaded! id={0}\n", id));
    return;
  }
  const char* who = "World.ActiveIconSetByPropList";
  icons->ChangePointByPropList(icon_set_tables::IntsOf(points, who),
                               icon_set_tables::IntsOf(props, who));
}

void World::ActiveIconsSet(int64_t id, bool active) {
  const auto icons = IconSetLookup::FindOrWarn(id);
  if (!icons) return;
  icons->SetActive(active);
  // Only switching on queues the set for generation; switching off just changes its active state.
  if (active) IconSetLookup::Queue(icons);
}

bool World::IsIconsSetShowing(int64_t id) {
  const auto icons = IconSetLookup::FindOrWarn(id);
  // An unknown id warns and counts as not showing.
  return icons && icons->IsShowing();
}

// Replaces the set's points with those in param, a list of groups that each pair a colour with a
// list of points. Groups and points that cannot be read are skipped with a warning or passed over,
// and the rest still goes through.
void World::RefreshIconsSet(int64_t id, const lua::LuaTable& param) {
  const auto icons = IconSetLookup::FindOrWarn(id);
  if (!icons) return;
  std::vector<engine::Color> colours;
  ProceduralIcons::Points points;
  // Only the first two points kept are recorded: a later repeat of them is skipped, a repeat
  // of any other point is kept.
  std::set<std::pair<int32_t, int32_t>> duplicates;
  // An invalid table counts as no groups; the set is then updated with an empty point list.
  const int64_t groupCount = param.IsValid() ? param.Length() : 0;
  for (int64_t g = 1; g <= groupCount; ++g) {
    const lua::Value groupValue = param.Get(g);
    engine::Color colour;
    if (groupValue.GetKind() != lua::Value::Kind::Table ||
        !icon_set_refresh::ColourOf(groupValue.AsTable(), colour)) {
      engine::Debug::LogWarning(
          Format("World.RefreshIconsSet: group {0} of icon set {1} has no colour; skipped", g, id));
      continue;
    }
    const lua::LuaTable group = groupValue.AsTable();
    auto known = std::find(colours.begin(), colours.end(), colour);
    // Groups with equal colours share an id: red, blue, red give 0, 1, 0. The colour is recorded
    // before the points are looked at, so a group without a point list still takes an id.
    if (known == colours.end()) known = colours.insert(colours.end(), colour);
    const auto colourId = static_cast<int32_t>(known - colours.begin());

    const lua::Value groupPoints = group.Get(int64_t{2});
    if (groupPoints.GetKind() != lua::Value::Kind::Table) continue;
    const lua::LuaTable list = groupPoints.AsTable();
    const int64_t pointCount = list.Length();
    for (int64_t p = 1; p <= pointCount; ++p) {
      const lua::Value pointValue = list.Get(p);
      int32_t x = 0;
      int32_t y = 0;
      if (pointValue.GetKind() != lua::Value::Kind::Table ||
          !icon_set_refresh::IntOf(pointValue.AsTable(), "x", x) ||
          !icon_set_refresh::IntOf(pointValue.AsTable(), "y", y)) {
        engine::Debug::LogWarning(Format(
            "World.RefreshIconsSet: point {0} of group {1} of icon set {2} needs whole x and y; "
            "skipped",
            p, g, id));
        continue;
      }
      // For the points A, B, C, A, C this keeps A, B, C, C.
      if (duplicates.count({x, y}) != 0) continue;
      if (duplicates.size() <= 1) duplicates.insert({x, y});
      int32_t idx = 0;
      // idx is optional; a missing or fractional value counts as 0.
      if (!icon_set_refresh::IntOf(pointValue.AsTable(), "idx", idx)) idx = 0;
      // The order matters: the sort below reads x at position 1 and y at position 2.
      points.push_back({idx, x, y, colourId});
    }
  }
  engine::Color* const targets[] = {&icons->_color, &icons->_color2, &icons->_color3};
  // The set has three colour fields, filled in order of id. With fewer colours the remaining
  // fields keep their earlier values.
  for (size_t i = 0; i < colours.size() && i < 3; ++i) *targets[i] = colours[i];
  // Larger y comes first, then smaller x: (1,5), (0,7), (0,5) become (0,7), (0,5), (1,5). Being
  // stable, the sort keeps points at the same place in the order the script gave them.
  std::stable_sort(points.begin(), points.end(),
                   [](const std::vector<int32_t>& a, const std::vector<int32_t>& b) {
                     if (a[2] != b[2]) return a[2] > b[2];
                     return a[1] < b[1];
                   });
  icons->UpdateDataPoints(points, 4);
  // Queued last, once the new colours and points are in place.
  IconSetLookup::Queue(icons);
}

}  // namespace orvessa
