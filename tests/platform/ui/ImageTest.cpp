/*
 * Exercises Image through its public calls: what template fields set, which values are clamped or
 * refused, the native size, alpha fades, and a sprite that arrives later from an atlas. The tests
 * build objects in code or load a JSON template, then read the component back. Warnings and errors
 * are read from the fixture's log, and fades move on only when a test steps frames. The atlas test
 * works through a callback: an instance asks, the test holds the answer back and then gives it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/engine/core/ObjectStore.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/TypeRegistry.h"
#include "platform/engine/render/AtlasRequests.h"
#include "platform/engine/render/Sprite.h"
#include "platform/engine/render/SpriteAtlas.h"
#include "platform/engine/render/Texture2D.h"
#include "platform/engine/serial/Instantiate.h"
#include "platform/engine/serial/TemplateFormat.h"
#include "platform/engine/time/Time.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiTypes.h"
#include "support/PlayerFixture.h"

namespace {

using engine::Vector2;
using engine::ui::Image;
using engine::ui::RectTransform;

class ImageTest : public testing_support::PlayerFixture {
 protected:
  // The types are registered before any test body runs, because templates and TypeRegistry::Find
  // look up "Image" by its name.
  ImageTest() { engine::ui::RegisterUiTypes(); }
};

TEST_F(ImageTest, TemplatesCarryItsColourAndEnabledFlag) {
  engine::SceneObject* root = engine::TemplateFormat::Load("cover", R"({"format": 1, "root": {
      "name": "Cover", "children": [
        {"name": "Tinted", "components": [
          {"type": "Image", "enabled": false, "fields": {"color": [0.1, 0.2, 0.3, 0.4]}}]},
        {"name": "Plain", "components": [{"type": "Image"}]}]}})",
                                                           {});
  // A null root has to stop the test here, since the next lines dereference it; on failure the
  // message gives the number of logged errors.
  ASSERT_NE(root, nullptr) << log_.Errors().size();
  const Image* tinted =
      root->GetTransform()->Find("Tinted")->GetSceneObject()->GetComponent<Image>();
  const Image* plain = root->GetTransform()->Find("Plain")->GetSceneObject()->GetComponent<Image>();
  ASSERT_TRUE(tinted && plain);
  EXPECT_FALSE(tinted->IsEnabled());
  EXPECT_FLOAT_EQ(tinted->GetColor().a, 0.4f);
  EXPECT_FLOAT_EQ(tinted->GetColor().g, 0.2f);
  EXPECT_TRUE(plain->IsEnabled());
  // "Plain" gives no fields at all, so these are the defaults: enabled, and a colour with full red
  // and alpha.
  EXPECT_FLOAT_EQ(plain->GetColor().r, 1.0f);
  EXPECT_FLOAT_EQ(plain->GetColor().a, 1.0f);
}

TEST_F(ImageTest, IsFoundByNameAsABehaviour) {
  const engine::TypeInfo* type = engine::TypeRegistry::Find("Image");
  ASSERT_NE(type, nullptr);
  // IsA follows the base types, so Image counts as a Behaviour without being registered as one
  // directly.
  EXPECT_TRUE(type->IsA(engine::Behaviour::StaticType()));
  EXPECT_NE(type->FindField("color"), nullptr);
}

TEST_F(ImageTest, FillAmountStaysWithinZeroAndOne) {
  struct FillCase {
    float given;
    float kept;
  };
  auto* image = engine::SceneObject::Create("Bar")->AddComponent<Image>();
  // Values outside the range land on the nearer end: -1 becomes 0 and 2 becomes 1. NaN needs its
  // own case because it compares false with both bounds, so a clamp made only of comparisons could
  // let it through; it must end as 0.
  for (const FillCase& c : {FillCase{0.25f, 0.25f}, FillCase{-1.0f, 0.0f}, FillCase{2.0f, 1.0f},
                            FillCase{std::nanf(""), 0.0f}}) {
    SCOPED_TRACE(c.given);
    image->SetFillAmount(c.given);
    EXPECT_FLOAT_EQ(image->GetFillAmount(), c.kept);
  }
  // Filled is set first so that the refused value 9 can be seen to leave the earlier setting in
  // place. The fill method is not set before -1 is refused, so Radial360 is its default.
  image->SetImageType(engine::ui::ImageType::Filled);
  image->SetImageType(static_cast<engine::ui::ImageType>(9));
  image->SetFillMethod(static_cast<engine::ui::FillMethod>(-1));
  EXPECT_EQ(image->GetImageType(), engine::ui::ImageType::Filled);
  EXPECT_EQ(image->GetFillMethod(), engine::ui::FillMethod::Radial360);
  // The log covers the whole test, one warning for each of the two refused enum values; clamping a
  // fill amount adds none.
  EXPECT_EQ(log_.Warnings().size(), 2u);
}

// Native size is the sprite's rectangle divided by its own pixels per unit, times the canvas's
// reference pixels per unit. For the 64 x 32 sprite, 200 against 100 gives 64 / 200 * 100 = 32 by
// 16, and 100 against 200 gives 128 by 64.
TEST_F(ImageTest, NativeSizeIsTheActiveSpriteInCanvasUnits) {
  struct NativeCase {
    const char* name;
    float spritePixelsPerUnit;
    float canvasPixelsPerUnit;
    Vector2 size;
  };
  const NativeCase cases[] = {
      {"SameDensity", 100.0f, 100.0f, {64.0f, 32.0f}},
      {"DenserSprite", 200.0f, 100.0f, {32.0f, 16.0f}},
      {"DenserCanvas", 100.0f, 200.0f, {128.0f, 64.0f}},
  };
  auto* texture = engine::ObjectStore::Current()->Create<engine::Texture2D>("atlas", 256, 256);
  engine::SceneObject* root = engine::SceneObject::Create("UIRoot");
  auto* canvas = root->AddComponent<engine::ui::Canvas>();
  engine::SceneObject* icon = engine::SceneObject::Create("Icon");
  // The icon must sit below the canvas, whose reference pixels per unit enters the size.
  icon->GetTransform()->SetParent(root->GetTransform(), false);
  auto* rect = icon->AddComponent<RectTransform>();
  auto* image = icon->AddComponent<Image>();
  image->SetNativeSize();  // no sprite: nothing changes
  EXPECT_EQ(rect->GetSizeDelta(), Vector2(100.0f, 100.0f));
  for (const NativeCase& c : cases) {
    SCOPED_TRACE(c.name);
    // SetNativeSize pulls the maximum anchor onto the minimum, so each pass spreads the anchors
    // again; otherwise the later cases would start with them already together and show nothing.
    rect->SetAnchorMin({0.2f, 0.2f});
    rect->SetAnchorMax({0.8f, 0.9f});
    image->SetSprite(engine::Sprite::Create(texture, {0.0f, 0.0f, 64.0f, 32.0f}, {0.5f, 0.5f},
                                            c.spritePixelsPerUnit));
    canvas->SetReferencePixelsPerUnit(c.canvasPixelsPerUnit);
    image->SetNativeSize();
    EXPECT_EQ(rect->GetAnchorMax(), Vector2(0.2f, 0.2f));
    EXPECT_EQ(rect->GetRectSize(), c.size);
    EXPECT_EQ(Vector2(image->GetPreferredWidth(), image->GetPreferredHeight()), c.size);
  }
  // An override sprite is what is shown and measured.
  canvas->SetReferencePixelsPerUnit(100.0f);
  // The last case's sprite is still set and would measure 64 x 32 here, so 10 x 20 can only come
  // from the override.
  image->SetOverrideSprite(
      engine::Sprite::Create(texture, {0.0f, 0.0f, 10.0f, 20.0f}, {0.5f, 0.5f}, 100.0f));
  image->SetNativeSize();
  EXPECT_EQ(rect->GetRectSize(), Vector2(10.0f, 20.0f));

  auto* raw = engine::SceneObject::Create("Video")->AddComponent<engine::ui::RawImage>();
  auto* rawRect = raw->GetSceneObject()->AddComponent<RectTransform>();
  raw->SetTexture(texture);
  raw->SetUvRect({0.0f, 0.0f, 0.5f, 0.25f});
  // A raw image measures the part of the texture its UV rectangle shows: 256 * 0.5 = 128 wide and
  // 256 * 0.25 = 64 high.
  raw->SetNativeSize();
  EXPECT_EQ(rawRect->GetRectSize(), Vector2(128.0f, 64.0f));
}

TEST_F(ImageTest, AlphaFadesRunOnRealTimeWhenTheGameIsFrozen) {
  auto* image = engine::SceneObject::Create("Cover")->AddComponent<Image>();
  image->SetColor({1.0f, 1.0f, 1.0f, 0.8f});
  // With a time scale of 0 game time stands still, so only a fade whose last argument is true,
  // which ignores the scale, can advance.
  engine::Time::SetTimeScale(0.0f);
  // Frames are 0.02 s: the 0.03 s fade is two thirds through after one, done after two.
  image->CrossFadeAlpha(0.01f, 0.03f, true);
  // Starting a fade changes nothing by itself; the first step moves it.
  EXPECT_FLOAT_EQ(image->GetFadeAlpha(), 1.0f);
  Step();
  EXPECT_NEAR(image->GetFadeAlpha(), 1.0f + (0.01f - 1.0f) * (2.0f / 3.0f), 1e-4f);
  EXPECT_TRUE(image->IsFading());
  Step();
  EXPECT_FLOAT_EQ(image->GetFadeAlpha(), 0.01f);
  EXPECT_FALSE(image->IsFading());
  EXPECT_FLOAT_EQ(image->GetColor().a, 0.8f);  // the colour itself is left alone
  // The drawn alpha is the product of the colour's and the fade's: 0.8 * 0.01 = 0.008.
  EXPECT_NEAR(image->GetDrawnColor().a, 0.008f, 1e-6f);

  // On game time a frozen game holds the fade.
  image->CrossFadeAlpha(1.0f, 0.03f, false);
  StepFrames(5);
  EXPECT_FLOAT_EQ(image->GetFadeAlpha(), 0.01f);
  engine::Time::SetTimeScale(1.0f);
  // Two frames of 0.02 s pass the 0.03 s duration, and the value stops at the target instead of
  // overshooting it.
  StepFrames(2);
  EXPECT_FLOAT_EQ(image->GetFadeAlpha(), 1.0f);

  // A graphic that is off, and a fade of no duration, land at once.
  image->SetEnabled(false);
  // No frame is stepped after this call or the one with zero duration, so the value read back was
  // set within the call.
  image->CrossFadeAlpha(0.5f, 0.03f, true);
  EXPECT_FLOAT_EQ(image->GetFadeAlpha(), 0.5f);
  image->SetEnabled(true);
  image->CrossFadeAlpha(0.25f, 0.0f, true);
  EXPECT_FLOAT_EQ(image->GetFadeAlpha(), 0.25f);
}

TEST_F(ImageTest, TemplatesCarryFillAndRayCastSettings) {
  engine::SceneObject* root = engine::TemplateFormat::Load("bar", R"({"format": 1, "root": {
      "name": "Bar", "components": [{"type": "Image", "fields": {
        "type": 3, "fillMethod": 0, "fillAmount": 0.75, "raycastTarget": false}}]}})",
                                                           {});
  ASSERT_NE(root, nullptr) << log_.Errors().size();
  const Image* image = root->GetComponent<Image>();
  // The template stores enums as their numbers: type 3 reads back as Filled and fillMethod 0 as
  // Horizontal.
  EXPECT_EQ(image->GetImageType(), engine::ui::ImageType::Filled);
  EXPECT_EQ(image->GetFillMethod(), engine::ui::FillMethod::Horizontal);
  EXPECT_FLOAT_EQ(image->GetFillAmount(), 0.75f);
  EXPECT_FALSE(image->GetRaycastTarget());
  EXPECT_NE(engine::TypeRegistry::Find("Graphic"), nullptr);
  EXPECT_TRUE(engine::TypeRegistry::Find("Image")->IsA(*engine::TypeRegistry::Find("Graphic")));
}

TEST_F(ImageTest, ASpriteGivenByItsAtlasArrivesThroughTheAtlasRequest) {
  // The template names its sprite by atlas tag and name; each instance asks for the atlas when
  // it wakes and shows the sprite when an answer hands the atlas over.
  engine::SceneObject* icon = engine::TemplateFormat::Load("icon", R"({"format": 1, "root": {
      "name": "Icon", "components": [{"type": "Image", "fields": {
        "spriteAtlasTag": "Login", "spriteName": "Button"}}]}})",
                                                           {});
  ASSERT_NE(icon, nullptr) << log_.Errors().size();
  auto* texture = engine::ObjectStore::Current()->Create<engine::Texture2D>("login", 64, 64);
  auto* atlas = engine::ObjectStore::Current()->Create<engine::SpriteAtlas>("login", "Login");
  atlas->AddSprite(engine::ObjectStore::Current()->Create<engine::Sprite>(
                       "Button", texture, engine::Rect(0, 0, 8, 8), Vector2(0.5f, 0.5f)),
                   true);
  std::vector<std::string> asked;
  engine::AtlasRequests::AtlasCallback pending;
  // The subscriber must be in place before Instantiate, because the request goes out during that
  // call. It captures the two locals by reference and so must be unsubscribed before they go out
  // of scope.
  const int id = engine::AtlasRequests::Subscribe(
      [&](const std::string& tag, const engine::AtlasRequests::AtlasCallback& callback) {
        asked.push_back(tag);
        pending = callback;
      });

  const Image* answered = engine::Instantiate(icon)->GetComponent<Image>();
  ASSERT_EQ(asked, std::vector<std::string>{"Login"});
  EXPECT_FALSE(answered->GetSprite()) << "nothing until the answer";
  pending(atlas);
  ASSERT_TRUE(answered->GetSprite());
  // The image shows a copy taken from the atlas, not the sprite that was added, hence the
  // "(Clone)" in its name.
  EXPECT_EQ(answered->GetSprite()->GetName(), "Button(Clone)");

  // A sprite set while the atlas is on its way stays; an atlas without the sprite is a warning.
  Image* chosen = engine::Instantiate(icon)->GetComponent<Image>();
  auto* other = engine::ObjectStore::Current()->Create<engine::Sprite>(
      "Other", texture, engine::Rect(0, 0, 4, 4), Vector2(0.5f, 0.5f));
  chosen->SetSprite(engine::Ref<engine::Sprite>(other));
  // This answers the second instance, whose own request has replaced the callback held in pending.
  pending(atlas);
  EXPECT_EQ(chosen->GetSprite().Get(), other);
  engine::SceneObject* ghost = engine::TemplateFormat::Load("ghost", R"({"format": 1, "root": {
      "name": "Ghost", "components": [{"type": "Image", "fields": {
        "spriteAtlasTag": "Login", "spriteName": "Nothing"}}]}})",
                                                            {});
  ASSERT_NE(ghost, nullptr);
  const Image* missing = engine::Instantiate(ghost)->GetComponent<Image>();
  pending(atlas);
  EXPECT_FALSE(missing->GetSprite());
  EXPECT_TRUE(log_.Contains("Image: the atlas 'Login' has no sprite 'Nothing'"));
  // Three instances made three requests: an atlas already handed to one instance does not spare
  // the next one from asking.
  EXPECT_EQ(asked.size(), 3u);
  engine::AtlasRequests::Unsubscribe(id);
}

}  // namespace
