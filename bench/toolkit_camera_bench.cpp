// Cost of the toolkit's camera and position members next to hand-written C API functions doing
// the same work, measured interleaved in the same run over 1,000 points: a Lua loop calling
// KEGUITools.IsInSight({x, y}, border) for map coordinates spread over the view, and
// KEGUITools.GetUIPosByWorldPos(element, point) for world points under the camera; and the
// same loops calling lua_CFunctions that read the arguments by hand (the coordinate table's
// fields, the proxy, the vector table) and call the same toolkit functions. Each benchmark
// reports ns_raw and ns_bound (per call) and "ratio" = bound / raw (goal: at most 1.3).

#include <memory>
#include <string>

#include <benchmark/benchmark.h>

#include "support/InstantiateText.h"

#include "app/Subsystems.h"
#include "camera/KEGUIToolsCamera.h"
#include "core/lua/KEGUITools.h"
#include "core/lua/ScriptBindingList.h"
#include "platform/engine/app/Screen.h"
#include "platform/engine/camera/Camera.h"
#include "platform/engine/core/Player.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/serial/Instantiate.h"
#include "platform/engine/serial/TemplateAsset.h"
#include "platform/engine/time/ClockSource.h"
#include "platform/lua/Lua.h"
#include "platform/lua/MathConversions.h"
#include "platform/lua/ObjectProxy.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiTypes.h"
#include "support/SideBySide.h"
#include "ui/toolkit/KEGUIToolsPositions.h"
#include "world/World.h"

namespace {

using engine::SceneObject;
constexpr int kPoints = 1000;

int RawIsInSight(lua_State* L) {
  luaL_checktype(L, 1, LUA_TTABLE);
  lua_getfield(L, 1, "x");
  lua_getfield(L, 1, "y");
  const orvessa::MapCoord coord{static_cast<int32_t>(luaL_checkinteger(L, -2)),
                                static_cast<int32_t>(luaL_checkinteger(L, -1))};
  const int border = static_cast<int>(luaL_checkinteger(L, 2));
  lua_pushboolean(L, orvessa::KEGUIToolsCamera::IsInSight(coord, border));
  return 1;
}

int RawGetUIPosByWorldPos(lua_State* L) {
  const lua::ProxyBox* box = lua::ToProxy(L, 1);
  if (!box && !lua_isnoneornil(L, 1)) luaL_argerror(L, 1, "Object expected");
  engine::Vector3 point;
  if (!lua::TryReadVector3(L, 2, point)) luaL_argerror(L, 2, "Vector3 expected");
  lua::PushVector3(L, orvessa::KEGUIToolsPositions::GetUIPosByWorldPos(
                          box ? box->object.Get() : nullptr, point));
  return 1;
}

// A player, a state with every binding, a camera rig looking down at the map, a camera canvas
// with one element, and 1,000 map coordinates and world points spread over the view.
struct World {
  World() : player(engine::PlayerOptions{std::make_shared<engine::ManualClockSource>(), 0.02}) {
    engine::Screen::Configure({});
    orvessa::app::RegisterSubsystems();
    engine::ui::RegisterUiTypes();
    orvessa::ScriptBindingList::Shared().InstallInto(lua);
    bench_support::InstantiateText("CameraRig", R"({"format": 1, "root": {"name": "CameraRig",
      "components": [{"type": "CameraManager",
        "fields": {"_mainCamera": {"ref": "Main", "component": "Camera"}}}],
      "children": [
        {"name": "Pivot", "transform": {"position": [0, 0, 0]}},
        {"name": "Main", "transform": {"rotation": {"euler": [60, 0, 0]}}, "components": [
          {"type": "Camera", "fields": {"fieldOfView": 25}},
          {"type": "CameraMoveXY", "fields": {"_lookAt": {"ref": "Pivot"}}},
          {"type": "CameraZoom", "fields": {"_enableSmooth": false, "_minZoomAmount": 0,
            "_maxZoomAmount": 100000, "_minImmZoomAmount": 0, "_maxImmZoomAmount": 100000}}]}]}})");
    SceneObject* hud = SceneObject::Create("Hud");
    auto* canvas = hud->AddComponent<engine::ui::Canvas>();
    SceneObject* eye = SceneObject::Create("HudCamera");
    eye->GetTransform()->SetPosition({0.0f, 0.0f, -500.0f});
    canvas->SetRenderMode(engine::ui::RenderMode::ScreenSpaceCamera);
    canvas->SetWorldCamera(eye->AddComponent<engine::Camera>());
    SceneObject* marker = SceneObject::Create("Marker");
    marker->GetTransform()->SetParent(hud->GetTransform(), false);
    marker->AddComponent<engine::ui::RectTransform>();
    orvessa::KEGUIToolsCamera::ChangeCameraDistance(100.0f);
    for (int i = 0; i < 120; ++i) player.Step();
    canvas->UpdateLayout();

    lua_register(lua.Raw(), "RawIsInSight", RawIsInSight);
    lua_register(lua.Raw(), "RawGetUIPosByWorldPos", RawGetUIPosByWorldPos);
    lua.SetGlobal("marker", lua::Value(marker));
    lua.SetGlobal("count", lua::Value(kPoints));
    lua.DoString(R"(
      coords, points = {}, {}
      for i = 1, count do
        local x, z = (i % 40) * 2 - 40, (i // 40) * 2 - 10
        coords[i] = {x = math.floor(x * 1000 / 6), y = math.floor(z * 1000 / 6)}
        points[i] = {x = x, y = 0, z = z}
      end
      function sight(isInSight)
        local inside = 0
        for i = 1, #coords do
          if isInSight(coords[i], 2) then inside = inside + 1 end
        end
        return inside
      end
      function place(getUIPos)
        local last
        for i = 1, #points do last = getUIPos(marker, points[i]) end
        return last
      end
    )");
  }
  ~World() { engine::Screen::Reset(); }

  engine::Player player;
  lua::LuaState lua;
};

void BM_ToolkitIsInSight(benchmark::State& state) {
  World world;
  const lua::LuaFunction loop = world.lua.GetGlobal("sight").AsFunction();
  const lua::Value raw = world.lua.GetGlobal("RawIsInSight");
  const lua::Value bound = world.lua.DoString("return KEGUITools.IsInSight")[0];
  bench_support::SideBySide timing;
  for (auto _ : state) {
    timing.Measure(
        kPoints, [&] { benchmark::DoNotOptimize(loop.Invoke(raw)); },
        [&] { benchmark::DoNotOptimize(loop.Invoke(bound)); });
  }
  timing.Report(state);
}
BENCHMARK(BM_ToolkitIsInSight)->Unit(benchmark::kMicrosecond);

void BM_ToolkitGetUIPosByWorldPos(benchmark::State& state) {
  World world;
  const lua::LuaFunction loop = world.lua.GetGlobal("place").AsFunction();
  const lua::Value raw = world.lua.GetGlobal("RawGetUIPosByWorldPos");
  const lua::Value bound = world.lua.DoString("return KEGUITools.GetUIPosByWorldPos")[0];
  bench_support::SideBySide timing;
  for (auto _ : state) {
    timing.Measure(
        kPoints, [&] { benchmark::DoNotOptimize(loop.Invoke(raw)); },
        [&] { benchmark::DoNotOptimize(loop.Invoke(bound)); });
  }
  timing.Report(state);
}
BENCHMARK(BM_ToolkitGetUIPosByWorldPos)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
