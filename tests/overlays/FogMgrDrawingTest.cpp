#include <cctype>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "camera/CameraManager.h"
#include "camera/SightManager.h"
#include "camera/SightScene.h"
#include "core/lua/KEGUITools.h"
#include "core/lua/ScriptBindingList.h"
#include "overlays/FogBlockObject.h"
#include "overlays/FogMgr.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/render/DrawOrderGroup.h"
#include "platform/engine/render/Material.h"
#include "platform/engine/render/MeshRenderer.h"
#include "platform/engine/render/Shader.h"
#include "platform/engine/render/Texture2D.h"
#include "platform/engine/serial/SerializationContext.h"
#include "platform/lua/LuaState.h"
#include "resources/cache/ResourceMgrFixture.h"
#include "support/LogCapture.h"
#include "support/lua/LuaTestHelpers.h"
#include "world/World.h"

namespace orvessa {

// The drawing state of a manager, as the tests look at it and set it.
struct FogDrawingAccess {
  static bool QuadMode(const FogMgr& fog) { return fog.isFogQuadMode; }
  static const auto& Blocks(const FogMgr& fog) { return fog.fogBlockTiles; }
  static const auto& Recycled(const FogMgr& fog) { return fog.fogBlockRecyle; }
  static engine::Vector2Int Centre(const FogMgr& fog) { return fog.lastFogCenter; }
  static bool MaskDirty(const FogMgr& fog) { return fog.isMaskDirty; }
  static void Pick(FogMgr& fog, const engine::Vector2Int& cell) { fog.fogPickedGroup.insert(cell); }
  // The cell's bit alone, as a server load sets it (nothing is drawn).
  static void SetOpen(FogMgr& fog, int32_t x, int32_t y, bool open) {
    fog.fogUnlockData.Set(FogMgr::ToFogIndex(x, y), open);
  }
};

}  // namespace orvessa

namespace {

using orvessa::FogBlockObject;
using orvessa::FogDrawingAccess;
using orvessa::FogMgr;
using orvessa::World;
using Cell = engine::Vector2Int;

std::string Template(const std::string& name, const std::string& components) {
  return R"({"format": 1, "root": {"name": ")" + name + R"(", "components": [)" + components +
         "]}}";
}

// The world scene of the default map (400 × 400 fog cells of 18 world units) with the real asset
// cache and the fog's four templates: the block "FogBlock" (a mesh renderer), its shadow part
// "FogShadow" and the effects "FogOpen" and "FogClose"; the zoom-level manager on its camera
// rig; a Lua state with every binding; and MakeFog's manager "Fog": the quad's renderer and
// material, and the shadow quad "ShadowQuad" with its own as its first child.
class FogMgrDrawingTest : public cache_test::ResourceMgrFixture {
 protected:
  FogMgrDrawingTest() : previousState_(orvessa::ToolkitLuaState()) {
    ResetStatics();
    const std::string mesh = R"({"type": "MeshRenderer"})";
    std::string bundles;
    for (const auto& [name, components] : std::vector<std::pair<std::string, std::string>>{
             {"FogBlock", mesh}, {"FogShadow", mesh}, {"FogOpen", ""}, {"FogClose", ""}}) {
      std::string lower = name;
      for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
      const std::string asset = "prefabs/" + lower + ".prefab";
      WriteFile(CacheSource() / asset, Template(name, components));
      bundles += R"(, {"name": ")" + asset + R"(", "files": [")" + asset + R"("]})";
    }
    PackCacheBundles(true, bundles);
    orvessa::SetToolkitLuaState(&lua_);
    orvessa::ScriptBindingList::Shared().InstallInto(lua_);
    camera_test::MakeSightRig();
    camera_test::MakeSightWorld(false);
    StepFrames(2);
  }
  ~FogMgrDrawingTest() override {
    orvessa::SetToolkitLuaState(previousState_);
    ResetStatics();
  }
  void TearDown() override { testing_support::ExpectNoCountedReferences(lua_); }
  static void ResetStatics() {
    World::ResetStatics();
    FogMgr::ResetStatics();
    orvessa::SightManager::ResetStatics();
    orvessa::KEGUITools::ResetStatics();
  }
  std::vector<lua::Value> Run(const std::string& chunk) {
    return testing_support::RunChunk(lua_, chunk);
  }

