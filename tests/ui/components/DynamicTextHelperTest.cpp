#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/core/ObjectStore.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/math/Color.h"
#include "platform/text/DistanceFieldText.h"
#include "platform/text/DistanceFieldWorldText.h"
#include "platform/text/FontAsset.h"
#include "resources/cache/AssetBundleDict.h"
#include "resources/cache/ResourceMgrFixture.h"
#include "sprites/fonts/FontExtenUtil.h"
#include "ui/components/DynamicTextHelper.h"

namespace {

using engine::text::AtlasPopulationMode;
using engine::text::DistanceFieldText;
using engine::text::DistanceFieldWorldText;
using engine::text::FontAsset;
using orvessa::DynamicTextHelper;
using orvessa::FontExtenUtil;

// The asset cache over real bundles with a Thai extension font ("thai_font", covering
// U+0E01..U+0E5B) that the extension loader may load, a root font that bakes the printable
// ASCII characters and has an empty fallback list, and a world text on that font carrying a
// dynamic text helper that finds it on its own object.
class DynamicTextHelperTest : public cache_test::ResourceMgrFixture {
 protected:
  DynamicTextHelperTest() {
    const auto source = CacheSource();
    WriteFile(source / "fonts/thai.sdffont.json", R"({"characters": [["0e01", "0e5b"]]})");
    WriteFile(source / "prefabs/ui/thai_font.prefab",
              R"({"format": 1, "root": {"name": "ThaiFont", "components": [
                  {"type": "AssetContainer", "fields": {"font": {"asset": "fonts/thai.sdffont.json"}}}]}})");
    EXPECT_TRUE(PackCacheBundles(
        true,
        R"(, {"name": "fonts", "files": ["fonts/thai.sdffont.json", "prefabs/ui/thai_font.prefab"]})"));
    orvessa::AssetBundleDict::LoadAssetPathDict("prefabs/ui/thai_font.prefab|fonts\n");
    orvessa::AssetBundleDict::PushPrefabNameDict("prefabs/ui/thai_font.prefab");

    root_ = MakeFont("Latin", AtlasPopulationMode::Static);
    root_->AddBakedCharacters(u' ', u'~');
    root_->SetFallbackFontAssetTable({});
    util_ = engine::SceneObject::Create("FontExtenUtil")->AddComponent<FontExtenUtil>();
    util_->SetRootFont(root_);
    util_->ChangeExtenDefine({"0e01,0e5b,thai_font"});

    engine::SceneObject* textObject = engine::SceneObject::Create("Title");
    label_ = textObject->AddComponent<DistanceFieldWorldText>();
    label_->SetFont(root_);
    helper_ = textObject->AddComponent<DynamicTextHelper>();
    // The helper answers every pulse raised before the test.
    Step();
  }

  static FontAsset* MakeFont(const std::string& name, AtlasPopulationMode mode) {
    return static_cast<FontAsset*>(
        engine::ObjectStore::Current()->Adopt(std::make_unique<FontAsset>(name, mode)));
  }

  FontAsset* root_ = nullptr;
  FontExtenUtil* util_ = nullptr;
  DistanceFieldWorldText* label_ = nullptr;
  DynamicTextHelper* helper_ = nullptr;
};

// While the extension font for a character loads, the label stays blank though the text is
// kept; once the font has joined the fallback list the text shows with no further call.
TEST_F(DynamicTextHelperTest, ATextWaitingForAnExtensionFontShowsOnceTheFontArrives) {
  label_->SetText("old");
  helper_->SetText("Hi \u0e01");
  EXPECT_EQ(label_->GetText(), "");
  EXPECT_EQ(helper_->content, "Hi \u0e01");
  EXPECT_EQ(util_->FontLoading().size(), 1u);

  ASSERT_TRUE(StepUntil([&] { return !util_->FontLoaded().empty(); }));
  Step();
  EXPECT_EQ(label_->GetText(), "Hi \u0e01");
  EXPECT_FALSE(helper_->forceUpdate);
}

