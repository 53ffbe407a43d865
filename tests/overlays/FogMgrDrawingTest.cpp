#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "camera/CameraManager.h"
#include "camera/SightManager.h"
#include "camera/SightScene.h"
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
#include "resources/cache/ResourceMgrFixture.h"
#include "support/LogCapture.h"
#include "world/World.h"

namespace orvessa {

// The drawing state of a manager, as the tests look at it and drive it.
struct FogDrawingAccess {
  static bool QuadMode(const FogMgr& fog) { return fog.isFogQuadMode; }
  static const auto& Blocks(const FogMgr& fog) { return fog.fogBlockTiles; }
  static const auto& Recycled(const FogMgr& fog) { return fog.fogBlockRecyle; }
  static engine::Vector2Int Centre(const FogMgr& fog) { return fog.lastFogCenter; }
  static bool MaskDirty(const FogMgr& fog) { return fog.isMaskDirty; }
  static void Pick(FogMgr& fog, const engine::Vector2Int& cell) { fog.fogPickedGroup.insert(cell); }
  static void Refresh(FogMgr& fog) { fog.UpdateFogBlockList(); }
  static void Revert(FogMgr& fog, int32_t x, int32_t y, bool showEffect) {
    fog.RevertFogCell(FogMgr::ToFogIndex(x, y), x, y, showEffect);
  }
  static void SetOpen(FogMgr& fog, int32_t x, int32_t y, bool open) {
    fog.SetCellOpenBit(FogMgr::ToFogIndex(x, y), open);
  }
  static const std::string& BlockTemplate(const FogMgr& fog) { return fog.prefabFogBlock; }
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
// "FogShadow", the effects "FogOpen" and "FogClose"; the zoom-level manager on its camera rig;
// and the fog manager "Fog": the quad's renderer and material, the shadow quad "ShadowQuad" as
// its first child with its own.
class FogMgrDrawingTest : public cache_test::ResourceMgrFixture {
 protected:
  FogMgrDrawingTest() {
    ResetStatics();
    const std::string mesh = R"({"type": "MeshRenderer"})";
    std::string bundles;
    for (const auto& [name, components] :
         std::vector<std::pair<std::string, std::string>>{
             {"FogBlock", mesh}, {"FogShadow", mesh}, {"FogOpen", ""}, {"FogClose", ""}}) {
      std::string lower = name;
      for (char& c : lower) c = static_cast<char>(std::tolower(c));
      const std::string asset = "prefabs/" + lower + ".prefab";
      WriteFile(CacheSource() / asset, Template(name, components));
      bundles += R"(, {"name": ")" + asset + R"(", "files": [")" + asset + R"("]})";
    }
    PackCacheBundles(true, bundles);
    camera_test::MakeSightRig();
    camera_test::MakeSightWorld(false);
    StepFrames(2);
  }
  ~FogMgrDrawingTest() override { ResetStatics(); }
  static void ResetStatics() {
    World::ResetStatics();
    FogMgr::ResetStatics();
  }

  // The manager, switched on and started at zoom level `level`, its view centre at the world
  // point (x, z).
  FogMgr* MakeFog(int level = 0, float x = 900.0f, float z = 900.0f) {
    MoveViewTo(x, z);
    camera_test::BringSightToLevel(level, [this](int n) { StepFrames(n); });
    engine::SceneObject* object = engine::SceneObject::Create("Fog");
    quadMat_ = engine::Material::Create(engine::Shader::Find("Fog"));
    object->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(quadMat_);
    engine::SceneObject* shadow = engine::SceneObject::Create("ShadowQuad");
    shadow->GetTransform()->SetParent(object->GetTransform(), false);
    shadowMat_ = engine::Material::Create(engine::Shader::Find("FogShadow"));
    shadow->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(shadowMat_);
    auto* fog = object->AddComponent<FogMgr>();
    engine::SerializationContext context("test");
    for (const auto& [field, name] : std::vector<std::pair<std::string, std::string>>{
             {"prefabFogBlock", "FogBlock"},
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

  // Puts the rig's camera so that the view centre is at the world point (x, z).
  static void MoveViewTo(float x, float z) {
    engine::Transform* camera = orvessa::CameraManager::Instance()->MainCamera()->GetTransform();
    const engine::Vector3 now = camera->LocalPosition();
    const engine::Vector3 centre = orvessa::SightManager::Instance()->GetViewCenter3();
    camera->SetLocalPosition(now + engine::Vector3(x - centre.x, 0.0f, z - centre.z));
  }

  // The cell of a world point.
  static Cell CellAt(float x, float z) {
    return {static_cast<int32_t>(x / FogMgr::FogBlockSize),
            static_cast<int32_t>(z / FogMgr::FogBlockSize)};
  }

  static const FogBlockObject* BlockAt(const FogMgr& fog, Cell cell) {
    const auto& blocks = FogDrawingAccess::Blocks(fog);
    const auto found = blocks.find(cell);
    return found == blocks.end() ? nullptr : found->second.get();
  }

  static float Alpha(int32_t px, int32_t py) { return FogMgr::texture->GetPixel(px, py).a; }

  engine::Material* quadMat_ = nullptr;
  engine::Material* shadowMat_ = nullptr;
};

TEST_F(FogMgrDrawingTest, TheMaskHasTwoByTwoPixelsACellWithTheFogInItsAlpha) {
  FogMgr* fog = MakeFog();
  engine::Texture2D* mask = FogMgr::texture.Get();
  ASSERT_NE(mask, nullptr);
  EXPECT_EQ(mask->GetWidth(), 800);
  EXPECT_EQ(mask->GetHeight(), 800);
  EXPECT_EQ(mask->GetMipmapCount(), 1);
  EXPECT_EQ(mask->GetFilterMode(), engine::Texture2D::FilterMode::Bilinear);
  EXPECT_EQ(quadMat_->GetTexture("_MainTex"), mask);
  EXPECT_EQ(shadowMat_->GetTexture("_MainTex"), mask);
  EXPECT_EQ(Alpha(0, 0), 1.0f) << "the start's full redraw fogs every cell";
  EXPECT_EQ(Alpha(799, 799), 1.0f);
  const int uploads = mask->ApplyCount();

  Run("FogMgr.UnlockCellFog({5 + 7 * 400}, false)");
  for (const auto& [px, py] : {std::pair{10, 14}, {11, 14}, {10, 15}, {11, 15}}) {
    EXPECT_EQ(Alpha(px, py), 0.0f) << px << ", " << py;
  }
  for (const auto& [px, py] : {std::pair{9, 14}, {12, 14}, {10, 13}, {11, 16}}) {
    EXPECT_EQ(Alpha(px, py), 1.0f) << px << ", " << py;
  }
  EXPECT_TRUE(FogDrawingAccess::MaskDirty(*fog));
  EXPECT_EQ(mask->ApplyCount(), uploads) << "a pixel write only marks the mask";
  Step();
  EXPECT_EQ(mask->ApplyCount(), uploads + 1);
  EXPECT_FALSE(FogDrawingAccess::MaskDirty(*fog));
  Step();
  EXPECT_EQ(mask->ApplyCount(), uploads + 1) << "a clean mask is not uploaded again";
}

}  // namespace