  // The manager, switched on and started at zoom level `level` (0 to 3) with the view centre on
  // cell `centre`, its window then refreshed; the server's bit set (none open) came first.
  FogMgr* MakeFog(int level, Cell centre) {
    Run("FogMgr.FogFromServerBit(7, {})");
    ViewOn(centre);
    camera_test::BringSightToLevel(level, [this](int n) { StepFrames(n); });
    engine::SceneObject* object = engine::SceneObject::Create("Fog");
    object->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(
        engine::Material::Create(engine::Shader::Find("Sprites/Default")));
    engine::SceneObject* shadow = engine::SceneObject::Create("ShadowQuad");
    shadow->GetTransform()->SetParent(object->GetTransform(), false);
    shadow->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(
        engine::Material::Create(engine::Shader::Find("Sprites/Default")));
    auto* fog = object->AddComponent<FogMgr>();
    engine::SerializationContext context("test");
    for (const auto& [field, name] :
         std::vector<std::pair<std::string, std::string>>{{"prefabFogBlock", "FogBlock"},
                                                          {"prefabFogBlockShadow", "FogShadow"},
                                                          {"prefabOpenEffect", "FogOpen"},
                                                          {"prefabCloseEffect", "FogClose"}}) {
      FogMgr::StaticType().FindField(field)->read(*fog, nlohmann::json(name), context);
    }
    FogMgr::FogOn(0);
    Step();
    fog->OnViewPointChangedC();
    return fog;
  }

  // Puts the view centre in the middle of the cell.
  static void ViewOn(Cell cell) {
    engine::Transform* camera = orvessa::CameraManager::GetMainCamera()->GetTransform();
    const engine::Vector3 centre = orvessa::SightManager::Instance()->GetViewCenter3();
    const float x = (static_cast<float>(cell.x) + 0.5f) * FogMgr::FogBlockSize;
    const float z = (static_cast<float>(cell.y) + 0.5f) * FogMgr::FogBlockSize;
    camera->SetLocalPosition(camera->LocalPosition() +
                             engine::Vector3(x - centre.x, 0.0f, z - centre.z));
  }

  // The window's half sides from the ground the main camera sees, 1 to 10 cells.
  static Cell Radii() {
    const engine::Vector4 rect = orvessa::CameraManager::Instance()->GetCameraRect();
    const auto radius = [](float extent) {
      const float cells = std::ceil(extent * 0.5f / World::TileSizeC()) + 3.0f;
      return static_cast<int32_t>(std::fmin(std::fmax(cells, 1.0f), 10.0f));
    };
    return {radius(rect.z - rect.x), radius(rect.w - rect.y)};
  }

  static FogBlockObject* BlockAt(const FogMgr& fog, Cell cell) {
    const auto& blocks = FogDrawingAccess::Blocks(fog);
    const auto found = blocks.find(cell);
    return found == blocks.end() ? nullptr : found->second.get();
  }
  static bool HasShadow(const FogMgr& fog, Cell cell) {
    const FogBlockObject* block = BlockAt(fog, cell);
    return block && block->shadowObject;
  }
  // The alpha of the cell's four mask pixels when they agree, else -1.
  static float CellAlpha(Cell cell) {
    const engine::Texture2D* mask = FogMgr::texture();
    const float first = mask->GetPixel(cell.x * 2, cell.y * 2).a;
    for (const auto& [i, j] : {std::pair{1, 0}, {0, 1}, {1, 1}}) {
      if (mask->GetPixel(cell.x * 2 + i, cell.y * 2 + j).a != first) return -1.0f;
    }
    return first;
  }
  // The fog's children made from the template of asset name `name` (copies are named after
  // their asset: "fogopen(Clone)").
  static int ChildrenNamed(const FogMgr& fog, const std::string& name) {
    int count = 0;
    engine::Transform* own = fog.GetTransform();
    for (int i = 0; i < own->ChildCount(); ++i) {
      if (own->GetChild(i)->GetSceneObject()->GetName().starts_with(name)) ++count;
    }
    return count;
  }
  // Steps until the effect copy `name` arrives under the fog (its template loads first); false
  // when it has not within 50 frames.
  bool StepUntilChild(const FogMgr& fog, const std::string& name) {
    for (int frame = 0; frame < 50; ++frame) {
      if (ChildrenNamed(fog, name) > 0) return true;
      Step();
    }
    return false;
  }
  void Open(Cell cell, bool showEffect) {
    Run("FogMgr.UnlockCellFog({" + std::to_string(FogMgr::ToFogIndex(cell.x, cell.y)) + "}, " +
        (showEffect ? "true" : "false") + ")");
  }

