// Cost of opening and closing a loaded static window through the window manager over a stack
// of 10 open windows: the push and pop (sort orders, interface cameras and model layers, the
// freezing of the 10 windows under the full-screen window and back, the scene-input lock check,
// the camera switch) and the window table's "OnOpen" and "OnClose" in Lua, next to the least
// the same open and close must do (activating the window object and calling the two Lua
// functions through the binding directly), measured interleaved in the same run. Reports
// ns_raw and ns_bound per open and close and "ratio" = bound / raw (goal: at most 3).

#include <map>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "app/Subsystems.h"
#include "camera/CameraManager.h"
#include "camera/SceneManager.h"
#include "core/lua/KEGUITools.h"
#include "core/lua/LuaModule.h"
#include "platform/engine/camera/Camera.h"
#include "platform/engine/core/LayerMask.h"
#include "platform/engine/core/Player.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/time/ClockSource.h"
#include "platform/lua/Lua.h"
#include "platform/ui/Canvas.h"
#include "support/BenchEntry.h"
#include "support/SideBySide.h"
#include "ui/toolkit/KEGUIToolsWindows.h"
#include "ui/window/LuaUIController.h"
#include "ui/window/UILoadState.h"
#include "ui/window/UIModule.h"
#include "ui/window/UIWindowAsset.h"
#include "ui/window/WindowInteractHelper.h"

namespace {

using engine::SceneObject;
constexpr int kBatch = 100;
constexpr int kBelow = 10;

// The rig's interface cameras and model cameras, tagged and drawing as the stack expects.
void MakeRig() {
  SceneObject* rig = SceneObject::Create("CameraRig");
  auto camera = [](const std::string& name, const std::string& tag, engine::Transform* parent,
                   int onlyLayer) {
    SceneObject* object = SceneObject::Create(name);
    object->GetTransform()->SetParent(parent, false);
    if (!tag.empty()) object->SetTag(tag);
    auto* lens = object->AddComponent<engine::Camera>();
    if (onlyLayer >= 0) lens->SetCullingMask(1 << onlyLayer);
    return object->GetTransform();
  };
  camera("Main", "MainCamera", rig->GetTransform(), -1);
  const char* tags[] = {"UIBaseCamera", "UIOverModCamera", "UIOverModCamera2", "UIOverModCamera3"};
  const int models[] = {11, 18, 21, -1};
  for (int i = 0; i < 4; ++i) {
    engine::Transform* over = camera(tags[i], tags[i], rig->GetTransform(), -1);
    if (models[i] >= 0) camera("Mod" + std::to_string(i), "", over, models[i]);
  }
  rig->AddComponent<orvessa::CameraManager>();
  orvessa::CameraManager::SetDynmaicUICamera(true);
}

struct World {
  World() : player(engine::PlayerOptions{std::make_shared<engine::ManualClockSource>(), 0.02}) {
    orvessa::app::RegisterSubsystems();
    orvessa::LuaModule::CacheMode = true;
    engine::LayerMask::SetLayerName(8, "Cached No Draw");
    engine::LayerMask::SetLayerName(11, "ModOnUI");
    engine::LayerMask::SetLayerName(18, "ModOnUI2");
    engine::LayerMask::SetLayerName(21, "ModOnUI3");
    MakeRig();
    SceneObject* game = SceneObject::Create("Game");
    game->AddComponent<bench_support::BenchEntry>();
    game->AddComponent<orvessa::WindowInteractHelper>();
    SceneObject::Create("SceneManager")->AddComponent<orvessa::SceneManager>();
    lua.DoString(R"(
      opened, closed = 0, 0
      function NewWindow()
        local t = {}
        function t.OnOpen(self, arg) opened = opened + 1 end
        function t.OnClose(self) closed = closed + 1 end
        return t
      end)");

    orvessa::UIModule::Records records;
    for (int i = 0; i < kBelow; ++i) {
      // Floating windows, every third one with a model.
      records.emplace("Below" + std::to_string(i),
                      MakeWindow("Below" + std::to_string(i), "Float", i % 3 == 0));
    }
    records.emplace("Bench", MakeWindow("Bench", "", false));
    orvessa::UIModule::Instance()->SetUIWindows(std::move(records));
    for (int i = 0; i < kBelow; ++i) {
      orvessa::UIModule::Instance()->OpenWindow("Below" + std::to_string(i), Args());
    }
    bench = orvessa::UIModule::Instance()->GetUIBase("Bench")->GetSceneObject();
    table = lua.GetGlobal("benchTable").AsTable();
    onOpen = table.Get("OnOpen").AsFunction();
    onClose = table.Get("OnClose").AsFunction();
  }
  ~World() { orvessa::ResetUIModuleInstance(); }

  static orvessa::UIModule::Args Args() { return {lua::Value("arg")}; }

  std::shared_ptr<orvessa::UILoadState> MakeWindow(const std::string& name,
                                                   const std::string& argument, bool model) {
    SceneObject* root = SceneObject::Create(name);
    auto* canvas = root->AddComponent<engine::ui::Canvas>();
    canvas->SetRenderMode(engine::ui::RenderMode::ScreenSpaceCamera);
    auto* asset = root->AddComponent<orvessa::UIWindowAsset>();
    // The table is made here rather than imported: the script path stays out of the measure.
    asset->StringArgument = argument + " NoLua";
    if (model) {
      SceneObject* figure = SceneObject::Create("Model");
      figure->GetTransform()->SetParent(root->GetTransform(), false);
      asset->modelArray.emplace_back(figure->GetTransform());
    }
    auto* controller = root->AddComponent<orvessa::LuaUIController>();
    controller->UIName = name;
    controller->UITemplateName = name;
    const lua::LuaTable windowTable = lua.DoString("return NewWindow()")[0].AsTable();
    controller->SetLuaTable(windowTable);
    if (name == "Bench") lua.SetGlobal("benchTable", lua::Value(windowTable));
    root->SetActive(false);
    auto record = std::make_shared<orvessa::UILoadState>(name, name);
    record->UIWindow = controller;
    record->IsLoading = false;
    record->IsInited = true;
    record->IsStaticUI = true;
    return record;
  }

  engine::Player player;
  lua::LuaState lua;
  SceneObject* bench = nullptr;
  lua::LuaTable table;
  lua::LuaFunction onOpen;
  lua::LuaFunction onClose;
};

void BM_WindowOpenCloseOverTenWindows(benchmark::State& state) {
  World world;
  orvessa::UIModule& windows = *orvessa::UIModule::Instance();
  const orvessa::UIModule::Args args = World::Args();
  const lua::Value self(world.table);
  bench_support::SideBySide timing;
  for (auto _ : state) {
    timing.Measure(
        kBatch,
        [&] {
          for (int i = 0; i < kBatch; ++i) {
            world.bench->SetActive(true);
            world.onOpen.Call({self, args[0]});
            world.bench->SetActive(false);
            world.onClose.Call({self});
          }
        },
        [&] {
          for (int i = 0; i < kBatch; ++i) {
            windows.OpenWindow("Bench", args);
            windows.CloseWindow("Bench");
          }
        });
  }
  timing.Report(state);
  const auto* stack = orvessa::KEGUIToolsWindows::GetWindowInteractHelper();
  if (!stack || stack->GetOpenUICount() != kBelow) state.SkipWithError("the stack lost count");
}
BENCHMARK(BM_WindowOpenCloseOverTenWindows)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
