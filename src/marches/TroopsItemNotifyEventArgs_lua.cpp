/*
 * Exposes the notification arguments to Lua as a shared object with an overloaded New and four
 * read-write properties. One overload of New takes a Vector3, the other a raw Lua value whose kind
 * it inspects itself. The endCallback getter keeps a reference to the Lua state, so the state must
 * outlive the binding.
 */
#include <memory>
#include <stdexcept>
#include <string>

#include "marches/MarchesSubsystem.h"
#include "marches/TroopsItemNotify_lua.h"
#include "platform/lua/FunctionHandle.h"
#include "platform/lua/Lua.h"

namespace orvessa {

// New(kind or direction or position, endCallback): Lua's number kinds tell the two numeric
// forms apart, an integer being the animation kind and a float the direction in degrees.
void RegisterTroopsItemNotifyEventArgs(lua::LuaState& state) {
  using Args = TroopsItemNotifyEventArgs;
  lua::SharedClassBinder<Args>(state, "TroopsItemNotifyEventArgs")
      .Static(
          "New",
          [](const engine::Vector3& position, Args::EndCallback endCallback) {
            return std::make_shared<Args>(position, std::move(endCallback));
          },
          [](const lua::Value& first, Args::EndCallback endCallback) {
            // The kind is tested rather than the value, because 3 and 3.0 compare equal in Lua:
            // New(3, f) gives the animation kind 3, New(3.0, f) a direction of 3 degrees.
            if (first.GetKind() == lua::Value::Kind::Integer) {
              return std::make_shared<Args>(static_cast<EnumTexSheetAnimType>(first.AsInteger()),
                                            std::move(endCallback));
            }
            if (first.GetKind() == lua::Value::Kind::Number) {
              return std::make_shared<Args>(static_cast<float>(first.AsNumber()),
                                            std::move(endCallback));
            }
            // Reached by every other kind of value; the message follows the wording of Lua's own
            // argument errors.
            throw std::invalid_argument(
                std::string("bad argument #1 to 'New' (integer, number or Vector3 expected, got ") +
                first.TypeName() + ")");
          })
      .Property(
          "animType", [](const Args& args) { return args.animType; },
          [](Args& args, EnumTexSheetAnimType animType) { args.animType = animType; })
      .Property(
          "position", [](const Args& args) { return args.position; },
          [](Args& args, const engine::Vector3& position) { args.position = position; })
      .Property(
          "dire", [](const Args& args) { return args.dire; },
          [](Args& args, float dire) { args.dire = dire; })
      // Read as a function that calls the callback with its flag (nil without one).
      .Property(
          "endCallback",
          [&state](const Args& args) {
            // Calling an empty std::function throws std::bad_function_call, so a missing callback
            // is never wrapped.
            if (!args.endCallback) return lua::LuaFunction();
            // The wrapper owns a copy of the callback, so it still works after the property is
            // reassigned or the arguments object is gone.
            return lua::MakeLuaFunction(state, "endCallback",
                                        [callback = args.endCallback](bool ok) { callback(ok); });
          },
          [](Args& args, Args::EndCallback endCallback) {
            args.endCallback = std::move(endCallback);
          });
}

}  // namespace orvessa
