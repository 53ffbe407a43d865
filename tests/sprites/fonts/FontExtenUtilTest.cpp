#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/settings/AppDefine.h"
#include "platform/engine/core/ObjectStore.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/text/DistanceFieldText.h"
#include "platform/text/FontAsset.h"
#include "resources/cache/AssetBundleDict.h"
#include "resources/cache/ResourceMgrFixture.h"
#include "sprites/fonts/FontExtenUtil.h"
#include "ui/components/DynamicTextHelper.h"

namespace {

using engine::text::AtlasPopulationMode;
using engine::text::DistanceFieldText;
using engine::text::FontAsset;
using orvessa::DynamicGlyphMgr;
using orvessa::DynamicTextHelper;
using orvessa::FontExtenUtil;
using AddResult = DynamicGlyphMgr::AddResult;

// Interface templates are known to the index by their short names.
constexpr const char* kThaiFont = "thai_font";

// The asset cache over bundles from the real packer, plus a bundle "fonts" with the Thai
// extension font (a template carrying the font in an AssetContainer) and one template without
// a font, both listed in the bundle index. The scene holds a FontExtenUtil whose root font is
// a static Latin font with an empty fallback list (so nothing can add a character it lacks), and a
// dynamic text on that font.
class FontExtenUtilTest : public cache_test::ResourceMgrFixture {
 protected:
  FontExtenUtilTest() {
    const auto source = CacheSource();
    WriteFile(source / "fonts/thai.sdffont.json", R"({"characters": [["0e01", "0e5b"]]})");
    WriteFile(source / "prefabs/ui/thai_font.prefab",
              R"({"format": 1, "root": {"name": "ThaiFont", "components": [
                  {"type": "AssetContainer", "fields": {"font": {"asset": "fonts/thai.sdffont.json"}}}]}})");
    WriteFile(source / "prefabs/ui/no_font.prefab", R"({"format": 1, "root": {"name": "NoFont"}})");
    EXPECT_TRUE(PackCacheBundles(
        true,
        R"(, {"name": "fonts", "files": ["fonts/thai.sdffont.json", "prefabs/ui/thai_font.prefab",
                                                "prefabs/ui/no_font.prefab"]})"));

    root_ = static_cast<FontAsset*>(engine::ObjectStore::Current()->Adopt(
        std::make_unique<FontAsset>("Latin", AtlasPopulationMode::Static)));
    root_->AddBakedCharacters(u' ', u'~');
    root_->SetFallbackFontAssetTable({});
    auto* holder = engine::SceneObject::Create("FontExtenUtil");
    util_ = holder->AddComponent<FontExtenUtil>();
    util_->SetRootFont(root_);
    auto* textObject = engine::SceneObject::Create("Title");
    label_ = textObject->AddComponent<DistanceFieldText>();
    label_->SetFont(root_);
    text_ = textObject->AddComponent<DynamicTextHelper>();
    Step();
    orvessa::AssetBundleDict::LoadAssetPathDict(
        "prefabs/ui/thai_font.prefab|fonts\nprefabs/ui/no_font.prefab|fonts\n");
    orvessa::AssetBundleDict::PushPrefabNameDict("prefabs/ui/thai_font.prefab");
    orvessa::AssetBundleDict::PushPrefabNameDict("prefabs/ui/no_font.prefab");
  }

  FontAsset* root_ = nullptr;
  FontExtenUtil* util_ = nullptr;
  DistanceFieldText* label_ = nullptr;
  DynamicTextHelper* text_ = nullptr;
};

TEST_F(FontExtenUtilTest, RangeLinesAreReadAndBadOnesLeftOut) {
  util_->ChangeExtenDefine({"0E01, 0e5b ,thai", "0600,06FF, arabic ", "0600,06ff,again",
                            "0041,zz,bad", "0050,0040,backwards", "0100,0200",
                            "0020,007e,latin,x"});
  ASSERT_EQ(util_->FontCodePoints(),
            (std::vector<FontExtenUtil::Range>{{0x20, 0x7e}, {0x600, 0x6ff}, {0xe01, 0xe5b}}));
  // The font name is taken as written; the first line for a range stays.
  EXPECT_EQ(util_->CodePoints2Font().at({0x600, 0x6ff}), " arabic ");
  EXPECT_EQ(util_->CodePoints2Font().at({0x20, 0x7e}), "latin");
  EXPECT_EQ(log_.CountContaining("FontExtenUtil: the range line"), 3);
  EXPECT_TRUE(log_.Contains("given twice"));
  EXPECT_EQ(util_->ExtenDefine().size(), 7u);
}

