// A city on the map with the real asset cache and real templates, the zoom-level manager, the
// streaming manager, the building manager and a real Lua state running the city's script.

#include "world/ProceduralCity.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "camera/CameraManager.h"
#include "camera/CameraMoveXY.h"
#include "camera/SightManager.h"
#include "camera/ToolkitCameraScene.h"
#include "marches/TroopsMgr.h"
#include "overlays/LodAutoVisible.h"
#include "overlays/TileCollideItem.h"
#include "overlays/TileCollideManager.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/physics/BoxCollider.h"
#include "resources/cache/ResourceMgrFixture.h"
#include "support/lua/GameScriptScope.h"
#include "support/lua/LuaTestHelpers.h"
#include "world/BuildManager.h"
#include "world/ElementTag.h"
#include "world/ProceduralMgr.h"
#include "world/World.h"
#include "world/objects/WorldObjectPool.h"

namespace {

using orvessa::ProceduralCity;
using orvessa::World;

// The city's protected state, read and set through the class's own members.
struct CityPeek : ProceduralCity {
  // The pointer to member is formed through CityPeek because a derived class may name a protected
  // member only through itself; &ProceduralCity::_requestingBuilds would not compile here. Its
  // type still belongs to the class that declares the member, so it applies to a plain
  // ProceduralCity, with no cast and no CityPeek object.
  static bool Requesting(const ProceduralCity& c) { return c.*(&CityPeek::_requestingBuilds); }
  static bool EnableBuild(const ProceduralCity& c) { return c.*(&CityPeek::_enableBuild); }
  static void SetEnableBuild(ProceduralCity& c, bool on) { c.*(&CityPeek::_enableBuild) = on; }
  static void SetId(ProceduralCity& c, int64_t id) { c.*(&CityPeek::_id) = id; }
  static bool NeedUpdate(const ProceduralCity& c) { return c.*(&CityPeek::_needUpdate); }
};

// The text begins with a comma so that several entries can be joined one after another behind an
// earlier one. For "prefabs/house.prefab" it gives , {"name": "prefabs/house.prefab", "files":
// ["prefabs/house.prefab"]}: one bundle per asset, named like the asset. The name goes in
// unescaped, so it must hold no quotes or backslashes.
std::string CityBundle(const std::string& asset) {
  return R"(, {"name": ")" + asset + R"(", "files": [")" + asset + R"("]})";
}

// Templates: the city root with its tap collider on "Tap", a declutter manager on "Center", and
// on "Builds" (inactive, as a city shows its centre first) a zoom-scaled element at scale 0.5 with
// a declutter manager; the centre model "CityCenter" (a sprite, a collider on "Hit"); the building
// "House" (a declutter item, a collider on "Hit"). The city's script records its calls in the
// global list `calls`.
class ProceduralCityTest : public cache_test::ResourceMgrFixture {
 protected:
  // Map coordinates count thousandths of a tile, and a tile is 6 world units wide. 165000 is
  // therefore tile 165, at world position 165 * 6 = 990.
  static constexpr int kTileFive = 165000;

