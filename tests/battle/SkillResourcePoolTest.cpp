#include "battle/SkillResourcePool.h"

#include <cstdio>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "app/Subsystems.h"
#include "core/entry/EngineConfigs.h"
#include "core/lua/ScriptBindingList.h"
#include "platform/engine/assets/Resources.h"
#include "platform/engine/time/Time.h"
#include "platform/lua/Lua.h"
#include "resources/loaders/KResourceModule.h"
#include "resources/loaders/LoaderTestSupport.h"
#include "support/lua/LuaTestHelpers.h"

namespace {

using orvessa::SkillResourcePool;

// Skill sheet bundles packed by the real packer with the bundle extension ".k" the pool's
// lookup asks for, each frame a sprite asset "f000", "f001", ... in the bundle's order:
//   atlas/tevik/skill/fireball.png   6 frames
//   atlas/tevik/skill/frost.png      3 frames
//   atlas/tevik/skill/blank.png      a bundle without sprites
// and atlas/tevik/skill/broken.png.k, a file in the bundle folder that is no bundle.
class SkillPool : public loader_test::LoaderFixture {
 protected:
  SkillPool() {
    // The player reads its configuration from its resources folder.
    WriteFile(Folder() / "data" / "Resources" / "AppConfigs.txt", "[Corvane]\nAssetBundleExt=.k\n");
    engine::Resources::SetFolder((Folder() / "data" / "Resources").string());
    orvessa::EngineConfigs::PreloadConfigs(true);
    Pool().ClearAll();
    const std::string bundles =
        Sheet("fireball", 6) + ", " + Sheet("frost", 3) + ", " + Sheet("blank", 0);
    WriteFile(Source() / "pack.json", R"({"bundles": [)" + bundles + "]}");
    EXPECT_TRUE(PackBundles(Source(), loader_test::BundleRoot::Streaming));
    WriteFile(BundlesFolder(loader_test::BundleRoot::Streaming) / "atlas" / "tevik" / "skill" /
                  "broken.png.k",
              "not a bundle");
  }
  ~SkillPool() override {
    Pool().ClearAll();
    Pool().m_desertedCheckTime = 300.0f;
    engine::Resources::SetFolder("");
  }

