/*
 * Opens bundles packed by the PackedBundles fixture and checks what they hand out: assets,
 * references between bundles, scenes, the manifest and open or close events. Loads return raw
 * pointers to objects that the bundle remembers, so a second load gives the same object until it
 * is destroyed or the bundle is closed. Tests that destroy objects watch them through Ref, which
 * turns false once its object is gone. Asynchronous requests stay pending until the fixture's
 * queue is pumped.
 */
#include <gtest/gtest.h>

#include "PackedBundles.h"
#include "platform/engine/assets/AssetBundle.h"
#include "platform/engine/assets/AssetBundleManifest.h"
#include "platform/engine/assets/TextAsset.h"
#include "platform/engine/render/AudioClip.h"
#include "platform/engine/render/Font.h"
#include "platform/engine/render/Material.h"
#include "platform/engine/render/Sprite.h"
#include "platform/engine/render/SpriteAtlas.h"
#include "platform/engine/render/Texture2D.h"

using namespace engine;

namespace {

// Opens common and then ui/login, whose assets refer to textures in common. A failed assertion in
// SetUp makes GoogleTest skip the test body, so the tests can use both pointers without checking
// them.
class BundleAssets : public PackedBundles {
 protected:
  void SetUp() override {
    common_ = AssetBundle::LoadFromFile(BundleFile("common").string());
    login_ = AssetBundle::LoadFromFile(BundleFile("ui/login").string());
    ASSERT_NE(common_, nullptr);
    ASSERT_NE(login_, nullptr);
  }
  AssetBundle* common_ = nullptr;
  AssetBundle* login_ = nullptr;
};

TEST_F(BundleAssets, NamesAndListsComeFromThePackedSource) {
  EXPECT_EQ(login_->GetName(), "ui/login");
  EXPECT_EQ(login_->Dependencies(), std::vector<std::string>{"common"});
  EXPECT_FALSE(login_->HoldsScenes());
  // Asset names are listed in lower case and in sorted order, whatever the case of the packed
  // files.
  EXPECT_EQ(login_->GetAllAssetNames(),
            (std::vector<std::string>{"ui/login/background.png", "ui/login/background.sprite.json",
                                      "ui/login/broken.sprite.json", "ui/login/button.sprite.json",
                                      "ui/login/login.atlas.json", "ui/login/strings.txt"}));
  EXPECT_EQ(AssetBundle::GetAllLoadedAssetBundles(), (std::vector<AssetBundle*>{common_, login_}));
  // The lookup by bundle name ignores case.
  EXPECT_EQ(AssetBundle::FindLoaded("UI/Login"), login_);
}

TEST_F(BundleAssets, AnAssetIsFoundByFullPathPathWithoutExtensionAndShortName) {
  auto* text = login_->LoadAsset<TextAsset>("ui/login/strings.txt");
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->GetText(), "Welcome back");
  EXPECT_EQ(text->GetName(), "Strings");  // named after the file, in its own case
  // Each spelling must reach the very object loaded above, so the comparison is by pointer. Case
  // is ignored, and the extension may be left off both the full path and the short name.
  for (const char* name : {"UI/Login/Strings.TXT", "ui/login/strings", "Strings", "strings",
                           "strings.txt", "Strings.TXT"}) {
    EXPECT_TRUE(login_->Contains(name)) << name;
    EXPECT_EQ(login_->LoadAsset(name), text) << name;
  }
  // A path with a folder left out does not match: a name is either the whole path or the bare file
  // name.
  EXPECT_FALSE(login_->Contains("ui/strings"));
  EXPECT_EQ(login_->LoadAsset("nothing-like-it"), nullptr);
}

