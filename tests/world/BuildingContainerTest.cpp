// The building sprite container with the real asset cache, real templates, the sprite manager
// and a Lua state with every binding.

#include "world/BuildingContainer.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/render/Sprite.h"
#include "platform/lua/LuaState.h"
#include "resources/cache/ResourceMgrFixture.h"
#include "sprites/SpriteResourceMgr.h"
#include "support/lua/GameScriptScope.h"
#include "support/lua/LuaTestHelpers.h"

namespace {

using orvessa::BuildingContainer;
using orvessa::SpriteResourceMgr;

// Manifest text for a bundle named after its single file. The leading comma makes it a
// continuation that can only follow an earlier entry, and the asset name is pasted in unescaped: a
// gives , {"name": "a", "files": ["a"]}.
std::string ContainerBundle(const std::string& asset) {
  return R"(, {"name": ")" + asset + R"(", "files": [")" + asset + R"("]})";
}

// Templates: "building" (the building the container shows as its one child, holding "Image" (a
// sprite renderer), "Collider" and the inactive "Flag" and "Smoke"), "broken" (without
// "Collider"), and containers of them, waking with a template path, sprite name and child list.
class BuildingContainerTest : public cache_test::ResourceMgrFixture {
 protected:
  // Writes every template before packing, because the bundles are built from those files.
  BuildingContainerTest() {
    // Collider starts at (3, 3, 3), so the tests can tell a collider that was moved to the origin
    // by a resize from one that was left alone.
    WriteFile(CacheSource() / "prefabs/building.prefab", R"({"format": 1, "root": {
        "name": "Building", "children": [
          {"name": "Image", "components": [{"type": "SpriteRenderer"}]},
          {"name": "Collider", "transform": {"position": [3, 3, 3]}},
          {"name": "Flag", "active": false}, {"name": "Smoke", "active": false}]}})");
    WriteFile(CacheSource() / "prefabs/broken.prefab", R"({"format": 1, "root": {
        "name": "Broken", "children": [
          {"name": "Image", "components": [{"type": "SpriteRenderer"}]}]}})");
    WriteContainer("house", "prefabs/building.prefab", "house_1", "Flag;;Smoke;Nowhere");
    WriteContainer("plain", "prefabs/building.prefab", "unknown_sprite", "");
    WriteContainer("broken", "prefabs/broken.prefab", "house_1", "");
    // Fatal assertions cannot be used in a constructor, so the result is stored and each test
    // asserts it first.
    packed_ = PackCacheBundles(true, ContainerBundle("prefabs/building.prefab") +
                                         ContainerBundle("prefabs/broken.prefab") +
                                         ContainerBundle("prefabs/house.prefab") +
                                         ContainerBundle("prefabs/plain.prefab") +
                                         ContainerBundle("prefabs/broken_box.prefab"));
  }

  void WriteContainer(const std::string& name, const std::string& path, const std::string& sprite,
                      const std::string& children) {
    const std::string file = name == "broken" ? "broken_box" : name;
    WriteFile(CacheSource() / ("prefabs/" + file + ".prefab"),
              R"({"format": 1, "root": {"name": "Box", "components": [{"type":
                 "BuildingContainer", "fields": {"subPrefabPath": ")" +
                  path + R"(", "imageSpriteName": ")" + sprite + R"(", "showChildList": ")" +
                  children + R"("}}]}})");
  }

  // Sprites "house_1" (64 × 32) and the default sprite (8 × 8).
  void AddSprites() {
    // The container looks up its sprite as it wakes, so a test that wants one shown must call this
    // before Instantiate.
    SpriteResourceMgr* sprites = SpriteResourceMgr::Instance();
    engine::Sprite* house =
        engine::Sprite::Create(nullptr, engine::Rect(0, 0, 64, 32), {0.5f, 0.5f});
    house->SetName("house_1");
    sprites->AddSprite("house_1", house);
    engine::Sprite* fallback =
        engine::Sprite::Create(nullptr, engine::Rect(0, 0, 8, 8), {0.5f, 0.5f});
    fallback->SetName("res_unkown");
    sprites->AddSprite("res_unkown", fallback);
  }

  BuildingContainer* Instantiate(const std::string& file) {
    // Instantiating wakes the container, so its building is loaded by the time the pointer is
    // returned. Null means that the prefab gave no object or that its root has no
    // BuildingContainer.
    engine::SceneObject* box = Cache().InstantiateObj("prefabs/" + file + ".prefab");
    return box ? box->GetComponent<BuildingContainer>() : nullptr;
  }

  // A part of the shown building; "" is the building itself.
  static engine::Transform* Part(BuildingContainer& c, const std::string& path) {
    // The building is the container's first child, so it must already be loaded; a path that
    // matches nothing gives null.
    engine::Transform* building = c.GetTransform()->GetChild(0);
    return path.empty() ? building : building->Find(path);
  }

  lua::LuaState lua_;
  // Declared after lua_, which it is built on, so it is also destroyed first.
  testing_support::GameScriptScope scripts_{lua_};
  bool packed_ = false;
};

