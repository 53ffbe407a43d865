/*
 * Checks which characters a font asset holds, which it can add on demand, and how it is read from
 * a file. The first tests build fonts in code from baked ranges, source ranges and an atlas
 * capacity. The later ones write JSON into a temporary folder, point Resources at it and load by
 * path without the extension. Refused settings and faults in files are recognised by the log lines
 * they leave.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/engine/assets/Resources.h"
#include "platform/engine/core/ObjectStore.h"
#include "platform/text/FontAsset.h"
#include "platform/text/TextTypes.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace {

using engine::text::AtlasPopulationMode;
using engine::text::FontAsset;

TEST(FontAssetTest, ADynamicFontAddsWhatItsSourceCoversWhileItsAtlasHasRoom) {
  // Declared before the font so that it is destroyed after it.
  engine::ObjectStore store;
  FontAsset font("Main", AtlasPopulationMode::Dynamic);
  font.AddBakedCharacters(u'a', u'c');
  font.AddSourceCharacters(u'x', u'z');
  // Baked glyphs count towards the capacity: a to c take three places, x takes the fourth and one
  // is left.
  font.SetAtlasCapacity(5);

  std::u16string missing;
  // The result is true although # is missing, so callers must read the missing string to learn
  // what was not added.
  EXPECT_TRUE(font.TryAddCharacters(u"ax#", missing));
  EXPECT_EQ(missing, u"#");  // not in the source
  EXPECT_TRUE(font.HasCharacter(u'x'));

  // One glyph of room is left: y fits, z does not and is reported as missing.
  missing.clear();
  // False does not mean that nothing happened: y was added before the room ran out.
  EXPECT_FALSE(font.TryAddCharacters(u"yz", missing));
  EXPECT_EQ(missing, u"z");
  EXPECT_TRUE(font.HasCharacter(u'y'));

  // Clearing drops what was added on demand and keeps the baked glyphs.
  font.ClearFontAssetData();
  EXPECT_EQ(font.GetCharacterTable().size(), 3u);
  EXPECT_TRUE(font.HasCharacter(u'b'));
  EXPECT_FALSE(font.HasCharacter(u'x'));
}

TEST(FontAssetTest, AStaticFontAddsNothingAndReportsEveryAbsentCharacter) {
  engine::ObjectStore store;
  FontAsset font("Baked", AtlasPopulationMode::Static);
  font.AddBakedCharacters(u'a', u'a');
  font.AddSourceCharacters(u'b', u'b');
  std::u16string missing;
  // The baked a is present and so not reported; b is only in the source, which a static font does
  // not draw on.
  EXPECT_FALSE(font.TryAddCharacters(u"ab", missing));
  EXPECT_EQ(missing, u"b");
  EXPECT_FALSE(font.HasCharacter(u'b'));
}

TEST(FontAssetTest, BadSettingsAreRefusedWithALogLine) {
  engine::ObjectStore store;
  testing_support::LogCapture log;
  FontAsset font("Main", AtlasPopulationMode::Dynamic);
  font.SetAtlasCapacity(-1);
  font.SetAtlasPopulationMode(static_cast<AtlasPopulationMode>(7));
  // A refused value leaves the former one in place, here the 0 of a font whose capacity was never
  // set.
  EXPECT_EQ(font.GetAtlasCapacity(), 0);
  EXPECT_EQ(font.GetAtlasPopulationMode(), AtlasPopulationMode::Dynamic);
  EXPECT_TRUE(log.Contains("atlas capacity -1 refused"));
  EXPECT_TRUE(log.Contains("population mode 7 refused"));
}

class FontAssetFileTest : public ::testing::Test {
 protected:
  FontAssetFileTest() {
    engine::text::RegisterTextTypes();
    engine::Resources::SetFolder(folder_.Path().string());
  }
  // The folder setting is static and outlives the fixture. The destructor body runs before folder_
  // is destroyed, so Resources lets go of the directory first.
  ~FontAssetFileTest() override { engine::Resources::SetFolder(""); }

  void Write(const std::string& path, const std::string& text) {
    const std::filesystem::path file = folder_.Path() / path;
    std::filesystem::create_directories(file.parent_path());
    // The stream is a temporary, so the text is flushed and the file closed by the end of the
    // statement, before a test loads it.
    std::ofstream(file) << text;
  }

  testing_support::TempDir folder_;
  engine::ObjectStore store_;
  testing_support::LogCapture log_;
};

TEST_F(FontAssetFileTest, ReadsRangesCapacityAndFallbacksWithEmptyEntries) {
  Write("Fonts/Extra.sdffont.json", R"({"characters": [["0E01", "0e02"]]})");
  // Range ends may be numbers or hexadecimal strings in either case, both ends included: [97, 98]
  // is a and b.
  Write("Fonts/Main.sdffont.json",
        R"({"populationMode": "Dynamic", "characters": [[97, 98]], "source": [["0600", "06ff"]],
            "atlasCapacity": 64, "fallbacks": ["Fonts/Extra", null, "Fonts/Gone"]})");
  auto* font = engine::Resources::Load<FontAsset>("Fonts/Main");
  ASSERT_NE(font, nullptr);
  EXPECT_EQ(font->GetAtlasPopulationMode(), AtlasPopulationMode::Dynamic);
  EXPECT_TRUE(font->HasCharacter(u'b'));
  EXPECT_TRUE(font->SourceHasCharacter(u'\u0644'));
  EXPECT_EQ(font->GetAtlasCapacity(), 64);
  const auto* fallbacks = font->GetFallbackFontAssetTable();
  ASSERT_NE(fallbacks, nullptr);
  // A null entry and one that cannot be found both keep their place as empty references, so the
  // positions match the file.
  ASSERT_EQ(fallbacks->size(), 3u);
  ASSERT_NE((*fallbacks)[0].Get(), nullptr);
  EXPECT_TRUE((*fallbacks)[0]->HasCharacter(u'\u0e02'));
  EXPECT_EQ((*fallbacks)[1].Get(), nullptr);
  EXPECT_EQ((*fallbacks)[2].Get(), nullptr);
  EXPECT_TRUE(log_.Contains("fallback 'Fonts/Gone' not found"));
  // Without "fallbacks" a font has no list at all.
  EXPECT_EQ((*fallbacks)[0]->GetFallbackFontAssetTable(), nullptr);
}

TEST_F(FontAssetFileTest, ABadFileIsRefusedNamingTheFault) {
  struct Case {
    const char* name;
    const char* text;
    const char* fault;
  };
  // The fault is a part of the expected log line. 70000 is refused because a UTF-16 unit ends at
  // 65535.
  const Case cases[] = {
      {"Backwards", R"({"characters": [[98, 97]]})", "ends before it starts"},
      {"NotHex", R"({"source": [["00zz", "0100"]]})", "is not hexadecimal"},
      {"TooBig", R"({"characters": [[0, 70000]]})", "UTF-16 unit"},
      {"Mode", R"({"populationMode": "Sometimes"})", "populationMode"},
      {"Capacity", R"({"atlasCapacity": -3})", "atlasCapacity"},
      {"Broken", R"({"characters": )", "Cannot load"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The case name is also the file name, so no load can meet the file of an earlier case.
    Write(std::string("Fonts/") + c.name + ".sdffont.json", c.text);
    EXPECT_EQ(engine::Resources::Load(std::string("Fonts/") + c.name), nullptr);
    EXPECT_TRUE(log_.Contains(c.fault));
  }
}

}  // namespace
