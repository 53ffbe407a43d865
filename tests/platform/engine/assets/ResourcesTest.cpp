/*
 * Checks loading by path from a plain folder: a path without extension is matched to a file, the
 * extension picks the asset type, and the loaded object is kept for the next request. The fixture
 * writes one small file per case and points Resources at the folder. That folder setting is
 * static, so it is cleared after each test. The object store and the async queue belong to the
 * test, and pumping the queue is what lets asynchronous requests finish.
 */
#include <gtest/gtest.h>

#include "AssetTestFiles.h"
#include "platform/engine/assets/Resources.h"
#include "platform/engine/assets/TextAsset.h"
#include "platform/engine/core/AsyncOperation.h"
#include "platform/engine/core/ObjectStore.h"
#include "platform/engine/render/AudioClip.h"
#include "platform/engine/render/Material.h"
#include "platform/engine/render/Shader.h"
#include "platform/engine/render/Sprite.h"
#include "platform/engine/render/Texture2D.h"
#include "support/TempDir.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

class ResourcesFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    const fs::path& root = folder_.Path();
    asset_test::WriteFile(root / "AppConfigs.txt", std::string("[Larkspan.Lua]\nLuaPath=lua\n"));
    asset_test::WriteFile(root / "BuildVersion", std::string("1.2.3"));
    asset_test::WriteFile(root / "Data/Table.bytes", std::vector<uint8_t>{0, 1, 2});
    asset_test::WriteFile(root / "Data/Settings.json", std::string("{}"));
    asset_test::WriteFile(root / "Scripts/Init.lua", std::string("return 1"));
    asset_test::WriteFile(root / "Textures/Icon.png", asset_test::MakePng(40, 20));
    // Shares its path without extension with the picture above, which makes "Textures/Icon"
    // ambiguous for an untyped load.
    asset_test::WriteFile(root / "Textures/Icon.sprite.json",
                          std::string(R"({"texture": "Textures/Icon"})"));
    // 4000 samples at 8000 per second last 0.5 seconds, the length expected from GetLength().
    asset_test::WriteFile(root / "Sounds/Click.wav", asset_test::MakeWav(1, 8000, 16, 4000));
    // Here the texture is named with its extension, while the sprite file above names it without;
    // both lead to the same Texture2D. The name .mat and the longer .mat.json used below both give
    // a Material.
    asset_test::WriteFile(root / "Materials/UI/ImageMatGrey.mat",
                          std::string(R"({"shader": "UI/Default", "floats": {"_BGrey": 1},
                                          "textures": {"_MainTex": "Textures/Icon.png"}})"));
    asset_test::WriteFile(root / "Materials/UI/ImageMat.mat.json",
                          std::string(R"({"shader": "UI/Default"})"));
    asset_test::WriteFile(root / "Shaders/Fancy.shader.json",
                          std::string(R"({"name": "Custom/Fancy"})"));
    Resources::SetFolder(root.string());
  }
  // Runs before the members are destroyed, so Resources lets go of the folder while it still
  // exists. Without it the setting would reach the next test.
  void TearDown() override { Resources::SetFolder(""); }

  testing_support::TempDir folder_;
  ObjectStore store_;
  AsyncQueue queue_;
};

TEST_F(ResourcesFolder, TheKindComesFromTheFileExtension) {
  struct Case {
    const char* path;
    const char* type;
  };
  for (const Case& item :
       {Case{"AppConfigs", "TextAsset"}, Case{"BuildVersion", "TextAsset"},
        Case{"Data/Table", "TextAsset"}, Case{"Data/Settings", "TextAsset"},
        Case{"Scripts/Init", "TextAsset"}, Case{"Sounds/Click", "AudioClip"},
        Case{"Materials/UI/ImageMatGrey", "Material"}, Case{"Materials/UI/ImageMat", "Material"},
        Case{"Shaders/Fancy", "Shader"}}) {
    Object* asset = Resources::Load(item.path);
    ASSERT_NE(asset, nullptr) << item.path;
    EXPECT_EQ(asset->TypeName(), std::string(item.type)) << item.path;
  }
  EXPECT_EQ(Resources::Load<TextAsset>("AppConfigs")->GetName(), "AppConfigs");
  EXPECT_FLOAT_EQ(Resources::Load<AudioClip>("Sounds/Click")->GetLength(), 0.5f);
  // A shader is registered under the "name" in its file, "Custom/Fancy", and not under its path.
  EXPECT_EQ(Shader::Find("Custom/Fancy"), Resources::Load("Shaders/Fancy"));
}

TEST_F(ResourcesFolder, RepeatedLoadsGiveTheSameObjectIgnoringCase) {
  Object* grey = Resources::Load("Materials/UI/ImageMatGrey");
  ASSERT_NE(grey, nullptr);
  // The load is compared by pointer: another spelling of the path must not create a second object,
  // whether the load is typed or not.
  EXPECT_EQ(Resources::Load("materials/ui/imagematgrey"), grey);
  EXPECT_EQ(Resources::Load<Material>("MATERIALS/UI/ImageMatGrey"), grey);
  auto* material = static_cast<Material*>(grey);
  EXPECT_EQ(material->GetName(), "ImageMatGrey");
  EXPECT_EQ(material->GetShader(), Shader::Find("UI/Default"));
  EXPECT_EQ(material->GetMainTexture(), Resources::Load<Texture2D>("Textures/Icon"));
}

