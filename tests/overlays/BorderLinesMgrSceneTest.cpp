#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/lua/KEGUITools.h"
#include "core/lua/ScriptBindingList.h"
#include "overlays/BorderLinesMgr.h"
#include "overlays/LodBorderLine.h"
#include "platform/engine/core/ObjectStore.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/render/Mesh.h"
#include "platform/engine/render/MeshFilter.h"
#include "platform/lua/LuaState.h"
#include "resources/cache/ResourceMgrFixture.h"
#include "support/LogCapture.h"
#include "support/lua/LuaTestHelpers.h"

namespace {

using orvessa::BorderLinesMgr;
using orvessa::LodBorderLine;

// One border cell a side, in world units.
constexpr auto kCellWidth = static_cast<float>(BorderLinesMgr::GridSizeX);

// The world scene's border manager "Borders" with the asset cache serving the line template
// (a mesh filter, a mesh renderer and a LodBorderLine whose width factor is 1 at every
// distance), and a Lua state with every binding.
class BorderLinesMgrSceneTest : public cache_test::ResourceMgrFixture {
 protected:
  BorderLinesMgrSceneTest() : previousState_(orvessa::ToolkitLuaState()) {
    WriteFile(CacheSource() / "prefabs/lines/borderlineobj.prefab", R"({"format": 1, "root": {
      "name": "BorderLineObj", "components": [{"type": "MeshFilter"}, {"type": "MeshRenderer"},
        {"type": "LodBorderLine", "fields": {"_scaleCurve": {"keys": [[0, 1]]},
          "_quadCurve": {"keys": [[0, 0]]},
          "_meshFilter": {"ref": "", "component": "MeshFilter"},
          "_meshRenderer": {"ref": "", "component": "MeshRenderer"}}}]}})");
    PackCacheBundles(
        true,
        R"(, {"name": "prefabs/lines/borderlineobj.prefab", "files": ["prefabs/lines/borderlineobj.prefab"]})");
    orvessa::SetToolkitLuaState(&lua_);
    orvessa::ScriptBindingList::Shared().InstallInto(lua_);
    manager_ = engine::SceneObject::Create("Borders")->AddComponent<BorderLinesMgr>();
    Run("red = {r = 1, g = 0, b = 0, a = 1} blue = {0, 0, 1, 1}");
  }
  ~BorderLinesMgrSceneTest() override {
    BorderLinesMgr::ResetCheckDistance();
    orvessa::SetToolkitLuaState(previousState_);
  }
  void TearDown() override {
    Run("red = nil blue = nil");
    testing_support::ExpectNoCountedReferences(lua_);
  }

  std::vector<lua::Value> Run(const std::string& chunk) {
    return testing_support::RunChunk(lua_, chunk);
  }

  // The lines of an owner, each as its points "(x,z) ...", in group order.
  std::vector<std::string> LinesOf(int64_t propId) {
    std::vector<std::string> lines;
    const BorderLinesMgr::BorderGroup* group = manager_->GetBorderGroup(propId, false);
    if (!group) return lines;
    for (const auto& object : *group) {
      const LodBorderLine* line = object ? object->GetComponent<LodBorderLine>() : nullptr;
      if (!line) {
        lines.emplace_back("none");
        continue;
      }
      std::string text;
      for (const engine::Vector2& p : line->_posArray) {
        text += (text.empty() ? "(" : " (") + std::to_string(static_cast<int>(p.x)) + "," +
                std::to_string(static_cast<int>(p.y)) + ")";
      }
      lines.push_back(text);
    }
    return lines;
  }

  // The objects of an owner's group (none for a missing group).
  BorderLinesMgr::BorderGroup ObjectsOf(int64_t propId) {
    const BorderLinesMgr::BorderGroup* group = manager_->GetBorderGroup(propId, false);
    return group ? *group : BorderLinesMgr::BorderGroup();
  }

  lua::LuaState lua_;
  lua::LuaState* previousState_ = nullptr;
  BorderLinesMgr* manager_ = nullptr;
};

