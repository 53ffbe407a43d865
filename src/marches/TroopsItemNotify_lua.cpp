/*
 * Binds the notification list to Lua. A script function given to Add is wrapped in a C++ handler
 * that holds it by copy; when the list is invoked, the wrapper makes a Lua value of the shared
 * arguments and calls the function with it. GetInvocationList copies the ids into a new table, and
 * the other methods go straight to the class.
 */
#include <memory>
#include <vector>

#include <lua.hpp>

#include "marches/MarchesSubsystem.h"
#include "marches/TroopsItemNotify_lua.h"
#include "platform/lua/Lua.h"
#include "platform/lua/Reference.h"

namespace orvessa {

namespace troops_notify_binding {

// The arguments as a value for a call of `handler`, made in the handler's own state.
lua::Value ArgsValueFor(const lua::LuaFunction& handler,
                        const std::shared_ptr<TroopsItemNotifyEventArgs>& eventArgs) {
  const std::shared_ptr<lua::Reference>& reference = handler.GetReference();
  // Without arguments or a live reference the script gets a default Value. The test has to come
  // first, as the Lua state is reached through the reference.
  if (!eventArgs || !reference || !reference->IsLive()) return lua::Value();
  lua_State* L = reference->Core().L();
  // Makes room for the one push below; luaL_checkstack raises a Lua error when the stack cannot
  // grow.
  luaL_checkstack(L, 1, "notification arguments");
  lua::Stack<std::shared_ptr<TroopsItemNotifyEventArgs>>::Push(L, eventArgs);
  return lua::Value::Userdata(lua::Reference::FromTop(L));
}

}  // namespace troops_notify_binding

// A script handler is called with the arguments object; Add gives the id Remove takes.
void RegisterTroopsItemNotify(lua::LuaState& state) {
  using N = TroopsItemNotify;
  lua::SharedClassBinder<N>(state, "TroopsItemNotify")
      .Static("New", [] { return std::make_shared<N>(); })
      .Method("Add",
              [](N& notify, const lua::LuaFunction& handler) {
                // Passed on as a null handler so that Add returns 0; wrapped in the lambda below,
                // an empty function would count as a handler and get an id.
                if (handler.IsEmpty()) return notify.Add(nullptr);
                return notify.Add(
                    [handler](const std::shared_ptr<TroopsItemNotifyEventArgs>& eventArgs) {
                      handler.Call({troops_notify_binding::ArgsValueFor(handler, eventArgs)});
                    });
              })
      .Method("Remove", &N::Remove)
      .Method("GetInvocationList",
              [&state](const N& notify) {
                lua::LuaTable ids = lua::LuaTable::New(state);
                // Lua sequences start at 1: the ids 4 and 7 become ids[1] = 4 and ids[2] = 7.
                int64_t index = 1;
                for (const int32_t id : notify.GetInvocationList())
                  ids.Set(index++, lua::Value(id));
                return ids;
              })
      .Method("Invoke", &N::Invoke)
      .Method("Clear", &N::Clear)
      .Method("IsNull", &N::IsNull);
}

}  // namespace orvessa