TEST_F(BuildingContainerTest, AWakingContainerShowsItsBuildingWithItsSpriteSizedAndFlat) {
  ASSERT_TRUE(packed_);
  AddSprites();
  BuildingContainer* container = Instantiate("house");
  ASSERT_NE(container, nullptr);
  ASSERT_EQ(container->GetTransform()->ChildCount(), 1) << "loaded at once when it woke";
  // Turned to 60° as it came, then laid at 45° once its collider was sized.
  engine::Transform* main = Part(*container, "");
  EXPECT_EQ(main->LocalScale(), engine::Vector3(0.2f, 0.2f, 1.0f));
  EXPECT_NEAR(main->LocalEulerAngles().x, 45.0f, 1e-3f);
  ASSERT_NE(container->subImage.Get(), nullptr);
  EXPECT_EQ(container->subImage->GetSprite()->GetName(), "house_1");
  EXPECT_EQ(container->subImage->GetTransform()->LocalScale(), engine::Vector3(100, 100, 1));
  engine::Transform* collider = Part(*container, "Collider");
  EXPECT_EQ(container->subCollider.Get(), collider);
  // The collider takes the sprite's size, 64 by 32 with depth 1, and moves from (3, 3, 3) to the
  // origin.
  EXPECT_EQ(collider->LocalScale(), engine::Vector3(64.0f, 32.0f, 1.0f));
  EXPECT_EQ(collider->LocalPosition(), engine::Vector3());
  // The listed children are switched on; an empty or unknown name is passed over.
  EXPECT_TRUE(Part(*container, "Flag")->GetSceneObject()->ActiveSelf());
  EXPECT_TRUE(Part(*container, "Smoke")->GetSceneObject()->ActiveSelf());

  // A refresh keeps the one building.
  container->RefreshChildren();
  EXPECT_EQ(container->GetTransform()->ChildCount(), 1);
}

TEST_F(BuildingContainerTest, AnUnknownSpriteTakesTheDefaultAndAnEmptyListSwitchesNothingOn) {
  ASSERT_TRUE(packed_);
  AddSprites();
  BuildingContainer* container = Instantiate("plain");
  ASSERT_NE(container, nullptr);
  // unknown_sprite was never registered, so the container falls back to res_unkown and the
  // collider follows that 8 by 8 sprite.
  EXPECT_EQ(container->subImage->GetSprite()->GetName(), "res_unkown");
  EXPECT_EQ(Part(*container, "Collider")->LocalScale(), engine::Vector3(8.0f, 8.0f, 1.0f));
  EXPECT_FALSE(Part(*container, "Flag")->GetSceneObject()->ActiveSelf());
  EXPECT_FALSE(Part(*container, "Smoke")->GetSceneObject()->ActiveSelf());

  // Saving keeps the shown sprite's name, and scripts reach the member.
  container->imageSpriteName = "";
  lua_.SetGlobal("box", lua::Value(container));
  // The name was emptied just before, so finding res_unkown afterwards shows that it was read back
  // from the displayed sprite.
  testing_support::RunChunk(lua_, "box:SavePrefabProperty()");
  EXPECT_EQ(container->imageSpriteName, "res_unkown");
  container->subImage->SetSprite(nullptr);
  container->SavePrefabProperty();
  // Without a sprite there is no name to save, and the member is emptied instead of keeping
  // res_unkown.
  EXPECT_EQ(container->imageSpriteName, "");
  EXPECT_TRUE(log_.Contains("Not found  in SpriteResourceMgr."));
}

TEST_F(BuildingContainerTest,
       WithoutASpriteNothingMovesAndTheFailureIsReportedOnceSpritesAreReady) {
  ASSERT_TRUE(packed_);
  // No sprites known: the image stays empty and nothing is reported yet.
  BuildingContainer* container = Instantiate("plain");
  ASSERT_NE(container, nullptr);
  EXPECT_EQ(container->subImage->GetSprite().Get(), nullptr);
  EXPECT_EQ(Part(*container, "Collider")->LocalPosition(), engine::Vector3(3, 3, 3));
  EXPECT_FALSE(log_.Contains("ResizeColliderBox faild"));
  // Adding sprites does not fill an image that already woke without one. The resize called by hand
  // therefore still finds no sprite: the collider stays at (3, 3, 3), and the failure is logged
  // now that sprites are known.
  AddSprites();
  container->ResizeColliderBox();
  EXPECT_EQ(Part(*container, "Collider")->LocalPosition(), engine::Vector3(3, 3, 3));
  EXPECT_TRUE(log_.Contains("ResizeColliderBox faild, Sprite is null, u:"));
}

TEST_F(BuildingContainerTest, AMissingPartIsReportedAndNothingIsRestored) {
  ASSERT_TRUE(packed_);
  AddSprites();
  BuildingContainer* container = Instantiate("broken_box");
  ASSERT_NE(container, nullptr);
  EXPECT_TRUE(log_.Contains("Collider 节点找到!"));
  // The missing collider stops the set-up before anything is assigned: the image pointer stays
  // null although the template has an Image, and that Image keeps an empty sprite although house_1
  // is registered.
  EXPECT_EQ(container->subImage.Get(), nullptr);
  EXPECT_EQ(Part(*container, "Image")
                ->GetSceneObject()
                ->GetComponent<engine::SpriteRenderer>()
                ->GetSprite()
                .Get(),
            nullptr);
  const struct {
    bool withImage;
    const char* line;
  } cases[] = {{false, "Image 节点没有找到"}, {true, "Image 节点没有 SpritRender 组件!"}};
  for (const auto& c : cases) {
    engine::SceneObject* main = engine::SceneObject::Create("Main");
    // A collider is given in both cases, so the check gets past it and reaches the image: without
    // the child the first message is logged, with a bare object lacking a renderer the second.
    engine::SceneObject::Create("Collider")->GetTransform()->SetParent(main->GetTransform());
    if (c.withImage) {
      engine::SceneObject::Create("Image")->GetTransform()->SetParent(main->GetTransform());
    }
    EXPECT_FALSE(container->UpdateSubControll(main)) << c.line;
    EXPECT_TRUE(log_.Contains(c.line)) << c.line;
  }
}

}  // namespace