// Each outline becomes one line object at the origin, in the owner's colour, with the manager's
// set-up (texture step 2, width 0.2, no smoothing): the outer outline and each hole's outline
// reversed, so that the strip, on the left of travel, lies inside the territory.
TEST_F(BorderLinesMgrSceneTest, DrawsEachOutlineAsALineInsideTheTerritory) {
  const struct {
    const char* cells;
    std::vector<std::vector<int>> cellList;
    std::vector<std::string> lines;
  } cases[] = {
      {"{{0, 0}}", {{0, 0}}, {"(9,0) (18,0) (18,18) (0,18) (0,0) (9,0)"}},
      {"{{3, 4}}", {{3, 4}}, {"(63,72) (72,72) (72,90) (54,90) (54,72) (63,72)"}},
      {"{{0, 0}, {1, 0}, {2, 0}, {0, 1}, {2, 1}, {0, 2}, {1, 2}, {2, 2}}",
       {{0, 0}, {1, 0}, {2, 0}, {0, 1}, {2, 1}, {0, 2}, {1, 2}, {2, 2}},
       {"(27,0) (54,0) (54,54) (0,54) (0,0) (27,0)",
        "(18,27) (18,36) (36,36) (36,18) (18,18) (18,27)"}},
      {"{{0, 0}, {2, 0}}",
       {{0, 0}, {2, 0}},
       {"(9,0) (18,0) (18,18) (0,18) (0,0) (9,0)", "(36,9) (36,0) (54,0) (54,18) (36,18) (36,9)"}},
  };
  int64_t owner = 1;
  for (const auto& c : cases) {
    Run("BorderLinesMgr.UpdateBorder(" + std::to_string(owner) + ", red, nil, " + c.cells + ")");
    EXPECT_EQ(LinesOf(owner), c.lines) << c.cells;
    for (const engine::Ref<engine::SceneObject>& object : ObjectsOf(owner)) {
      ASSERT_TRUE(object) << c.cells;
      const auto* line = object->GetComponent<LodBorderLine>();
      EXPECT_TRUE(object->ActiveSelf()) << c.cells;
      EXPECT_EQ(object->GetTransform()->Position(), engine::Vector3(0, 0, 0)) << c.cells;
      EXPECT_EQ(line->_inited, LodBorderLine::BorderMode::Line) << c.cells;
      EXPECT_EQ(line->_color, engine::Color(1, 0, 0, 1)) << c.cells;
      EXPECT_EQ(line->_uvStep, 2.0f) << c.cells;
      EXPECT_EQ(line->_width, 0.2f) << c.cells;
      EXPECT_EQ(line->_smoothDistance, 0.0f) << c.cells;
      // The offset side of the strip: inside one of the cells.
      const std::vector<engine::Vector3>& vertices = line->_meshFilter->GetMesh()->GetVertices();
      ASSERT_FALSE(vertices.empty()) << c.cells;
      for (size_t v = 1; v < vertices.size(); v += 2) {
        bool inside = false;
        for (const std::vector<int>& cell : c.cellList) {
          const float x0 = kCellWidth * static_cast<float>(cell[0]);
          const float z0 = kCellWidth * static_cast<float>(cell[1]);
          inside = inside || (vertices[v].x > x0 && vertices[v].x < x0 + kCellWidth &&
                              vertices[v].z > z0 && vertices[v].z < z0 + kCellWidth);
        }
        EXPECT_TRUE(inside) << c.cells << " vertex " << v << " at " << vertices[v].x << ","
                            << vertices[v].z;
      }
    }
    ++owner;
  }
}

// Redrawing or clearing one owner leaves the others' objects as they were; an owner whose cells
// are gone has no group.
TEST_F(BorderLinesMgrSceneTest, RedrawsOneOwnerAlone) {
  Run(R"(
    BorderLinesMgr.UpdateBorder(1, red, nil, {{0, 0}})
    BorderLinesMgr.UpdateBorder(2, blue, red, {{5, 5}, {6, 5}})
  )");
  const BorderLinesMgr::BorderGroup first = ObjectsOf(1);
  const BorderLinesMgr::BorderGroup second = ObjectsOf(2);
  ASSERT_EQ(first.size(), 1u);
  ASSERT_EQ(second.size(), 1u);
  Run("BorderLinesMgr.UpdateBorder(1, red, nil, {{0, 0}, {0, 2}})");
  Step();
  EXPECT_FALSE(first[0]);
  EXPECT_EQ(LinesOf(1).size(), 2u);
  EXPECT_EQ(ObjectsOf(2), second);
  EXPECT_EQ(LinesOf(2),
            std::vector<std::string>{"(108,90) (126,90) (126,108) (90,108) (90,90) (108,90)"});
  Run("BorderLinesMgr.UpdateBorder(1, red, nil, {})");
  Step();
  EXPECT_EQ(manager_->GetBorderGroup(1, false), nullptr);
  EXPECT_EQ(ObjectsOf(2), second);
  EXPECT_EQ(second[0]->GetComponent<LodBorderLine>()->_color, engine::Color(0, 0, 1, 1));
}

