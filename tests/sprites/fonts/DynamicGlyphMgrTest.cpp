#include <gtest/gtest.h>

#include <string>

#include "platform/engine/core/ObjectStore.h"
#include "platform/text/FontAsset.h"
#include "sprites/fonts/DynamicGlyphMgr.h"
#include "support/LogCapture.h"

namespace {

using engine::text::AtlasPopulationMode;
using engine::text::FontAsset;
using orvessa::DynamicGlyphMgr;
using AddResult = DynamicGlyphMgr::AddResult;

// A chain of three fonts: a static root with ASCII letters, a dynamic font that can add Thai
// (room for `room` added glyphs beyond its one baked glyph) and a static one with Arabic.
class GlyphChainTest : public ::testing::Test {
 protected:
  explicit GlyphChainTest(int room = 0)
      : root_("Root", AtlasPopulationMode::Static),
        thai_("Thai", AtlasPopulationMode::Dynamic),
        arabic_("Arabic", AtlasPopulationMode::Static) {
    root_.AddBakedCharacters(u'A', u'z');
    thai_.AddBakedCharacters(u'\u0e01', u'\u0e01');
    thai_.AddSourceCharacters(u'\u0e00', u'\u0e7f');
    if (room > 0) thai_.SetAtlasCapacity(1 + room);
    arabic_.AddBakedCharacters(u'\u0600', u'\u06ff');
    root_.SetFallbackFontAssetTable(
        {engine::Ref<FontAsset>(&thai_), engine::Ref<FontAsset>(&arabic_)});
  }

  engine::ObjectStore store_;
  FontAsset root_;
  FontAsset thai_;
  FontAsset arabic_;
  DynamicGlyphMgr manager_;
  testing_support::LogCapture log_;
};

TEST_F(GlyphChainTest, TheChainIsTheFontThenItsFallbacksAndIsBuiltOnce) {
  const DynamicGlyphMgr::FontChain& chain = manager_.GetDynamicFontChain(&root_);
  ASSERT_EQ(chain.size(), 3u);
  EXPECT_EQ(chain[1].Get(), &thai_);
  EXPECT_EQ(&manager_.GetDynamicFontChain(&root_), &chain);
  // A later change of the fallback list is not seen: chains are built once.
  root_.GetFallbackFontAssetTable()->pop_back();
  EXPECT_EQ(manager_.GetDynamicFontChain(&root_).size(), 3u);
  manager_.RefreshFontMap();
  EXPECT_EQ(manager_.GetDynamicFontChain(&root_).size(), 3u);
}

TEST_F(GlyphChainTest, AnEmptyFallbackEntryEndsTheChain) {
  FontAsset font("Gappy", AtlasPopulationMode::Static);
  font.SetFallbackFontAssetTable(
      {engine::Ref<FontAsset>(&arabic_), engine::Ref<FontAsset>(), engine::Ref<FontAsset>(&thai_)});
  EXPECT_EQ(manager_.GetDynamicFontChain(&font).size(), 2u);
  EXPECT_TRUE(manager_.GetDynamicFontChain(nullptr).empty());
}

TEST_F(GlyphChainTest, AnswersByWhatTheChainCanShow) {
  const auto& chain = manager_.GetDynamicFontChain(&root_);
  struct Case {
    const char* name;
    std::string text;
    AddResult result;
    std::u16string update;   // characters no font had
    std::u16string missing;  // what the dynamic font could not add
  };
  const Case cases[] = {
      {"all present (root, baked Thai, Arabic)", "Ab\u0e01\u0644", AddResult::OK, u"", u""},
      {"one character twice is asked for once", "\u0e02x\u0e02", AddResult::OK, u"\u0e02", u""},
      {"no font has it, no extension fonts", "A\u4e2d", AddResult::OK, u"\u4e2d", u"\u4e2d"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(manager_.AddCharacters(c.text, chain), c.result);
    EXPECT_EQ(manager_.CharUpdate(), c.update);
    EXPECT_EQ(manager_.CharMissing(), c.missing);
  }
  EXPECT_TRUE(thai_.HasCharacter(u'\u0e02'));
  EXPECT_EQ(manager_.pulseTick, 0u);
}

TEST_F(GlyphChainTest, AChainWithoutADynamicFontDoesNotAnswerFromThePreviousText) {
  const auto& chain = manager_.GetDynamicFontChain(&root_);
  EXPECT_EQ(manager_.AddCharacters("\u4e2d", chain), AddResult::OK);
  EXPECT_EQ(manager_.CharMissing(), u"\u4e2d");
  // Without a dynamic font, what is missing is what this text lacks.
  FontAsset plain("Plain", AtlasPopulationMode::Static);
  EXPECT_EQ(manager_.AddCharacters("?", manager_.GetDynamicFontChain(&plain)), AddResult::OK);
  EXPECT_EQ(manager_.CharUpdate(), u"?");
  EXPECT_EQ(manager_.CharMissing(), u"?");
}

class FullAtlasTest : public GlyphChainTest {
 protected:
  FullAtlasTest() : GlyphChainTest(1) {}
};

TEST_F(FullAtlasTest, AFontThatCannotAddClearsItsGlyphsAndAsksForARefresh) {
  const auto& chain = manager_.GetDynamicFontChain(&root_);
  EXPECT_EQ(manager_.AddCharacters("\u0e02", chain), AddResult::OK);
  EXPECT_EQ(manager_.AddCharacters("\u0e03\u0e04", chain), AddResult::NeedRefrsh);
  EXPECT_EQ(manager_.pulseTick, 1u);
  EXPECT_TRUE(log_.Contains("Missing AddChar! 2 missing:2 2 \n"));
  // Cleared: the baked glyph stays, the added one is gone, so the text fits again.
  EXPECT_FALSE(thai_.HasCharacter(u'\u0e02'));
  EXPECT_EQ(manager_.AddCharacters("\u0e03", chain), AddResult::OK);
}

}  // namespace
