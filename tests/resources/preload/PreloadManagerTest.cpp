/*
 * Checks how a preload works through the script table PRELOADCONFIG over several frames. The
 * fixture packs small bundles and installs the bindings into the Lua module's state; a test then
 * sets the table, creates a manager on a component, calls StartPreloadResources and advances with
 * Step. The start call already handles the first element, later frames take one each, and the
 * finished flag follows one frame after the last element. Progress makes that pace visible by
 * counting side effects instead of asking the manager.
 */
#include "resources/preload/PreloadManager.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/entry/QuietEntry.h"
#include "core/lua/LuaModule.h"
#include "core/lua/ScriptBindingList.h"
#include "core/settings/AppDefine.h"
#include "platform/engine/core/SceneObject.h"
#include "resources/cache/ResourceMgrFixture.h"
#include "sprites/AtlasPrefabRefDict.h"
#include "sprites/SpriteResourceMgr.h"
#include "support/PngFiles.h"
#include "support/ScopedSettings.h"
#include "support/lua/LuaTestHelpers.h"
#include "ui/window/UIModule.h"
#include "ui/window/WindowInteractHelper.h"

namespace {

using orvessa::PreloadManager;
using orvessa::SpriteResourceMgr;

// The component a preload runs on.
class PreloadOwner : public engine::Behaviour {
  ENGINE_COMPONENT(PreloadOwner)
};

// The type is a function-local static, so it is built once, on the first call, and the returned
// reference stays valid afterwards. Its last argument is the factory that makes a new
// PreloadOwner.
const engine::TypeInfo& PreloadOwner::StaticType() {
  static const engine::TypeInfo type("PreloadOwner", &engine::Behaviour::StaticType(),
                                     [] { return std::make_unique<PreloadOwner>(); });
  return type;
}

// The cache's bundles plus three atlases ("atlas/{tag}.spriteatlas", one sprite each) and two
// sprite sheets ("atlas/{tag}.png" holding the picture and one sprite), packed by the real
// packer; "PRELOADCONFIG" is set by each test in the Lua host's state.
class PreloadManagerTest : public cache_test::ResourceMgrFixture {
 protected:
  PreloadManagerTest() {
    // Collects further bundle entries as JSON text. Each begins with a comma because it continues
    // a list that already has entries. For "login" the entry is named atlas/login.spriteatlas and
    // lists that file and atlas/login.texture.json.
    std::string extra;
    for (const char* tag : {"login", "main", "icons"}) {
      const std::string atlas = std::string("atlas/") + tag;
      WriteFile(CacheSource() / (atlas + ".texture.json"), R"({"width": 16, "height": 16})");
      WriteFile(CacheSource() / (atlas + ".spriteatlas"),
                R"({"tag": ")" + std::string(tag) +
                    R"(", "sprites": [{"name": "Start", "texture": ")" + atlas +
                    R"(.texture.json", "rect": [0, 0, 16, 16]}]})");
      extra += R"(, {"name": ")" + atlas + R"(.spriteatlas", "files": [")" + atlas +
               R"(.spriteatlas", ")" + atlas + R"(.texture.json"]})";
    }
    for (const char* sheet : {"flags", "coins"}) {
      const std::string picture = std::string("atlas/") + sheet + ".png";
      WriteFile(CacheSource() / picture, testing_support::PlainPng(4, 4, 0xFF0000FF));
      WriteFile(CacheSource() / "atlas" / sheet / (std::string(sheet) + "-a.sprite.json"),
                R"({"texture": ")" + picture + R"(", "rect": [0, 0, 4, 4]})");
      extra += R"(, {"name": ")" + picture + R"(", "files": [")" + picture + R"(", "atlas/)" +
               sheet + R"(/*.json"]})";
    }
    // The result is stored for the tests to assert, because the ASSERT macros return from the
    // enclosing function and cannot be used in a constructor.
    packed_ = PackCacheBundles(false, extra);
    orvessa::ScriptBindingList::Shared().InstallInto(Lua());
  }
  // Actions can hold script functions, so the table is set to nil before the collection to let
  // them go. A state that is already closed is left alone.
  ~PreloadManagerTest() override {
    orvessa::ResetUIModuleInstance();
    if (Lua().IsOpen()) {
      Lua().SetGlobal("PRELOADCONFIG", lua::Value());
      orvessa::LuaModule::Instance()->GC();
    }
  }

  static lua::LuaState& Lua() { return LuaStateOf(*orvessa::LuaModule::Instance()); }
  // The text is pasted behind an assignment, so it may be any Lua expression; the cases without a
  // usable table pass nil and a quoted string.
  static void SetConfig(const std::string& luaTable) {
    testing_support::RunChunk(Lua(), "PRELOADCONFIG = " + luaTable);
  }

  // A manager whose routine runs on a component of its own object.
  static std::shared_ptr<PreloadManager> NewManager() {
    auto* owner = engine::SceneObject::Create("Preload")->AddComponent<PreloadOwner>();
    // Shared ownership is required here: StartPreloadResources refuses a manager that no shared
    // pointer holds.
    return std::make_shared<PreloadManager>(owner);
  }

  // The elements worked through so far, as their effects show them: cache records (atlases
  // and templates), loose sprites (one per sheet) and window preload requests.
  int Progress() {
    // The sprite manager may be absent and then counts as zero. The window part adds at most one,
    // since it looks for "Bag" alone.
    const SpriteResourceMgr* sprites = SpriteResourceMgr::Instance();
    return Stats()[1] + (sprites ? sprites->GetSpritesCount() : 0) +
           (orvessa::UIModule::Instance()->UIWindows().contains("Bag") ? 1 : 0);
  }

  bool packed_ = false;
};