TEST_F(BundleAssets, AShortNameSharedByTwoAssetsNeedsATypedLoad) {
  // The capture has to exist before the load whose log line it should hold.
  asset_test::LogCapture log;
  // Both background.png and background.sprite.json shorten to "background". Without a type there
  // is no way to choose, so the load gives null and logs one error instead of picking either.
  EXPECT_EQ(login_->LoadAsset("background"), nullptr);
  ASSERT_EQ(log.Errors().size(), 1u);
  EXPECT_NE(log.Errors()[0].find("several assets"), std::string::npos) << log.Errors()[0];

  // The requested type settles the choice between the two assets.
  auto* texture = login_->LoadAsset<Texture2D>("background");
  auto* sprite = login_->LoadAsset<Sprite>("background");
  ASSERT_NE(texture, nullptr);
  ASSERT_NE(sprite, nullptr);
  EXPECT_EQ(texture->GetWidth(), 128);
  EXPECT_EQ(texture->GetHeight(), 64);
  EXPECT_EQ(texture->GetFormat(), "RGB24");
  EXPECT_EQ(sprite->GetTexture(), texture);
  EXPECT_EQ(sprite->GetRect(), Rect(0, 0, 128, 64));  // whole texture by default
  // GetPivot is in pixels of the rect: the centre of 128 by 64 is (64, 32).
  EXPECT_EQ(sprite->GetPivot(), Vector2(64, 32));
  EXPECT_EQ(sprite->GetBorder(), Vector4(4, 4, 4, 4));
  EXPECT_EQ(sprite->GetPixelsPerUnit(), 100.0f);
}

TEST_F(BundleAssets, ReferencesReachIntoOpenDependencies) {
  auto* button = login_->LoadAsset<Sprite>("Button");
  ASSERT_NE(button, nullptr);
  ASSERT_NE(button->GetTexture(), nullptr);
  // The sprite holds the same texture object that the dependency hands out, not a second copy of
  // it.
  EXPECT_EQ(button->GetTexture(), common_->LoadAsset<Texture2D>("common/textures/shared.png"));
  EXPECT_EQ(button->GetRect(), Rect(0, 16, 32, 16));
  EXPECT_EQ(button->GetNormalizedPivot(), Vector2(0, 1));
  EXPECT_EQ(button->GetPixelsPerUnit(), 79.0f);
  // The rect spans x 0 to 32 and y 16 to 32. On a texture of 64 by 32 that gives 0, 16/32 = 0.5,
  // 32/64 = 0.5 and 32/32 = 1, in the order left, bottom, right, top.
  EXPECT_EQ(button->GetOuterUV(), Vector4(0, 0.5f, 0.5f, 1));
}

TEST_F(BundleAssets, ASpriteWhoseTextureIsMissingLoadsWithoutTextureAndAWarning) {
  asset_test::LogCapture log;
  auto* sprite = login_->LoadAsset<Sprite>("broken");
  // A texture that cannot be found does not fail the sprite's load. Callers must therefore be
  // ready for a sprite whose GetTexture is null.
  ASSERT_NE(sprite, nullptr);
  EXPECT_EQ(sprite->GetTexture(), nullptr);
  // The problem is logged as a warning that names the reference, so it can be traced to the asset.
  ASSERT_EQ(log.Warnings().size(), 1u);
  EXPECT_NE(log.Warnings()[0].find("no-such-texture"), std::string::npos);
}