  lua::LuaState lua_;
  lua::LuaState* previousState_;
};

TEST_F(FogMgrDrawingTest, TheMaskHasTwoByTwoPixelsACellWithTheFogInItsAlpha) {
  FogMgr* fog = MakeFog(3, {200, 200});
  engine::Texture2D* mask = FogMgr::texture();
  ASSERT_NE(mask, nullptr);
  EXPECT_EQ(mask->GetWidth(), 800);
  EXPECT_EQ(mask->GetHeight(), 800);
  EXPECT_EQ(mask->GetMipmapCount(), 1);
  EXPECT_EQ(mask->GetFilterMode(), engine::Texture2D::FilterMode::Bilinear);
  EXPECT_EQ(fog->GetSceneObject()->GetComponent<engine::MeshRenderer>()->GetMaterial()->GetTexture(
                "_MainTex"),
            mask);
  engine::SceneObject* shadowQuad = fog->GetTransform()->GetChild(0)->GetSceneObject();
  EXPECT_EQ(shadowQuad->GetComponent<engine::MeshRenderer>()->GetMaterial()->GetTexture("_MainTex"),
            mask);
  EXPECT_EQ(CellAlpha({0, 0}), 1.0f) << "the start's full redraw fogs every cell";
  EXPECT_EQ(CellAlpha({399, 399}), 1.0f);
  EXPECT_EQ(mask->GetPixel(799, 799), FogMgr::FogColorOn);
  const int uploads = mask->ApplyCount();

  Open({5, 7}, false);
  EXPECT_EQ(CellAlpha({5, 7}), 0.0f);
  for (const Cell& neighbour : {Cell{4, 7}, Cell{6, 7}, Cell{5, 6}, Cell{5, 8}}) {
    EXPECT_EQ(CellAlpha(neighbour), 1.0f) << neighbour.x << ", " << neighbour.y;
  }
  EXPECT_TRUE(FogDrawingAccess::MaskDirty(*fog));
  EXPECT_EQ(mask->ApplyCount(), uploads) << "a pixel write only marks the mask";
  Step();
  EXPECT_EQ(mask->ApplyCount(), uploads + 1);
  EXPECT_FALSE(FogDrawingAccess::MaskDirty(*fog));
  Step();
  EXPECT_EQ(mask->ApplyCount(), uploads + 1) << "a clean mask is not uploaded again";

  // Writes off the grid are dropped instead of wrapping into the next row.
  fog->SetMaskPixel(400, 7, FogMgr::FogColorOff);
  fog->SetMaskPixel(-1, 8, FogMgr::FogColorOff);
  EXPECT_EQ(CellAlpha({0, 8}), 1.0f);
  EXPECT_EQ(CellAlpha({399, 6}), 1.0f);
}

// The zoom-level notices in the order a session brings them, each with the picture it leaves:
// the quad (renderer on, shadow quad active, blocks hidden) or the blocks.
TEST_F(FogMgrDrawingTest, TheZoomLevelNoticeSwitchesBetweenQuadAndBlocksOnlyAcrossTheBound) {
  FogMgr* fog = MakeFog(0, {100, 100});
  auto* quad = fog->GetSceneObject()->GetComponent<engine::MeshRenderer>();
  engine::SceneObject* shadowQuad = fog->GetTransform()->GetChild(0)->GetSceneObject();
  const size_t blocks = FogDrawingAccess::Blocks(*fog).size();
  ASSERT_GT(blocks, 0u) << "level 0 draws blocks";
  const engine::SceneObject* someBlock = BlockAt(*fog, {100, 100})->mainObject.Get();

  struct Case {
    int oldLod, newLod;
    bool quadMode;
    const char* why;
  };
  const Case cases[] = {
      {-1, 3, true, "the first notice sets the mode outright"},
      {-1, 0, false, "the first notice again"},
      {1, 2, true, "crossing the bound outward"},
      {3, 2, true, "within the far levels nothing changes"},
      {2, 1, false, "crossing the bound inward shows the kept blocks"},
      {0, 1, false, "within the near levels nothing changes"},
  };
  for (const Case& c : cases) {
    // A picture out of step with the mode, which only a real switch puts right.
    const bool switches = c.oldLod == -1 || (c.oldLod > 1) != (c.newLod > 1);
    quad->SetEnabled(!c.quadMode);
    fog->OnLodChanged(c.oldLod, c.newLod);
    EXPECT_EQ(FogDrawingAccess::QuadMode(*fog), c.quadMode) << c.why;
    EXPECT_EQ(quad->IsEnabled(), switches ? c.quadMode : !c.quadMode) << c.why;
    if (switches) {
      EXPECT_EQ(shadowQuad->ActiveSelf(), c.quadMode) << c.why;
      EXPECT_EQ(someBlock->ActiveSelf(), !c.quadMode) << c.why;
    }
    EXPECT_EQ(FogDrawingAccess::Blocks(*fog).size(), blocks) << c.why << ": blocks are kept";
    EXPECT_EQ(BlockAt(*fog, {100, 100})->mainObject.Get(), someBlock) << c.why;
  }
}

TEST_F(FogMgrDrawingTest, TheWindowGivesBlocksToFoggedInnerCellsOnlyAndKeepsTheirRecords) {
  const Cell radii = Radii();
  ASSERT_GE(radii.x, 3);
  ASSERT_GE(radii.y, 3);
  FogMgr* fog = MakeFog(0, {1, 2});
  EXPECT_EQ(FogDrawingAccess::Centre(*fog), Cell(1, 2));
  const auto& blocks = FogDrawingAccess::Blocks(*fog);
  // Columns 1 .. 1 + rx and rows 1 .. 2 + rz: column 0 and row 0 are the grid's border.
  EXPECT_EQ(blocks.size(), static_cast<size_t>((radii.x + 1) * (radii.y + 2)));
  for (const auto& [cell, block] : blocks) {
    EXPECT_GT(cell.x, 0);
    EXPECT_GT(cell.y, 0);
    EXPECT_LE(std::abs(cell.x - 1), radii.x);
    EXPECT_LE(std::abs(cell.y - 2), radii.y);
    ASSERT_TRUE(block->mainObject);
    EXPECT_EQ(block->mainObject->GetTransform()->GetParent(), fog->GetTransform());
    EXPECT_TRUE(block->mainObject->ActiveSelf());
    EXPECT_FALSE(block->shadowObject) << "every cell south of it is fogged";
    EXPECT_EQ(block->mesh.Get(), block->mainObject->GetComponent<engine::MeshRenderer>());
  }
  const engine::Vector3 at = BlockAt(*fog, {3, 4})->mainObject->GetTransform()->Position();
  EXPECT_EQ(at, engine::Vector3(63.0f, 10.0f, 71.0f))
      << "((x + 0.5) × 18, 10, (z + 0.5) × 18 - 10)";

  // The per-cell re-fog drawing makes blocks on the border and outside the window; a refresh
  // keeps the first (fogged, inside) and lets the other go, keeping its record.
  fog->RevertFogCell(FogMgr::ToFogIndex(0, 3), 0, 3, false);
  fog->RevertFogCell(FogMgr::ToFogIndex(200, 200), 200, 200, false);
  ASSERT_NE(BlockAt(*fog, {0, 3}), nullptr);
  const FogBlockObject* far = BlockAt(*fog, {200, 200});
  ASSERT_NE(far, nullptr);
  fog->UpdateFogBlockList();
  EXPECT_NE(BlockAt(*fog, {0, 3}), nullptr) << "a border block stays while fogged and inside";
  EXPECT_EQ(BlockAt(*fog, {200, 200}), nullptr);
  ASSERT_EQ(FogDrawingAccess::Recycled(*fog).size(), 1u);
  EXPECT_EQ(FogDrawingAccess::Recycled(*fog).back().get(), far);
  EXPECT_FALSE(far->mainObject) << "a released record holds no block";

  // Opening a cell lets its block go; the next blocks made take the released records, the
  // last released first.
  const FogBlockObject* opened = BlockAt(*fog, {2, 3});
  ASSERT_NE(opened, nullptr);
  Open({2, 3}, false);
  EXPECT_EQ(BlockAt(*fog, {2, 3}), nullptr);
  EXPECT_EQ(FogDrawingAccess::Recycled(*fog).size(), 2u);
  fog->RevertFogCell(FogMgr::ToFogIndex(50, 50), 50, 50, false);
  fog->RevertFogCell(FogMgr::ToFogIndex(60, 60), 60, 60, false);
  EXPECT_TRUE(FogDrawingAccess::Recycled(*fog).empty());
  EXPECT_EQ(BlockAt(*fog, {50, 50}), opened);
  EXPECT_EQ(BlockAt(*fog, {60, 60}), far);
}

TEST_F(FogMgrDrawingTest, ABlockShowsItsShadowPartWhileTheCellSouthOfItIsOpen) {
  FogMgr* fog = MakeFog(0, {100, 100});
  Open({100, 99}, false);
  fog->UpdateFogBlockList();
  EXPECT_EQ(BlockAt(*fog, {100, 99}), nullptr);
  ASSERT_TRUE(HasShadow(*fog, {100, 100}));
  const FogBlockObject* block = BlockAt(*fog, {100, 100});
  EXPECT_EQ(block->shadowObject->GetTransform()->GetParent(), block->mainObject->GetTransform());
  EXPECT_FALSE(HasShadow(*fog, {101, 100}));
  EXPECT_FALSE(HasShadow(*fog, {100, 98})) << "an open cell north of it casts nothing";

  // The southern cell fogs again: the re-fog drawing gives it its block at once; the block north
  // of it loses its shadow part at its next update.
  FogDrawingAccess::SetOpen(*fog, 100, 99, false);
  fog->RevertFogCell(FogMgr::ToFogIndex(100, 99), 100, 99, false);
  EXPECT_NE(BlockAt(*fog, {100, 99}), nullptr);
  EXPECT_EQ(CellAlpha({100, 99}), 1.0f);
  EXPECT_TRUE(HasShadow(*fog, {100, 100}));
  fog->UpdateFogBlockList();
  EXPECT_FALSE(HasShadow(*fog, {100, 100}));

  // On row 0 the per-cell drawing always shows the shadow part.
  fog->RevertFogCell(FogMgr::ToFogIndex(100, 0), 100, 0, false);
  EXPECT_TRUE(HasShadow(*fog, {100, 0}));
}

// A cell fogs again with the effect: outside the window it is drawn at once; inside, the block
// and the fogged pixels come once the one-second effect ends, and not at all when the cell
// opened again meanwhile.
TEST_F(FogMgrDrawingTest, ReFoggingWithTheEffectDrawsTheCellOnceTheEffectEnds) {
  struct Case {
    Cell cell;
    bool inside;
    bool reopened;
  };
  for (const Case& c : {Case{{300, 300}, false, false}, Case{{101, 102}, true, false},
                        Case{{99, 101}, true, true}}) {
    SCOPED_TRACE(std::to_string(c.cell.x) + ", " + std::to_string(c.cell.y));
    FogMgr* fog = FogMgr::Instance();
    if (!fog) fog = MakeFog(0, {100, 100});
    Open(c.cell, false);
    ASSERT_EQ(CellAlpha(c.cell), 0.0f);
    ASSERT_EQ(fog->IsInLastViewRange(c.cell.x, c.cell.y), c.inside);
    FogDrawingAccess::SetOpen(*fog, c.cell.x, c.cell.y, false);
    fog->RevertFogCell(FogMgr::ToFogIndex(c.cell.x, c.cell.y), c.cell.x, c.cell.y, true);
    if (!c.inside) {
      EXPECT_EQ(CellAlpha(c.cell), 1.0f);
      EXPECT_NE(BlockAt(*fog, c.cell), nullptr);
      StepFrames(5);
      EXPECT_EQ(ChildrenNamed(*fog, "fogclose"), 0) << "no effect outside the window";
      continue;
    }
    EXPECT_EQ(CellAlpha(c.cell), 0.0f);
    EXPECT_EQ(BlockAt(*fog, c.cell), nullptr);
    ASSERT_TRUE(StepUntilChild(*fog, "fogclose"));
    EXPECT_EQ(ChildrenNamed(*fog, "fogclose"), 1);
    EXPECT_EQ(BlockAt(*fog, c.cell), nullptr) << "the effect plays first";
    if (c.reopened) Open(c.cell, false);
    StepFrames(45);
    EXPECT_EQ(ChildrenNamed(*fog, "fogclose"), 1) << "the effect plays one second";
    EXPECT_EQ(BlockAt(*fog, c.cell), nullptr);
    StepFrames(10);
    EXPECT_EQ(ChildrenNamed(*fog, "fogclose"), 0);
    EXPECT_EQ(CellAlpha(c.cell), c.reopened ? 0.0f : 1.0f);
    EXPECT_EQ(BlockAt(*fog, c.cell) != nullptr, !c.reopened);
  }
}

// Without its effect (the template is missing) a re-fogged cell is still drawn: once the asset
// cache has given up on the template, not never.
TEST_F(FogMgrDrawingTest, AReFoggedCellIsDrawnWhenItsEffectCannotBeMade) {
  FogMgr* fog = MakeFog(0, {100, 100});
  engine::SerializationContext context("test");
  FogMgr::StaticType()
      .FindField("prefabCloseEffect")
      ->read(*fog, nlohmann::json("NoSuchEffect"), context);
  Open({101, 101}, false);
  FogDrawingAccess::SetOpen(*fog, 101, 101, false);
  testing_support::LogCapture log;
  fog->RevertFogCell(FogMgr::ToFogIndex(101, 101), 101, 101, true);
  EXPECT_EQ(BlockAt(*fog, {101, 101}), nullptr);
  for (int frame = 0; frame < 200 && !BlockAt(*fog, {101, 101}); ++frame) Step();
  EXPECT_NE(BlockAt(*fog, {101, 101}), nullptr);
  EXPECT_EQ(CellAlpha({101, 101}), 1.0f);
  EXPECT_TRUE(log.Contains("[!]Missing prefab Looplimited")) << "the cache reports the template";
}

TEST_F(FogMgrDrawingTest, OpeningWithTheEffectPlaysItOnlyInsideTheWindow) {
  FogMgr* fog = MakeFog(0, {100, 100});
  Open({300, 300}, true);
  Open({102, 99}, true);
  ASSERT_TRUE(StepUntilChild(*fog, "fogopen"));
  EXPECT_EQ(ChildrenNamed(*fog, "fogopen"), 1);
  engine::Transform* own = fog->GetTransform();
  for (int i = 0; i < own->ChildCount(); ++i) {
    engine::SceneObject* child = own->GetChild(i)->GetSceneObject();
    if (!child->GetName().starts_with("fogopen")) continue;
    EXPECT_EQ(child->GetTransform()->Position(), engine::Vector3(1845.0f, 10.0f, 1781.0f));
    EXPECT_TRUE(child->ActiveSelf());
  }
  EXPECT_EQ(CellAlpha({102, 99}), 0.0f) << "the cell is drawn open at once";
  StepFrames(45);
  EXPECT_EQ(ChildrenNamed(*fog, "fogopen"), 1) << "the effect plays one second";
  StepFrames(10);
  EXPECT_EQ(ChildrenNamed(*fog, "fogopen"), 0);
}

TEST_F(FogMgrDrawingTest, AForcedRectangleMakesAtMost111BlocksACall) {
  FogMgr* fog = MakeFog(0, {300, 300});
  const size_t windowBlocks = FogDrawingAccess::Blocks(*fog).size();
  Run("FogMgr.ActiveFogBlock(10, 10, 40, 40)");
  EXPECT_EQ(FogDrawingAccess::Blocks(*fog).size(), windowBlocks + 111);
  // Cells column by column, (10, 10) .. (10, 40), (11, 10) ..: the 111th is (13, 27).
  EXPECT_NE(BlockAt(*fog, {13, 27}), nullptr);
  EXPECT_EQ(BlockAt(*fog, {13, 28}), nullptr);
  Run("FogMgr.ActiveFogBlock(10, 10, 40, 40)");
  EXPECT_EQ(FogDrawingAccess::Blocks(*fog).size(), windowBlocks + 222)
      << "blocks that exist are updated and not counted";

  // A rectangle far past the grid costs only the grid, and no border cell gets a block.
  Run("FogMgr.ActiveFogBlock(-2147483648, -2147483648, 2147483647, 2147483647)");
  EXPECT_EQ(FogDrawingAccess::Blocks(*fog).size(), windowBlocks + 333);
  EXPECT_EQ(BlockAt(*fog, {0, 1}), nullptr);
  EXPECT_EQ(BlockAt(*fog, {1, 0}), nullptr);

  // maxX < minX only lifts the picked blocks above their neighbours.
  FogDrawingAccess::Pick(*fog, {13, 18});
  const size_t before = FogDrawingAccess::Blocks(*fog).size();
  Run("FogMgr.ActiveFogBlock(50, 50, 49, 60)");
  EXPECT_EQ(FogDrawingAccess::Blocks(*fog).size(), before);
  const auto order = [&](Cell cell) {
    return BlockAt(*fog, cell)
        ->mainObject->GetComponent<engine::DrawOrderGroup>()
        ->GetSortingOrder();
  };
  EXPECT_EQ(order({13, 18}), 1);
  EXPECT_EQ(order({13, 17}), 0);

  // The next refresh drops what lies outside the window; quad mode forces nothing.
  fog->UpdateFogBlockList();
  EXPECT_EQ(FogDrawingAccess::Blocks(*fog).size(), windowBlocks);
  fog->OnLodChanged(-1, 3);
  Run("FogMgr.ActiveFogBlock(10, 10, 40, 40)");
  EXPECT_EQ(FogDrawingAccess::Blocks(*fog).size(), windowBlocks);
}

TEST_F(FogMgrDrawingTest, QuickRefreshWaitsUntilTheViewCentreEntersAnotherCell) {
  FogMgr* fog = MakeFog(0, {100, 100});
  // The server opens a cell of the window; no drawing follows by itself.
  FogDrawingAccess::SetOpen(*fog, 102, 101, true);
  ASSERT_NE(BlockAt(*fog, {102, 101}), nullptr);

  ViewOn({101, 100});
  Step();
  EXPECT_EQ(FogDrawingAccess::Centre(*fog), Cell(100, 100)) << "quick refresh is off";

  fog->EnableQuickRefreshMode(true);
  engine::Transform* camera = orvessa::CameraManager::GetMainCamera()->GetTransform();
  ViewOn({100, 100});
  camera->SetLocalPosition(camera->LocalPosition() + engine::Vector3(6.0f, 0.0f, -5.0f));
  Step();
  EXPECT_EQ(FogDrawingAccess::Centre(*fog), Cell(100, 100));
  EXPECT_NE(BlockAt(*fog, {102, 101}), nullptr) << "a move within the cell refreshes nothing";

  ViewOn({101, 100});
  Step();
  EXPECT_EQ(FogDrawingAccess::Centre(*fog), Cell(101, 100));
  EXPECT_EQ(BlockAt(*fog, {102, 101}), nullptr) << "the refresh let the open cell's block go";
  fog->EnableQuickRefreshMode(false);
}

// A block record from the scripts' side: its parts read as values, a second creation warns and
// replaces the block, the shadow part follows the wish, and the block moves to the end.
TEST_F(FogMgrDrawingTest, ABlockRecordIsDrivenFromTheScripts) {
  MakeFog(3, {200, 200});
  testing_support::LogCapture log;
  const auto result = Run(R"(
    local fog = FogMgr.Instance
    local block = fog:CreateFogBlock(7, 8, true)
    local first = block.mainObject
    local hadShadow = block.shadowObject ~= nil
    block:Create("FogBlock", "", {x = 9, y = 10, z = 153}, fog.Transform)
    local replaced = block.mainObject ~= first and block.shadowObject == nil
    block:ShowShadow("FogShadow")
    local shadowBack = block.shadowObject ~= nil
    block:ShowShadow("")
    fog:CreateFogBlock(7, 9, false)
    block:UpdateSliding()
    local last = fog.Transform:GetChild(fog.Transform.ChildCount - 1) == block.mainObject.Transform
    return hadShadow, replaced, shadowBack, block.shadowObject == nil, last
  )");
  ASSERT_EQ(result.size(), 5u);
  for (size_t i = 0; i < result.size(); ++i) EXPECT_TRUE(result[i].AsBool()) << i;
  EXPECT_TRUE(log.Contains("!! FogBlockObject already created! fogIdx:" +
                           std::to_string(FogMgr::ToFogIndex(0, 8))));
}

}  // namespace
