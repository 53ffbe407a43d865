#include "formations/TexSheetAnimSpritePool.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/entry/EngineConfigs.h"
#include "platform/engine/assets/Resources.h"
#include "platform/engine/time/Time.h"
#include "platform/lua/Lua.h"
#include "resources/loaders/LoaderTestSupport.h"
#include "support/LogCapture.h"

namespace {

using orvessa::TexSheetAnimSpritePool;
using orvessa::TexSheetSpriteTable;

// Sheet bundles packed by the real packer, each frame a sprite asset "f000", "f001", ... (the
// bundle's order), with the bundle extension ".k" the sheet lookup asks for:
//   atlas/role/anim_cavalry_t3.png      20 frames
//   atlas/role/anim_infantry_t3.png     120 frames
//   atlas/tevik/role/anim_boss.png      103 frames
//   atlas/tevik/role/anim_empty.png     a bundle without sprites
class SheetPool : public loader_test::LoaderFixture {
 protected:
  SheetPool() {
    // The player reads its configuration from its resources folder.
    WriteFile(Folder() / "data" / "Resources" / "AppConfigs.txt", "[Corvane]\nAssetBundleExt=.k\n");
    engine::Resources::SetFolder((Folder() / "data" / "Resources").string());
    orvessa::EngineConfigs::PreloadConfigs(true);
    TexSheetAnimSpritePool::ResetStatics();
    std::string bundles = Sheet("atlas/role/anim_cavalry_t3.png", 20) + ", " +
                          Sheet("atlas/role/anim_infantry_t3.png", 120) + ", " +
                          Sheet("atlas/tevik/role/anim_boss.png", 103);
    bundles += ", " + Sheet("atlas/tevik/role/anim_empty.png", 0);
    WriteFile(Source() / "pack.json", R"({"bundles": [)" + bundles + "]}");
    EXPECT_TRUE(PackBundles(Source(), loader_test::BundleRoot::Streaming));
  }
  ~SheetPool() override {
    TexSheetAnimSpritePool::ResetStatics();
    engine::Resources::SetFolder("");
  }

