#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "app/Subsystems.h"
#include "camera/CameraManager.h"
#include "camera/CameraMoveXY.h"
#include "camera/SightManager.h"
#include "camera/ToolkitCameraScene.h"
#include "core/lua/KEGUITools.h"
#include "core/lua/ScriptBindingList.h"
#include "marches/TroopsMgr.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/lua/LuaState.h"
#include "platform/lua/LuaTable.h"
#include "resources/cache/ResourceMgrFixture.h"
#include "support/lua/LuaTestHelpers.h"
#include "world/ProceduralCity.h"
#include "world/ProceduralMgr.h"
#include "world/World.h"

namespace {

using orvessa::CameraManager;
using orvessa::ProceduralCity;
using orvessa::ProceduralMgr;
using orvessa::SightManager;
using orvessa::World;

// Map coordinates of the centre of ground tile (5, 5): 990 world units, 165 grids.
constexpr int kTileFive = 165000;

// The world scene with the asset cache: the city root template (with "Center" and "Builds")
// and the centre model "prefabs/hero.prefab.json" come from packed bundles. The view stands on
// ground tile (5, 5), so tiles 4 to 6 are streamed in.
class WorldCitiesTest : public cache_test::ResourceMgrFixture {
 protected:
  WorldCitiesTest() {
    // The city root template in its own bundle, named as the cache asks for it.
    WriteFile(CacheSource() / "prefabs/template/cityroot.prefab",
              R"({"format": 1, "root": {"name": "CityRoot",
                  "children": [{"name": "Center"}, {"name": "Builds"}]}})");
    packed_ = PackCacheBundles(true, R"(, {"name": "prefabs/template/cityroot.prefab",
        "files": ["prefabs/template/cityroot.prefab"]})");
    // The scripts' debug print, which AddCity writes to.
    previousState_ = orvessa::ToolkitLuaState();
    orvessa::SetToolkitLuaState(&lua_);
    orvessa::app::RegisterSubsystems();
    orvessa::ScriptBindingList::Shared().InstallInto(lua_);
    testing_support::RunChunk(lua_, "logged = {} function printd(m) logged[#logged + 1] = m end");
    toolkit_camera_test::MakePivotRig();
    engine::SceneObject* scene = engine::SceneObject::Create("World");
    scene->AddComponent<SightManager>();
    streaming_ = scene->AddComponent<ProceduralMgr>();
    world_ = World::Instance();
    Step();
    // Streaming starts locked; the start-up flow unlocks it.
    streaming_->EnableViewUpdate(true);
    CameraManager::ChangeCameraDistance(20.0f);
    // The pivot may go anywhere over the map.
    World::SetConfig(testing_support::RunChunk(
                         lua_, "return {CameraRange = {-100000, 100000, -100000, 100000}}")[0]
                         .AsTable());
    StepFrames(60);
    CameraManager::Instance()->MoveController()->SetIdealPos({990.0f, 0.0f, 990.0f}, false);
    StepFrames(2);
  }
  ~WorldCitiesTest() override {
    orvessa::SetToolkitLuaState(previousState_);
    World::ResetStatics();
    SightManager::ResetStatics();
    orvessa::TroopsMgr::ResetStatics();
  }

  // AddCity with "info" = {x, y} and the centre model `model` ("" for none).
  void AddCity(int64_t id, int x, int y, const std::string& model = "prefabs/hero.prefab.json") {
    lua::LuaTable param = lua::LuaTable::New(lua_);
    lua::LuaTable info = lua::LuaTable::New(lua_);
    info.Set("x", lua::Value(static_cast<int64_t>(x)));
    info.Set("y", lua::Value(static_cast<int64_t>(y)));
    param.Set("info", lua::Value(info));
    if (!model.empty()) param.Set("model", lua::Value(model));
    world_->AddCity(id, param, lua::LuaTable::New(lua_));
  }

  lua::LuaState lua_;
  lua::LuaState* previousState_ = nullptr;
  bool packed_ = false;
  ProceduralMgr* streaming_ = nullptr;
  World* world_ = nullptr;
};