  ProceduralCityTest() {
    // The file names are lower case and give the loaded instances their names: a building arrives
    // as "house(Clone)" although its root object is called "House". The containers "Center" and
    // "Builds" and the child "Tap" are looked up by name, so those must stay as they are.
    WriteFile(CacheSource() / "prefabs/template/cityroot.prefab", R"({"format": 1, "root": {
        "name": "CityRoot", "children": [
          {"name": "Center", "components": [{"type": "TileCollideManager"}]},
          {"name": "Builds", "active": false, "components": [{"type": "TileCollideManager"},
            {"type": "LodElement", "fields": {"_currentScale": 0.5}}]},
          {"name": "Tap", "active": false, "components": [{"type": "BoxCollider"}]}]}})");
    WriteFile(CacheSource() / "prefabs/citycenter.prefab", R"({"format": 1, "root": {
        "name": "CityCenter", "components": [{"type": "SpriteRenderer"}],
        "children": [{"name": "Hit", "components": [{"type": "BoxCollider"}]}]}})");
    WriteFile(CacheSource() / "prefabs/house.prefab", R"({"format": 1, "root": {
        "name": "House", "active": false,
        "components": [{"type": "TileCollideItem", "fields": {"m_priority": 2}}],
        "children": [{"name": "Hit", "components": [{"type": "BoxCollider"}]}]}})");
    // The result is kept and not asserted, because a fatal gtest assertion cannot be used in a
    // constructor. Tests that load templates check packed_ before anything else.
    packed_ = PackCacheBundles(true, CityBundle("prefabs/template/cityroot.prefab") +
                                         CityBundle("prefabs/citycenter.prefab") +
                                         CityBundle("prefabs/house.prefab"));
    // The local add looks the global calls up afresh on every call, so the handlers keep recording
    // after the list has been taken. The Emit stub calls loaded() before it returns, so a request
    // made through it is answered within the call that made it.
    testing_support::RunChunk(lua_, R"(
      function printd(m) end
      function warning(m) end
      calls = {}
      local function add(text) calls[#calls + 1] = text end
      city = {}
      function city.Init(self, root, level) add('Init ' .. root.Name .. ' ' .. level) end
      function city.OnCenterLoaded(self, center) add('OnCenterLoaded ' .. center.Name) end
      function city.OnFocusCityChanged(self, id) add('OnFocusCityChanged ' .. id) end
      function city.OnLodChanged(self, old, new) add('OnLodChanged ' .. old .. ' ' .. new) end
      function city.OnCityMoving(self, x, y) add('OnCityMoving ' .. x .. ' ' .. y) end
      function city.Destroy(self, id) add('Destroy ' .. id) end
      -- The scripts answer a request for a city's buildings once they have added them.
      Events = {Emit = function(self, name, cityId, loaded)
        if name == 'EVT.Build.AddRequestLoad' then loaded() end
      end}
    )");
    toolkit_camera_test::MakePivotRig();
    scene_ = engine::SceneObject::Create("World");
    scene_->AddComponent<orvessa::SightManager>();
    scene_->AddComponent<orvessa::ProceduralMgr>();
    scene_->AddComponent<orvessa::BuildManager>();
    Step();
    // A sight distance of 20 leaves the map at level 0, which is the last number in the recorded
    // "Init City 165 165 0". It is also above the distance of 10 at which buildings can be tapped,
    // which the building test relies on.
    orvessa::CameraManager::ChangeCameraDistance(20.0f);
    World::SetConfig(testing_support::RunChunk(
                         lua_, "return {CameraRange = {-100000, 100000, -100000, 100000}}")[0]
                         .AsTable());
    StepFrames(60);
    // 990 is 165 * 6, so the view centre lies on the tile where AddCity puts a city by default.
    // Changing one without the other would move the cities out of view.
    orvessa::CameraManager::Instance()->MoveController()->SetIdealPos({990.0f, 0.0f, 990.0f},
                                                                      false);
    StepFrames(2);
  }

  ~ProceduralCityTest() override {
    // These statics outlive a single test, and several tests reuse the same city ids. The
    // destructor body runs before the members are destroyed, so the reset happens while lua_ still
    // exists and Lua values held by the world can still be let go.
    World::ResetStatics();
    orvessa::WorldObjectPool::ResetStatics();
    orvessa::SightManager::ResetStatics();
    orvessa::TroopsMgr::ResetStatics();
  }

  // A city registered with the world at the view's tile, showing "CityCenter" near.
  std::shared_ptr<ProceduralCity> AddCity(int64_t id, int x = kTileFive, int y = kTileFive) {
    // The parameters are built as Lua source and run, because AddCity takes a script table.
    // AddCity(3, 171000, 165000) runs "return {info = {x = 171000, y = 165000}, model =
    // 'CityCenter'}" and takes the first returned value.
    const auto params = testing_support::RunChunk(lua_, "return {info = {x = " + std::to_string(x) +
                                                            ", y = " + std::to_string(y) +
                                                            "}, model = 'CityCenter'}")[0];
    // The script table is read from the global at the moment of the call, so a test that wants
    // another handler must replace it before the city generates.
    World::AddCity(id, params.AsTable(), lua_.GetGlobal("city").AsTable());
    return World::GetCityByID(id);
  }

  // Runs the city's generation to its end, then waits for its centre.
  void Generate(ProceduralCity& city) {
    engine::Routine routine = city.Generate();
    // The assertions make this a void function, and a failing one leaves only this helper: the
    // calling test carries on. The routine's end does not mean that the centre is there, since its
    // load goes on afterwards; hence the second wait of up to 20 frames.
    ASSERT_TRUE(routine.RunToEnd(3));
    for (int i = 0; i < 20 && !city.IsLoaded(); ++i) Step();
    ASSERT_TRUE(city.IsLoaded()) << "no centre arrived";
  }

  // Taking also empties the list, so each check sees only the calls since the previous one. Tests
  // call it and drop the result to forget what their preparation recorded.
  std::vector<std::string> TakeCalls() { return testing_support::TakeList(lua_, "calls"); }

  // Which container shows: "Center", "Builds", or "both"/"none" when the switch is broken.
  static std::string Shown(const ProceduralCity& city) {
    // Both containers are dereferenced, so the city must be generated: before that, and again
    // after Destroy, there is no container to ask.
    const bool center = city._cityContainer->ActiveSelf();
    const bool builds = city._buildContainer->ActiveSelf();
    if (center != builds) return center ? "Center" : "Builds";
    return center ? "both" : "none";
  }

  lua::LuaState lua_;
  // Members are built in declaration order and destroyed in reverse, so scripts_ must stay below
  // lua_, the state it is bound to.
  testing_support::GameScriptScope scripts_{lua_};
  bool packed_ = false;
  engine::SceneObject* scene_ = nullptr;
};