// The name becomes part of the generated test name, so it must keep to characters that GoogleTest
// accepts there.
struct FrameCase {
  const char* name;
  bool windowStack;
  std::vector<int> progressPerFrame;  // after the start call, then after each frame
};

class PreloadFrames : public PreloadManagerTest, public testing::WithParamInterface<FrameCase> {};

// The lists hold ten elements: three atlases, two sheets, one window and four Prefabs entries. The
// loop checks before it steps, so entry 0 shows the start call alone and entry 9 the state after
// nine steps. The tenth step does no further element and sets the finished flag.
TEST_P(PreloadFrames, OneElementPerFrameAndFinishedAfterTheLastWait) {
  const FrameCase& c = GetParam();
  ASSERT_TRUE(packed_);
  SetConfig(R"({InitAtlasList = {"login", "main", "icons"}, InitLoadList = {"flags", "coins"},
                InitUIPreload = {"Bag"},
                Prefabs = {"prefabs/hero.prefab.json", "prefabs/pooled.prefab.json",
                           "data/t00.txt", "data/t01.txt"}})");
  engine::SceneObject* entry = engine::SceneObject::Create("Game");
  entry->AddComponent<testing_support::QuietEntry>();
  // Without this component the window entry is passed over, as the second parameter set expects.
  if (c.windowStack) entry->AddComponent<orvessa::WindowInteractHelper>();

  const std::shared_ptr<PreloadManager> manager = NewManager();
  manager->StartPreloadResources();
  for (size_t frame = 0; frame < c.progressPerFrame.size(); ++frame) {
    EXPECT_EQ(Progress(), c.progressPerFrame[frame]) << "frame " << frame + 1;
    EXPECT_FALSE(manager->IsPreloadFinished()) << "frame " << frame + 1;
    Step();
  }
  EXPECT_TRUE(manager->IsPreloadFinished());
  EXPECT_EQ(manager->CurrentLoadingAtlas(), "");
  // The lists were dropped, so a later start reads them again.
  EXPECT_FALSE(manager->spriteTable() || manager->atlasTable() || manager->winUITable());
  // The preloaded atlas is named after its tag.
  EXPECT_EQ(Cache().LoadObj("atlas/login.spriteatlas")->GetName(), "login");
  // The bundles hold no window "Bag": its load fails on its own and nothing else does.
  for (const std::string& error : log_.Errors()) {
    // Both spellings are accepted for the window's own failure; an error that mentions neither
    // fails the test.
    EXPECT_TRUE(error.find("Bag") != std::string::npos || error.find("bag") != std::string::npos)
        << error;
  }
}

