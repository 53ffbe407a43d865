#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/Subsystems.h"
#include "camera/SightManager.h"
#include "camera/SightScene.h"
#include "core/lua/CWaitCo.h"
#include "core/lua/KEGUITools.h"
#include "core/lua/ScriptBindingList.h"
#include "device/sound/SoundManager.h"
#include "overlays/DarkEffect.h"
#include "overlays/DaynightMgr.h"
#include "overlays/WeatherMgr.h"
#include "platform/engine/core/Random.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/render/Light.h"
#include "platform/engine/render/ParticleSystem.h"
#include "platform/lua/LuaState.h"
#include "resources/cache/ResourceMgrFixture.h"
#include "support/lua/LuaTestHelpers.h"
#include "world/World.h"
#include "world/mapdata/MapDataMgr.h"

namespace {

using orvessa::WeatherMgr;
using orvessa::World;

// The snow bit map of a 20 × 20-cell map (2 × 2 tiles): cells (3, 2) and (4, 2) are snowy.
std::string SnowBits(size_t bytes) {
  std::string bits(bytes, '\0');
  for (const size_t cell : {3 + 20 * 2, 4 + 20 * 2}) {
    if (cell / 8 < bytes) bits[cell / 8] = static_cast<char>(bits[cell / 8] | (1 << (cell % 8)));
  }
  return bits;
}

// The sound areas of that map: area 5 left of column 10, area 7 from it on.
std::string SoundAreas() {
  std::string areas(400, '\0');
  for (size_t i = 0; i < areas.size(); ++i) areas[i] = static_cast<char>(i % 20 < 10 ? 5 : 7);
  return areas;
}

std::string OwnBundle(const std::string& asset) {
  return R"(, {"name": ")" + asset + R"(", "files": [")" + asset + R"("]})";
}

// An effect template: a root and a child, each with a particle system that waits to be played.
std::string EffectTemplate(const std::string& name) {
  const std::string particles =
      R"("components": [{"type": "ParticleSystem", "fields": {"playOnAwake": false}}])";
  return R"({"format": 1, "root": {"name": ")" + name + R"(", )" + particles +
         R"(, "children": [{"name": "Inner", )" + particles + "}]}}";
}

// The world scene of a 2 × 2-tile map with the real asset cache: the zoom-level manager on its
// camera rig, the weather manager "Weather" at (100, 0, 100) with its effect templates "Rain",
// "Thunder" and "Snow" (sounds 11 and 12; "Lantern" serves the night effects) and the snow bit map
// above, the sound areas above on area layer 2, and a Lua state with every binding, whose sound
// hooks and event handler note what they get in the lists `sounds` and `events`.
class WeatherSceneTest : public cache_test::ResourceMgrFixture {
 protected:
  WeatherSceneTest() : previousState_(orvessa::ToolkitLuaState()) {
    ResetWorld();
    World::SetTileCountX(2);
    World::SetTileCountY(2);
    for (const char* name : {"Rain", "Thunder", "Snow", "Lantern"}) {
      std::string lower(name);
      for (char& c : lower) c = static_cast<char>(std::tolower(c));
      WriteFile(CacheSource() / ("prefabs/effects/" + lower + ".prefab"), EffectTemplate(name));
    }
    WriteFile(CacheSource() / "data/snow/area.bytes", SnowBits(50));
    WriteFile(CacheSource() / "data/snow/short.bytes", SnowBits(49));
    WriteFile(CacheSource() / "data/snow/long.bytes", SnowBits(51));
    WriteFile(CacheSource() / "data/snow/full.bytes", std::string(20000, '\0'));
    WriteFile(CacheSource() / "data/snow/fullshort.bytes", std::string(19999, '\0'));
    WriteFile(CacheSource() / "data/areas/env.bytes", SoundAreas());
    std::string bundles;
    for (const char* asset :
         {"prefabs/effects/rain.prefab", "prefabs/effects/thunder.prefab",
          "prefabs/effects/snow.prefab", "data/snow/area.bytes", "data/snow/short.bytes",
          "data/snow/long.bytes", "data/snow/full.bytes", "data/snow/fullshort.bytes",
          "data/areas/env.bytes", "prefabs/effects/lantern.prefab"}) {
      bundles += OwnBundle(asset);
    }
    packed_ = PackCacheBundles(true, bundles);

    orvessa::SetToolkitLuaState(&lua_);
    orvessa::app::RegisterSubsystems();
    orvessa::ScriptBindingList::Shared().InstallInto(lua_);
    Run(R"(
      sounds = {}
      SoundManager.OnPlaySound = function(id) sounds[#sounds + 1] = 'play ' .. id end
      SoundManager.OnStopSound = function(id) sounds[#sounds + 1] = 'stop ' .. id end
      events = {}
      Events = {}
      function Events:Emit(name, old, new) events[#events + 1] = name .. ' ' .. old .. ' ' .. new end
    )");
    orvessa::SoundManager::IsResourceReady = true;
    orvessa::MapDataMgr::Instance()->LoadCustomArea(2, "data/areas/env.bytes");

    camera_test::MakeSightRig();
    camera_test::MakeSightWorld(false);
    sight_ = orvessa::SightManager::Instance();
    weather_ = MakeWeather("Weather", "data/snow/area.bytes");
    Step();
    sight_->OnLodChanged().Fire(-1, 0);
    TakeList("events");
  }
  ~WeatherSceneTest() override {
    orvessa::SoundManager::ResetStatics();
    orvessa::SoundManager::IsResourceReady = false;
    orvessa::KEGUITools::ResetStatics();
    orvessa::SetToolkitLuaState(previousState_);
    ResetWorld();
    // The map size is class-wide: the suites that run next in this program expect the default.
    World::SetTileCountX(40);
    World::SetTileCountY(40);
  }
  void TearDown() override {
    orvessa::SoundManager::ResetStatics();
    Run("Events = nil sounds = nil events = nil");
    testing_support::ExpectNoCountedReferences(lua_);
  }
  static void ResetWorld() {
    World::ResetStatics();
    WeatherMgr::ResetStatics();
    orvessa::MapDataMgr::ResetStatics();
    orvessa::SightManager::ResetStatics();
    WeatherMgr::EnvSfxAreaLayerId = 2;
    WeatherMgr::EnvSfxLodBound = 2;
  }

  std::vector<lua::Value> Run(const std::string& chunk) {
    return testing_support::RunChunk(lua_, chunk);
  }
  // The texts a script list gathered since the last call, which empties it.
  std::vector<std::string> TakeList(const std::string& name) {
    return testing_support::TakeList(lua_, name);
  }

  WeatherMgr* MakeWeather(const std::string& name, const std::string& snowFile) {
    engine::SceneObject* object = camera_test::InstantiateText(name, R"({"format": 1, "root": {
      "name": ")" + name + R"(", "transform": {"position": [100, 0, 100]},
      "components": [{"type": "WeatherMgr", "fields": {
        "_prefabRain": "Rain", "_prefabThunder": "Thunder", "_prefabSnow": "Snow",
        "_sfxIDRain": 11, "_sfxIDThunder": 12, "_snowAreaDataFile": ")" + snowFile +
                                                                         R"("}}]}})");
    return object->GetComponent<WeatherMgr>();
  }

  // Puts the view centre in the middle of cell (px, py) (18 world units a side) and raises the
  // view-cell notice as map streaming does.
  void ViewOn(int px, int py) {
    engine::Transform* camera = engine::SceneObject::Find("Main")->GetTransform();
    const float x = static_cast<float>(px) * 18.0f + 9.0f;
    const float z = static_cast<float>(py) * 18.0f + 9.0f - 1.1547f;
    camera->SetLocalPosition(engine::Vector3(x, 0.0f, z));
    sight_->OnPositionChangedC().Fire();
  }

  // The instance of effect `name` under the weather manager (named after its asset: "rain" makes
  // "rain(Clone)"), at the manager's place, with every particle system playing. A closed one has
  // its particles stopped and is gone by the end of the frame.
  bool EffectShown(const std::string& name) const {
    engine::Transform* parent = weather_->GetTransform();
    for (int i = 0; i < parent->ChildCount(); ++i) {
      engine::SceneObject* effect = parent->GetChild(i)->GetSceneObject();
      if (effect->GetName() != name + "(Clone)") continue;
      const auto particles = effect->GetComponentsInChildren<engine::ParticleSystem>(true);
      if (!particles.front()->IsPlaying()) continue;
      EXPECT_EQ(effect->GetTransform()->Position(), engine::Vector3(100, 0, 100)) << name;
      EXPECT_TRUE(particles.back()->IsPlaying()) << name;
      return true;
    }
    return false;
  }
  // "<rain><thunder><snow>" as 0/1: the flags and the effect objects, which must agree.
  std::string Shown() const {
    const bool rain = EffectShown("rain");
    const bool thunder = EffectShown("thunder");
    const bool snow = EffectShown("snow");
    EXPECT_EQ(rain, weather_->IsRainning());
    EXPECT_EQ(thunder, weather_->IsThundering());
    EXPECT_EQ(snow, weather_->IsSnowing());
    return std::string(rain ? "1" : "0") + (thunder ? "1" : "0") + (snow ? "1" : "0");
  }

  lua::LuaState lua_;
  lua::LuaState* previousState_ = nullptr;
  bool packed_ = false;
  orvessa::SightManager* sight_ = nullptr;
  WeatherMgr* weather_ = nullptr;
};

using Texts = std::vector<std::string>;

TEST_F(WeatherSceneTest, AStormShowsAfterOneFrameAndFlashesComeInGroupsAfterFiveToTenSeconds) {
  ASSERT_TRUE(packed_);
  engine::Random::InitState(7);
  camera_test::InstantiateText("Sky", R"({"format": 1, "root": {
    "name": "Sky", "components": [{"type": "DaynightMgr", "fields": {
      "_mainLight": {"ref": "Sun", "component": "Light"},
      "_defines": [{"ambient": [0, 0, 0], "light": [1, 1, 1], "intensity": 1}]}}],
    "children": [{"name": "Sun", "components": [{"type": "Light"}]}]}})");
  const engine::Light* sun = engine::SceneObject::Find("Sun")->GetComponent<engine::Light>();
  Run("DaynightMgr.Instance:InitTimePoint(0)");
  Step();

