/*
 * Lets Lua create the sway animation and read or replace its control points. Since the points
 * cross as copies, changing a table that was read leaves the component as it was until the table
 * is assigned back.
 */
#include <cstdint>
#include <map>

#include "core/helper/TextFormat.h"
#include "core/lua/bindings/MathTables.h"
#include "platform/engine/app/Debug.h"
#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"
#include "ui/components/Anim_NSway.h"
#include "ui/components/UiComponentsSubsystem.h"

namespace orvessa {

void RegisterAnim_NSway(lua::LuaState& state) {
  using Sway = Anim_NSway;
  lua::ClassBinder<Sway>(state, "Anim_NSway")
      .Static("New", lua::ComponentConstructor<Sway>())
      // The points cross as an array of {x = , y = } tables; a new array at each read.
      .Property(
          "controlPoints",
          [](const Sway& c) {
            std::map<int64_t, engine::Vector2> points;
            for (size_t i = 0; i < c.controlPoints.size(); ++i) {
              // Lua arrays count from 1 and the vector from 0, so controlPoints[0] becomes entry
              // 1.
              points[static_cast<int64_t>(i) + 1] = c.controlPoints[i];
            }
            return points;
          },
          [](Sway& c, const lua::LuaTable& points) {
            // An assignment replaces the whole list. The old points go first, so an empty table
            // leaves none, and the animation then only logs a warning when it plays.
            c.controlPoints.clear();
            const int64_t count = points.Length();
            for (int64_t i = 1; i <= count; ++i) {
              const lua::Value item = points.Get(i);
              if (item.GetKind() != lua::Value::Kind::Table) {
                engine::Debug::LogWarning(
                    Format("Anim_NSway.controlPoints: item {0} is a {1}, not a point; skipped.", i,
                           item.TypeName()));
                // Skipped items leave no gap: {p, 5, q} stores p at index 0 and q at index 1.
                // Later points thus move up and take another role in the curve, and fewer than
                // four left means no sway.
                continue;
              }
              const lua::LuaTable point = item.AsTable();
              // A missing coordinate counts as 0, so {x = 2} becomes (2, 0).
              c.controlPoints.emplace_back(point.TryGet<float>("x", 0.0f),
                                           point.TryGet<float>("y", 0.0f));
            }
          });
}

}  // namespace orvessa
