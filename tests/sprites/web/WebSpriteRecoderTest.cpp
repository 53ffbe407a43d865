#include <chrono>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/core/ObjectStore.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/render/Material.h"
#include "platform/engine/render/Sprite.h"
#include "platform/engine/render/Texture2D.h"
#include "platform/engine/serial/Instantiate.h"
#include "platform/ui/Image.h"
#include "sprites/materials/PreloadMaterialDict.h"
#include "sprites/web/PythonPictures.h"
#include "sprites/web/WebPictureServer.h"
#include "sprites/web/WebSpriteRecoder.h"
#include "sprites/web/WebSpriteSettings.h"
#include "support/PlayerFixture.h"
#include "support/ScopedSettings.h"

namespace {

using engine::SceneObject;
using engine::Sprite;
using orvessa::WebSpriteRecoder;
using web_picture_testing::PictureServer;

// A player, a picture server and an empty picture cache.
class WebSpriteRecoderTest : public testing_support::PlayerFixture {
 protected:
  // What an endCall received: nothing yet, or the sprite (null for a failure).
  using Outcome = std::optional<Sprite*>;

  WebSpriteRecoderTest() {
    WebSpriteRecoder::ResetStatics();
    pictures_ = web_picture_testing::WritePythonPictures(Folder() / "pictures",
                                                         {{"avatar.png", 4, 2, 0x336699FF},
                                                          {"other.png", 2, 2, 0xFF0000FF},
                                                          {"dropped.png", 64, 64, 0x336699FF},
                                                          {"huge.png", 4097, 1, 0x336699FF},
                                                          {"capped.png", 64, 32, 0x336699FF}});
    server_.Serve("/avatar.png", pictures_["avatar.png"]);
    server_.Serve("/other.png", pictures_["other.png"]);
    server_.Serve("/text", "not a picture");
    server_.ServeDropped("/dropped.png", pictures_["dropped.png"]);
    server_.Serve("/huge.png", pictures_["huge.png"]);
  }
  ~WebSpriteRecoderTest() override { WebSpriteRecoder::ResetStatics(); }

  // A new object with an image and a recoder targeting it.
  static WebSpriteRecoder* NewRecoder(const std::string& name = "Avatar") {
    SceneObject* object = SceneObject::Create(name);
    auto* recoder = object->AddComponent<WebSpriteRecoder>();
    recoder->image = object->AddComponent<engine::ui::Image>();
    return recoder;
  }
  static Sprite* Shown(const WebSpriteRecoder* recoder) {
    return recoder->image->GetSprite().Get();
  }

  // SetSprite with an endCall that records what it received in `outcome`.
  void Request(WebSpriteRecoder* recoder, const std::string& path, Outcome& outcome, int w = 4,
               int h = 2) {
    recoder->SetSprite(server_.Url(path), w, h, [&outcome](Sprite* sprite) { outcome = sprite; });
  }
  bool StepUntilCached(const std::string& path) {
    return StepUntil([&] { return WebSpriteRecoder::webTextures.contains(server_.Url(path)); });
  }
  int CountOf(const std::string& path) const {
    return WebSpriteRecoder::webTextures.at(server_.Url(path)).refCount;
  }