TEST_F(ProceduralCityTest, BuildingsShowOnlyForTheFocusCityAtLevelZeroAndLevelFiveKeepsTheLook) {
  auto city = std::make_shared<ProceduralCity>();
  CityPeek::SetId(*city, 4);
  // The cases pin three ranges. At level 0 or below the answer is whether the focus is this city,
  // 4. At levels 1 and 4 it is no, even for the focus city. From level 5 on the previous answer
  // stands whatever the focus is: {9, 5, true} stays true, {5, 4, false} stays false.
  const struct {
    int lod;
    int64_t focus;
    bool before;
    bool expected;
  } cases[] = {
      {0, 4, false, true}, {-3, 4, false, true}, {0, 5, true, false},  {1, 4, true, false},
      {4, 4, true, false}, {5, 4, true, true},   {5, 4, false, false}, {9, 5, true, true},
  };
  for (const auto& c : cases) {
    // The previous answer is set anew for every case, because from level 5 on it is the result;
    // one left over from the case before would decide the outcome.
    CityPeek::SetEnableBuild(*city, c.before);
    EXPECT_EQ(city->IsEnableBuiding(c.lod, c.focus), c.expected)
        << "level " << c.lod << " focus " << c.focus << " before " << c.before;
  }
}

TEST_F(ProceduralCityTest, TheOwnCityAtLevelZeroShowsItsBuildingsWithoutARequestAndKeepsThem) {
  ASSERT_TRUE(packed_);
  // The hot city id marks the player's own city. Making it equal to the id added below is what
  // exempts this city from asking for its buildings.
  World::SetHotCityID(7);
  const auto city = AddCity(7);
  ASSERT_NE(city, nullptr);
  // The routine is stepped by hand here so that the work of each step can be told apart: the first
  // makes the root and calls Init, the second settles the focus and the look.
  engine::Routine routine = city->Generate();
  // The inner routine's yield reaches the streaming manager: two steps.
  EXPECT_FALSE(routine.Step().ended);
  EXPECT_EQ(TakeCalls(), std::vector<std::string>{"Init City 165 165 0"});
  engine::SceneObject* root = city->GetMainObject();
  ASSERT_NE(root, nullptr);
  const auto* tag =
      root->GetTransform()->Find("Tap")->GetSceneObject()->GetComponent<orvessa::ElementTag>();
  ASSERT_NE(tag, nullptr) << "the inactive tap collider is tagged";
  EXPECT_EQ(tag->ElementType(), orvessa::ElementTagType::City);
  EXPECT_EQ(tag->ID(), 7);
  EXPECT_EQ(tag->Root(), root);
  EXPECT_TRUE(routine.Step().ended);
  EXPECT_FALSE(CityPeek::NeedUpdate(*city));
  EXPECT_EQ(TakeCalls(), std::vector<std::string>{"OnFocusCityChanged 7"});
  EXPECT_EQ(Shown(*city), "Builds");
  EXPECT_FALSE(log_.Contains("=== LoadBuildsByCity")) << "the own city is never asked for";
  EXPECT_FALSE(CityPeek::Requesting(*city));

  // The script is told only when the choice between centre and buildings changes. Going from 0 to
  // 1 switches to the centre and is reported, 5 keeps the centre and is silent, 0 brings the
  // buildings back and is reported, and a second 0 is silent again.
  const struct {
    int lod;
    const char* shown;
    std::vector<std::string> calls;
  } steps[] = {
      {1, "Center", {"OnFocusCityChanged 7"}},
      {5, "Center", {}},
      {0, "Builds", {"OnFocusCityChanged 7"}},
      {0, "Builds", {}},
  };
  for (const auto& step : steps) {
    city->OnFocusCityChanged(step.lod, 7);
    EXPECT_EQ(Shown(*city), step.shown) << step.lod;
    EXPECT_EQ(TakeCalls(), step.calls) << step.lod;
    EXPECT_FALSE(CityPeek::Requesting(*city)) << "the own city's buildings are never released";
  }
  // An id of -1 stands for no focus. Compared like any other id it would differ from 7 and switch
  // the look to the centre.
  city->OnFocusCityChanged(0, -1);
  EXPECT_EQ(Shown(*city), "Builds") << "no focus changes nothing";
}