TEST_F(BundleAssets, AnAtlasHandsOutNamedCopiesOfItsSprites) {
  auto* atlas = login_->LoadAsset<SpriteAtlas>("login");
  auto* button = login_->LoadAsset<Sprite>("button");
  ASSERT_NE(atlas, nullptr);
  EXPECT_EQ(atlas->GetTag(), "LoginAtlas");
  EXPECT_EQ(atlas->SpriteCount(), 2);
  EXPECT_TRUE(button->IsPacked());

  Sprite* icon = atlas->GetSprite("Icon");
  ASSERT_NE(icon, nullptr);
  // Copies carry a "(Clone)" suffix, though they are asked for by the plain name.
  EXPECT_EQ(icon->GetName(), "Icon(Clone)");
  // A copy is a new Sprite, but it shares the texture object with the bundle it came from.
  EXPECT_EQ(icon->GetTexture(), common_->LoadAsset<Texture2D>("shared"));
  EXPECT_NE(atlas->GetSprite("Icon"), icon);  // every call makes a new copy
  EXPECT_EQ(atlas->GetSprite("nope"), nullptr);

  std::vector<Sprite*> copies = atlas->GetSprites();
  ASSERT_EQ(copies.size(), 2u);
  EXPECT_EQ(copies[0]->GetName(), "Button(Clone)");
  // Binding accepts the bundle's own sprite as well as a copy handed out by the atlas. A sprite
  // outside the atlas and null are both turned down without a crash.
  EXPECT_TRUE(atlas->CanBindTo(button));
  EXPECT_TRUE(atlas->CanBindTo(copies[1]));
  EXPECT_FALSE(atlas->CanBindTo(login_->LoadAsset<Sprite>("broken")));
  EXPECT_FALSE(atlas->CanBindTo(nullptr));
}

TEST_F(BundleAssets, MaterialsFontsAndShadersLoadTheirData) {
  auto* grey = common_->LoadAsset<Material>("grey");
  ASSERT_NE(grey, nullptr);
  ASSERT_NE(grey->GetShader(), nullptr);
  EXPECT_EQ(grey->GetShader()->GetName(), "Custom/Glow");
  // Loading the material also makes its shader known to Shader::Find, under the shader's own name
  // and not its asset path.
  EXPECT_EQ(Shader::Find("Custom/Glow"), grey->GetShader());
  EXPECT_EQ(grey->GetRenderQueue(), 3100);
  EXPECT_EQ(grey->GetColor("_Color"), Color(0.5f, 0.5f, 0.5f, 1.0f));
  EXPECT_EQ(grey->GetFloat("_EnableGrey"), 1.0f);
  EXPECT_TRUE(grey->HasProperty("_GroupColor"));  // declared by the shader only
  EXPECT_FALSE(grey->HasProperty("_RoofColor"));
  auto* shared = common_->LoadAsset<Texture2D>("shared");
  // Two properties that refer to one texture share a single object.
  EXPECT_EQ(grey->GetMainTexture(), shared);
  EXPECT_EQ(grey->GetTexture("_MaskTex"), shared);
  EXPECT_EQ(grey->GetTextureScale("_MaskTex"), Vector2(2, 2));
  EXPECT_EQ(grey->GetTextureOffset("_MaskTex"), Vector2(0.5f, 0));
  // No scale was packed for this property, so it reads as the neutral (1, 1).
  EXPECT_EQ(grey->GetTextureScale("_MainTex"), Vector2(1, 1));

  auto* plain = common_->LoadAsset<Material>("plain");
  ASSERT_NE(plain, nullptr);
  // A material may name a built-in shader instead of a packed one, and then shares the object that
  // Find returns.
  EXPECT_EQ(plain->GetShader(), Shader::Find("UI/Default"));
  // The material's own queue wins over the 3000 that UI/Default would give.
  EXPECT_EQ(plain->GetRenderQueue(), 3001);
  EXPECT_EQ(plain->GetInt("_SrcBlend"), 4);
  EXPECT_TRUE(plain->HasProperty("_ZWrite"));

  auto* font = common_->LoadAsset<Font>("main");
  ASSERT_NE(font, nullptr);
  // The font is found by its file's short name but reports a different object name, so the two
  // must not be taken as equal.
  EXPECT_EQ(font->GetName(), "MainFont");
  EXPECT_EQ(font->GetFontSize(), 24);
  EXPECT_EQ(font->GetLineHeight(), 28.0f);
}

