#include <string>

#include "core/lua/bindings/ScriptLists.h"
#include "device/DeviceSubsystem.h"
#include "device/devtest/TestMarqueeHelper2.h"
#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"
#include "ui/components/MarqueeHelper2.h"

namespace orvessa {

// The messages read as an array table (a copy) and take an array of texts; UnitTestIndex reads
// and writes.
void RegisterTestMarqueeHelper2(lua::LuaState& state) {
  using T = TestMarqueeHelper2;
  lua::ClassBinder<T>(state, "TestMarqueeHelper2")
      .Static("New", lua::ComponentConstructor<T>())
      .StaticField(
          "UnitTestStr", [&state] { return StringsTable(state, T::UnitTestStr); },
          [](const lua::LuaTable& messages) { T::UnitTestStr = StringsOf(messages); })
      .StaticField(
          "UnitTestIndex", [] { return T::UnitTestIndex; },
          [](int index) { T::UnitTestIndex = index; })
      .Property(
          "target", [](const T& probe) { return probe.target.Get(); },
          [](T& probe, MarqueeHelper2* ticker) { probe.target = ticker; })
      .Method("TryPlay", &T::TryPlay);
}

}  // namespace orvessa
