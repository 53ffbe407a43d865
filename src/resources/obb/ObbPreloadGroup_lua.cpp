#include <cstdint>
#include <vector>

#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"
#include "resources/ResourcesSubsystem.h"
#include "resources/obb/ObbPreloadGroup.h"

namespace orvessa {

namespace {

using Group = ObbPreloadGroup;
using AssetList = std::vector<engine::Ref<engine::Object>>;

// A list crosses as an array of its assets (a gone one as nil); assigning an array replaces
// the list, anything in it that is not an engine object counting as none.
auto ListGetter(AssetList Group::*list) {
  return [list](const Group& group) {
    return std::vector<lua::Value>((group.*list).begin(), (group.*list).end());
  };
}
auto ListSetter(AssetList Group::*list) {
  return [list](Group& group, const lua::LuaTable& items) {
    AssetList assets;
    for (int64_t i = 1, count = items.IsEmpty() ? 0 : items.Length(); i <= count; ++i) {
      assets.emplace_back(items.Get(i).AsObject());
    }
    group.*list = std::move(assets);
  };
}

}  // namespace

// ObbPreloadGroup.New(obj); properties _preloads, _searchDir (arrays of assets).
void RegisterObbPreloadGroup(lua::LuaState& state) {
  lua::ClassBinder<Group>(state, "ObbPreloadGroup")
      .Static("New", lua::ComponentConstructor<Group>())
      .Property("_preloads", ListGetter(&Group::_preloads), ListSetter(&Group::_preloads))
      .Property("_searchDir", ListGetter(&Group::_searchDir), ListSetter(&Group::_searchDir));
}

}  // namespace orvessa