TEST_F(ResourcesFolder, APathNamingTwoFilesNeedsATypedLoad) {
  asset_test::LogCapture log;
  ASSERT_NE(Resources::Load<Sprite>("Textures/Icon"), nullptr);  // finds its texture quietly
  EXPECT_TRUE(log.Errors().empty());
  // Both Icon.png and Icon.sprite.json fit, so the untyped load gives null and logs one error
  // instead of choosing. A type settles it, as the next two loads show, and a type that neither
  // file has gives null.
  EXPECT_EQ(Resources::Load("Textures/Icon"), nullptr);
  EXPECT_EQ(log.Errors().size(), 1u);
  auto* texture = Resources::Load<Texture2D>("Textures/Icon");
  auto* sprite = Resources::Load<Sprite>("Textures/Icon");
  ASSERT_NE(texture, nullptr);
  ASSERT_NE(sprite, nullptr);
  EXPECT_EQ(sprite->GetTexture(), texture);
  // With no rectangle in its file, the sprite covers the whole 40 by 20 picture.
  EXPECT_EQ(sprite->GetRect(), Rect(0, 0, 40, 20));
  EXPECT_EQ(Resources::Load<AudioClip>("Textures/Icon"), nullptr);
}

TEST_F(ResourcesFolder, PathsOutsideTheFolderAreRefusedAndMissingOnesAreQuiet) {
  // The file really exists, so a null result for "../outside" comes from the refusal and not from
  // a missing file.
  asset_test::WriteFile(folder_.Path().parent_path() / "outside.txt", std::string("secret"));
  // Paths are judged by their form: "Data//Table" and "./AppConfigs" would end up inside the
  // folder but are refused like the ones that leave it.
  for (const char* path : {"../outside", "Data/../../outside", "/etc/passwd", "C:/Windows",
                           "Data\\Table", "", "Data//Table", "./AppConfigs"}) {
    // A new capture for each path, so the count of one belongs to that path alone.
    asset_test::LogCapture log;
    EXPECT_EQ(Resources::Load(path), nullptr) << path;
    EXPECT_EQ(log.Errors().size(), 1u) << path;
  }
  asset_test::LogCapture log;
  EXPECT_EQ(Resources::Load("Missing/Thing"), nullptr);
  EXPECT_EQ(Resources::Load("AppConfigs.txt"), nullptr);  // the extension is not part of the path
  EXPECT_TRUE(log.Errors().empty());
  fs::remove(folder_.Path().parent_path() / "outside.txt");
}

TEST_F(ResourcesFolder, AnAsyncLoadFinishesOnALaterFrame) {
  auto request = Resources::LoadAsync("AppConfigs");
  auto typed = Resources::LoadAsync<Sprite>("Textures/Icon");
  // Even a small file is not ready in the call that asked for it; the result arrives with the next
  // Pump.
  EXPECT_FALSE(request->IsDone());
  queue_.Pump();
  ASSERT_TRUE(request->IsDone());
  EXPECT_EQ(request->Asset(), Resources::Load("AppConfigs"));
  EXPECT_NE(typed->AssetAs<Sprite>(), nullptr);
}

TEST_F(ResourcesFolder, UnloadAssetDestroysItAndTheNextLoadReadsAgain) {
  // The Ref notices the destruction and turns false, which a raw pointer could not show.
  Ref<Object> text = Resources::Load("AppConfigs");
  ASSERT_TRUE(text);
  Resources::UnloadAsset(text.Get());
  EXPECT_FALSE(text);
  Object* again = Resources::Load("AppConfigs");
  ASSERT_NE(again, nullptr);

  asset_test::LogCapture log;
  // This material was created in code and not loaded from the folder, so UnloadAsset logs an error
  // and leaves it alive.
  Material* stranger = Material::Create(nullptr);
  Resources::UnloadAsset(stranger);
  EXPECT_TRUE(Ref<Material>(stranger));
  EXPECT_EQ(log.Errors().size(), 1u);

  auto unused = Resources::UnloadUnusedAssets();
  EXPECT_FALSE(unused->IsDone());
  queue_.Pump();
  EXPECT_TRUE(unused->IsDone());
  // The same object comes back, so the unload of unused assets did not drop it.
  EXPECT_EQ(Resources::Load("AppConfigs"), again);
}

TEST(ResourcesWithoutFolder, LoadsAreRefusedWithALogLine) {
  ObjectStore store;
  // Set here because this test has no fixture and the folder is static.
  Resources::SetFolder("");
  asset_test::LogCapture log;
  EXPECT_EQ(Resources::Load("AppConfigs"), nullptr);
  EXPECT_EQ(log.Errors().size(), 1u);
}

}  // namespace