  Run("WeatherMgr.Instance:PlayRain(true)");
  EXPECT_EQ(Shown(), "000") << "the storm waits a frame";
  Step();
  EXPECT_EQ(Shown(), "010");
  EXPECT_EQ(TakeList("sounds"), (Texts{"play 12"}));

  // The wait before the first group is drawn from [5, 10] seconds; the group starts 3 to 5
  // flashes, each within 2 seconds.
  const int32_t host = orvessa::CWaitCo::Instance()->GetInstanceID();
  const size_t waiting = Player().Routines().RunningCount(host);
  int groupFrame = 0;
  size_t flashes = 0;
  bool lit = false;
  for (int frame = 1; frame <= 13 * 50; ++frame) {
    Step();
    const size_t now = Player().Routines().RunningCount(host);
    if (groupFrame == 0 && now > waiting) {
      groupFrame = frame;
      flashes = now - waiting;
    }
    if (groupFrame == 0) {
      ASSERT_FLOAT_EQ(sun->GetIntensity(), 1.0f) << "no flash before the group, frame " << frame;
    } else if (sun->GetIntensity() != 1.0f) {
      lit = true;
    }
  }
  EXPECT_GE(groupFrame, 5 * 50);
  EXPECT_LE(groupFrame, 10 * 50 + 1);
  EXPECT_GE(flashes, 3u);
  EXPECT_LE(flashes, 5u);
  EXPECT_TRUE(lit) << "the flashes light the scene";
  EXPECT_EQ(Shown(), "010");

