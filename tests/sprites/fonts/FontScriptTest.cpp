/*
 * Drives the fonts and the dynamic text helper from Lua and checks in C++ what the script hands
 * back. The fixture publishes two fonts as script globals, a test runs a chunk of Lua against
 * them, and the outcome arrives as a list of values or as an error text. Values are matched by
 * position, so the script's return list and the indices in the checks must change together.
 */
#include <gtest/gtest.h>

#include <memory>

#include "core/lua/ScriptFixture.h"
#include "platform/engine/core/ObjectStore.h"
#include "platform/text/FontAsset.h"

namespace {

using engine::text::AtlasPopulationMode;
using engine::text::FontAsset;

// Scripts drive the fonts the engine loaded: here a static root font and a dynamic Thai font
// given to the script as globals.
class FontScriptTest : public orvessa_testing::ScriptFixture {
 protected:
  FontScriptTest() {
    auto* store = engine::ObjectStore::Current();
    // Adopt takes over the unique_ptr, so the fixture keeps plain pointers and deletes neither
    // font itself.
    root_ = static_cast<FontAsset*>(
        store->Adopt(std::make_unique<FontAsset>("Root", AtlasPopulationMode::Static)));
    thai_ = static_cast<FontAsset*>(
        store->Adopt(std::make_unique<FontAsset>("Thai", AtlasPopulationMode::Dynamic)));
    state_.SetGlobal("root", lua::Value(root_));
    state_.SetGlobal("thai", lua::Value(thai_));
  }

  FontAsset* root_ = nullptr;
  FontAsset* thai_ = nullptr;
};

TEST_F(FontScriptTest, ScriptsBuildAChainAddCharactersAndSetDynamicTexts) {
  const auto results = Run(R"(
    root:AddBakedCharacters(0x20, 0x7e)
    thai:AddSourceCharacters(0x0e00, 0x0e7f)
    root:SetFallbackFontAssetTable({thai})
    local ok, missing = thai:TryAddCharacters('\u{0e01}\u{4e2d}')

    local manager = DynamicTextHelper.dynamic
    local chain = manager:GetDynamicFontChain(root)
    local result = manager:AddCharacters('Hi \u{0e02}', chain)

    local object = SceneObject.New('Title')
    local label = object:AddComponent('DistanceFieldText')
    label.Font = root
    local text = DynamicTextHelper.New(object)
    text.label2 = label
    text:SetText('Hi \u{0e03}')
    local shown = label.Text
    Object.DestroyImmediate(object)
    return ok, missing, #chain, result == DynamicGlyphMgr.AddResult.OK,
           thai:HasCharacter(0x0e02), shown, #root.FallbackFontAssetTable
  )");
  ASSERT_EQ(results.size(), 7u);
  // True although one of the two characters was not added; the second value is what names the gap.
  EXPECT_TRUE(results[0].AsBool());
  // U+4E2D lies outside the source range 0x0e00 to 0x0e7f given to the Thai font.
  EXPECT_EQ(results[1].AsString(), "\u4e2d");
  EXPECT_EQ(results[2].AsInteger(), 2);
  EXPECT_TRUE(results[3].AsBool());
  // TryAddCharacters was given U+0E01, not U+0E02, so this one came in through the manager's
  // chain.
  EXPECT_TRUE(results[4].AsBool());
  EXPECT_EQ(results[5].AsString(), "Hi \u0e03");
  EXPECT_EQ(results[6].AsInteger(), 1);
}

TEST_F(FontScriptTest, BadArgumentsAreRefused) {
  // A chain entry that is no font is a script error.
  EXPECT_NE(ErrorOf("DynamicTextHelper.dynamic:AddCharacters('x', {root, 'not a font'})"), "");
  // A number that is no UTF-16 unit asks for nothing.
  const auto results = Run("return thai:HasCharacter(70000)");
  ASSERT_EQ(results.size(), 1u);
  // 70000 is above 65535, the largest UTF-16 unit, and gives false with a log line instead of a
  // script error.
  EXPECT_FALSE(results[0].AsBool());
  EXPECT_TRUE(log_.Contains("70000 is not a UTF-16 unit"));
}

}  // namespace