TEST_F(BundleAssets, LoadingAgainGivesTheSameObjectWhileItLives) {
  Object* first = common_->LoadAsset("shared");
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(common_->LoadAsset("common/textures/shared.png"), first);
  // The Ref is taken before the object is destroyed, because afterwards the raw pointer in first
  // must not be used.
  Ref<Object> held(first);
  DestroyImmediate(first);
  EXPECT_FALSE(held);
  // The bundle notices that its remembered object is gone and loads a new one. The new pointer is
  // not compared with the old one, since the freed address may be used again.
  Object* again = common_->LoadAsset("shared");
  ASSERT_NE(again, nullptr);
  EXPECT_TRUE(Ref<Object>(again));
  EXPECT_EQ(common_->LoadAllAssets().size(), 5u);
  // The typed form filters the result: of the five assets, grey and plain are materials.
  EXPECT_EQ(common_->LoadAllAssets<Material>().size(), 2u);
}

TEST_F(BundleAssets, UnloadWithObjectsDestroysWhatWasLoadedFromTheBundle) {
  // Everything is held through Ref because the checks come after the unload, when raw pointers to
  // destroyed objects would dangle.
  Ref<Sprite> sprite = login_->LoadAsset<Sprite>("button");
  Ref<SpriteAtlas> atlas = login_->LoadAsset<SpriteAtlas>("login");
  Ref<Sprite> copy = atlas->GetSprite("Icon");
  Ref<Texture2D> shared = common_->LoadAsset<Texture2D>("shared");
  Ref<AssetBundle> bundle = login_;
  // Passing true destroys the bundle and the objects loaded from it. login_ must not be used after
  // this call.
  login_->Unload(true);
  EXPECT_FALSE(bundle);
  EXPECT_FALSE(sprite);
  EXPECT_FALSE(atlas);
  EXPECT_TRUE(copy);    // copies handed out belong to the caller
  EXPECT_TRUE(shared);  // loaded from the dependency, which stays open
  EXPECT_EQ(AssetBundle::GetAllLoadedAssetBundles(), std::vector<AssetBundle*>{common_});
}

TEST_F(BundleAssets, UnloadWithoutObjectsKeepsThemAndFreesTheName) {
  Ref<Sprite> sprite = login_->LoadAsset<Sprite>("button");
  login_->Unload(false);
  ASSERT_TRUE(sprite);
  // The kept sprite still has its texture, which belongs to common, and that bundle is still open.
  EXPECT_TRUE(sprite->GetTexture() != nullptr);
  // Closing frees the name at once, which is what allows the same file to be opened again below.
  EXPECT_EQ(AssetBundle::FindLoaded("ui/login"), nullptr);

  AssetBundle* reopened = AssetBundle::LoadFromFile(BundleFile("ui/login").string());
  ASSERT_NE(reopened, nullptr);
  Sprite* fresh = reopened->LoadAsset<Sprite>("button");
  ASSERT_NE(fresh, nullptr);
  // The reopened bundle does not take over objects from the earlier opening. The old sprite is
  // still alive here, so two different pointers really mean two objects.
  EXPECT_NE(fresh, sprite.Get());
}

TEST_F(BundleAssets, UnloadAllClosesEveryBundle) {
  Ref<Object> text = login_->LoadAsset("strings");
  AssetBundle::UnloadAllAssetBundles(true);
  EXPECT_TRUE(AssetBundle::GetAllLoadedAssetBundles().empty());
  EXPECT_FALSE(text);
}

// Starts with no bundle opened by the fixture itself, so each test controls what is open and in
// which order.
class BundleLoad : public PackedBundles {};

TEST_F(BundleLoad, TheSameBundleCannotBeOpenTwice) {
  AssetBundle* first = AssetBundle::LoadFromFile(BundleFile("common").string());
  ASSERT_NE(first, nullptr);
  asset_test::LogCapture log;
  EXPECT_EQ(AssetBundle::LoadFromFile(BundleFile("common").string()), nullptr);
  // Opening from memory gives no file path to compare, yet it is refused as well: the clash is
  // found by the bundle's packed name.
  EXPECT_EQ(AssetBundle::LoadFromMemory(asset_test::ReadFile(BundleFile("common"))), nullptr);
  ASSERT_EQ(log.Errors().size(), 2u);
  EXPECT_NE(log.Errors()[0].find("another bundle with the same name"), std::string::npos);
  // The error names the file, so the log shows which open was refused.
  EXPECT_NE(log.Errors()[0].find(BundleFile("common").string()), std::string::npos);
  EXPECT_EQ(AssetBundle::GetAllLoadedAssetBundles().size(), 1u);
}