  // Rain in place of the storm, one frame later; no more flashes once the storm is closed.
  Run("WeatherMgr.Instance:PlayRain(false)");
  Step();
  EXPECT_EQ(Shown(), "100");
  EXPECT_EQ(TakeList("sounds"), (Texts{"stop 12", "play 11"}));
  Run("WeatherMgr.Instance:StopAll()");
  EXPECT_EQ(Shown(), "000");
  EXPECT_EQ(TakeList("sounds"), (Texts{"stop 11"}));
}

TEST_F(WeatherSceneTest, ZoomingOutClosesEveryEffectAndZoomingBackRestoresTheWeather) {
  ASSERT_TRUE(packed_);
  struct Case {
    const char* order;  // given at level 2
    int px, py;         // the view cell
    const char* shown;  // at level 2, and again after 2 -> 3 -> 2
  };
  const Case cases[] = {
      {"WeatherMgr.Instance:PlayRain(true)", 0, 0, "010"},
      {"WeatherMgr.Instance:PlaySnow()", 0, 0, "001"},
      {"WeatherMgr.Instance:StopAll()", 3, 2, "001"},  // snow by area
      {"WeatherMgr.Instance:StopAll()", 0, 0, "000"},
  };
  sight_->OnLodChanged().Fire(0, 2);
  for (const Case& c : cases) {
    ViewOn(c.px, c.py);
    Run(c.order);
    Step();
    EXPECT_EQ(Shown(), c.shown) << c.order;
    sight_->OnLodChanged().Fire(2, 3);
    EXPECT_EQ(Shown(), "000") << c.order << " zoomed out";
    EXPECT_FALSE(weather_->IsActiveEffect());
    sight_->OnLodChanged().Fire(3, 2);
    Step();
    EXPECT_EQ(Shown(), c.shown) << c.order << " zoomed back";
  }
}

