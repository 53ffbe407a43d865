// The placement grid as the scripts use it on the map: its template is packed into a bundle, the
// scripts take copies of it from the asset cache, change their sizes and colours, and give them
// back to the cache's pool, which hands the same copy out again.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/core/SceneObject.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/render/LineRenderer.h"
#include "platform/engine/render/Material.h"
#include "platform/engine/render/MaterialPropertyBlock.h"
#include "platform/engine/render/Mesh.h"
#include "platform/engine/render/MeshFilter.h"
#include "platform/engine/render/MeshRenderer.h"
#include "world/MapInputIntegrationFixture.h"

namespace {

using engine::Color;
using engine::SceneObject;

// The grid template "prefabs/placegrid.prefab": pooled by the cache (pool "grid"), its grid
// 2 x 3 cells of 1 unit in blue, its line template the child "Line". The scripts' `takeGrid()`
// asks the cache for a copy, which lands in the list `grids`; `grid(i)` is the grid of copy i.
class MapInputIntegrationGridTest : public map_input_test::MapInputIntegrationFixture {
 protected:
  MapInputIntegrationGridTest()
      : MapInputIntegrationFixture({{"prefabs/placegrid.prefab", R"({"format": 1, "root": {
          "name": "PlaceGrid", "components": [
            {"type": "MeshFilter"}, {"type": "MeshRenderer"},
            {"type": "PrefabPoolItem", "fields": {"_poolName": "grid"}},
            {"type": "TapGridHelper", "fields": {"_nodeSize": 1, "_width": 2, "_height": 3,
              "_mainColor": [0, 0, 1, 1],
              "_lineTemplate": {"ref": "Line", "component": "LineRenderer"}}}],
          "children": [{"name": "Line", "components": [{"type": "LineRenderer"}]}]}})"}}) {
    Run(R"(
      grids = {}
      function takeGrid()
        ResourceMgr.Instance:InstantiateAsync("prefabs/placegrid.prefab",
                                              function(o) grids[#grids + 1] = o end)
      end
      function grid(i) return grids[i]:GetComponent("TapGridHelper") end
    )");
  }

  // Takes a copy through the scripts; the copy, or none (and a failure).
  SceneObject* TakeGrid() {
    const int64_t before = Run("return #grids").at(0).AsInteger();
    Run("takeGrid()");
    EXPECT_TRUE(StepUntil([&] { return Run("return #grids").at(0).AsInteger() > before; }));
    return dynamic_cast<SceneObject*>(Run("return grids[#grids]").at(0).AsObject().Get());
  }

  // What the copy shows: its lines (line renderers below it whose objects are active themselves;
  // pooled lines and the put-away template line are not), each line's start colour, the quad's
  // colour override and the material's colour.
  struct Shown {
    std::vector<Color> lines;
    Color quad;
    Color material;
    bool hasQuad = false;
  };
  static Shown ShownBy(const SceneObject& copy) {
    Shown shown;
    for (engine::LineRenderer* line : copy.GetComponentsInChildren<engine::LineRenderer>(true)) {
      if (line->GetSceneObject()->ActiveSelf()) shown.lines.push_back(line->GetStartColor());
    }
    const auto* renderer = copy.GetComponent<engine::MeshRenderer>();
    engine::MaterialPropertyBlock block;
    renderer->GetPropertyBlock(block);
    shown.quad = block.GetColor("_Color");
    shown.material = renderer->GetSharedMaterial()->GetColor();
    const auto* filter = copy.GetComponent<engine::MeshFilter>();
    shown.hasQuad = filter->GetMesh() != nullptr && filter->GetMesh()->GetVertices().size() == 4;
    return shown;
  }
};

// A copy from the cache builds itself from its template's fields; the scripts' size and colours
// follow. Given back, the copy rests in the pool, and the next copy the scripts take is that one,
// as they left it; a second copy taken while it is out builds from the template again.
TEST_F(MapInputIntegrationGridTest, TheScriptsShapeCopiesTheCacheHandsOutAndTakesBack) {
  ASSERT_TRUE(packed_);
  const Color blue = Color::Blue();
  const Color red{1.0f, 0.0f, 0.0f, 0.5f};
  SceneObject* first = TakeGrid();
  ASSERT_NE(first, nullptr);
  Shown shown = ShownBy(*first);
  EXPECT_TRUE(shown.hasQuad);
  EXPECT_EQ(shown.lines, std::vector<Color>(3 + 4, blue)) << "2 x 3 cells: 3 + 4 lines";
  EXPECT_EQ(shown.material, blue);

  Run("grid(1):ChangeSize(4, 1) grid(1):ChangeColor(Color.New(1, 0, 0, 0.5)) "
      "grid(1):ChangeLineColor(Color.Red)");
  shown = ShownBy(*first);
  EXPECT_EQ(shown.lines, std::vector<Color>(5 + 2, Color::Red()));
  EXPECT_EQ(shown.quad, red);
  EXPECT_EQ(shown.material, blue);

  Run("ResourceMgr.Instance:DestroyObj(grids[1])");
  Step();
  EXPECT_FALSE(first->ActiveInHierarchy()) << "resting in the pool";
  SceneObject* again = TakeGrid();
  ASSERT_EQ(again, first) << "the pool hands the rested copy out";
  EXPECT_TRUE(again->ActiveInHierarchy());
  shown = ShownBy(*again);
  EXPECT_EQ(shown.lines, std::vector<Color>(5 + 2, Color::Red()));
  EXPECT_EQ(shown.quad, red);

  SceneObject* second = TakeGrid();
  ASSERT_NE(second, nullptr);
  ASSERT_NE(second, first);
  EXPECT_EQ(ShownBy(*second).lines, std::vector<Color>(3 + 4, blue));
  Run("grid(3):ChangeSize(1, 1)");
  EXPECT_EQ(ShownBy(*second).lines, std::vector<Color>(2 + 2, blue));
  EXPECT_EQ(ShownBy(*first).lines, std::vector<Color>(5 + 2, Color::Red()))
      << "the other copy keeps its lines";
}

}  // namespace
