// Cost of the binding layer next to hand-written C API code doing the same work, measured
// interleaved in the same run. Each benchmark reports ns_raw and ns_bound (per call) and
// "ratio" = bound / raw (goal: at most 1.3).
//
//  - Lua to C++: a Lua loop calling add(i, 0.5), once with a lua_CFunction that checks its
//    arguments with luaL_checknumber, once with the same lambda bound through ClassBinder.
//  - C++ to Lua: calling a Lua function with one number and reading its first result as a
//    flag, once as raw code (take the state's lock, push a traceback handler, the function
//    and the argument, lua_pcall, read the flag, reset the stack), once with Call1.

#include <mutex>

#include <benchmark/benchmark.h>

#include "platform/lua/Lua.h"
#include "support/SideBySide.h"

namespace {

constexpr int kBatch = 1000;

int RawAdd(lua_State* L) {
  const lua_Number a = luaL_checknumber(L, 1);
  const lua_Number b = luaL_checknumber(L, 2);
  lua_pushnumber(L, a + b);
  return 1;
}

int RawTracebackHandler(lua_State* L) {
  luaL_traceback(L, L, lua_tostring(L, 1), 1);
  return 1;
}

void BM_LuaToCppCall(benchmark::State& state) {
  lua::LuaState lua;
  lua_register(lua.Raw(), "RawAdd", RawAdd);
  lua::ClassBinder<>(lua, "Bound").Static("Add", [](double a, double b) { return a + b; });
  lua.DoString(R"(
    function loop(add, n)
      local sum = 0
      for i = 1, n do sum = add(i, 0.5) end
      return sum
    end
  )");
  const lua::LuaFunction loop = lua.GetGlobal("loop").AsFunction();
  const lua::Value raw = lua.GetGlobal("RawAdd");
  const lua::Value bound = lua.DoString("return Bound.Add")[0];
  bench_support::SideBySide timing;
  for (auto _ : state) {
    timing.Measure(
        kBatch, [&] { benchmark::DoNotOptimize(loop.Invoke(raw, kBatch)); },
        [&] { benchmark::DoNotOptimize(loop.Invoke(bound, kBatch)); });
  }
  timing.Report(state);
}
BENCHMARK(BM_LuaToCppCall)->Unit(benchmark::kMicrosecond);

void BM_CppToLuaCall1(benchmark::State& state) {
  lua::LuaState lua;
  lua.DoString("function tick(x) return x end");
  const lua::LuaFunction tick = lua.GetGlobal("tick").AsFunction();
  lua_State* L = lua.Raw();
  lua_getglobal(L, "tick");
  const int ref = luaL_ref(L, LUA_REGISTRYINDEX);
  std::recursive_mutex& lock = lua.Lock();

  auto rawCall1 = [&](lua_Integer argument) {
    std::lock_guard<std::recursive_mutex> guard(lock);
    const int top = lua_gettop(L);
    lua_pushcfunction(L, RawTracebackHandler);
    lua_rawgeti(L, LUA_REGISTRYINDEX, ref);
    lua_pushinteger(L, argument);
    bool flag = false;
    if (lua_pcall(L, 1, LUA_MULTRET, top + 1) == LUA_OK && lua_gettop(L) > top + 1) {
      const int type = lua_type(L, top + 2);
      flag = type == LUA_TBOOLEAN
                 ? lua_toboolean(L, top + 2) != 0
                 : type != LUA_TNIL && type != LUA_TLIGHTUSERDATA && type != LUA_TTHREAD;
    }
    lua_settop(L, top);
    return flag;
  };

  bench_support::SideBySide timing;
  for (auto _ : state) {
    timing.Measure(
        kBatch,
        [&] {
          for (int i = 0; i < kBatch; ++i) benchmark::DoNotOptimize(rawCall1(i));
        },
        [&] {
          for (int i = 0; i < kBatch; ++i) benchmark::DoNotOptimize(tick.Call1(lua::Value(i)));
        });
  }
  timing.Report(state);
  luaL_unref(L, LUA_REGISTRYINDEX, ref);
}
BENCHMARK(BM_CppToLuaCall1)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
