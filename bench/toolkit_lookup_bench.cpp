// Cost of the toolkit's bound members next to hand-written C API functions doing the same
// work, measured interleaved in the same run: a Lua loop calling KEGUITools.SetActive(obj,
// true) on an active object (the binding, not the activation, is what is measured) and
// KEGUITools.FindChild(obj, name), and the same loop calling lua_CFunctions that
// read the proxy and the argument by hand and call the same toolkit function. Each benchmark
// reports ns_raw and ns_bound (per call) and "ratio" = bound / raw (goal: at most 1.3).

#include <memory>
#include <string>

#include <benchmark/benchmark.h>

#include "app/Subsystems.h"
#include "core/lua/KEGUITools.h"
#include "core/lua/ScriptBindingList.h"
#include "platform/engine/core/Player.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/time/ClockSource.h"
#include "platform/lua/Lua.h"
#include "platform/lua/ObjectProxy.h"
#include "support/SideBySide.h"
#include "ui/toolkit/KEGUIToolsControls.h"
#include "ui/toolkit/KEGUIToolsObjects.h"

namespace {

using engine::SceneObject;
constexpr int kBatch = 1000;

engine::Object* RawObject(lua_State* L, int index) {
  const lua::ProxyBox* box = lua::ToProxy(L, index);
  if (!box && !lua_isnoneornil(L, index)) luaL_argerror(L, index, "Object expected");
  return box ? box->object.Get() : nullptr;
}

int RawSetActive(lua_State* L) {
  engine::Object* object = RawObject(L, 1);
  orvessa::KEGUIToolsControls::SetActive(object, lua_toboolean(L, 2) != 0);
  return 0;
}

int RawFindChild(lua_State* L) {
  engine::Object* object = RawObject(L, 1);
  size_t length = 0;
  const char* name = luaL_checklstring(L, 2, &length);
  lua::PushObject(L, orvessa::KEGUIToolsObjects::FindChild(object, std::string(name, length)));
  return 1;
}

// A player, a state with every binding, and a window-like tree: a panel with eight children
// of four grandchildren each; the name looked up is the last grandchild, so FindChild walks
// both levels.
struct World {
  World() : player(engine::PlayerOptions{std::make_shared<engine::ManualClockSource>(), 0.02}) {
    orvessa::app::RegisterSubsystems();
    orvessa::ScriptBindingList::Shared().InstallInto(lua);
    panel = SceneObject::Create("Panel");
    for (int i = 0; i < 8; ++i) {
      SceneObject* child = SceneObject::Create("Child" + std::to_string(i));
      child->GetTransform()->SetParent(panel->GetTransform(), false);
      for (int j = 0; j < 4; ++j) {
        SceneObject* leaf = SceneObject::Create("Leaf" + std::to_string(i) + std::to_string(j));
        leaf->GetTransform()->SetParent(child->GetTransform(), false);
      }
    }
    lua_register(lua.Raw(), "RawSetActive", RawSetActive);
    lua_register(lua.Raw(), "RawFindChild", RawFindChild);
    lua.SetGlobal("panel", lua::Value(panel));
    lua.DoString(R"(
      function toggle(setActive, n)
        local target = panel
        for i = 1, n do setActive(target, true) end
      end
      function find(findChild, n)
        local found
        for i = 1, n do found = findChild(panel, 'Leaf73') end
        return found
      end
    )");
  }

  engine::Player player;
  lua::LuaState lua;
  SceneObject* panel = nullptr;
};

void BM_ToolkitSetActive(benchmark::State& state) {
  World world;
  const lua::LuaFunction loop = world.lua.GetGlobal("toggle").AsFunction();
  const lua::Value raw = world.lua.GetGlobal("RawSetActive");
  const lua::Value bound = world.lua.DoString("return KEGUITools.SetActive")[0];
  bench_support::SideBySide timing;
  for (auto _ : state) {
    timing.Measure(
        kBatch, [&] { loop.Invoke(raw, kBatch); }, [&] { loop.Invoke(bound, kBatch); });
  }
  timing.Report(state);
}
BENCHMARK(BM_ToolkitSetActive)->Unit(benchmark::kMicrosecond);

void BM_ToolkitFindChild(benchmark::State& state) {
  World world;
  const lua::LuaFunction loop = world.lua.GetGlobal("find").AsFunction();
  const lua::Value raw = world.lua.GetGlobal("RawFindChild");
  const lua::Value bound = world.lua.DoString("return KEGUITools.FindChild")[0];
  bench_support::SideBySide timing;
  for (auto _ : state) {
    timing.Measure(
        kBatch, [&] { benchmark::DoNotOptimize(loop.Invoke(raw, kBatch)); },
        [&] { benchmark::DoNotOptimize(loop.Invoke(bound, kBatch)); });
  }
  timing.Report(state);
}
BENCHMARK(BM_ToolkitFindChild)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