TEST_F(BundleLoad, ABundleOpensFromMemory) {
  AssetBundle* bundle = AssetBundle::LoadFromMemory(asset_test::ReadFile(BundleFile("sound")));
  ASSERT_NE(bundle, nullptr);
  auto* clip = bundle->LoadAsset<AudioClip>("click");
  ASSERT_NE(clip, nullptr);
  EXPECT_FLOAT_EQ(clip->GetLength(), 0.5f);
  EXPECT_EQ(clip->GetChannels(), 2);
  EXPECT_EQ(clip->GetFrequency(), 22050);
  // Samples are counted per channel: 0.5 s at 22050 Hz is 11025, and the two channels do not
  // double it.
  EXPECT_EQ(clip->GetSamples(), 11025);
}

TEST_F(BundleLoad, ASceneBundleListsItsScenes) {
  AssetBundle* scenes = AssetBundle::LoadFromFile(BundleFile("scenes/main").string());
  ASSERT_NE(scenes, nullptr);
  EXPECT_EQ(scenes->GetName(), "scenes/main");
  EXPECT_TRUE(scenes->HoldsScenes());
  EXPECT_EQ(scenes->GetAllScenePaths(), std::vector<std::string>{"scenes/main.scene.json"});
  // The lookup ignores case, although the listed scene path is in lower case.
  EXPECT_EQ(scenes->GetAssetKind("scenes/Main.scene.json"), "scene");
  // The entry keeps the case the scene was packed with; an unknown asset has none.
  EXPECT_EQ(scenes->GetAssetEntry("scenes/main.scene.json"), "assets/scenes/Main.scene.json");
  EXPECT_EQ(scenes->GetAssetEntry("scenes/other.scene.json"), "");
  std::vector<uint8_t> bytes;
  ASSERT_TRUE(scenes->ReadAssetBytes("scenes/main.scene.json", bytes));
  // The bytes come back exactly as packed, including the final line break.
  EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "{\"roots\": []}\n");
}

TEST_F(BundleLoad, TheManifestBundleGivesDependenciesInLoadOrder) {
  AssetBundle* bundle = AssetBundle::LoadFromFile(BundleFile("Windows").string());
  ASSERT_NE(bundle, nullptr);
  // The file is called "Windows", but the bundle's name is in lower case like the others.
  EXPECT_EQ(bundle->GetName(), "windows");
  auto* manifest = bundle->LoadAsset<AssetBundleManifest>("AssetBundleManifest");
  ASSERT_NE(manifest, nullptr);
  EXPECT_EQ(manifest->GetName(), "AssetBundleManifest");
  // The manifest bundle does not list itself among the bundles it describes.
  EXPECT_EQ(manifest->GetAllAssetBundles(),
            (std::vector<std::string>{"common", "scenes/main", "sound", "ui/login"}));
  EXPECT_EQ(manifest->GetDirectDependencies("scenes/main"), std::vector<std::string>{"ui/login"});
  // The direct list stops at ui/login. The full one follows that bundle to common and puts common
  // first, because it has to be open before ui/login.
  EXPECT_EQ(manifest->GetAllDependencies("scenes/main"),
            (std::vector<std::string>{"common", "ui/login"}));
}

