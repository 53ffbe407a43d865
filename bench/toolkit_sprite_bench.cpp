// Cost of KEGUITools.SetSprite from a Lua loop next to a hand-written C API function doing the
// same work, measured interleaved in the same run: atlas mode 2 with the sprite loaded, over
// 1,000 images (each call puts the loaded sprite on one image of an array). The raw function
// reads the proxy and the name by hand and calls the same toolkit function. Reports ns_raw and
// ns_bound (per call) and "ratio" = bound / raw (goal: at most 1.3).

#include <memory>
#include <optional>
#include <string>

#include <benchmark/benchmark.h>

#include "core/lua/KEGUITools.h"
#include "core/lua/ScriptBindingList.h"
#include "core/settings/AppDefine.h"
#include "platform/engine/core/ObjectStore.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/render/Sprite.h"
#include "platform/lua/Lua.h"
#include "platform/lua/ObjectProxy.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "resources/cache/ResourceMgr.h"
#include "sprites/SpriteResourceMgr.h"
#include "support/CacheBenchWorld.h"
#include "support/SideBySide.h"
#include "ui/toolkit/KEGUIToolsSprites.h"

namespace {

using engine::SceneObject;
constexpr int kElements = 1000;

int RawSetSprite(lua_State* L) {
  const lua::ProxyBox* box = lua::ToProxy(L, 1);
  if (!box && !lua_isnoneornil(L, 1)) luaL_argerror(L, 1, "Object expected");
  engine::Object* object = box ? box->object.Get() : nullptr;
  std::optional<std::string> name;
  if (!lua_isnoneornil(L, 2)) {
    size_t length = 0;
    const char* text = luaL_checklstring(L, 2, &length);
    name.emplace(text, length);
  }
  orvessa::KEGUIToolsSprites::SetSprite(object, name);
  return 0;
}

// A player over a fresh run folder with the asset cache and the sprite manager, a state with
// every binding, 1,000 images known to the scripts as the array `images`, and the sprite
// "Coin" loaded in the sprite manager.
struct World : bench_support::CacheBenchWorld {
  World() : CacheBenchWorld("toolkit-sprite-bench") {
    AddCache()->SetIsInited(true);
    orvessa::ScriptBindingList::Shared().InstallInto(lua);
    orvessa::AppDefine::AtlasMode = 2;
    orvessa::SpriteResourceMgr::Instance()->AddSprite(
        "Coin", engine::ObjectStore::Current()->Create<engine::Sprite>(
                    "Coin", nullptr, engine::Rect(0, 0, 32, 32), engine::Vector2(0.5f, 0.5f)));
    lua_register(lua.Raw(), "RawSetSprite", RawSetSprite);
    lua.DoString("images = {}");
    const lua::LuaTable images = lua.GetGlobal("images").AsTable();
    for (int i = 1; i <= kElements; ++i) {
      SceneObject* object = SceneObject::Create("Image" + std::to_string(i));
      object->AddComponent<engine::ui::RectTransform>();
      images.Set(i, lua::Value(object->AddComponent<engine::ui::Image>()));
    }
    lua.DoString(R"(
      function paint(setSprite)
        for i = 1, #images do setSprite(images[i], 'Coin') end
      end
    )");
  }

  lua::LuaState lua;
};

void BM_ToolkitSetSprite(benchmark::State& state) {
  World world;
  const lua::LuaFunction loop = world.lua.GetGlobal("paint").AsFunction();
  const lua::Value raw = world.lua.GetGlobal("RawSetSprite");
  const lua::Value bound = world.lua.DoString("return KEGUITools.SetSprite")[0];
  bench_support::SideBySide timing;
  for (auto _ : state) {
    timing.Measure(
        kElements, [&] { loop.Invoke(raw); }, [&] { loop.Invoke(bound); });
  }
  timing.Report(state);
}
BENCHMARK(BM_ToolkitSetSprite)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
