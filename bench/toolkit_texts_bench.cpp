// Cost of the toolkit's SetText from a script next to a hand-written C API function doing the
// same writes, measured interleaved in the same run: a Lua loop over 1,000 list elements, each
// a text label, calling KEGUITools.SetText(element, text), and the same loop calling a
// lua_CFunction that reads the proxy and the string by hand and calls the same toolkit
// function. Reports ns_raw and ns_bound (per call) and "ratio" = bound / raw (goal: at most
// 1.3).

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
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTypes.h"
#include "support/SideBySide.h"
#include "ui/toolkit/KEGUIToolsTexts.h"

namespace {

using engine::SceneObject;
constexpr int kElements = 1000;

int RawSetText(lua_State* L) {
  const lua::ProxyBox* box = lua::ToProxy(L, 1);
  if (!box && !lua_isnoneornil(L, 1)) luaL_argerror(L, 1, "Object expected");
  size_t length = 0;
  const char* text = luaL_checklstring(L, 2, &length);
  orvessa::KEGUIToolsTexts::SetText(box ? box->object.Get() : nullptr, std::string(text, length));
  return 0;
}

// A player, a state with every binding, and a list of 1,000 labelled elements the scripts hold
// in the array `elements`.
struct World {
  World() : player(engine::PlayerOptions{std::make_shared<engine::ManualClockSource>(), 0.02}) {
    orvessa::app::RegisterSubsystems();
    engine::ui::RegisterUiTypes();
    orvessa::ScriptBindingList::Shared().InstallInto(lua);
    SceneObject* list = SceneObject::Create("List");
    lua.DoString("elements = {}");
    const lua::LuaTable elements = lua.GetGlobal("elements").AsTable();
    for (int i = 0; i < kElements; ++i) {
      SceneObject* element = SceneObject::Create("Element" + std::to_string(i));
      element->GetTransform()->SetParent(list->GetTransform(), false);
      element->AddComponent<engine::ui::RectTransform>();
      elements.Set(int64_t{i + 1}, lua::Value(element->AddComponent<engine::ui::Text>()));
    }
    lua_register(lua.Raw(), "RawSetText", RawSetText);
    lua.DoString(R"(
      function fill(setText)
        for i = 1, #elements do setText(elements[i], 'Gold 12.34K') end
      end
    )");
  }

  engine::Player player;
  lua::LuaState lua;
};

void BM_ToolkitSetText(benchmark::State& state) {
  World world;
  const lua::LuaFunction loop = world.lua.GetGlobal("fill").AsFunction();
  const lua::Value raw = world.lua.GetGlobal("RawSetText");
  const lua::Value bound = world.lua.DoString("return KEGUITools.SetText")[0];
  bench_support::SideBySide timing;
  for (auto _ : state) {
    timing.Measure(
        kElements, [&] { loop.Invoke(raw); }, [&] { loop.Invoke(bound); });
  }
  timing.Report(state);
}
BENCHMARK(BM_ToolkitSetText)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