TEST_F(FontExtenUtilTest, AMissingCharacterLoadsItsFontOnceAndTheTextIsSetAgain) {
  util_->ChangeExtenDefine({"0e01,0e5b," + std::string(kThaiFont)});
  text_->SetText("Hi \u0e01");
  EXPECT_EQ(label_->GetText(), "");  // waiting for the font
  EXPECT_EQ(util_->FontLoading().size(), 1u);
  // Another text with a character of the loading font starts nothing more.
  auto& manager = DynamicTextHelper::dynamic();
  EXPECT_EQ(manager.AddCharacters("\u0e02", manager.GetDynamicFontChain(root_)), AddResult::Failed);
  const uint32_t pulse = manager.pulseTick;

  ASSERT_TRUE(StepUntil([&] { return !util_->FontLoaded().empty(); }));
  Step();
  EXPECT_EQ(manager.pulseTick, pulse + 1);
  ASSERT_EQ(root_->GetFallbackFontAssetTable()->size(), 1u);
  EXPECT_TRUE((*root_->GetFallbackFontAssetTable())[0]->HasCharacter(u'\u0e01'));
  // The chain was built before the font came: mapped again, the text finds it.
  util_->RefreshFontMap();
  text_->SetText("Hi \u0e01");
  EXPECT_EQ(label_->GetText(), "Hi \u0e01");
  EXPECT_TRUE(util_->FontLoading().empty());
}

TEST_F(FontExtenUtilTest, FontsThatCannotBeFoundOrCarryNoFontAreReported) {
  util_->ChangeExtenDefine({"0e01,0e5b,nowhere", "0600,06ff,no_font"});
  EXPECT_TRUE(util_->TryLoadExtenFont(u"\u0e01"));
  EXPECT_TRUE(log_.Contains("-- FindPrefabFull failed fntname:nowhere\n"));
  // Not found in the index: not marked tried, so the next miss looks again.
  EXPECT_TRUE(util_->TryLoadExtenFont(u"\u0e01"));
  EXPECT_EQ(log_.CountContaining("FindPrefabFull failed fntname:nowhere"), 2);

  EXPECT_TRUE(util_->TryLoadExtenFont(u"\u0644"));
  ASSERT_TRUE(StepUntil([&] { return !util_->FontLoaded().empty(); }));
  EXPECT_TRUE(log_.Contains("WARN:Not found font in Prefab, url:prefabs/ui/no_font.prefab"));
  EXPECT_TRUE(root_->GetFallbackFontAssetTable()->empty());
  // Tried once per process.
  EXPECT_FALSE(util_->TryLoadExtenFont(u"\u0644"));
}

TEST_F(FontExtenUtilTest, AFontIsAddedToTheFallbackListOnce) {
  auto* extra = static_cast<FontAsset*>(engine::ObjectStore::Current()->Adopt(
      std::make_unique<FontAsset>("Extra", AtlasPopulationMode::Static)));
  const uint32_t pulse = DynamicTextHelper::dynamic().pulseTick;
  util_->AddFontToFallbackList(extra);
  util_->AddFontToFallbackList(extra);
  util_->AddFontToFallbackList(nullptr);
  EXPECT_EQ(root_->GetFallbackFontAssetTable()->size(), 1u);
  EXPECT_TRUE(log_.Contains("Found fond in fallbacklist\n"));
  EXPECT_EQ(DynamicTextHelper::dynamic().pulseTick, pulse + 1);

  root_->ClearFallbackFontAssetTable();
  util_->AddFontToFallbackList(extra);
  EXPECT_TRUE(log_.Contains("-- Add to fallback failed,list:-1!\n"));
}

TEST_F(FontExtenUtilTest, ATextSetsItselfAgainWhenThePulseRises) {
  text_->SetText("Hello");
  label_->SetText("changed elsewhere");
  Step();
  EXPECT_EQ(label_->GetText(), "changed elsewhere");
  ++DynamicTextHelper::dynamic().pulseTick;
  Step();
  EXPECT_EQ(label_->GetText(), "Hello");
}

}  // namespace
