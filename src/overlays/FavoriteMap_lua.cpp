/*
 * Gives scripts access to the favourite markers: the static operations and class-wide copies on
 * the class itself, the three references of a component as properties on each instance. Lists are
 * converted at this border, tables to vectors on the way in and results to tables on the way out.
 */
#include "core/lua/bindings/ScriptLists.h"
#include "overlays/FavoriteMap.h"
#include "overlays/OverlaysSubsystem.h"
#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"

namespace orvessa {

namespace {

using engine::ui::RectTransform;

}  // namespace

void RegisterFavoriteMap(lua::LuaState& state) {
  lua::ClassBinder<FavoriteMap> binder(state, "FavoriteMap");
  binder.Static("New", lua::ComponentConstructor<FavoriteMap>())
      .Static("Highlight", &FavoriteMap::Highlight)
      .Static("Restore", &FavoriteMap::Restore)
      .Static("IsOverlapping",
              [&state](const lua::LuaTable& points) {
                // The Lua state is captured by reference, so it has to outlive the functions
                // registered here.
                return StringsTable(
                    state, FavoriteMap::IsOverlapping(Vector2sOf(points, 1, "IsOverlapping")));
              })
      .StaticField(
          "myChildren", [&state] { return TableOf(state, FavoriteMap::myChildren); },
          [](const lua::LuaTable& markers) {
            // Replaces the class-wide list alone; the next instance to wake overwrites it with its
            // own markers.
            FavoriteMap::myChildren = RefsOf<RectTransform>(markers, "FavoriteMap.myChildren");
          })
      .StaticField(
          "minmap", [] { return FavoriteMap::minmap.Get(); },
          [](RectTransform* frame) { FavoriteMap::minmap = engine::Ref<RectTransform>(frame); })
      .Property(
          "scrollGrid", [](const FavoriteMap& map) { return map.scrollGrid.Get(); },
          [](FavoriteMap& map, LoopScrollGrid* grid) {
            map.scrollGrid = engine::Ref<LoopScrollGrid>(grid);
          })
      .Property(
          "children", [&state](const FavoriteMap& map) { return TableOf(state, map.children); },
          [](FavoriteMap& map, const lua::LuaTable& markers) {
            // Changes this instance alone: once it has woken, the static operations keep using
            // myChildren.
            map.children = RefsOf<RectTransform>(markers, "FavoriteMap.children");
          })
      .Property(
          "minmapRect", [](const FavoriteMap& map) { return map.minmapRect.Get(); },
          [](FavoriteMap& map, RectTransform* frame) {
            map.minmapRect = engine::Ref<RectTransform>(frame);
          });
}

}  // namespace orvessa
