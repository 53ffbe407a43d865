/*
 * Puts a weather manager beside a zoom manager and gives it orders from Lua, from C++ and through
 * zoom notices the tests raise themselves. Results are read back as three flags, so a delayed
 * effect shows as a difference between the flags right after a call and those one stepped frame
 * later.
 */
#include "overlays/WeatherMgr.h"

#include <gtest/gtest.h>

#include "camera/SightManager.h"
#include "core/lua/ScriptFixture.h"
#include "platform/engine/core/SceneObject.h"

namespace {

using orvessa::WeatherMgr;

class WeatherMgrTest : public orvessa_testing::ScriptFixture {
 protected:
  WeatherMgrTest() {
    engine::SceneObject* world = engine::SceneObject::Create("World");
    sight_ = world->AddComponent<orvessa::SightManager>();
    weather_ = world->AddComponent<WeatherMgr>();
    Step();
  }
  ~WeatherMgrTest() override {
    orvessa::SightManager::ResetStatics();
    // These values are class-wide and outlive the fixture: the last test leaves 4 and 3, and its
    // own check for 2 and 2 would fail if it ran again.
    WeatherMgr::EnvSfxAreaLayerId = 2;
    WeatherMgr::EnvSfxLodBound = 2;
  }
  // "rain thunder snow" as 0/1.
  std::string Shown() const {
    return std::string(weather_->IsRainning() ? "1" : "0") +
           (weather_->IsThundering() ? "1" : "0") + (weather_->IsSnowing() ? "1" : "0");
  }

  orvessa::SightManager* sight_ = nullptr;
  WeatherMgr* weather_ = nullptr;
};

TEST_F(WeatherMgrTest, OrdersShowTheirEffectsRainOneFrameLater) {
  struct Case {
    const char* chunk;
    const char* atOnce;     // rain, thunder, snow right after the call
    const char* nextFrame;  // and one frame later
  };
  // One manager runs through all rows, so each row starts from the state the row before it left.
  // In the second, the storm finds plain rain showing: 100 holds until the frame passes, then 010,
  // as the storm takes the rain's place.
  const Case cases[] = {
      {"WeatherMgr.Instance:PlayRain(false)", "000", "100"},
      {"WeatherMgr.Instance:PlayRain(true)", "100", "010"},
      {"WeatherMgr.Instance:PlaySnow()", "001", "001"},
      {"WeatherMgr.Instance:PlayRain(false)", "000", "100"},  // snow closes at once
      {"WeatherMgr.Instance:StopRain()", "000", "000"},
      {"WeatherMgr.Instance:PlaySnow()", "001", "001"},
      {"WeatherMgr.Instance:ShowAll(false)", "000", "000"},
      {"WeatherMgr.Instance:ShowAll(true)", "001", "001"},  // the order stayed
      {"WeatherMgr.Instance:StopSnow()", "000", "000"},
      {"WeatherMgr.Instance:PlayRain(true)", "000", "010"},
      {"WeatherMgr.Instance:StopAll()", "000", "000"},
  };
  for (const Case& c : cases) {
    Run(c.chunk);
    EXPECT_EQ(Shown(), c.atOnce) << c.chunk;
    Step();
    EXPECT_EQ(Shown(), c.nextFrame) << c.chunk << " (next frame)";
  }
}

TEST_F(WeatherMgrTest, ZoomingOutPastTheBoundClosesTheEffectsAndZoomingInRestoresThem) {
  weather_->PlaySnow();
  struct Case {
    int from, to;
    const char* shown;
  };
  const Case cases[] = {
      {0, 2, "001"},  // still within the bound
      {2, 3, "000"},  // out past it
      {3, 5, "000"},
      {5, 1, "001"},  // back in: the map-wide snow returns
  };
  for (const Case& c : cases) {
    sight_->OnLodChanged().Fire(c.from, c.to);
    EXPECT_EQ(Shown(), c.shown) << c.from << " -> " << c.to;
  }
  // Rain ordered while far out shows nothing until the zoom comes back.
  sight_->OnLodChanged().Fire(1, 4);
  // Snow is still ordered here, so 100 after the return to level 2 also shows that rain replaced
  // that order. Two frames are more than rain needs, so this 000 comes from the zoom, not from the
  // delay.
  weather_->PlayRain(false);
  StepFrames(2);
  EXPECT_EQ(Shown(), "000");
  sight_->OnLodChanged().Fire(4, 2);
  Step();
  EXPECT_EQ(Shown(), "100");
}

TEST_F(WeatherMgrTest, TheEnvironmentSoundSettingsAreClassValuesTheScriptsSet) {
  const auto results = Run(R"(
    local before = {WeatherMgr.EnvSfxAreaLayerId, WeatherMgr.EnvSfxLodBound}
    WeatherMgr.EnvSfxAreaLayerId = 4
    WeatherMgr.EnvSfxLodBound = 3
    return before[1], before[2], WeatherMgr.EnvSfxAreaLayerId, WeatherMgr.EnvSfxLodBound
  )");
  ASSERT_EQ(results.size(), 4u);
  EXPECT_EQ(results[0].AsInteger(), 2);
  EXPECT_EQ(results[1].AsInteger(), 2);
  EXPECT_EQ(WeatherMgr::EnvSfxAreaLayerId, 4);
  EXPECT_EQ(WeatherMgr::EnvSfxLodBound, 3);
}

}  // namespace