  std::filesystem::path Source() const { return Folder() / "sheet-source"; }
  // A bundle entry holding the sheet texture (named as the bundle, which is the asset the
  // load asks for) and `frames` sprites named f000 ... below the bundle's own folder.
  std::string Sheet(const std::string& bundle, int frames) {
    const std::string folder = bundle.substr(0, bundle.size() - 4);
    WriteFile(Source() / bundle, R"({"width": 64, "height": 64})");
    std::string files = "\"" + bundle + "\"";
    for (int i = 0; i < frames; ++i) {
      char name[16];
      std::snprintf(name, sizeof name, "f%03d", i);
      const std::string file = folder + "/" + name + ".sprite.json";
      WriteFile(Source() / file,
                std::string(R"({"name": ")") + name + R"(", "rect": [0, 0, 4, 4]})");
      files += ", \"" + file + "\"";
    }
    return R"({"name": ")" + bundle + R"(", "files": [)" + files + "]}";
  }
  static TexSheetAnimSpritePool& Pool() { return *TexSheetAnimSpritePool::Instance(); }
  // The names of the frames of one orientation and kind, "" when the table has none there.
  static std::string Frames(const TexSheetSpriteTable& table, int orientation, int kind) {
    const auto kinds = table.find(orientation);
    if (kinds == table.end() || !kinds->second) return "";
    const auto frames = kinds->second->find(kind);
    if (frames == kinds->second->end()) return "";
    std::string names;
    for (const auto& sprite : frames->second) {
      names += (names.empty() ? "" : " ") + (sprite ? sprite->GetName() : std::string("-"));
    }
    return names;
  }
  // Splits from a script table, as the scripts hand them over.
  void Split(const std::string& luaTable) {
    lua::LuaState state;
    state.DoString("split = " + luaTable);
    Pool().UpdateTextureSheetSplit(state.GetGlobal("split").AsTable());
  }

  testing_support::LogCapture log_;
};

// Names fold to lower case and the lower tiers onto tier 3; every holder gets the one table,
// and the holder count decides when the item is released.
TEST_F(SheetPool, TiersFoldOntoOneSharedTableCountedPerHolder) {
  Split(R"({SpriteName = "anim_cavalry_t3", arr = {1, 2, 1}})");
  const auto first = Pool().LoadTexSheetSprites("Anim_Cavalry_T1");
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(Pool().LoadTexSheetSprites("anim_cavalry_t2"), first);
  EXPECT_EQ(Frames(*first, 45, 1), "f005 f006");
  EXPECT_EQ(Pool().GetSprites("anim_cavalry_t3"), first);
  EXPECT_EQ(Pool().GetSprites("anim_cavalry_t1"), nullptr);  // only lookups fold names
  EXPECT_FALSE(Pool().ReleaseSprites("anim_cavalry_t3"));
  EXPECT_FALSE(Pool().ReleaseSprites("anim_cavalry_t3"));
  EXPECT_TRUE(Pool().ReleaseSprites("anim_cavalry_t3"));
  EXPECT_FALSE(Pool().ReleaseSprites("anim_cavalry_t3"));
  EXPECT_EQ(Pool().GetSprites("anim_cavalry_t3"), nullptr);
}

// A released item is revived by the next load without loading again, with a new time stamp;
// the sweep forgets items handed out 300 s or more ago, whenever they were released.
TEST_F(SheetPool, ReleasedItemsReviveWithANewStampAndAgeOutFromTheirLastHandOut) {
  const auto table = Pool().LoadTexSheetSprites("anim_cavalry_t3");
  ASSERT_NE(table, nullptr);
  Clock().AdvanceMonotonic(250.0);
  ASSERT_TRUE(Pool().ReleaseSprites("anim_cavalry_t3"));
  Clock().AdvanceMonotonic(60.0);
  // Handed out 310 s ago: gone, although released only 60 s ago.
  Pool().DelOvertimeResFromDesertedRes();
  EXPECT_EQ(Pool().GetFromDesertedRes("anim_cavalry_t3"), nullptr);

  const auto loaded = Pool().LoadTexSheetSprites("anim_cavalry_t3");
  ASSERT_TRUE(Pool().ReleaseSprites("anim_cavalry_t3"));
  Clock().AdvanceMonotonic(299.0);
  EXPECT_EQ(Pool().LoadTexSheetSprites("anim_cavalry_t3"), loaded);  // revived, same table
  ASSERT_TRUE(Pool().ReleaseSprites("anim_cavalry_t3"));
  Clock().AdvanceMonotonic(299.0);
  Pool().DelOvertimeResFromDesertedRes();  // 299 s since the revival
  const auto item = Pool().GetFromDesertedRes("anim_cavalry_t3");
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->referenceCount, 0);
  EXPECT_EQ(item->sprites, loaded);
  EXPECT_NEAR(item->recordTime, engine::Time::RealtimeSinceStartup() - 299.0f, 0.01f);
}

// Five blocks of n / 5 frames, cut into runs by the split; the infantry sheets keep attack
// and death the other way round; without split the table is empty; runs past the block end
// are cut with one warning.
TEST_F(SheetPool, SheetsSplitIntoFiveBlocksOfRuns) {
  Split(R"({{resName = "ANIM_INFANTRY_T3", arr = {4, 8, 6, 5}},
            {resName = "anim_boss", arr = {20}}})");
  const auto infantry = Pool().LoadTexSheetSprites("anim_infantry_t3");
  ASSERT_NE(infantry, nullptr);
  EXPECT_EQ(infantry->size(), 5u);
  EXPECT_EQ(Frames(*infantry, 0, 3), "f012 f013 f014 f015 f016 f017");
  EXPECT_EQ(Frames(*infantry, 0, 2), "f018 f019 f020 f021 f022");
  EXPECT_EQ(Frames(*infantry, 180, 0), "f096 f097 f098 f099");
  EXPECT_EQ(Frames(*infantry, 270, 0), "");  // the pool holds no mirrored orientations

  const auto boss = Pool().LoadTexSheetSprites("anim_boss");
  ASSERT_NE(boss, nullptr);
  EXPECT_EQ(Frames(*boss, 180, 0).substr(0, 4), "f080");
  EXPECT_EQ((*boss).at(180)->at(0).size(), 20u);  // f100 to f102 are left out

