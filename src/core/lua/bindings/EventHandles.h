#pragma once

// An event as scripts hold it: an event handle, a userdata with the methods
//   AddListener(f) -> id, RemoveListener(id) -> bool, RemoveAllListeners(),
//   Invoke([value]), ListenerCount(), PersistentListenerCount(), Copy() -> handle
// A handle read from a component's property is a view of that component's event (calls on it
// after the component is destroyed raise "attempt to use an event of a destroyed object");
// Copy() gives a handle that owns a copy of the event, listeners included, so an event can be
// saved, replaced and put back.

#include <functional>
#include <lua.hpp>
#include <memory>
#include <new>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>

#include "core/lua/bindings/MathTables.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/event/Event.h"
#include "platform/engine/math/Vector2.h"
#include "platform/lua/Lua.h"

namespace orvessa {

// An event as scripts hold it: a view of a control's event, or an event of its own.
template <class... Args>
struct EventHandle {
  using EventType = engine::Event<Args...>;
  using Resolve = EventType& (*)(engine::Component&);

  engine::Ref<engine::Component> owner;
  Resolve resolve = nullptr;
  std::shared_ptr<EventType> own;

  EventType* Get() const {
    if (own) return own.get();
    engine::Component* component = owner.Get();
    return component && resolve ? &resolve(*component) : nullptr;
  }
};

namespace event_handle_detail {

template <class... Args>
struct EventName;
template <>
struct EventName<> {
  static constexpr const char* kValue = "Event";
};
template <>
struct EventName<bool> {
  static constexpr const char* kValue = "Event(bool)";
};
template <>
struct EventName<int> {
  static constexpr const char* kValue = "Event(int)";
};
template <>
struct EventName<float> {
  static constexpr const char* kValue = "Event(float)";
};
template <>
struct EventName<std::string> {
  static constexpr const char* kValue = "Event(string)";
};
template <>
struct EventName<engine::Vector2> {
  static constexpr const char* kValue = "Event(Vector2)";
};
template <>
struct EventName<engine::SceneObject*> {
  static constexpr const char* kValue = "Event(SceneObject)";
};
// A size change: width, height and the full-screen state.
template <>
struct EventName<int, int, bool> {
  static constexpr const char* kValue = "Event(int, int, bool)";
};

}  // namespace event_handle_detail

}  // namespace orvessa