TEST_F(WeatherSceneTest, SnowFallsOnSnowyCellsUnlessRainIsOrdered) {
  ASSERT_TRUE(packed_);
  struct Case {
    int px, py;
    const char* shown;
  };
  const Case walk[] = {
      {0, 0, "000"},
      {3, 2, "001"},
      {4, 2, "001"},
      {5, 2, "000"},
      {3, 2, "001"},
      {3, 3, "000"},
      // Left of the map: outside the bit map, not the row above's last cell.
      {-1, 3, "000"},
  };
  for (const Case& c : walk) {
    ViewOn(c.px, c.py);
    EXPECT_EQ(Shown(), c.shown) << c.px << ", " << c.py;
  }

  // Rain on snowy ground: the snow closes at once, the rain shows a frame later and stays.
  ViewOn(3, 2);
  ASSERT_EQ(Shown(), "001");
  Run("WeatherMgr.Instance:PlayRain(false)");
  EXPECT_EQ(Shown(), "000");
  Step();
  EXPECT_EQ(Shown(), "100");
  ViewOn(4, 2);
  StepFrames(2);
  EXPECT_EQ(Shown(), "100");
  Run("WeatherMgr.Instance:StopRain()");
  EXPECT_EQ(Shown(), "001") << "the area's snow again";
}

TEST_F(WeatherSceneTest, SoundAreasAreReportedOnEachChangeAndLeftWhenZoomingOut) {
  ASSERT_TRUE(packed_);
  struct Move {
    int px, py;
    int from, to;  // the zoom notice, none when from == to
    Texts events;
  };
  const Move steps[] = {
      {0, 0, 0, 0, {"EVT.World.EnvAreaChanged 0 5"}},
      {1, 0, 0, 0, {}},
      {12, 0, 0, 0, {"EVT.World.EnvAreaChanged 5 7"}},
      {12, 0, 1, 3, {"EVT.World.EnvAreaChanged 7 -1"}},
      {12, 0, 3, 4, {}},
      {2, 0, 4, 4, {}},
      {2, 0, 4, 1, {"EVT.World.EnvAreaChanged -1 5"}},
  };
  for (const Move& s : steps) {
    ViewOn(s.px, s.py);
    if (s.from != s.to) sight_->OnLodChanged().Fire(s.from, s.to);
    EXPECT_EQ(TakeList("events"), s.events) << s.px << " at " << s.from << " -> " << s.to;
  }
}

TEST_F(WeatherSceneTest, ASnowMapOfTheWrongLengthIsRejected) {
  ASSERT_TRUE(packed_);
  struct Case {
    int tiles;
    const char* file;
    bool snowy;  // cell (3, 2) shows snow
    const char* line;
  };
  const Case cases[] = {
      {2, "data/snow/area.bytes", true, nullptr},
      {2, "data/snow/short.bytes", false, "[!]Load snowareaData Failed!"},
      {2, "data/snow/long.bytes", false, "[!]Load snowareaData Failed!"},
      {2, "data/snow/none.bytes", false,
       "== LoadSnow Failed data file obj = null. data/snow/none.bytes "},
      {2, "", false, "== LoadSnow Failed _snowAreaDataFile is empty."},
      {2, "../data/snow/area.bytes", false, "WeatherMgr.LoadSnow"},
      // The default 40 × 40-tile map: 160,000 cells in 20,000 bytes.
      {40, "data/snow/full.bytes", false, nullptr},
      {40, "data/snow/fullshort.bytes", false, "[!]Load snowareaData Failed!"},
  };
  for (const Case& c : cases) {
    World::SetTileCountX(c.tiles);
    World::SetTileCountY(c.tiles);
    log_.Clear();
    WeatherMgr* weather = MakeWeather("Other", c.file);
    Step();
    if (c.line) {
      EXPECT_TRUE(log_.Contains(c.line)) << c.file;
    } else {
      EXPECT_FALSE(log_.Contains("LoadSnow")) << c.file;
      EXPECT_FALSE(log_.Contains("snowareaData")) << c.file;
    }
    ViewOn(3, 2);
    EXPECT_EQ(weather->IsSnowing(), c.snowy) << c.file;
    engine::DestroyImmediate(weather->GetSceneObject());
    ViewOn(0, 0);
  }
}