// The table's owners, read by position ({prop id, line colour, quad colour, cells}), replace all
// others; one without cells stays without a group. Prop ids are 64-bit.
TEST_F(BorderLinesMgrSceneTest, UpdateAllBorderKeepsOnlyTheListedOwners) {
  Run(R"(
    BorderLinesMgr.UpdateBorder(1, red, nil, {{0, 0}})
    BorderLinesMgr.UpdateBorder(2, red, nil, {{0, 0}})
    BorderLinesMgr.UpdateBorder(3, red, nil, {{0, 0}})
  )");
  const BorderLinesMgr::BorderGroup before = ObjectsOf(2);
  Run(R"(
    BorderLinesMgr.UpdateAllBorder({
      {2, blue, red, {{1, 1}}},
      {1099511627779, red, blue, {{0, 0}, {1, 0}}},
      {5, red, red, {}},
    })
  )");
  Step();
  EXPECT_EQ(manager_->GetBorderGroup(1, false), nullptr);
  EXPECT_EQ(manager_->GetBorderGroup(3, false), nullptr);
  EXPECT_EQ(manager_->GetBorderGroup(5, false), nullptr);
  EXPECT_FALSE(before[0]);
  EXPECT_EQ(LinesOf(2),
            std::vector<std::string>{"(27,18) (36,18) (36,36) (18,36) (18,18) (27,18)"});
  EXPECT_EQ(ObjectsOf(2)[0]->GetComponent<LodBorderLine>()->_color, engine::Color(0, 0, 1, 1));
  EXPECT_EQ(LinesOf(1099511627779),
            std::vector<std::string>{"(18,0) (36,0) (36,18) (0,18) (0,0) (18,0)"});
}

// Show, hide and the update switch reach every line of every owner; objects destroyed elsewhere
// are passed over by every operation on the groups.
TEST_F(BorderLinesMgrSceneTest, SwitchesReachEveryLineAndSkipDestroyedOnes) {
  Run(R"(
    BorderLinesMgr.UpdateBorder(1, red, nil, {{0, 0}, {2, 0}})
    BorderLinesMgr.UpdateBorder(2, red, nil, {{7, 7}})
  )");
  BorderLinesMgr::BorderGroup objects = ObjectsOf(1);
  objects.push_back(ObjectsOf(2)[0]);
  ASSERT_EQ(objects.size(), 3u);
  Run("BorderLinesMgr.ShowBorder(false) BorderLinesMgr.Instance:SetCanUpdate(false)");
  for (const engine::Ref<engine::SceneObject>& object : objects) {
    EXPECT_FALSE(object->ActiveSelf());
    EXPECT_FALSE(object->GetComponent<LodBorderLine>()->_canUpdate);
  }
  Run("BorderLinesMgr.Instance:SetLineShow(true) BorderLinesMgr.Instance:SetCanUpdate(true)");
  for (const engine::Ref<engine::SceneObject>& object : objects) {
    EXPECT_TRUE(object->ActiveSelf());
    EXPECT_TRUE(object->GetComponent<LodBorderLine>()->_canUpdate);
  }
  engine::DestroyImmediate(objects[0].Get());
  testing_support::LogCapture log;
  Run(R"(
    BorderLinesMgr.ShowBorder(false)
    BorderLinesMgr.Instance:SetCanUpdate(false)
    BorderLinesMgr.Instance:Clear(1)
    BorderLinesMgr.Instance:ClearAll()
  )");
  Step();
  EXPECT_TRUE(log.Errors().empty());
  EXPECT_FALSE(objects[1]);
  EXPECT_FALSE(objects[2]);
  EXPECT_EQ(manager_->GetBorderGroup(2, false), nullptr);
}

TEST_F(BorderLinesMgrSceneTest, GetBorderGroupMakesAGroupOnlyWhenAsked) {
  const std::vector<lua::Value> values = Run(R"(
    local m = BorderLinesMgr.Instance
    local missing = m:GetBorderGroup(9, false)
    local made = m:GetBorderGroup(9, true)
    BorderLinesMgr.UpdateBorder(1, red, nil, {{0, 0}})
    local drawn = m:GetBorderGroup(1, false)
    return missing == nil, #made, m:GetBorderGroup(9, false) ~= nil, #drawn,
      drawn[1]:GetComponent('LodBorderLine') ~= nil
  )");
  ASSERT_EQ(values.size(), 5u);
  EXPECT_TRUE(values[0].AsBool());
  EXPECT_EQ(values[1].AsInteger(), 0);
  EXPECT_TRUE(values[2].AsBool());
  EXPECT_EQ(values[3].AsInteger(), 1);
  EXPECT_TRUE(values[4].AsBool());
}

