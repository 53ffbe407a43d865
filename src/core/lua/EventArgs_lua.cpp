#include <cstdint>
#include <stdexcept>
#include <vector>

#include "core/CoreSubsystem.h"
#include "core/lua/EventArgs.h"
#include "platform/lua/Lua.h"

namespace orvessa {

// The parameters of a script event as an internal listener receives them; At counts from 0.
void RegisterEventArgs(lua::LuaState& state) {
  lua::ClassBinder<EventArgs>(state, "EventArgs")
      .Method("Params", [](const EventArgs& args) { return args.Params(); })
      .Method("Count", [](const EventArgs& args) { return static_cast<int64_t>(args.Count()); })
      .Method("At", [](const EventArgs& args, int64_t index) {
        if (index < 0) throw std::out_of_range("EventArgs.At: a negative index");
        return args.At(static_cast<size_t>(index));
      });
}

}  // namespace orvessa