  PictureServer server_;
  // The served pictures' bytes by file name.
  std::map<std::string, std::string> pictures_;
};

TEST_F(WebSpriteRecoderTest, DownloadedPictureIsShownAsACentredSpriteOfTheAskedSize) {
  WebSpriteRecoder* recoder = NewRecoder();
  Outcome outcome;
  Request(recoder, "/avatar.png", outcome, 3, 1);
  EXPECT_FALSE(outcome.has_value()) << "a download ends in a later frame";
  ASSERT_TRUE(StepUntil([&] { return outcome.has_value(); }));

  Sprite* sprite = *outcome;
  ASSERT_NE(sprite, nullptr);
  EXPECT_EQ(Shown(recoder), sprite);
  EXPECT_EQ(sprite->GetName(), WebSpriteRecoder::WebSpriteName);
  EXPECT_EQ(sprite->GetRect(), engine::Rect(0, 0, 3, 1));
  EXPECT_EQ(sprite->GetNormalizedPivot(), engine::Vector2(0.5f, 0.5f));
  EXPECT_EQ(sprite->GetPixelsPerUnit(), 79.0f);
  ASSERT_NE(sprite->GetTexture(), nullptr);
  EXPECT_EQ(sprite->GetTexture()->GetWidth(), 4);
  EXPECT_EQ(sprite->GetTexture()->GetHeight(), 2);
  EXPECT_EQ(recoder->url, server_.Url("/avatar.png"));
  EXPECT_EQ(CountOf("/avatar.png"), 1);
}

TEST_F(WebSpriteRecoderTest, SpriteNeverReachesOutsideItsTexture) {
  WebSpriteRecoder* recoder = NewRecoder();
  Outcome outcome;
  Request(recoder, "/avatar.png", outcome, 100, 100);
  ASSERT_TRUE(StepUntil([&] { return outcome.has_value(); }));
  ASSERT_NE(*outcome, nullptr);
  EXPECT_EQ((*outcome)->GetRect(), engine::Rect(0, 0, 4, 2));
}

// Whatever the reason, a failed download caches nothing, leaves the shown sprite alone and
// answers null.
TEST_F(WebSpriteRecoderTest, FailedDownloadKeepsTheShownSpriteAndAnswersNull) {
  const std::vector<std::string> failing = {"/missing.png", "/text", "/dropped.png", "/huge.png"};
  for (const std::string& path : failing) {
    SCOPED_TRACE(path);
    WebSpriteRecoder* recoder = NewRecoder();
    Outcome first;
    Request(recoder, "/avatar.png", first);
    ASSERT_TRUE(StepUntil([&] { return first.has_value(); }));

    Outcome outcome;
    Request(recoder, path, outcome);
    ASSERT_TRUE(StepUntil([&] { return outcome.has_value(); }));
    EXPECT_EQ(*outcome, nullptr);
    EXPECT_EQ(Shown(recoder), *first);
    EXPECT_EQ(recoder->url, "");
    EXPECT_FALSE(WebSpriteRecoder::webTextures.contains(server_.Url(path)));
    EXPECT_EQ(CountOf("/avatar.png"), 0) << "the object let go of the picture it showed";
    WebSpriteRecoder::ResetStatics();
  }
}

TEST_F(WebSpriteRecoderTest, AnswerThatIsNoPictureIsOneLogLineWithoutTheQuery) {
  WebSpriteRecoder* recoder = NewRecoder();
  Outcome outcome;
  Request(recoder, "/text?user=secret-token", outcome);
  ASSERT_TRUE(StepUntil([&] { return outcome.has_value(); }));
  EXPECT_EQ(*outcome, nullptr);
  EXPECT_EQ(log_.CountContaining("cannot be shown: not a picture"), 1);
  EXPECT_TRUE(log_.Contains(server_.Url("/text")));
  EXPECT_FALSE(log_.Contains("secret-token"));
}

// The whole life of a shared entry: one download for two objects, kept while either shows it
// and for unloadDictTime after the last one let go (served again from the cache meanwhile),
// dropped by the first pass after that.
TEST_F(WebSpriteRecoderTest, ObjectsShareOneEntryThatOutlivesThemByUnloadDictTime) {
  WebSpriteRecoder* first = NewRecoder("First");
  Outcome firstOutcome;
  Request(first, "/avatar.png", firstOutcome);
  ASSERT_TRUE(StepUntil([&] { return firstOutcome.has_value(); }));

  WebSpriteRecoder* second = NewRecoder("Second");
  Outcome secondOutcome;
  Request(second, "/avatar.png", secondOutcome);
  ASSERT_TRUE(secondOutcome.has_value()) << "a cached picture is answered at once";
  EXPECT_EQ(*secondOutcome, *firstOutcome);
  EXPECT_EQ(Shown(second), *firstOutcome);
  EXPECT_EQ(server_.RequestsFor("/avatar.png"), 1);
  EXPECT_EQ(CountOf("/avatar.png"), 2);

  // Asking again for the URL it shows keeps the count and answers at once.
  Outcome again;
  Request(second, "/avatar.png", again);
  EXPECT_TRUE(again.has_value());
  EXPECT_EQ(CountOf("/avatar.png"), 2);
  StepFrames(2);  // the first object starts: it holds its reference already
  EXPECT_EQ(CountOf("/avatar.png"), 2);

  engine::Destroy(first->GetSceneObject());
  StepFrames(3);
  EXPECT_EQ(CountOf("/avatar.png"), 1);
  engine::Destroy(second->GetSceneObject());
  StepFrames(3);
  EXPECT_EQ(CountOf("/avatar.png"), 0);

  // Within unloadDictTime the picture comes from the cache again.
  Clock().AdvanceMonotonic(WebSpriteRecoder::unloadDictTime - 1.0);
  WebSpriteRecoder* third = NewRecoder("Third");
  Outcome thirdOutcome;
  Request(third, "/avatar.png", thirdOutcome);
  EXPECT_EQ(thirdOutcome, firstOutcome);
  EXPECT_EQ(server_.RequestsFor("/avatar.png"), 1);
  engine::Destroy(third->GetSceneObject());
  StepFrames(3);
  ASSERT_TRUE(WebSpriteRecoder::webTextures.contains(server_.Url("/avatar.png")));

  // Long enough after the last change, the next pass (after another entry's change) drops it.
  Clock().AdvanceMonotonic(WebSpriteRecoder::unloadDictTime + 1.0);
  WebSpriteRecoder* fourth = NewRecoder("Fourth");
  Outcome fourthOutcome;
  Request(fourth, "/other.png", fourthOutcome);
  ASSERT_TRUE(StepUntil([&] { return fourthOutcome.has_value(); }));
  StepFrames(3);
  EXPECT_FALSE(WebSpriteRecoder::webTextures.contains(server_.Url("/avatar.png")));
  EXPECT_EQ(CountOf("/other.png"), 1);
}

TEST_F(WebSpriteRecoderTest, OnePassDropsAtMostTenIdleEntries) {
  for (int i = 0; i < 12; ++i) {
    engine::Texture2D* texture = engine::Texture2D::Create(1, 1);
    WebSpriteRecoder::Push("entry" + std::to_string(i), texture,
                           Sprite::Create(texture, engine::Rect(0, 0, 1, 1), {0.5f, 0.5f}));
  }
  WebSpriteRecoder::Ref("entry3");  // one in use stays
  Clock().AdvanceMonotonic(WebSpriteRecoder::unloadDictTime + 1.0);
  Step();

  WebSpriteRecoder::FreeUnused();
  EXPECT_EQ(WebSpriteRecoder::webTextures.size(), 2u);
  WebSpriteRecoder::FreeUnused();
  ASSERT_EQ(WebSpriteRecoder::webTextures.size(), 1u);
  EXPECT_TRUE(WebSpriteRecoder::webTextures.contains("entry3"));
}

TEST_F(WebSpriteRecoderTest, ObjectGoneDuringItsDownloadCachesThePictureUntold) {
  WebSpriteRecoder* recoder = NewRecoder();
  Outcome outcome;
  Request(recoder, "/avatar.png", outcome);
  engine::Destroy(recoder->GetSceneObject());

  ASSERT_TRUE(StepUntilCached("/avatar.png"));
  StepFrames(3);
  EXPECT_FALSE(outcome.has_value());
  EXPECT_EQ(CountOf("/avatar.png"), 0);
}

TEST_F(WebSpriteRecoderTest, OnlyTheLatestRequestOfAnObjectShowsItsPicture) {
  WebSpriteRecoder* recoder = NewRecoder();
  Outcome earlier;
  Outcome later;
  Request(recoder, "/avatar.png", earlier);
  Request(recoder, "/other.png", later);
  ASSERT_TRUE(StepUntil([&] {
    return WebSpriteRecoder::webTextures.contains(server_.Url("/avatar.png")) && later.has_value();
  }));
  StepFrames(3);

  EXPECT_FALSE(earlier.has_value());
  ASSERT_NE(*later, nullptr);
  EXPECT_EQ(Shown(recoder), *later);
  EXPECT_EQ(recoder->url, server_.Url("/other.png"));
  EXPECT_EQ(CountOf("/other.png"), 1);
  EXPECT_EQ(CountOf("/avatar.png"), 0);
}

// A copy names its original's URL and takes its own reference when it starts; a copy that
// goes before it starts gives back nothing it did not take.
TEST_F(WebSpriteRecoderTest, CopyTakesItsOwnReferenceWhenItStarts) {
  WebSpriteRecoder* original = NewRecoder();
  Outcome outcome;
  Request(original, "/avatar.png", outcome);
  ASSERT_TRUE(StepUntil([&] { return outcome.has_value(); }));

  SceneObject* copy = engine::Instantiate(original->GetSceneObject());
  ASSERT_NE(copy, nullptr);
  auto* copied = copy->GetComponent<WebSpriteRecoder>();
  EXPECT_EQ(copied->url, original->url);
  EXPECT_EQ(Shown(copied), *outcome);
  Step();
  EXPECT_EQ(CountOf("/avatar.png"), 2);
  engine::DestroyImmediate(copy);
  EXPECT_EQ(CountOf("/avatar.png"), 1);

  SceneObject* unstarted = engine::Instantiate(original->GetSceneObject());
  engine::DestroyImmediate(unstarted);
  EXPECT_EQ(CountOf("/avatar.png"), 1);
}

// A body that trickles in over several frames still makes its sprite.
TEST_F(WebSpriteRecoderTest, SlowBodyIsShownOnceItHasArrived) {
  server_.ServeSlowly("/slow.png", pictures_["avatar.png"], std::chrono::milliseconds(30));
  WebSpriteRecoder* recoder = NewRecoder();
  Outcome outcome;
  Request(recoder, "/slow.png", outcome);
  Step();
  EXPECT_FALSE(outcome.has_value());
  ASSERT_TRUE(StepUntil([&] { return outcome.has_value(); }));
  ASSERT_NE(*outcome, nullptr);
  EXPECT_EQ(Shown(recoder), *outcome);
  EXPECT_EQ(CountOf("/slow.png"), 1);
}

// The deployment's caps: a picture over the side cap is refused from its header, an answer
// over the byte cap as it arrives; either way nothing is cached and endCall gets null.
TEST_F(WebSpriteRecoderTest, DeploymentCapsRefuseLargePictures) {
  struct Case {
    const char* name;
    int32_t maxSide;
    int64_t maxBytes;
    bool shown;
  };
  const std::string& png = pictures_["capped.png"];
  server_.Serve("/capped.png", png);
  const int64_t size = static_cast<int64_t>(png.size());
  const std::vector<Case> cases = {
      {"within both caps", 64, size, true},
      {"one pixel too wide", 63, size, false},
      {"one byte too long", 64, size - 1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    orvessa::WebSpriteSettings settings;
    settings.maxPictureSide = c.maxSide;
    settings.maxPictureBytes = c.maxBytes;
    testing_support::ScopedSettings<orvessa::WebSpriteSettings> applied(settings);
    WebSpriteRecoder* recoder = NewRecoder();
    Outcome outcome;
    Request(recoder, "/capped.png", outcome, 64, 32);
    ASSERT_TRUE(StepUntil([&] { return outcome.has_value(); }));
    EXPECT_EQ(*outcome != nullptr, c.shown);
    EXPECT_EQ(WebSpriteRecoder::webTextures.contains(server_.Url("/capped.png")), c.shown);
    WebSpriteRecoder::ResetStatics();
  }
}

// Requests that cannot be served change nothing: the shown picture and its reference stay,
// nothing is fetched, endCall gets null at once and one line says why.
TEST_F(WebSpriteRecoderTest, RequestWithoutURLOrSizeIsRefused) {
  struct Case {
    const char* name;
    std::string url;
    int w;
    int h;
  };
  const std::vector<Case> cases = {
      {"no URL", "", 4, 2},
      {"zero width", "/other.png", 0, 2},
      {"negative height", "/other.png", 4, -1},
  };
  WebSpriteRecoder* recoder = NewRecoder();
  Outcome first;
  Request(recoder, "/avatar.png", first);
  ASSERT_TRUE(StepUntil([&] { return first.has_value(); }));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    log_.Clear();
    Outcome outcome;
    const std::string url = c.url.empty() ? "" : server_.Url(c.url);
    recoder->SetSprite(url, c.w, c.h, [&outcome](Sprite* sprite) { outcome = sprite; });
    ASSERT_TRUE(outcome.has_value());
    EXPECT_EQ(*outcome, nullptr);
    EXPECT_EQ(log_.CountContaining("WebSpriteRecoder.SetSprite: refused"), 1);
    StepFrames(3);
    EXPECT_EQ(Shown(recoder), *first);
    EXPECT_EQ(recoder->url, server_.Url("/avatar.png"));
    EXPECT_EQ(CountOf("/avatar.png"), 1);
  }
  EXPECT_EQ(server_.RequestsFor("/other.png"), 0);
}

// The special material on a downloaded picture, with its grey twin registered.
class WebSpriteMaterialTest : public WebSpriteRecoderTest {
 protected:
  WebSpriteMaterialTest() {
    orvessa::PreloadMaterialDict::ResetStatics();
    avatar_ = NewMaterial("AvatarCircleHead");
    avatarGrey_ = NewMaterial("AvatarCircleHeadGrey");
    plain_ = NewMaterial("Plain");
    orvessa::PreloadMaterialDict::AddDefine(avatar_);
    orvessa::PreloadMaterialDict::AddGreyDefine("AvatarCircleHead", avatarGrey_);
  }
  ~WebSpriteMaterialTest() override { orvessa::PreloadMaterialDict::ResetStatics(); }