TEST_F(WeatherSceneTest, OrdersWithoutAZoomManagerWaitForOne) {
  ASSERT_TRUE(packed_);
  engine::DestroyImmediate(sight_->GetSceneObject());
  engine::DestroyImmediate(weather_->GetSceneObject());
  ASSERT_EQ(orvessa::SightManager::Instance(), nullptr);
  weather_ = MakeWeather("Weather", "data/snow/area.bytes");
  Run("WeatherMgr.Instance:PlayRain(true)");
  StepFrames(3);
  EXPECT_EQ(Shown(), "000") << "nothing decided without a view centre";
  EXPECT_TRUE(log_.Contains("-- Weather AddListener OnLodChanged 2"));

  // Made later, the zoom manager brings the decision; the order was kept.
  camera_test::MakeSightWorld(false);
  sight_ = orvessa::SightManager::Instance();
  StepFrames(2);
  EXPECT_EQ(Shown(), "010");

  // Enabled while none exists, the manager listens from the end of the frame on, to a zoom
  // manager made in that frame.
  engine::DestroyImmediate(sight_->GetSceneObject());
  engine::DestroyImmediate(weather_->GetSceneObject());
  log_.Clear();
  weather_ = MakeWeather("Weather", "data/snow/area.bytes");
  camera_test::MakeSightWorld(false);
  sight_ = orvessa::SightManager::Instance();
  Step();
  EXPECT_TRUE(log_.Contains("-- Weather AddListener OnLodChanged 2"));
  Run("WeatherMgr.Instance:PlaySnow()");
  EXPECT_EQ(Shown(), "001");
  sight_->OnLodChanged().Fire(2, 3);
  EXPECT_EQ(Shown(), "000") << "it hears the zoom notice";
}

TEST_F(WeatherSceneTest, ANightEffectIsMadeAtNightAndGivenBackByDay) {
  ASSERT_TRUE(packed_);
  auto* daynight = engine::SceneObject::Create("Daynight")->AddComponent<orvessa::DaynightMgr>();
  engine::SceneObject* post = camera_test::InstantiateText("Post", R"({"format": 1, "root": {
    "name": "Post", "transform": {"position": [5, 0, 7]},
    "components": [{"type": "DarkEffect",
                    "fields": {"prefabName": "Lantern", "playParticle": true}}]}})");
  auto* effect = post->GetComponent<orvessa::DarkEffect>();
  StepFrames(51);
  EXPECT_FALSE(effect->effectObject) << "none by day";
  for (int night = 0; night < 2; ++night) {
    daynight->SetDrak(true);
    StepFrames(51);
    engine::SceneObject* lantern = effect->effectObject.Get();
    ASSERT_NE(lantern, nullptr) << night;
    EXPECT_EQ(lantern->GetTransform()->GetParent(), post->GetTransform());
    EXPECT_EQ(lantern->GetTransform()->Position(), engine::Vector3(5, 0, 7));
    const auto particles = lantern->GetComponentsInChildren<engine::ParticleSystem>(true);
    EXPECT_TRUE(particles.front()->IsPlaying()) << "the root's particle system";
    EXPECT_FALSE(particles.back()->IsPlaying()) << "only the root's";
    lua_.SetGlobal("lamp", lua::Value(static_cast<engine::Object*>(effect)));
    const auto fields = Run("return lamp.prefabName, lamp.playParticle, lamp.effectObject");
    EXPECT_EQ(fields.at(0).AsString(), "Lantern");
    EXPECT_TRUE(fields.at(1).AsBool());
    EXPECT_EQ(fields.at(2).AsObject().Get(), lantern);
    lua_.SetGlobal("lamp", lua::Value());
    daynight->SetDrak(false);
    StepFrames(51);
    EXPECT_FALSE(effect->effectObject) << "given back by day";
  }
}

}  // namespace
