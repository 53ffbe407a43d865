/*
 * Exposes the scroll component to Lua by registering a constructor, the `_endCallback` field, two
 * properties and three methods on one class binder. The zone names cross the boundary by copy in
 * both directions, so a script that changes the table it read must assign it back to affect the
 * component.
 */
#include <string>
#include <vector>

#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"
#include "ui/components/FieldBinding.h"
#include "ui/components/UIMTSScroll.h"
#include "ui/components/UiComponentsSubsystem.h"

namespace orvessa {

void RegisterUIMTSScroll(lua::LuaState& state) {
  using S = UIMTSScroll;
  lua::ClassBinder<S> binder(state, "UIMTSScroll");
  binder.Static("New", lua::ComponentConstructor<S>());
  BindField(binder, "_endCallback", &S::_endCallback);
  binder
      // The zone names as an array of strings (a copy each read); entries of another kind are
      // left out on a write.
      .Property(
          "rtsNames",
          [&state](const S& s) {
            lua::LuaTable table = lua::LuaTable::New(state);
            // Lua arrays start at 1, so `rtsNames[0]` lands at key 1.
            for (size_t i = 0; i < s.rtsNames.size(); ++i) {
              table.Set(static_cast<int64_t>(i + 1), lua::Value(s.rtsNames[i]));
            }
            return table;
          },
          [](S& s, const lua::LuaTable& table) {
            std::vector<std::string> names;
            // An invalid table skips the loop, and the assignment below then clears the names.
            // Skipped entries leave no gap: {"a", 5, "b"} is stored as "a", "b".
            for (int64_t i = 1; table.IsValid() && i <= table.Length(); ++i) {
              const lua::Value name = table.Get(i);
              if (name.GetKind() == lua::Value::Kind::String) names.push_back(name.AsString());
            }
            s.rtsNames = std::move(names);
          })
      .Property(
          "Damping", [](const S& s) { return s.Damping(); },
          [](S& s, float value) { s.SetDamping(value); })
      .Method("SetScrollScreenUINames", &S::SetScrollScreenUINames)
      .Method("StartScrollScreen", &S::StartScrollScreen)
      .Method("StopScrollScreen", &S::StopScrollScreen);
}

}  // namespace orvessa