// The engine-side block fill: one block object from the cells' greedy blocks, in cell corners
// times 18, sampled at step 1 and the step put back after; lines-and-quads draws lines only.
TEST_F(BorderLinesMgrSceneTest, BlockFillsCoverTheCellsWithOneObject) {
  BorderLinesMgr::BorderGroup group;
  manager_->CreateBorderQuad({{0, 0}, {1, 0}, {0, 1}, {5, 5}}, engine::Color(0, 1, 0, 1), group);
  EXPECT_EQ(BorderLinesMgr::checkDis, BorderLinesMgr::DefualtCheckDistance);
  ASSERT_EQ(group.size(), 1u);
  const auto* block = group[0]->GetComponent<LodBorderLine>();
  EXPECT_EQ(block->_inited, LodBorderLine::BorderMode::Quad);
  EXPECT_TRUE(group[0]->ActiveSelf());
  EXPECT_EQ(block->_color, engine::Color(0, 1, 0, 1));
  EXPECT_EQ(block->_posArray, (std::vector<engine::Vector2>{
                                  {0, 0}, {36, 18}, {0, 18}, {18, 36}, {90, 90}, {108, 108}}));
  BorderLinesMgr::BorderGroup lines;
  manager_->CreateBorderLineAndQuad({{0, 0}}, engine::Color(1, 0, 0, 1), engine::Color(0, 1, 0, 1),
                                    lines);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0]->GetComponent<LodBorderLine>()->_inited, LodBorderLine::BorderMode::Line);
  EXPECT_EQ(lines[0]->GetComponent<LodBorderLine>()->_color, engine::Color(1, 0, 0, 1));
}

// Malformed entries and cells are skipped with a warning each; cells the lattice cannot hold
// draw nothing; without a manager the script entry only warns.
TEST_F(BorderLinesMgrSceneTest, SkipsWhatItCannotDraw) {
  testing_support::LogCapture log;
  Run(R"(
    BorderLinesMgr.UpdateAllBorder({
      'owner',
      {nil, red, red, {{0, 0}}},
      {1.5, red, red, {{0, 0}}},
      {3, 'red', red, {{0, 0}}},
      {4, red, red, {{0, 0}, {1}, {'a', 2}, {4294967296, 0}, {0.5, 0}, {1, 0}}},
      {6, red, red, {{0, 0}, {100000000, 0}}},
      {7, red, red, {{200000000, 0}}},
    })
  )");
  for (const char* entry : {"entry 1 is not a table", "entry 2 is not {prop id",
                            "entry 3 is not {prop id", "entry 4 is not {prop id"}) {
    EXPECT_EQ(log.CountContaining(entry), 1) << entry;
  }
  EXPECT_EQ(log.CountContaining("is not a pair of 32-bit whole numbers"), 4);
  EXPECT_EQ(LinesOf(4), std::vector<std::string>{"(18,0) (36,0) (36,18) (0,18) (0,0) (18,0)"});
  EXPECT_EQ(log.CountContaining("BorderMapItem.Init: the area 1800000018 x 18"), 1);
  EXPECT_EQ(log.CountContaining("BorderLinesMgr.CreateBorderLine: cells from (3600000000, 0)"), 1);
  EXPECT_TRUE(ObjectsOf(6).empty());
  EXPECT_TRUE(ObjectsOf(7).empty());
  EXPECT_EQ(manager_->GetBorderGroup(1, false), nullptr);

  engine::DestroyImmediate(manager_->GetSceneObject());
  log.Clear();
  Run(R"(
    BorderLinesMgr.UpdateBorder(1, red, nil, {{0, 0}})
    BorderLinesMgr.UpdateAllBorder({})
    BorderLinesMgr.ShowBorder(true)
  )");
  for (const char* operation : {"UpdateBorder", "UpdateAllBorder", "ShowBorder"}) {
    EXPECT_EQ(log.CountContaining(std::string("BorderLinesMgr.") + operation +
                                  ": there is no border manager in the scene"),
              1)
        << operation;
  }
}

}  // namespace