// The window is the sixth element. With the window stack the count goes from 5 to 6 there and ends
// at 10; without it the count stays at 5 for that frame and ends at 9.
INSTANTIATE_TEST_SUITE_P(
    WindowStack, PreloadFrames,
    testing::Values(FrameCase{"with", true, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
                    // The window is skipped but still costs its frame.
                    FrameCase{"without", false, {1, 2, 3, 4, 5, 5, 6, 7, 8, 9}}),
    [](const testing::TestParamInfo<FrameCase>& param) { return std::string(param.param.name); });

// An empty PRELOADCONFIG is enough, because the start call reads the table whatever the lists
// hold. The line Bag:main|icons must come back for "Bag" as main and icons, in that order. The
// statics are reset first so that a table read earlier cannot give the answer.
TEST_F(PreloadManagerTest, TheWindowAtlasTableIsReadWhenThePreloadStarts) {
  orvessa::AtlasPrefabRefDict::ResetStatics();
  WriteFile(CacheSource() / "aprefdict.txt", "Bag:main|icons\n");
  ASSERT_TRUE(
      PackCacheBundles(false, R"(, {"name": "aprefdict.txt", "files": ["aprefdict.txt"]})"));
  SetConfig("{}");
  const std::shared_ptr<PreloadManager> manager = NewManager();
  manager->StartPreloadResources();
  const orvessa::AtlasPrefabRefDict::Tags tags = orvessa::AtlasPrefabRefDict::FindAtlasRef("Bag");
  // Comes before the assertions because a failed ASSERT leaves the test at once and would keep
  // this table for later tests.
  orvessa::AtlasPrefabRefDict::ResetStatics();
  ASSERT_NE(tags, nullptr);
  EXPECT_EQ(*tags, (std::vector<std::string>{"main", "icons"}));
  EXPECT_TRUE(log_.Errors().empty());
}

// The first function runs in the start call, the failing one in the first frame, the last one in
// the second, and the third frame finishes. The number 42 is dropped while the list is read, so
// its message is there right after the start and it costs no frame.
TEST_F(PreloadManagerTest, ActionsRunOnePerFrameAfterTheListsAndAScriptErrorDoesNotStopThem) {
  SetConfig(R"({Actions = {function() ran = 1 end, function() error("boom") end, 42,
                           function() ran = 3 end}})");
  const std::shared_ptr<PreloadManager> manager = NewManager();
  manager->StartPreloadResources();
  EXPECT_EQ(Lua().GetGlobal("ran").AsInteger(), 1);
  EXPECT_TRUE(log_.Contains("PRELOADCONFIG.Actions[3] is a number, not a function; skipped"));
  Step();
  EXPECT_EQ(log_.CountContaining("boom"), 1);
  EXPECT_FALSE(manager->IsPreloadFinished());
  Step();
  EXPECT_EQ(Lua().GetGlobal("ran").AsInteger(), 3);
  EXPECT_FALSE(manager->IsPreloadFinished());
  Step();
  EXPECT_TRUE(manager->IsPreloadFinished());
}

// An empty table or empty lists leave nothing to wait for, so the flag is set before the first
// frame. Without a table the preload reports the error and stays unfinished, which the three
// further frames confirm.
TEST_F(PreloadManagerTest, AnEmptyConfigFinishesInTheStartCallAndAMissingOneNever) {
  struct Case {
    const char* name;
    const char* config;
    bool finished;
  };
  for (const Case& c :
       std::vector<Case>{{"empty table", "{}", true},
                         {"empty lists", "{InitAtlasList = {}, Actions = {}}", true},
                         {"missing", "nil", false},
                         {"not a table", "'lists'", false}}) {
    SCOPED_TRACE(c.name);
    // The cases share one log; without this the last case could pass on the message left by the
    // one before it.
    log_.Clear();
    SetConfig(c.config);
    const std::shared_ptr<PreloadManager> manager = NewManager();
    manager->StartPreloadResources();
    EXPECT_EQ(manager->IsPreloadFinished(), c.finished);
    StepFrames(3);
    EXPECT_EQ(manager->IsPreloadFinished(), c.finished);
    EXPECT_EQ(log_.Contains("Not found PRELOADCONFIG!"), !c.finished);
  }
}