// Each answer of the glyph manager but the wait (above): the label shows the text, and the
// helper does not set it again in the next frame on its own (observed by changing the label
// behind it), not even for the pulse that clearing a full dynamic font raised.
TEST_F(DynamicTextHelperTest, EachAddResultDecidesWhatTheLabelShows) {
  struct Case {
    const char* name;
    const char* text;
    // Makes the chain give the wanted result for `text`.
    void (*arrange)(FontAsset* root, FontAsset* dynamic);
    // How far the glyph manager's pulse rises.
    uint32_t pulses;
  };
  const Case cases[] = {
      // Every character is baked.
      {"OK", "Hello", [](FontAsset*, FontAsset*) {}, 0},
      // A character no font has and no extension font covers.
      {"Failed", "A\u4e2d", [](FontAsset*, FontAsset*) {}, 0},
      // A full dynamic font is cleared and takes the characters on the second try; the pulse
      // its clearing raised is the helper's own, so the helper does not set its text again.
      {"NeedRefrsh", "\u00e9\u00e8",
       [](FontAsset* root, FontAsset* dynamic) {
         dynamic->AddSourceCharacters(u'\u00c0', u'\u00ff');
         dynamic->SetAtlasCapacity(2);
         std::u16string missing;
         EXPECT_TRUE(dynamic->TryAddCharacters(u"\u00c0\u00c1", missing));
         root->SetFallbackFontAssetTable({dynamic});
       },
       1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FontAsset* root = MakeFont(std::string("Root") + c.name, AtlasPopulationMode::Static);
    root->AddBakedCharacters(u' ', u'~');
    FontAsset* dynamic = MakeFont(std::string("Dynamic") + c.name, AtlasPopulationMode::Dynamic);
    c.arrange(root, dynamic);
    label_->SetFont(root);
    label_->SetText("before");
    const uint32_t pulse = DynamicTextHelper::dynamic().pulseTick;
    helper_->SetText(c.text);
    EXPECT_EQ(DynamicTextHelper::dynamic().pulseTick, pulse + c.pulses);
    EXPECT_EQ(label_->GetText(), c.text);
    EXPECT_EQ(helper_->content, c.text);

    label_->SetText("changed elsewhere");
    Step();
    EXPECT_EQ(label_->GetText(), "changed elsewhere");
  }
}

// The same text again asks nothing of the fonts; a rise of the pulse makes the helper add its
// characters and set it once more.
TEST_F(DynamicTextHelperTest, TheSameTextIsSetAgainOnlyAfterAPulse) {
  FontAsset* dynamic = MakeFont("Dynamic", AtlasPopulationMode::Dynamic);
  dynamic->AddSourceCharacters(u'\u00c0', u'\u00ff');
  FontAsset* root = MakeFont("RootWithDynamic", AtlasPopulationMode::Static);
  root->AddBakedCharacters(u' ', u'~');
  root->SetFallbackFontAssetTable({dynamic});
  label_->SetFont(root);
  label_->SetText("\u00e9t\u00e9");

  helper_->SetText("\u00e9t\u00e9");
  EXPECT_FALSE(dynamic->HasCharacter(u'\u00e9'));
  Step();
  EXPECT_FALSE(dynamic->HasCharacter(u'\u00e9'));

  ++DynamicTextHelper::dynamic().pulseTick;
  Step();
  EXPECT_TRUE(dynamic->HasCharacter(u'\u00e9'));
  EXPECT_EQ(label_->GetText(), "\u00e9t\u00e9");
  EXPECT_FALSE(helper_->forceUpdate);
}

// An empty text is set without asking the glyph manager for anything.
TEST_F(DynamicTextHelperTest, AnEmptyTextIsAppliedWithoutTheGlyphManager) {
  auto& manager = DynamicTextHelper::dynamic();
  manager.AddCharacters("\u4e2d", manager.GetDynamicFontChain(root_));
  ASSERT_EQ(manager.CharUpdate(), u"\u4e2d");
  label_->SetText("shown");
  helper_->SetText("");
  EXPECT_EQ(label_->GetText(), "");
  EXPECT_EQ(manager.CharUpdate(), u"\u4e2d");
}

// The label is the interface text when set, else the world text, else one found on the object
// (the world text first); without any, or without a font, an error line and no change.
TEST_F(DynamicTextHelperTest, TheLabelIsLookedUpAndItsAbsenceReported) {
  engine::SceneObject* both = engine::SceneObject::Create("Both");
  auto* world = both->AddComponent<DistanceFieldWorldText>();
  auto* ui = both->AddComponent<DistanceFieldText>();
  world->SetFont(root_);
  ui->SetFont(root_);
  auto* found = both->AddComponent<DynamicTextHelper>();
  found->SetText("world");
  EXPECT_EQ(world->GetText(), "world");
  EXPECT_EQ(found->label.Get(), world);
  found->label2 = ui;
  found->SetText("ui");
  EXPECT_EQ(ui->GetText(), "ui");
  EXPECT_EQ(world->GetText(), "world");
  found->SetColor(engine::Color(1.0f, 0.0f, 0.0f, 1.0f));
  EXPECT_EQ(ui->GetColor(), engine::Color(1.0f, 0.0f, 0.0f, 1.0f));
  EXPECT_EQ(world->GetColor(), engine::Color::White());

  engine::SceneObject* uiOnly = engine::SceneObject::Create("UiOnly");
  auto* uiLabel = uiOnly->AddComponent<DistanceFieldText>();
  uiLabel->SetFont(root_);
  auto* second = uiOnly->AddComponent<DynamicTextHelper>();
  second->SetText("found");
  EXPECT_EQ(second->label2.Get(), uiLabel);
  EXPECT_EQ(uiLabel->GetText(), "found");

  auto* bare = engine::SceneObject::Create("Bare")->AddComponent<DynamicTextHelper>();
  bare->SetText("lost");
  EXPECT_TRUE(log_.Contains("-- Not found text label"));
  EXPECT_TRUE(log_.Contains("\nBare"));
  EXPECT_EQ(bare->content, "");

  engine::SceneObject* fontless = engine::SceneObject::Create("Fontless");
  auto* noFont = fontless->AddComponent<DistanceFieldWorldText>();
  noFont->SetText("kept");
  auto* third = fontless->AddComponent<DynamicTextHelper>();
  third->SetText("new");
  EXPECT_TRUE(log_.Contains("-- Not found font in Fontless"));
  EXPECT_EQ(noFont->GetText(), "kept");
  EXPECT_EQ(third->content, "new");
}

// RefreshText sets the kept text again, and nothing while that text is empty.
TEST_F(DynamicTextHelperTest, RefreshTextSetsTheKeptTextAgain) {
  label_->SetText("other");
  helper_->RefreshText();
  EXPECT_EQ(label_->GetText(), "other");

  helper_->SetText("Hello");
  label_->SetText("other");
  helper_->RefreshText();
  EXPECT_EQ(label_->GetText(), "Hello");
}

}  // namespace