TEST_F(ProceduralCityTest, TheFocusMovingFromOneCityToAnotherSwitchesBothLooks) {
  ASSERT_TRUE(packed_);
  // City 1 is never added, so both cities below are foreign and have to ask for their buildings,
  // unlike city 7 in the test above.
  World::SetHotCityID(1);
  const auto a = AddCity(2);
  // 6000 map units are six tiles, or 36 world units, so the two cities do not share a tile.
  const auto b = AddCity(3, kTileFive + 6000, kTileFive);
  Generate(*a);
  Generate(*b);
  TakeCalls();
  EXPECT_EQ(Shown(*a), "Center") << "the own city is the focus while there is none";
  a->OnFocusCityChanged(0, 2);
  EXPECT_TRUE(log_.Contains("=== LoadBuildsByCity cityID=2"));
  EXPECT_EQ(Shown(*a), "Builds");
  // The stubbed Emit answers inside OnFocusCityChanged, so the request has been opened and closed
  // again by the time that call returns, and no frame is needed before the look is checked.
  EXPECT_FALSE(CityPeek::Requesting(*a)) << "the buildings arrived";

  // Each city compares the new focus with its own id and switches only itself, so both have to be
  // told: the first call turns the buildings of city 2 off, the second turns those of city 3 on.
  a->OnFocusCityChanged(0, 3);
  b->OnFocusCityChanged(0, 3);
  EXPECT_EQ(Shown(*a), "Center");
  EXPECT_EQ(Shown(*b), "Builds");
  EXPECT_FALSE(CityPeek::EnableBuild(*a));
  EXPECT_TRUE(CityPeek::EnableBuild(*b));
  EXPECT_TRUE(log_.Contains("=== LoadBuildsByCity cityID=3"));
  // The number passed on is the id of the new focus, not that of the city called. City 2 therefore
  // reports 2 when it gains the focus and 3 when it loses it, and city 3 reports 3.
  EXPECT_EQ(TakeCalls(), (std::vector<std::string>{"OnFocusCityChanged 2", "OnFocusCityChanged 3",
                                                   "OnFocusCityChanged 3"}));
}

