#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "camera/CameraManager.h"
#include "camera/SightManager.h"
#include "overlays/FogMgr.h"
#include "platform/engine/core/ObjectStore.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/render/MeshRenderer.h"
#include "support/lua/LuaTestHelpers.h"
#include "world/ProceduralCity.h"
#include "world/World.h"
#include "world/WorldRegistryFixture.h"

namespace {

using orvessa::FogMgr;
using orvessa::World;

// The fog indexes of the cells the map objects below stand on, and the zoom level they hear.
constexpr int32_t kCellA = 55 + 55 * 400;
constexpr int32_t kCellC = 57 + 55 * 400;
constexpr int32_t kCellD = 47 + 63 * 400;
constexpr int32_t kCellCity = 61 + 52 * 400;
constexpr int32_t kCellAway = 255 + 55 * 400;
constexpr int kLevel = 2;

// The default map (40 × 40 ground tiles, 10 fog cells a tile), set before the world scene is
// built: other suites of this program leave smaller maps behind.
struct DefaultMap {
  DefaultMap() {
    World::TileCellCount = 10;
    World::SetTileCountX(40);
    World::SetTileCountY(40);
  }
};

// The world scene of the registry's tests (the view on ground tile (5, 5): tiles 4 to 6 along x,
// 5 to 7 along z streamed in) at zoom level 2, with a started fog manager over the default grid
// (400 × 400 cells of 3000 map units) and map objects on known cells:
//   elements "a" and "b" on cell (55, 55), "c" on (57, 55), "d" on (47, 63), the own city
//   "city" on (61, 52), all of them in visible tiles, and "away" on (255, 55), a tile that is
//   not streamed.
// Every object's script notes its "OnLodChanged" calls in the global list `calls` as
// "<name> <old> <new> <fog|open>", the last word the fog state the script reads of its own
// coordinates while it is called. The scripts' events are noted in `EVENTS` as
// "<name> <argument> ...", vectors as (x,y).
class FogMgrWorldTest : private DefaultMap, public world_registry_test::WorldRegistryFixture {
 protected:
  FogMgrWorldTest() {
    FogMgr::ResetStatics();
    Run(R"(
      calls = {}
      function MapObject(name, x, z)
        return {name = name, x = x, z = z, OnLodChanged = function(self, old, new)
          local state = FogMgr.IsInFog(self.x, self.z) and 'fog' or 'open'
          calls[#calls + 1] = table.concat({self.name, tostring(old), tostring(new), state}, ' ')
        end}
      end
      EVENTS = {}
      local function text(v)
        if type(v) == 'table' then return string.format('(%d,%d)', v.x, v.y) end
        return tostring(v)
      end
      Events = {Emit = function(self, name, ...)
        local line = {name}
        for i = 1, select('#', ...) do line[#line + 1] = text((select(i, ...))) end
        while #line > 1 and line[#line] == 'nil' do line[#line] = nil end
        EVENTS[#EVENTS + 1] = table.concat(line, ' ')
      end}
    )");
    streaming_->EnableViewUpdate(true);
    Step();
    World::SetHotCityID(1);
    World::AddCity(1, Params(184500, 157500, "model = 'Hero'"),
                   Table("return MapObject('city', 184500, 157500)"));
    AddElement(2, "a", 166500, 166500);
    AddElement(3, "b", 167500, 166500);
    AddElement(4, "c", 172500, 166500);
    AddElement(5, "d", 142500, 190500);
    AddElement(6, "away", 766500, 166500);
    MakeFog();
    FogMgr::EnableFog(true);
    Step();
    orvessa::CameraManager::ChangeCameraDistance(200.0f);
    StepUntil([] { return orvessa::SightManager::Instance()->CurrentLod() == kLevel; });
    TakeCalls();
    TakeEvents();
  }
  ~FogMgrWorldTest() override { FogMgr::ResetStatics(); }
  void TearDown() override {
    if (FogMgr* fog = FogMgr::Instance()) engine::DestroyImmediate(fog->GetSceneObject());
    Run("EVENTS, Events = nil, nil");
    WorldRegistryFixture::TearDown();
  }

  void AddElement(int64_t id, const std::string& name, int x, int z) {
    World::AddElement(id, Params(x, z, "model = 'ElemModel', icon = 'ElemModel'"),
                      Table("return MapObject('" + name + "', " + std::to_string(x) + ", " +
                            std::to_string(z) + ")"));
  }
  // The manager's scene object as the world scene has it: the fog quad's renderer and a child
  // with the shadow quad's.
  static FogMgr* MakeFog() {
    engine::SceneObject* object = engine::SceneObject::Create("Fog");
    object->AddComponent<engine::MeshRenderer>();
    engine::SceneObject* shadow = engine::SceneObject::Create("FogShadow");
    shadow->AddComponent<engine::MeshRenderer>();
    shadow->GetTransform()->SetParent(object->GetTransform());
    return object->AddComponent<FogMgr>();
  }
  // The calls since the last take, sorted: the visible groups' order is the world's business.
  std::vector<std::string> TakeCalls() {
    std::vector<std::string> calls = testing_support::TakeList(lua_, "calls");
    std::sort(calls.begin(), calls.end());
    return calls;
  }
  std::vector<std::string> TakeEvents() { return testing_support::TakeList(lua_, "EVENTS"); }
  static std::string Call(const std::string& name, const std::string& state) {
    return name + " nil " + std::to_string(kLevel) + " " + state;
  }
};

struct RecheckCase {
  const char* name;
  std::string before;  // brings the fog to the case's starting state
  std::string chunk;   // the load under test
  std::vector<std::string> calls;
};

class FogMgrWorldRecheckTest : public FogMgrWorldTest,
                               public ::testing::WithParamInterface<RecheckCase> {};

// Only the visible objects the load concerns hear "OnLodChanged" with (nil, current level), once
// each, and they already read the new fog state; the object outside the streamed tiles never
// hears it, even when its cell is listed.
TEST_P(FogMgrWorldRecheckTest, TheLoadAsksTheVisibleObjectsItConcerns) {
  const RecheckCase& c = GetParam();
  ASSERT_TRUE(packed_);
  ASSERT_EQ(orvessa::SightManager::Instance()->CurrentLod(), kLevel);
  ASSERT_FALSE(orvessa::WorldAccess::Visibles().empty());
  Run(c.before);
  TakeCalls();
  Run(c.chunk);
  EXPECT_EQ(TakeCalls(), c.calls);
}

const std::string kAllOpen = "FogMgr.FogFromServer(FogInfoType.Locked, {})";
const std::string kAllFogged = "FogMgr.FogFromServerBit(FogInfoType.BitFoxIdx, {})";

INSTANTIATE_TEST_SUITE_P(
    Loads, FogMgrWorldRecheckTest,
    ::testing::Values(
        RecheckCase{"AddunlockedAsksTheListedCells",
                    kAllOpen,
                    "FogMgr.FogFromServer(FogInfoType.Addunlocked, {" + std::to_string(kCellA) +
                        ", " + std::to_string(kCellD) + ", " + std::to_string(kCellAway) + "})",
                    {"a nil 2 fog", "b nil 2 fog", "d nil 2 fog"}},
        RecheckCase{"AllunlockedAsksEveryVisibleObject",
                    kAllOpen,
                    "FogMgr.FogFromServer(FogInfoType.Allunlocked, {})",
                    {"a nil 2 fog", "b nil 2 fog", "c nil 2 fog", "city nil 2 fog", "d nil 2 fog"}},
        RecheckCase{"UnlockCellFogAsksTheOpenedCellsOnce",
                    kAllFogged,
                    "FogMgr.UnlockCellFog({" + std::to_string(kCellC) + ", " +
                        std::to_string(kCellCity) + ", " + std::to_string(kCellC) + ", " +
                        std::to_string(kCellAway) + "}, false)",
                    {"c nil 2 open", "city nil 2 open"}},
        // Word 345 holds cells 22016 to 22079: bit 39 is cell (55, 55).
        RecheckCase{
            "ABitsetLoadAsksEveryVisibleObject",
            kAllOpen,
            "FogMgr.FogFromServerBit(FogInfoType.BitFoxIdx, {[345] = 1 << 39})",
            {"a nil 2 open", "b nil 2 open", "c nil 2 fog", "city nil 2 fog", "d nil 2 fog"}},
        RecheckCase{"UnlockedAsksNobody",
                    kAllOpen,
                    "FogMgr.FogFromServer(FogInfoType.Unlocked, {" + std::to_string(kCellA) + "})",
                    {}}),
    [](const ::testing::TestParamInfo<RecheckCase>& each) { return std::string(each.param.name); });

// The pending list is never emptied: a later Addunlocked load asks the objects on the cells of
// the earlier loads again.
TEST_F(FogMgrWorldTest, AnAddunlockedLoadAsksTheCellsOfEveryEarlierLoadToo) {
  ASSERT_TRUE(packed_);
  Run("FogMgr.FogFromServer(FogInfoType.Addunlocked, {" + std::to_string(kCellC) + "})");
  EXPECT_EQ(TakeCalls(), std::vector<std::string>{Call("c", "fog")});
  Run("FogMgr.FogFromServer(FogInfoType.Addunlocked, {" + std::to_string(kCellD) + "})");
  EXPECT_EQ(TakeCalls(), (std::vector<std::string>{Call("c", "fog"), Call("d", "fog")}));
}

// Without the zoom-level manager no object is asked, and every load still changes the fog.
TEST_F(FogMgrWorldTest, WithoutTheZoomLevelManagerNoObjectIsAsked) {
  ASSERT_TRUE(packed_);
  engine::DestroyImmediate(orvessa::SightManager::Instance());
  ASSERT_EQ(orvessa::SightManager::Instance(), nullptr);
  Run("FogMgr.FogFromServer(FogInfoType.Allunlocked, {})");
  EXPECT_TRUE(FogMgr::IsInFog(172500, 166500));
  Run("FogMgr.UnlockCellFog({" + std::to_string(kCellC) + "}, false)");
  EXPECT_FALSE(FogMgr::IsInFog(172500, 166500));
  Run("FogMgr.FogFromServer(FogInfoType.Addunlocked, {" + std::to_string(kCellC) + "})");
  EXPECT_TRUE(FogMgr::IsInFog(172500, 166500));
  Run("FogMgr.FogFromServerBit(FogInfoType.BitFoxIdx, {[345] = 1 << 39})");
  EXPECT_FALSE(FogMgr::IsInFog(166500, 166500));
  EXPECT_EQ(TakeCalls(), std::vector<std::string>{});
}

// The search from the own city's cell (61, 52) over three fogged cells: A (63, 52), B (61, 47)
// and C (50, 63), each in its own group of 5 × 5 cells; the last answer is picked like a group
// by coordinates, which the scripts hear.
TEST_F(FogMgrWorldTest, TheSearchFromTheOwnCitySkipsTheListedGroupsAndItsAnswerIsPicked) {
  ASSERT_TRUE(packed_);
  ASSERT_EQ(FogMgr::Coord2FogIndex(184500, 157500), kCellCity);
  Run("FogMgr.FogFromServer(FogInfoType.Locked, {63 + 52 * 400, 61 + 47 * 400, 50 + 63 * 400})");
  Run(R"(
    function Search(list)
      local found = FogMgr.FindUnlockFogGroup(list)
      return string.format('(%d,%d)', found.x, found.y)
    end
  )");
  struct Case {
    const char* listed;  // the groups the scripts already know, by any coordinates inside
    const char* found;
    const char* event;
  };
  const Case cases[] = {
      {"{}", "(190500,157500)", "EVT.Fog.Clicked (180000,150000) (190500,157500) 5"},
      // A's group also holds the city's own cell.
      {"{{184500, 157500}}", "(184500,142500)",
       "EVT.Fog.Clicked (180000,135000) (184500,142500) 5"},
      {"{{190500, 157500}, {180000, 135000}}", "(151500,190500)",
       "EVT.Fog.Clicked (150000,180000) (151500,190500) 5"},
      {"{{190500, 157500}, {194999, 149999}, {150000, 194999}}", "(0,0)", "EVT.Fog.NotFoundFog"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.listed);
    EXPECT_EQ(Run(std::string("return Search(") + c.listed + ")").at(0).AsString(), c.found);
    Run("FogMgr.ClickLastFogGroup()");
    EXPECT_EQ(TakeEvents(), std::vector<std::string>{c.event});
  }

  // With no fog left the search finds nothing.
  Run("FogMgr.UnlockCellFog({63 + 52 * 400, 61 + 47 * 400, 50 + 63 * 400}, false)");
  EXPECT_EQ(Run("return Search({})").at(0).AsString(), "(0,0)");
  Run("FogMgr.ClickLastFogGroup()");
  EXPECT_EQ(TakeEvents(), std::vector<std::string>{"EVT.Fog.NotFoundFog"});
}

// A found cell that opened before the click picks nothing; without an own city the search
// answers (0, 0) even with fog all around.
TEST_F(FogMgrWorldTest, AnOpenedAnswerOrAMissingOwnCityPicksNothing) {
  ASSERT_TRUE(packed_);
  Run("FogMgr.FogFromServer(FogInfoType.Locked, {63 + 52 * 400})");
  const auto found = Run("local c = FogMgr.FindUnlockFogGroup({}) return c.x, c.y");
  ASSERT_EQ(found.size(), 2U);
  EXPECT_EQ(found[0].AsInteger(), 190500);
  EXPECT_EQ(found[1].AsInteger(), 157500);
  Run("FogMgr.UnlockCellFog({63 + 52 * 400}, false) FogMgr.ClickLastFogGroup()");
  EXPECT_EQ(TakeEvents(), std::vector<std::string>{});

  Run("FogMgr.FogFromServer(FogInfoType.Allunlocked, {})");
  World::SetHotCityID(99);
  EXPECT_EQ(Run("local c = FogMgr.FindUnlockFogGroup({}) return c.x + c.y").at(0).AsInteger(), 0);
  Run("FogMgr.ClickLastFogGroup()");
  EXPECT_EQ(TakeEvents(), std::vector<std::string>{"EVT.Fog.NotFoundFog"});
  World::SetHotCityID(1);
  EXPECT_EQ(Run("local c = FogMgr.FindUnlockFogGroup({}) return c.x, c.y").at(0).AsInteger(),
            184500);
}

}  // namespace