namespace lua {

template <class... Args>
struct Stack<orvessa::EventHandle<Args...>>
    : detail::ReadThroughTry<orvessa::EventHandle<Args...>> {
  using Handle = orvessa::EventHandle<Args...>;
  static constexpr const char* kExpected = orvessa::event_handle_detail::EventName<Args...>::kValue;

  static bool Accepts(lua_State* L, int i) { return luaL_testudata(L, i, kExpected) != nullptr; }
  static bool TryRead(lua_State* L, int i, Handle& out) {
    auto* handle = static_cast<Handle*>(luaL_testudata(L, i, kExpected));
    if (!handle) return false;
    out = *handle;
    return true;
  }
  static void Push(lua_State* L, const Handle& handle) {
    void* memory = lua_newuserdata(L, sizeof(Handle));
    new (memory) Handle(handle);
    if (luaL_newmetatable(L, kExpected) != 0) Fill(L);
    lua_setmetatable(L, -2);
  }

 private:
  static typename Handle::EventType& Live(lua_State* L) {
    auto* handle = static_cast<Handle*>(luaL_checkudata(L, 1, kExpected));
    typename Handle::EventType* event = handle->Get();
    if (!event) luaL_error(L, "attempt to use an event of a destroyed object");
    return *event;
  }

  // Calls the function in its upvalue with (x, y) made into a Vector2.
  static int CallWithVector2(lua_State* L) {
    const engine::Vector2 value(static_cast<float>(luaL_checknumber(L, 1)),
                                static_cast<float>(luaL_checknumber(L, 2)));
    lua_pushvalue(L, lua_upvalueindex(1));
    Stack<engine::Vector2>::Push(L, value);
    lua_call(L, 1, 0);
    return 0;
  }

  static int AddListener(lua_State* L) {
    auto& event = Live(L);
    if constexpr ((std::is_same_v<Args, engine::Vector2> || ...)) {
      // Delegates pass plain values only: the vector crosses as two numbers to a closure that
      // makes it a Vector2 for the script's function.
      luaL_checktype(L, 2, LUA_TFUNCTION);
      lua_pushvalue(L, 2);
      lua_pushcclosure(L, CallWithVector2, 1);
      const auto call = Stack<std::function<void(float, float)>>::Read(L, -1, "AddListener");
      lua_pop(L, 1);
      lua_pushinteger(L, event.AddListener([call](const engine::Vector2& v) { call(v.x, v.y); }));
    } else {
      const auto listener = Stack<std::function<void(Args...)>>::Read(L, 2, "AddListener");
      lua_pushinteger(L, event.AddListener(listener));
    }
    return 1;
  }
  static int RemoveListener(lua_State* L) {
    auto& event = Live(L);
    const int id = Stack<int>::Read(L, 2, "RemoveListener");
    lua_pushboolean(L, event.RemoveListener(id) ? 1 : 0);
    return 1;
  }
  static int RemoveAllListeners(lua_State* L) {
    Live(L).RemoveAllListeners();
    return 0;
  }
  static int Invoke(lua_State* L) {
    auto& event = Live(L);
    InvokeWith(L, event, std::index_sequence_for<Args...>{});
    return 0;
  }
  // Invoke's values, from the second argument on.
  template <size_t... I>
  static void InvokeWith(lua_State* L, typename Handle::EventType& event,
                         std::index_sequence<I...> /*indices*/) {
    (void)L;  // no values to read for an event of none
    event.Invoke(Stack<Args>::Read(L, 2 + static_cast<int>(I), "Invoke")...);
  }
  static int ListenerCount(lua_State* L) {
    lua_pushinteger(L, Live(L).ListenerCount());
    return 1;
  }
  static int PersistentListenerCount(lua_State* L) {
    lua_pushinteger(L, Live(L).PersistentListenerCount());
    return 1;
  }
  static int Copy(lua_State* L) {
    Handle copy;
    copy.own = std::make_shared<typename Handle::EventType>(Live(L));
    Push(L, copy);
    return 1;
  }
  static int Collect(lua_State* L) {
    static_cast<Handle*>(lua_touserdata(L, 1))->~Handle();
    return 0;
  }

  static void Fill(lua_State* L) {
    static const luaL_Reg methods[] = {{"AddListener", AddListener},
                                       {"RemoveListener", RemoveListener},
                                       {"RemoveAllListeners", RemoveAllListeners},
                                       {"Invoke", Invoke},
                                       {"ListenerCount", ListenerCount},
                                       {"PersistentListenerCount", PersistentListenerCount},
                                       {"Copy", Copy},
                                       {nullptr, nullptr}};
    lua_pushcfunction(L, Collect);
    lua_setfield(L, -2, "__gc");
    luaL_newlib(L, methods);
    lua_setfield(L, -2, "__index");
  }
};

}  // namespace lua

namespace orvessa {

// A view of the event `resolve` gives on the component, and the event a handle holds for a
// setter to copy in (none, for nil: an empty event).
template <class C, class... Args>
inline EventHandle<Args...> ViewOf(C& control,
                                   engine::Event<Args...>& (*resolve)(engine::Component&)) {
  EventHandle<Args...> handle;
  handle.owner = &control;
  handle.resolve = resolve;
  return handle;
}

template <class... Args>
inline engine::Event<Args...> EventFrom(const std::optional<EventHandle<Args...>>& handle) {
  if (handle) {
    if (const engine::Event<Args...>* event = handle->Get()) return *event;
  }
  return {};
}

}  // namespace orvessa