TEST_F(ProceduralCityTest, ACityDestroyedWhileItsBuildingsAreAskedForReleasesTheRequest) {
  ASSERT_TRUE(packed_);
  World::SetHotCityID(1);
  const auto city = AddCity(3);
  Generate(*city);
  // Without the building manager the request stays open.
  engine::Destroy(orvessa::BuildManager::Instance());
  // The destruction is carried out with the frame, so the step has to come before Instance() can
  // be expected to be null.
  Step();
  ASSERT_EQ(orvessa::BuildManager::Instance(), nullptr);
  TakeCalls();
  city->OnFocusCityChanged(0, 3);
  // The choice is already made and the script already told, but the containers switch only once
  // the buildings are there. The open request and the centre still showing are the two signs of
  // that state.
  EXPECT_TRUE(CityPeek::Requesting(*city));
  EXPECT_EQ(Shown(*city), "Center") << "nothing to show yet";

  city->Destroy();
  // Destroy has to clear both flags along with the root. If they stayed set, the city generated
  // again below would start as if its buildings had been asked for and chosen.
  EXPECT_FALSE(CityPeek::Requesting(*city));
  EXPECT_FALSE(CityPeek::EnableBuild(*city));
  EXPECT_EQ(city->GetMainObject(), nullptr);
  EXPECT_FALSE(city->IsLoaded());
  EXPECT_FALSE(city->_cityContainer);
  EXPECT_EQ(TakeCalls(), (std::vector<std::string>{"OnFocusCityChanged 3", "Destroy 3"}));
  city->Destroy();
  EXPECT_TRUE(TakeCalls().empty()) << "a second destroy tells the script nothing";

  // Generated again, the city gets a new root and "Init" again.
  Generate(*city);
  // Only the first call is compared, because the loaded centre, and possibly the focus, are
  // reported after Init in the same generation.
  EXPECT_EQ(TakeCalls().front(), "Init City 165 165 0");
}

TEST_F(ProceduralCityTest, AMoveChangesTheCityOnlyWhenItsMapCoordinatesChange) {
  ASSERT_TRUE(packed_);
  const auto city = AddCity(5);
  Generate(*city);
  TakeCalls();
  engine::Transform* root = city->GetMainObject()->GetTransform();
  // One world unit is 1000 / 6, about 167 map units. Moving from 990 to 990.001 adds about 0.17,
  // which the whole-number coordinate drops, so neither the root nor the script hears of it. 996
  // gives 166000 and counts as a move. The last row is compared with that new coordinate, not with
  // the starting one.
  const struct {
    float x;
    std::vector<std::string> calls;
    float rootX;
  } moves[] = {
      {990.001f, {}, 990.0f},
      {996.0f, {"OnCityMoving 166000 165000"}, 996.0f},
      {996.001f, {}, 996.0f},
  };
  for (const auto& move : moves) {
    city->Move(engine::Vector3(move.x, 0.0f, 990.0f));
    EXPECT_EQ(TakeCalls(), move.calls) << move.x;
    EXPECT_FLOAT_EQ(root->Position().x, move.rootX) << move.x;
  }
  // UpdatePos takes map coordinates, whereas Move takes a world position: 165000 puts the root
  // back at 990.
  city->UpdatePos(kTileFive, kTileFive);
  EXPECT_FLOAT_EQ(root->Position().x, 990.0f);
  EXPECT_TRUE(TakeCalls().empty()) << "the server's move tells the script nothing";
}

TEST_F(ProceduralCityTest, ACentreArrivingOutOfSightIsPlacedButStaysOff) {
  ASSERT_TRUE(packed_);
  const auto city = AddCity(5);
  // The Generate helper is not used, because it would wait for the centre, and the city has to
  // leave sight between the end of the routine and that arrival.
  engine::Routine routine = city->Generate();
  ASSERT_TRUE(routine.RunToEnd(3));
  ASSERT_FALSE(city->IsLoaded()) << "the centre is on its way";
  // There is no centre to switch off yet, so the city has to remember that it is out of sight and
  // apply it when the load completes.
  city->ChangeInSight(false);
  for (int i = 0; i < 20 && !city->IsLoaded(); ++i) Step();
  ASSERT_TRUE(city->IsLoaded());
  engine::SceneObject* center = city->_cityCenter.Get();
  EXPECT_FALSE(center->ActiveSelf());
  EXPECT_EQ(center->GetTransform()->GetParent()->GetSceneObject(), city->_cityContainer.Get());
  // Passing true makes the search include inactive objects; the centre is off at this point and
  // its collider would not be found otherwise.
  EXPECT_FALSE(center->GetComponentInChildren<engine::BoxCollider>(true)->IsEnabled())
      << "the centre's colliders are off";
  EXPECT_EQ(TakeCalls().back(), "OnCenterLoaded citycenter(Clone)");
  city->ChangeInSight(true);
  EXPECT_TRUE(center->ActiveSelf());
}