// A value of the wrong type where a list belongs gives an empty queue and a message, while a wrong
// element is skipped and the rest keeps its order. Positions in messages count from one, so false
// is Prefabs[2]. A key that is absent, or a default-made table, gives an empty queue.
TEST_F(PreloadManagerTest, ListsWithOtherValuesAreReadForWhatTheyHold) {
  SetConfig(R"({InitLoadList = "flags", Prefabs = {"data/t00.txt", false, "data/t01.txt"}})");
  const lua::LuaTable config = Lua().GetGlobal("PRELOADCONFIG").AsTable();
  EXPECT_TRUE(PreloadManager::GetStringFromTable(config, "InitLoadList").empty());
  EXPECT_TRUE(log_.Contains("PRELOADCONFIG.InitLoadList is a string, not a list"));
  EXPECT_EQ(PreloadManager::GetStringFromTable(config, "Prefabs"),
            (PreloadManager::StringQueue{"data/t00.txt", "data/t01.txt"}));
  EXPECT_TRUE(log_.Contains("PRELOADCONFIG.Prefabs[2] is a boolean, not a string; skipped"));
  EXPECT_TRUE(PreloadManager::GetQueueFromTable(config, "Actions").empty());
  EXPECT_TRUE(PreloadManager::GetStringFromTable(lua::LuaTable(), "Prefabs").empty());
}

// The start call loads the first text and the next two frames load the second and run the action,
// all after the test's pointer is gone. The running routine must therefore keep the manager alive
// itself.
TEST_F(PreloadManagerTest, ARunningPreloadOutlivesTheHolderThatDroppedItsManager) {
  ASSERT_TRUE(packed_);
  SetConfig(
      R"({Prefabs = {"data/t00.txt", "data/t01.txt"}, Actions = {function() done = true end}})");
  std::shared_ptr<PreloadManager> manager = NewManager();
  manager->StartPreloadResources();
  manager.reset();
  StepFrames(3);
  EXPECT_EQ(Stats()[1], 2);
  EXPECT_TRUE(Lua().GetGlobal("done").AsBool());
}

// With "{}" an accepted start would finish within the call, so an unfinished manager shows that
// the start was refused. The first manager lives on the stack with a valid owner; the second is
// shared but has a null owner.
TEST_F(PreloadManagerTest, AStartIsRefusedWithoutOwnerOrSharedHolder) {
  SetConfig("{}");
  PreloadManager unshared(engine::SceneObject::Create("Owner")->AddComponent<PreloadOwner>());
  unshared.StartPreloadResources();
  EXPECT_FALSE(unshared.IsPreloadFinished());
  EXPECT_TRUE(log_.Contains("must be held by a shared pointer"));

  auto orphan = std::make_shared<PreloadManager>(nullptr);
  orphan->StartPreloadResources();
  EXPECT_FALSE(orphan->IsPreloadFinished());
  EXPECT_TRUE(log_.Contains("the owner component is gone"));
}

