#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/Subsystems.h"
#include "core/lua/ScriptBindingList.h"
#include "core/settings/AppDefine.h"
#include "platform/engine/render/Sprite.h"
#include "platform/lua/Lua.h"
#include "resources/loaders/AssetBundleLoader.h"
#include "sprites/SpriteFixture.h"
#include "sprites/SpriteSheetLoader.h"
#include "support/lua/LuaTestHelpers.h"

namespace {

using orvessa::LoaderMode;
using orvessa::LoaderResult;
using orvessa::SpriteSheetLoader;

// The sprite bundles, among them the sheet "atlas/Stars.png" (Dot, Star).
class SpriteSheetLoaderTest : public sprites_test::SpriteFixture {
 protected:
  SpriteSheetLoaderTest() { PackSprites(); }

  struct Finished {
    bool ok = false;
    LoaderResult result;
  };

  std::shared_ptr<SpriteSheetLoader> Load(const std::string& path, LoaderMode mode,
                                          std::optional<Finished>& finished) {
    return SpriteSheetLoader::LoadSheet(
        path,
        [&finished](bool ok, const LoaderResult& result) {
          finished = Finished{ok, result};
        },
        mode);
  }

  static std::vector<std::string> NamesOf(const LoaderResult::SharedSprites& sprites) {
    std::vector<std::string> names;
    if (!sprites) return names;
    for (const auto& sprite : *sprites) names.push_back(sprite ? sprite->GetName() : "<none>");
    return names;
  }
};

// Both modes finish with every sprite of the sheet's bundle and keep it open while the sheet
// lives; the asynchronous one loads every asset, and the sheet's texture leaves an empty place.
// The log lines of each mode name the bundle's file.
TEST_F(SpriteSheetLoaderTest, BothModesLoadEverySpriteOfTheSheet) {
  orvessa::AppDefine::AtlasLog = 2;
  const struct {
    LoaderMode mode;
    std::string line;
    std::vector<std::string> names;  // sorted
  } cases[] = {
      {LoaderMode::Sync, "A# LoadSpriteSheet Stars.png" + BundleExt() + "\n", {"Dot", "Star"}},
      {LoaderMode::Async,
       "LoadSpriteAsync finished Stars.png" + BundleExt() + " 3\n",
       {"<none>", "Dot", "Star"}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    log_.Clear();
    std::optional<Finished> finished;
    std::shared_ptr<SpriteSheetLoader> sheet = Load("atlas/Stars.png", c.mode, finished);
    ASSERT_NE(sheet, nullptr);
    ASSERT_TRUE(StepUntil([&] { return finished.has_value(); }));
    EXPECT_TRUE(finished->ok);
    std::vector<std::string> names = NamesOf(finished->result.Sprites());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, c.names);
    EXPECT_EQ(sheet->SpriteArray(), finished->result.Sprites());
    EXPECT_EQ(log_.CountContaining(c.line), 1);
    EXPECT_EQ(orvessa::AbstractResourceLoader::GetCount<orvessa::AssetBundleLoader>(), 1);

    sheet->Release();
    CollectAll();
    EXPECT_EQ(log_.CountContaining("SpriteSheet DoDispose Stars.png" + BundleExt()), 1);
    EXPECT_EQ(orvessa::AbstractResourceLoader::GetCount<orvessa::AssetBundleLoader>(), 0)
        << "the bundle is given back with the sheet";
  }
}

// A sheet released while its bundle still loads finishes with nothing and gives the bundle
// back.
TEST_F(SpriteSheetLoaderTest, SheetReleasedWhileLoadingFinishesWithNothing) {
  std::optional<Finished> finished;
  std::shared_ptr<SpriteSheetLoader> sheet = Load("atlas/Stars.png", LoaderMode::Async, finished);
  ASSERT_NE(sheet, nullptr);
  ASSERT_FALSE(finished.has_value()) << "an asynchronous bundle load takes frames";
  sheet->Release();
  ASSERT_TRUE(StepUntil([&] { return sheet->IsCompleted(); }));
  EXPECT_EQ(sheet->SpriteArray(), nullptr);
  CollectAll();
  EXPECT_EQ(orvessa::AbstractResourceLoader::GetCount<orvessa::AssetBundleLoader>(), 0);
}

// A missing sheet fails with the loader's error line; a path that would leave the assets is
// refused before any load.
TEST_F(SpriteSheetLoaderTest, MissingOrUnsafeSheetsGiveNothing) {
  std::optional<Finished> finished;
  std::shared_ptr<SpriteSheetLoader> sheet = Load("atlas/Nowhere.png", LoaderMode::Sync, finished);
  ASSERT_NE(sheet, nullptr);
  ASSERT_TRUE(StepUntil([&] { return finished.has_value(); }));
  EXPECT_FALSE(finished->ok);
  EXPECT_EQ(log_.CountContaining("[SpriteSheetLoader]Load Failed, atlas/Nowhere.png"), 1);
  sheet->Release();

  for (const std::string path : {"../atlas/Stars.png", "/atlas/Stars.png"}) {
    SCOPED_TRACE(path);
    std::optional<Finished> refused;
    EXPECT_EQ(Load(path, LoaderMode::Sync, refused), nullptr);
    EXPECT_FALSE(refused.has_value());
    EXPECT_TRUE(log_.Contains("SpriteSheetLoader.LoadSheet: the path '" + path + "'"));
  }
}

// A script's sheet: the function gets (true, array of sprites), and the loader's SpriteArray
// reads the same array.
TEST_F(SpriteSheetLoaderTest, ScriptsReceiveTheSheetAsAnArray) {
  orvessa::app::RegisterSubsystems();
  lua::LuaState state;
  orvessa::ScriptBindingList::Shared().InstallInto(state);
  testing_support::RunChunk(state, R"(
    sheet = SpriteSheetLoader.LoadSheet('atlas/Stars.png', function(ok, sprites)
      answer = {ok = ok, count = #sprites}
    end, LoaderMode.Sync)
  )");
  ASSERT_TRUE(StepUntil([&] { return !state.GetGlobal("answer").IsNil(); }));
  const auto results = testing_support::RunChunk(state, R"(
    local names = {}
    for i, sprite in ipairs(sheet.SpriteArray) do names[i] = sprite.Name end
    table.sort(names)
    sheet:Release()
    return answer.ok, answer.count, table.concat(names, ','), SpriteSheetLoader.LoadSheet('../x', nil, LoaderMode.Sync)
  )");
  ASSERT_EQ(results.size(), 4u);
  EXPECT_TRUE(results[0].AsBool());
  EXPECT_EQ(results[1].AsInteger(), 2);
  EXPECT_EQ(results[2].AsString(), "Dot,Star");
  EXPECT_TRUE(results[3].IsNil());
}

}  // namespace