TEST_F(ProceduralCityTest, ABuildingIsPlacedUnderBuildsScaledTappableOnlyNearAndDeclutterd) {
  ASSERT_TRUE(packed_);
  const auto city = AddCity(5);
  std::vector<engine::SceneObject*> finished;
  const auto keep = [&finished](engine::SceneObject* b) { finished.push_back(b); };
  // Buildings hang under "Builds", which exists only once the city root has been made, so an
  // earlier request is refused and the finish action does not run.
  EXPECT_FALSE(city->LoadCityBuilding(engine::Vector3(), "House", keep)) << "no Builds yet";
  Generate(*city);
  const struct {
    const char* path;
    bool placed;
  } cases[] = {{"Missing", false}, {"../House", false}, {"House", true}};
  // "Missing" has no template and "../House" climbs out of the prefab folder; both are refused
  // although the last part of the second names a real template. The finish action runs before
  // LoadCityBuilding returns, which is why finished can be counted without a frame in between.
  for (const auto& c : cases) {
    EXPECT_EQ(city->LoadCityBuilding(engine::Vector3(1.0f, 0.0f, 2.0f), c.path, keep), c.placed)
        << c.path;
  }
  ASSERT_EQ(finished.size(), 1u) << "the finish action runs for the placed building only";
  engine::SceneObject* house = finished[0];
  engine::Transform* builds = city->_buildContainer->GetTransform();
  EXPECT_EQ(house->GetTransform()->GetParent(), builds);
  EXPECT_EQ(house->GetTransform()->LocalPosition(), engine::Vector3(1.0f, 0.0f, 2.0f));
  // The 0.5 is the current scale of the zoom-scaled element on "Builds". A building added late has
  // to take it over at once to match the zoom.
  EXPECT_EQ(house->GetTransform()->LocalScale(), engine::Vector3(0.5f, 0.5f, 0.5f));
  EXPECT_TRUE(house->ActiveSelf());
  EXPECT_TRUE(house->GetComponent<orvessa::TileCollideItem>()->isActive);
  auto* visible = house->GetComponent<orvessa::LodAutoVisible>();
  ASSERT_NE(visible, nullptr);
  // The single threshold splits near from far. "Hit" is listed as shown on the near side and
  // nothing is listed for the far side, so beyond the threshold the building merely loses its tap
  // target.
  EXPECT_EQ(visible->_lodArray, std::vector<float>{World::DistBuildSelectable});
  engine::SceneObject* hit = house->GetTransform()->Find("Hit")->GetSceneObject();
  ASSERT_EQ(visible->_shownObjectGroup.size(), 1u);
  EXPECT_EQ(visible->_shownObjectGroup[0].Get(), hit);
  EXPECT_TRUE(visible->_hidedObjectGroup.empty());
  // The building's collider stays enabled, unlike those of the centre; whether it can be tapped is
  // decided by switching the whole "Hit" object.
  EXPECT_TRUE(hit->GetComponent<engine::BoxCollider>()->IsEnabled());
  // At the fixture's sight distance of 20 the camera is beyond the selection distance of 10.
  Step();
  EXPECT_FALSE(hit->ActiveSelf()) << "the building is tapped only while the camera is close";
}

TEST_F(ProceduralCityTest, AFinishedInnerGenerationEndsTheStreamingStepAndAZoomChangeIsReported) {
  ASSERT_TRUE(packed_);
  World::SetHotCityID(7);
  const auto city = AddCity(7);
  engine::Routine routine = city->Generate();
  EXPECT_FALSE(routine.Step().ended);
  // This runs what is left of the generation outside the routine. The routine then finds its inner
  // part finished and ends at its next step without repeating the second one.
  city->ForceFinish();
  EXPECT_EQ(Shown(*city), "Builds") << "the second step ran";
  EXPECT_TRUE(routine.Step().ended);
  EXPECT_FALSE(CityPeek::NeedUpdate(*city));
  TakeCalls();
  city->Refresh(0, 1);
  EXPECT_EQ(TakeCalls(), std::vector<std::string>{"OnLodChanged 0 1"});
  // For the own city at level 1 the centre is the right look while the buildings are showing. The
  // mismatch raises the update flag, which asks for the generation to run again.
  city->CheckFocusCityChanged(1, 7);
  EXPECT_TRUE(CityPeek::NeedUpdate(*city)) << "the look no longer fits level 1";
}