  const auto cavalry = Pool().LoadTexSheetSprites("anim_cavalry_t3");
  ASSERT_NE(cavalry, nullptr);
  EXPECT_TRUE(cavalry->empty());

  Pool().ClearAll();
  Split(R"({SpriteName = "anim_cavalry_t3", arr = {3, 2}})");  // blocks of 4
  log_.Clear();
  const auto cut = Pool().LoadTexSheetSprites("anim_cavalry_t3");
  ASSERT_NE(cut, nullptr);
  EXPECT_EQ(Frames(*cut, 45, 0), "f004 f005 f006");
  EXPECT_EQ(Frames(*cut, 45, 1), "f007");
  EXPECT_EQ(log_.CountContaining("'anim_cavalry_t3' does not fit its blocks of 4 frames"), 1);
}

// Missing, empty and unsafe sheets give null with their log line and leave nothing behind.
TEST_F(SheetPool, SheetsThatCannotLoadGiveNullAndRecordNothing) {
  struct Case {
    const char* name;
    const char* line;  // "" for no line
  };
  const Case cases[] = {
      {"anim_ghost", "Warning: not has the sprite assetbundle resource(.k)! resPath:"},
      {"anim_empty", ""},
      {"../anim_boss", "../anim_boss"},
      {"", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    log_.Clear();
    EXPECT_EQ(Pool().LoadTexSheetSprites(c.name), nullptr);
    EXPECT_EQ(Pool().GetSprites(c.name), nullptr);
    EXPECT_FALSE(Pool().LoadSpriteSheet(c.name, true).has_value());
    if (*c.line) {
      EXPECT_TRUE(log_.Contains(c.line));
    }
  }
  const auto sprites = Pool().LoadSpriteSheet("ANIM_BOSS", false);
  ASSERT_TRUE(sprites.has_value());
  EXPECT_EQ(sprites->size(), 103u);
  EXPECT_EQ((*sprites)[0]->GetName(), "f000");
}

// Split entries: a name given twice stops the call with one error, keeping what came before;
// entries without runs are skipped; each name brings its "_shadow" twin.
TEST_F(SheetPool, SplitEntriesStopAtTheFirstDuplicate) {
  Split(R"({{resName = "a", arr = {1}}, {resName = "b"}, {resName = "A", arr = {2}},
            {resName = "c", arr = {3}}})");
  EXPECT_EQ(log_.CountContaining("~Error: Update texture sheet split error! ex="), 1);
  Split(R"({{resName = "a_shadow", arr = {1}}})");
  Split(R"({{resName = "b", arr = {1}}, {resName = "c", arr = {1}}})");
  EXPECT_EQ(log_.CountContaining("~Error: Update texture sheet split error! ex="), 2);
}

TEST_F(SheetPool, NoShadowNamesAndReleasedItemsAnswerByName) {
  lua::LuaState state;
  state.DoString(R"(names = {"anim_boss", "", "anim_boss", "anim_cavalry_t3"})");
  Pool().SetNoShadowTexSheet(state.GetGlobal("names").AsTable());
  EXPECT_TRUE(Pool().IsNoShadowTexSheet("anim_boss"));
  EXPECT_TRUE(Pool().IsNoShadowTexSheet("anim_cavalry_t3"));
  EXPECT_FALSE(Pool().IsNoShadowTexSheet(""));
  Pool().SetNoShadowTexSheet(lua::LuaTable());
  EXPECT_TRUE(log_.Contains("~Error: SetNoShadowTexSheet is eroor! ex="));

  auto item = std::make_shared<orvessa::TexSheetAnimItem>();
  EXPECT_TRUE(Pool().AddToDesertedRes("x", item));
  EXPECT_FALSE(Pool().AddToDesertedRes("x", item));
  EXPECT_FALSE(Pool().AddToDesertedRes("y", nullptr));
  EXPECT_TRUE(Pool().ReleaseFromDesertedRes("x"));
  EXPECT_FALSE(Pool().DelFromDesertedRes("x"));
}

}  // namespace
