/*
 * Binds the note component to scripts. The texts and the position are plain fields, while action
 * and tran need accessors that convert between the script's value and the stored one.
 */
#include <optional>

#include "device/DeviceSubsystem.h"
#include "device/devtest/TestTipData.h"
#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"
#include "ui/components/FieldBinding.h"

namespace orvessa {

// `action` reads as the function or nil and takes a function or nil; `tran` likewise a
// transform.
void RegisterTestTipData(lua::LuaState& state) {
  using T = TestTipData;
  lua::ClassBinder<T> binder(state, "TestTipData");
  BindField(binder, "info", &T::info);
  BindField(binder, "comment", &T::comment);
  BindField(binder, "pos", &T::pos);
  // Setting tran alone leaves pos as it was, so the next tick warns if the two differ; MontionPos
  // records both together.
  binder.Static("New", lua::ComponentConstructor<T>())
      .Property(
          "action",
          [](const T& tip) -> std::optional<lua::LuaFunction> {
            // An empty function reads as nil, so a script can test whether an action is set.
            if (tip.action.IsEmpty()) return std::nullopt;
            return tip.action;
          },
          [](T& tip, const std::optional<lua::LuaFunction>& action) {
            // Assigning nil stores an empty function, which clears the action.
            tip.action = action.value_or(lua::LuaFunction());
          })
      .Property(
          "tran", [](const T& tip) { return tip.tran.Get(); },
          [](T& tip, engine::Transform* transform) { tip.tran = transform; })
      .Method("DoAttachAction", &T::DoAttachAction)
      .Method("MontionPos", &T::MontionPos);
}

}  // namespace orvessa