  static engine::Material* NewMaterial(const std::string& name) {
    engine::Material* material = engine::Material::Create(nullptr);
    material->SetName(name);
    return material;
  }
  static engine::Material* MaterialOf(const WebSpriteRecoder* recoder) {
    return recoder->image->GetMaterial().Get();
  }
  // An image on the plain material showing the downloaded avatar, marked by the special
  // material through the registry.
  WebSpriteRecoder* MarkedDownload() {
    WebSpriteRecoder* recoder = NewRecoder();
    recoder->image->SetMaterial(engine::Ref<engine::Material>(plain_));
    Outcome outcome;
    Request(recoder, "/avatar.png", outcome);
    EXPECT_TRUE(StepUntil([&] { return outcome.has_value(); }));
    orvessa::PreloadMaterialDict::ChangeMaterial(recoder, avatar_);
    return recoder;
  }

  engine::Material* avatar_ = nullptr;
  engine::Material* avatarGrey_ = nullptr;
  engine::Material* plain_ = nullptr;
};

// The special material stays while the download is shown and gives way to the earlier
// material on the first tick after an ordinary sprite is set.
TEST_F(WebSpriteMaterialTest, SpecialMaterialIsRevertedOnceAnOrdinarySpriteIsShown) {
  WebSpriteRecoder* recoder = MarkedDownload();
  EXPECT_EQ(MaterialOf(recoder), avatar_);
  EXPECT_EQ(recoder->revertMaterial.Get(), plain_);
  EXPECT_TRUE(recoder->isWebActived);
  EXPECT_EQ(recoder->GetMaterialName(), "AvatarCircleHead");
  StepFrames(2);
  EXPECT_EQ(MaterialOf(recoder), avatar_) << "the download is still shown";

  // Marking again with what is on already keeps the material to revert to.
  orvessa::PreloadMaterialDict::ChangeMaterial(recoder, avatar_);
  EXPECT_EQ(recoder->revertMaterial.Get(), plain_);

  engine::Texture2D* texture = engine::Texture2D::Create(2, 2);
  recoder->image->SetSprite(Sprite::Create(texture, engine::Rect(0, 0, 2, 2), {0.5f, 0.5f}));
  Step();
  EXPECT_EQ(MaterialOf(recoder), plain_);
  EXPECT_FALSE(recoder->isWebActived);
}

// Grey and normal switching: a shown download uses the special material's twin whatever grey
// material the caller passes, and comes back to the special material; an ordinary sprite takes
// what it is given, or the material to revert to when given none.
TEST_F(WebSpriteMaterialTest, GreyOfADownloadGoesThroughTheSpecialMaterialsTwin) {
  engine::Material* callerGrey = NewMaterial("UIGrey");
  WebSpriteRecoder* recoder = MarkedDownload();
  orvessa::PreloadMaterialDict::ChangeMaterial2Grey(recoder->image.Get(), callerGrey);
  EXPECT_EQ(MaterialOf(recoder), avatarGrey_);
  orvessa::PreloadMaterialDict::ChangeMaterialNormal(recoder->image.Get(), plain_);
  EXPECT_EQ(MaterialOf(recoder), avatar_);

  engine::Texture2D* texture = engine::Texture2D::Create(2, 2);
  recoder->image->SetSprite(Sprite::Create(texture, engine::Rect(0, 0, 2, 2), {0.5f, 0.5f}));
  Step();
  orvessa::PreloadMaterialDict::ChangeMaterial2Grey(recoder->image.Get(), callerGrey);
  EXPECT_EQ(MaterialOf(recoder), callerGrey);
  orvessa::PreloadMaterialDict::ChangeMaterialNormal(recoder->image.Get(), nullptr);
  EXPECT_EQ(MaterialOf(recoder), plain_);
}

// With the debug switch each change writes its line.
TEST_F(WebSpriteMaterialTest, DebugSwitchTracesTheMaterialChanges) {
  testing_support::ScopedValue<bool> debug(orvessa::PreloadMaterialDict::enableDebug, true);
  WebSpriteRecoder* recoder = MarkedDownload();
  orvessa::PreloadMaterialDict::ChangeMaterial2Grey(recoder->image.Get(), nullptr);
  orvessa::PreloadMaterialDict::ChangeMaterialNormal(recoder->image.Get(), nullptr);
  EXPECT_EQ(log_.CountContaining(
                "--- mat1 usgrey:False [Plain] -> [AvatarCircleHead]/[AvatarCircleHead] \n"),
            1);
  EXPECT_EQ(log_.CountContaining("--- mat1-2 [AvatarCircleHead]-> [AvatarCircleHeadGrey]. \n"), 1);
  EXPECT_EQ(log_.CountContaining("--- mat1-3 [AvatarCircleHeadGrey]-> [AvatarCircleHead]. \n"), 1);
  EXPECT_EQ(log_.CountContaining("--- mat3-4 Avatar [null]. \n"), 1);
}

}  // namespace