  std::filesystem::path Source() const { return Folder() / "skill-source"; }
  // A bundle entry holding the sheet texture (named as the bundle, the asset the load asks for)
  // and `frames` sprites named f000 ... below the bundle's own folder.
  std::string Sheet(const std::string& name, int frames) {
    const std::string bundle = "atlas/tevik/skill/" + name + ".png";
    WriteFile(Source() / bundle, R"({"width": 32, "height": 32})");
    std::string files = "\"" + bundle + "\"";
    for (int i = 0; i < frames; ++i) {
      char frame[16];
      std::snprintf(frame, sizeof frame, "f%03d", i);
      const std::string file = "atlas/tevik/skill/" + name + "/" + frame + ".sprite.json";
      WriteFile(Source() / file,
                std::string(R"({"name": ")") + frame + R"(", "rect": [0, 0, 4, 4]})");
      files += ", \"" + file + "\"";
    }
    return R"({"name": ")" + bundle + R"(", "files": [)" + files + "]}";
  }
  static SkillResourcePool& Pool() { return *SkillResourcePool::Instance(); }
  static int Holders(int64_t skillId) {
    const auto& inUse = Pool().m_allRefSprite();
    const auto record = inUse.find(skillId);
    return record == inUse.end() ? -1 : record->second->referenceCount;
  }
  static bool Deserted(int64_t skillId) { return Pool().m_desertedRes().count(skillId) > 0; }
};

// Two skills of one id share one record and one frame list, whatever resource name the second
// asks for; the first release leaves the sheet in use, the second moves it to the deserted list.
TEST_F(SkillPool, SkillsOfOneIdShareOneRecordUntilTheLastRelease) {
  const auto first = Pool().LoadTexSheetSprites(7, "fireball");
  ASSERT_NE(first, nullptr);
  ASSERT_EQ(first->size(), 6u);
  EXPECT_EQ((*first)[0]->GetName(), "f000");
  EXPECT_EQ((*first)[5]->GetName(), "f005");
  EXPECT_EQ(Pool().LoadTexSheetSprites(7, "frost"), first);
  EXPECT_EQ(Holders(7), 2);

  EXPECT_FALSE(Pool().ReleaseSprites(7));
  EXPECT_EQ(Holders(7), 1);
  EXPECT_FALSE(Deserted(7));
  EXPECT_TRUE(Pool().ReleaseSprites(7));
  EXPECT_EQ(Holders(7), -1);
  EXPECT_TRUE(Deserted(7));
  EXPECT_FALSE(Pool().ReleaseSprites(7));
  EXPECT_EQ(Pool().GetSprites(7), nullptr);

  // Another id loads its own sheet; GetSprites adds a holder to a sheet in use.
  const auto frost = Pool().LoadTexSheetSprites(8, "frost");
  ASSERT_NE(frost, nullptr);
  EXPECT_EQ(frost->size(), 3u);
  EXPECT_EQ(Pool().GetSprites(8), frost);
  EXPECT_EQ(Holders(8), 2);
}

// A deserted sheet comes back on the next request without loading (the request's name could not
// load anything), with the same frames and a new time stamp.
TEST_F(SkillPool, ADesertedSheetRevivesWithoutLoadingAndWithANewStamp) {
  const auto loaded = Pool().LoadTexSheetSprites(7, "fireball");
  ASSERT_NE(loaded, nullptr);
  ASSERT_TRUE(Pool().ReleaseSprites(7));
  Clock().AdvanceMonotonic(100.0);
  EXPECT_EQ(Pool().LoadTexSheetSprites(7, ""), loaded);
  EXPECT_FALSE(Deserted(7));
  EXPECT_EQ(Holders(7), 1);
  EXPECT_NEAR(Pool().m_allRefSprite().at(7)->recordTime, engine::Time::RealtimeSinceStartup(),
              1e-3f);
}

// The age pass drops deserted sheets loaded or revived 300 s or more ago, however recently they
// were released; younger ones and sheets in use stay.
TEST_F(SkillPool, TheAgePassCountsFromTheLastLoadOrRevival) {
  ASSERT_NE(Pool().LoadTexSheetSprites(7, "fireball"), nullptr);
  ASSERT_NE(Pool().LoadTexSheetSprites(8, "frost"), nullptr);
  ASSERT_NE(Pool().LoadTexSheetSprites(9, "frost"), nullptr);
  Clock().AdvanceMonotonic(250.0);
  ASSERT_TRUE(Pool().ReleaseSprites(7));
  Clock().AdvanceMonotonic(60.0);
  ASSERT_TRUE(Pool().ReleaseSprites(8));
  ASSERT_NE(Pool().LoadTexSheetSprites(8, "frost"), nullptr);  // revived at 310 s
  ASSERT_TRUE(Pool().ReleaseSprites(8));
  Pool().DelOvertimeResFromDesertedRes();
  EXPECT_FALSE(Deserted(7)) << "loaded 310 s ago, released 60 s ago";
  EXPECT_TRUE(Deserted(8));
  EXPECT_EQ(Holders(9), 1) << "in use: not the age pass's";

  Clock().AdvanceMonotonic(299.0);
  Pool().DelOvertimeResFromDesertedRes();
  EXPECT_TRUE(Deserted(8)) << "299 s after its revival";
  Clock().AdvanceMonotonic(1.0);
  Pool().DelOvertimeResFromDesertedRes();
  EXPECT_FALSE(Deserted(8)) << "300 s after its revival";
  // A forgotten sheet loads again through the resource module.
  EXPECT_EQ(Pool().LoadTexSheetSprites(7, "fireball")->size(), 6u);
}

// Sheets that cannot load give null with their log line, add no holder and record nothing.
TEST_F(SkillPool, SheetsThatCannotLoadGiveNullAndRecordNothing) {
  const struct {
    const char* name;
    std::string line;  // "" for none
  } cases[] = {
      {"ghost", "Warning: not has the sprite assetbundle resource(.k)! resPath:" +
                    orvessa::KResourceModule::BundlesPathRelative() +
                    "atlas/tevik/skill/ghost.png.k"},
      {"broken", "Not found texture2d:atlas/tevik/skill/broken."},
      {"../fireball", "the name '../fireball' cannot name an asset"},
      {"blank", ""},
      {"", ""},
  };
  int64_t skillId = 20;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    log_.Clear();
    EXPECT_EQ(Pool().LoadTexSheetSprites(skillId, c.name), nullptr);
    EXPECT_EQ(Holders(skillId), -1);
    EXPECT_FALSE(Deserted(skillId));
    EXPECT_FALSE(Pool().ReleaseSprites(skillId));
    if (!c.line.empty()) {
      EXPECT_EQ(log_.CountContaining(c.line), 1);
    } else {
      EXPECT_TRUE(log_.Errors().empty());
      EXPECT_TRUE(log_.Warnings().empty());
    }
    ++skillId;
  }
}

// The pool in the scripts' form: the instance as a value, frames as an array of sprites, the
// records (also made and handed in by the scripts) and the age setting as values.
TEST_F(SkillPool, ScriptsReachThePoolAndItsRecords) {
  orvessa::app::RegisterSubsystems();
  lua::LuaState state;
  orvessa::ScriptBindingList::Shared().InstallInto(state);
  const auto results = testing_support::RunChunk(state, R"(
    local pool = SkillResourcePool.Instance
    local frames = pool:LoadTexSheetSprites(5, "frost")
    pool:GetSprites(5)
    pool.m_desertedCheckTime = 60
    local record = pool.m_allRefSprite[1]
    local missing = pool:LoadTexSheetSprites(6, "ghost")
    local released = pool:ReleaseSprites(5)
    local item = SkillFrameAnimItem.New(3)
    local empty = #item.sprites
    item.sprites = frames
    local added = pool:AddToDesertedRes(3, item)
    local again = pool:AddToDesertedRes(3, item)
    local taken = pool:GetFromDesertedRes(3)
    return #frames, frames[3].Name, record.skillID, record.referenceCount, record.name,
           pool.m_desertedCheckTime, missing == nil, released, #pool.m_desertedRes,
           empty, added, again, #taken.sprites, taken.skillID)");
  ASSERT_EQ(results.size(), 14u);
  EXPECT_EQ(results[0].AsInteger(), 3);
  EXPECT_EQ(results[1].AsString(), "f002");
  EXPECT_EQ(results[2].AsInteger(), 5);
  EXPECT_EQ(results[3].AsInteger(), 1) << "the live record: two holders, one released";
  EXPECT_EQ(results[4].AsString(), "");
  EXPECT_EQ(results[5].AsNumber(), 60.0);
  EXPECT_TRUE(results[6].AsBool());
  EXPECT_FALSE(results[7].AsBool()) << "one holder left";
  EXPECT_EQ(results[8].AsInteger(), 0);
  EXPECT_EQ(results[9].AsInteger(), 0) << "a new record's frames are an empty array";
  EXPECT_TRUE(results[10].AsBool());
  EXPECT_FALSE(results[11].AsBool()) << "the id is deserted already";
  EXPECT_EQ(results[12].AsInteger(), 3);
  EXPECT_EQ(results[13].AsInteger(), 3);
}

}  // namespace