TEST_F(BundleLoad, OtherModulesHearWhenABundleOpensAndCloses) {
  std::vector<std::string> events;
  // The handlers capture the local events by reference, so the ids are kept to remove them before
  // the test ends. A handler left behind would write to a dead vector when a later test opens a
  // bundle.
  const int opened = AssetBundle::Opened().Add([&events](AssetBundle& bundle) {
    events.push_back("open " + bundle.GetName() + (bundle.HoldsScenes() ? " (scenes)" : ""));
  });
  const int closing = AssetBundle::Closing().Add([&events](AssetBundle& bundle) {
    // Reading the scene list here shows that a closing bundle can still be queried while the
    // handler runs.
    events.push_back("close " + bundle.GetName() + " " +
                     std::to_string(bundle.GetAllScenePaths().size()));
  });
  AssetBundle* scenes = AssetBundle::LoadFromFile(BundleFile("scenes/main").string());
  AssetBundle::LoadFromFile(BundleFile("scenes/main").string());  // refused: no event
  AssetBundle::LoadFromFile(BundleFile("sound").string());
  scenes->Unload(false);
  // This closes sound, the last bundle open, and must come before the handlers are removed or its
  // event would be lost.
  AssetBundle::UnloadAllAssetBundles(true);
  AssetBundle::Opened().Remove(opened);
  AssetBundle::Closing().Remove(closing);
  EXPECT_EQ(events, (std::vector<std::string>{"open scenes/main (scenes)", "open sound",
                                              "close scenes/main 1", "close sound 0"}));
}

// For tests of the asynchronous calls. Each one pumps queue_ by hand, which decides exactly when a
// request may finish.
class BundleAsync : public PackedBundles {};

TEST_F(BundleAsync, AnAsyncOpenReadsTheFileOnALaterFrame) {
  auto request = AssetBundle::LoadFromFileAsync(BundleFile("ui/login").string());
  EXPECT_FALSE(request->IsDone());
  // Until the pump runs, the bundle is not registered either, so a lookup by name finds nothing.
  EXPECT_EQ(AssetBundle::FindLoaded("ui/login"), nullptr);
  queue_.Pump();
  ASSERT_TRUE(request->IsDone());
  ASSERT_NE(request->Bundle(), nullptr);
  EXPECT_EQ(request->Bundle(), AssetBundle::FindLoaded("ui/login"));

  auto fromMemory = AssetBundle::LoadFromMemoryAsync(asset_test::ReadFile(BundleFile("sound")));
  auto missing = AssetBundle::LoadFromFileAsync((BundleFile("none")).string());
  // The capture starts after the requests are made and still sees the error, so the missing file
  // is noticed during the pump and not at the call.
  asset_test::LogCapture log;
  queue_.Pump();
  EXPECT_NE(fromMemory->Bundle(), nullptr);
  EXPECT_TRUE(missing->IsDone());
  // A failed open still finishes its request. Callers must check Bundle for null as well as
  // IsDone.
  EXPECT_EQ(missing->Bundle(), nullptr);
  EXPECT_EQ(log.Errors().size(), 1u);
}

TEST_F(BundleAsync, AnAsyncAssetLoadFinishesAfterAPump) {
  AssetBundle* login = AssetBundle::LoadFromFile(BundleFile("ui/login").string());
  ASSERT_NE(login, nullptr);
  auto request = login->LoadAssetAsync("strings");
  // The type is needed here for the same reason as in a direct load: two assets share this short
  // name.
  auto typed = login->LoadAssetAsync<Sprite>("background");
  EXPECT_FALSE(request->IsDone());
  EXPECT_EQ(request->Asset(), nullptr);
  queue_.Pump();
  ASSERT_TRUE(request->IsDone());
  // Both ways of loading share the bundle's remembered object.
  EXPECT_EQ(request->Asset(), login->LoadAsset("strings"));
  EXPECT_NE(typed->AssetAs<Sprite>(), nullptr);

  // This request is still waiting when its bundle is destroyed. It has to finish with a null
  // asset, since a caller waiting on IsDone would otherwise wait forever.
  auto orphan = login->LoadAssetAsync("strings");
  login->Unload(true);
  queue_.Pump();
  EXPECT_TRUE(orphan->IsDone());
  EXPECT_EQ(orphan->Asset(), nullptr);
}

}  // namespace