TEST_F(ProceduralCityTest, ScriptsReachTheCitysMembersInTheirForm) {
  ASSERT_TRUE(packed_);
  World::SetHotCityID(7);
  const auto city = AddCity(7);
  Generate(*city);
  // The position is passed as a plain table with x, y and z, and placed is filled by the callback
  // before LoadCityBuilding returns. The own city shows its buildings at level 0, so
  // ShowCtiyCenter(true) is what makes the "Builds" check below come out false.
  const std::vector<lua::Value> got = testing_support::RunChunk(lua_, R"(
    local c = World.GetCityByID(7)
    local placed
    local ok = c:LoadCityBuilding({x = 0, y = 0, z = 1}, 'House', function(b) placed = b end)
    c:ShowCtiyCenter(true)
    return ok, placed.Name, c._buildContainer.ActiveSelf, c._cityContainer.Name,
           c:IsEnableBuiding(0, 7), c:IsEnableBuiding(1, 7), ProceduralCity.PathCityRoot
  )");
  ASSERT_EQ(got.size(), 7u);
  EXPECT_TRUE(got[0].AsBool());
  EXPECT_EQ(got[1].AsString(), "house(Clone)");
  EXPECT_FALSE(got[2].AsBool());
  EXPECT_EQ(got[3].AsString(), "Center");
  EXPECT_TRUE(got[4].AsBool());
  EXPECT_FALSE(got[5].AsBool());
  EXPECT_EQ(got[6].AsString(), "Prefabs/Template/CityRoot.prefab");
}

}  // namespace

namespace {

TEST_F(ProceduralCityTest, AScriptThatTakesTheCityDownFromItsInitEndsTheGenerationSafely) {
  ASSERT_TRUE(packed_);
  // Init is called from the first step of the generation, so the city loses its root while that
  // step is still running. The generation has to notice this after the call and touch neither the
  // containers nor the centre.
  testing_support::RunChunk(lua_, R"(
    function city.Init(self, root, level)
      calls[#calls + 1] = 'Init'
      World.GetCityByID(5):Destroy()
    end
  )");
  const auto city = AddCity(5);
  engine::Routine routine = city->Generate();
  EXPECT_TRUE(routine.RunToEnd(3)) << "the generation ends without running its second step";
  EXPECT_EQ(city->GetMainObject(), nullptr);
  EXPECT_EQ(TakeCalls(), (std::vector<std::string>{"Init", "Destroy 5"}));
  // These frames give a centre request time to complete, so that one made after the Init call
  // would show up as a loaded city.
  for (int i = 0; i < 5; ++i) Step();
  EXPECT_FALSE(city->IsLoaded()) << "no centre request was left behind";
}

}  // namespace

namespace {

TEST_F(ProceduralCityTest, ACentreArrivingAfterTheCityWasTakenDownGoesBackToTheCache) {
  ASSERT_TRUE(packed_);
  const auto city = AddCity(5);
  engine::Routine routine = city->Generate();
  ASSERT_TRUE(routine.RunToEnd(3));
  ASSERT_TRUE(city->IsLoading()) << "the centre is on its way";
  city->Destroy();
  // The request is left to run out after Destroy, and its result is then turned away. The loop
  // ends once nothing is loading, and the two further frames let the clean-up take effect before
  // the scene is searched.
  for (int i = 0; i < 20 && city->IsLoading(); ++i) Step();
  StepFrames(2);
  EXPECT_FALSE(city->IsLoaded());
  EXPECT_EQ(engine::SceneObject::Find("citycenter(Clone)"), nullptr)
      << "no centre is left in the scene";
}

}  // namespace