TEST_F(WorldCitiesTest, TheOwnCityIsGeneratedWithItsCentreAndTheWorldThenCountsAsLoaded) {
  ASSERT_TRUE(packed_);
  World::SetHotCityID(7);
  EXPECT_FALSE(World::IsVisiableLoaded()) << "no own city registered";
  AddCity(7, kTileFive, kTileFive);
  const std::shared_ptr<ProceduralCity> city = World::GetHotCity();
  ASSERT_NE(city, nullptr);
  EXPECT_EQ(World::GetCityByID(7), city);
  EXPECT_FALSE(World::IsVisiableLoaded()) << "the own city has no scene object yet";
  EXPECT_EQ(streaming_->GenQueueCount(), 0) << "the own city goes to the prior queue";
  EXPECT_EQ(testing_support::RunChunk(lua_, "return logged[1]")[0].AsString(), "-- AddCity 7");

  ASSERT_TRUE(StepUntil([&] { return city->_cityCenter.Get() != nullptr; }));
  engine::SceneObject* root = city->GetMainObject();
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(root->GetName(), "City 165 165");
  EXPECT_FLOAT_EQ(root->GetTransform()->Position().x, 990.0f);
  EXPECT_EQ(city->_cityCenter->GetTransform()->GetParent()->GetSceneObject()->GetName(), "Center");
  EXPECT_TRUE(city->IsLoaded());
  EXPECT_TRUE(World::IsVisiableLoaded());
  // What the start-up flows read from the scripts.
  const auto seen = testing_support::RunChunk(lua_, R"(
    local city = World.GetHotCity()
    return World.IsVisiableLoaded(), World.HotCityID, World.GetHotCityID(), city.IsLoaded,
           city._cityCenter ~= nil, city:GetMainObject().Name
  )");
  ASSERT_EQ(seen.size(), 6u);
  EXPECT_TRUE(seen[0].AsBool());
  EXPECT_EQ(seen[1].AsInteger(), 7);
  EXPECT_EQ(seen[2].AsInteger(), 7);
  EXPECT_TRUE(seen[3].AsBool());
  EXPECT_TRUE(seen[4].AsBool());
  EXPECT_EQ(seen[5].AsString(), "City 165 165");

  // The own city stays when removed; another city goes with its scene objects.
  world_->RemoveCity(7);
  EXPECT_EQ(World::GetHotCity(), city);
  AddCity(8, kTileFive + 1000, kTileFive);
  ASSERT_TRUE(StepUntil([] { return World::GetCityByID(8)->GetMainObject() != nullptr; }));
  engine::Ref<engine::SceneObject> other(World::GetCityByID(8)->GetMainObject());
  world_->RemoveCity(8);
  Step();
  EXPECT_EQ(World::GetCityByID(8), nullptr);
  EXPECT_FALSE(other);
  EXPECT_EQ(world_->CityCount(), 1);
}

TEST_F(WorldCitiesTest, OnlyCitiesOnStreamedTilesAreGeneratedAndUpdateTileForceQueuesThem) {
  ASSERT_TRUE(packed_);
  struct Case {
    int64_t id;
    int x, y;
    bool generated;
    const char* why;
  };
  const Case cases[] = {
      {1, kTileFive, kTileFive, true, "on the view tile"},
      {2, kTileFive + 180000 / 6, kTileFive, true, "on the neighbouring tile"},
      {3, 20 * 30000, kTileFive, false, "tile 20 is not streamed in"},
  };
  for (const Case& c : cases) AddCity(c.id, c.x, c.y);
  EXPECT_EQ(streaming_->GenQueueCount(), 2);
  Step();
  EXPECT_EQ(streaming_->GenQueueCount(), 0);
  for (const Case& c : cases) {
    EXPECT_EQ(World::GetCityByID(c.id)->GetMainObject() != nullptr, c.generated) << c.why;
  }
  // Forcing the update queues nothing new: the streamed-in cities are generated, the far one
  // is not in view.
  World::UpdateTileForce(false);
  EXPECT_EQ(streaming_->GenQueueCount(), 0);
  // Moving the view onto tile 20 streams it in and generates the city there.
  CameraManager::Instance()->MoveController()->SetIdealPos({20 * 180.0f + 90.0f, 0.0f, 990.0f},
                                                           false);
  StepFrames(3);
  EXPECT_NE(World::GetCityByID(3)->GetMainObject(), nullptr);
}

TEST_F(WorldCitiesTest, ShowAllSwitchesTheCitiesInSightAndBadParametersAddNothing) {
  ASSERT_TRUE(packed_);
  AddCity(1, kTileFive, kTileFive);
  Step();
  engine::SceneObject* root = World::GetCityByID(1)->GetMainObject();
  ASSERT_NE(root, nullptr);
  world_->ShowAll(false);
  EXPECT_FALSE(root->ActiveSelf());
  world_->ShowAll(true);
  EXPECT_TRUE(root->ActiveSelf());

  log_.Clear();
  world_->AddCity(2, lua::LuaTable::New(lua_), lua::LuaTable());
  EXPECT_EQ(World::GetCityByID(2), nullptr);
  EXPECT_EQ(log_.Errors().size(), 1u);
  // The city of the streaming manager's focus: the own city at close zoom.
  World::SetHotCityID(1);
  streaming_->ResetFocusCity();
  EXPECT_EQ(streaming_->FoucusCityID(), 1);
}

}  // namespace
