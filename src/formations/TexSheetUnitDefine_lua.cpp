#include <cstdint>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "formations/FormationsSubsystem.h"
#include "formations/TexSheetUnitDefine.h"
#include "platform/engine/render/SpriteRenderer.h"
#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"

namespace orvessa {

void RegisterTexSheetUnitDefine(lua::LuaState& state) {
  using Define = TexSheetUnitDefine;
  lua::ClassBinder<Define>(state, "TexSheetUnitDefine")
      .Static("New", lua::ComponentConstructor<Define>())
      .Property(
          "normal", [](const Define& d) { return d.normal.Get(); },
          [](Define& d, engine::SpriteRenderer* renderer) { d.normal = renderer; })
      .Property(
          "shadow", [](const Define& d) { return d.shadow.Get(); },
          [](Define& d, engine::SpriteRenderer* renderer) { d.shadow = renderer; })
      // An array of EnumTexSheetAnimType numbers; an entry that is not an integer is an error.
      .Property(
          "animTypes",
          [&state](const Define& d) {
            lua::LuaTable table = lua::LuaTable::New(state);
            int64_t index = 1;
            for (const int kind : d.animTypes) table.Set(index++, lua::Value(kind));
            return table;
          },
          [](Define& d, const lua::LuaTable& kinds) {
            std::vector<int> read;
            const int64_t length = kinds.IsEmpty() ? 0 : kinds.Length();
            for (int64_t i = 1; i <= length; ++i) {
              const lua::Value entry = kinds.Get(i);
              if (entry.GetKind() != lua::Value::Kind::Integer) {
                throw std::invalid_argument("TexSheetUnitDefine.animTypes: entry " +
                                            std::to_string(i) + " is not an integer");
              }
              read.push_back(static_cast<int>(entry.AsInteger()));
            }
            d.animTypes = std::move(read);
          });
}

}  // namespace orvessa