// The second argument decides whether the sheet's sprites are kept. Holding "flags" twice still
// counts one sprite, an empty name is ignored without an error, and an unknown name logs one and
// leaves the count at 1.
TEST_F(PreloadManagerTest, SheetsJoinTheLooseSpritesOnlyWhenHeld) {
  ASSERT_TRUE(packed_);
  SpriteResourceMgr* sprites = SpriteResourceMgr::Instance();
  ASSERT_NE(sprites, nullptr);
  sprites->LoadSpriteSheet("flags", false);
  EXPECT_EQ(sprites->GetSpritesCount(), 0);
  sprites->LoadSpriteSheet("flags", true);
  sprites->LoadSpriteSheet("flags", true);
  EXPECT_EQ(sprites->GetSpritesCount(), 1);
  sprites->LoadSpriteSheet("", true);
  EXPECT_TRUE(log_.Errors().empty());
  sprites->LoadSpriteSheet("nowhere", true);
  EXPECT_TRUE(log_.Contains("Not found texture2d:nowhere."));
  EXPECT_EQ(sprites->GetSpritesCount(), 1);
}

TEST_F(PreloadManagerTest, AtlasPreloadsGoThroughTheCacheOrTheResourceModule) {
  ASSERT_TRUE(packed_);
  const testing_support::ScopedValue<int32_t> atlasLog(orvessa::AppDefine::AtlasLog, 2);
  struct Case {
    bool throughCache;
    const char* tag;
  };
  // The passes use different tags on purpose: a record of "main" left in the cache by the first
  // pass would break the second pass's check that nothing was cached.
  for (const Case& c : {Case{true, "main"}, Case{false, "icons"}}) {
    SCOPED_TRACE(c.throughCache ? "through the cache" : "through the resource module");
    const testing_support::ScopedValue<bool> useUiRes(orvessa::AppDefine::UseUIRes, c.throughCache);
    log_.Clear();
    SpriteResourceMgr* sprites = SpriteResourceMgr::Instance();
    sprites->PreloadAtlasAssetBundles(c.tag);
    EXPECT_TRUE(log_.Contains(std::string("== Load Sprite end, tag:") + c.tag + "  ok:True"));
    EXPECT_EQ(Cache().IsInCache(std::string("atlas/") + c.tag + ".spriteatlas"), c.throughCache);
    sprites->PreloadAtlasAssetBundles("lost");
    EXPECT_TRUE(log_.Contains("== Load Sprite end, tag:lost  ok:False"));
    // Both passes ask for "lost", so the flags of the first are cleared before the second begins.
    sprites->ClearPreloadFlags();
  }
}

// Runs the whole preload from Lua, with the manager held in a global so that later chunks and the
// wait below can reach it.
TEST_F(PreloadManagerTest, ScriptsRunThePreloadAndReadItsLists) {
  ASSERT_TRUE(packed_);
  Lua().SetGlobal("owner",
                  lua::Value(engine::SceneObject::Create("Preload")->AddComponent<PreloadOwner>()));
  testing_support::RunChunk(Lua(), R"(
    PRELOADCONFIG = {InitLoadList = {"flags"}, Actions = {function() acted = true end}}
    manager = PreloadManager.New(owner)
    listed = table.concat(PreloadManager.GetStringFromTable(PRELOADCONFIG, "InitLoadList"), ",")
    actions = #PreloadManager.GetQueueFromTable(PRELOADCONFIG, "Actions")
    manager:StartPreloadResources()
    pending = table.concat(manager.spriteTable, ",")
  )");
  EXPECT_EQ(Lua().GetGlobal("listed").AsString(), "flags");
  EXPECT_EQ(Lua().GetGlobal("actions").AsInteger(), 1);
  // The start call has already taken "flags" off the list, so the list is empty but still there;
  // after the finish it reads as nil.
  EXPECT_EQ(Lua().GetGlobal("pending").AsString(), "");
  ASSERT_TRUE(StepUntil([] {
    return testing_support::RunChunk(Lua(), "return manager.IsPreloadFinished")[0].AsBool();
  }));
  EXPECT_TRUE(Lua().GetGlobal("acted").AsBool());
  testing_support::RunChunk(Lua(), R"(
    sheets = SpriteResourceMgr.Instance:GetSpritesCount()
    dropped = manager.spriteTable == nil
    manager = nil
  )");
  EXPECT_EQ(Lua().GetGlobal("sheets").AsInteger(), 1);
  EXPECT_TRUE(Lua().GetGlobal("dropped").AsBool());
}

}  // namespace
