/*
 * Gives Lua a city's building group as a shared object, with its fields and methods. The list and
 * the map cross through the conversions in BuildScriptClasses.h, which raise a type error for a
 * table holding anything but buildings. Assigning Children does not touch dict, nor the reverse,
 * so a script that replaces one has to replace the other: HideAll walks the list, while Get and
 * Remove look in the map.
 */
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "platform/lua/Lua.h"
#include "world/BuildScriptClasses.h"
#include "world/BuildsGroup.h"
#include "world/WorldSubsystem.h"

namespace orvessa {

// A city's group of buildings. `Children` reads as an array of the buildings and `dict` as a
// table by building id (both copies; assigning one replaces the group's list or map).
void RegisterBuildsGroup(lua::LuaState& state) {
  using Group = BuildsGroup;
  using Entities = std::vector<std::shared_ptr<BuildEntity>>;
  using ById = std::map<int64_t, std::shared_ptr<BuildEntity>>;
  lua::SharedClassBinder<Group> binder(state, "BuildsGroup");
  // isUsing and IsUsing differ on writing. The first sets the bare flag; the second goes through
  // SetIsUsing and also stamps unusedTime, which Check relies on. With IsUsing set to false at 100
  // s, Check returns false at 159 s and frees the group at 160 s.
  binder.Static("New", [](int64_t cityId) { return std::make_shared<Group>(cityId); })
      .Property(
          "Children", [](const Group& self) { return self.Children; },
          [](Group& self, const Entities& children) { self.Children = children; })
      .Property(
          "dict", [](const Group& self) { return self.dict; },
          [](Group& self, const ById& dict) { self.dict = dict; })
      .Property(
          "cityID", [](const Group& self) { return self.cityID; },
          [](Group& self, int64_t cityId) { self.cityID = cityId; })
      .Property(
          "unusedTime", [](const Group& self) { return self.unusedTime; },
          [](Group& self, float time) { self.unusedTime = time; })
      .Property(
          "isUsing", [](const Group& self) { return self.isUsing; },
          [](Group& self, bool isUsing) { self.isUsing = isUsing; })
      .Property(
          "IsUsing", [](const Group& self) { return self.IsUsing(); },
          [](Group& self, bool value) { self.SetIsUsing(value); })
      .Method("Get", [](const Group& self, int64_t id) { return self.Get(id); })
      .Method("Add",
              [](Group& self, const std::shared_ptr<BuildEntity>& entity) { self.Add(entity); })
      .Method("Remove", [](Group& self, int64_t id) { self.Remove(id); })
      .Method("RemoveAll", [](Group& self) { self.RemoveAll(); })
      .Method("HideAll", [](Group& self) { self.HideAll(); })
      .Method("Check", [](Group& self) { return self.Check(); })
      .Method("Unload", [](Group& self) { self.Unload(); })
      .Method("OnEnterPool", [](Group& self) { self.OnEnterPool(); });
}

}  // namespace orvessa
