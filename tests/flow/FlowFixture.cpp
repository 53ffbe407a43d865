/*
 * Sets up a whole start-up in a test folder and reads back what the scripts recorded. The
 * constructor clears the static flags, packs the bundles and writes a default script for each
 * step. A test may then replace scripts, and LoadGame builds the entry scene that Step or StepTill
 * advances. The script Init creates the Lua tables `heard` and `ran`, which the query methods read
 * back. Because the flags are static, they are reset on construction and again on destruction.
 */
#include "FlowFixture.h"

#include <nlohmann/json.hpp>

#include "core/settings/AppDefine.h"
#include "device/sdk/SDK.h"
#include "flow/GameFlowSteps.h"
#include "flow/loading/Loading.h"
#include "marches/TroopsMgr.h"
#include "platform/engine/app/PackageReader.h"
#include "platform/engine/core/SceneManager.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/serial/SceneFile.h"
#include "resources/update/DownLoadHelper.h"

namespace entry_testing {

namespace {

using orvessa::DownLoadHelper;

// Each name serves as window name, script name and, in lower case, prefab path: "LoginUI" is
// packed as ui/loginui.prefab.
const char* const kWindows[] = {"Download",  "LoginMsgUI", "LoginUI",       "TopComHudLabel",
                                "TopCommon", "MainUI",     "TestUIDemoMenu"};

// The cast to unsigned char matters because std::tolower is undefined for negative values other
// than EOF.
std::string Lower(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

// A script that notes its run in `ran`.
std::string Noting(const std::string& name, const std::string& more = "") {
  // Appends to a table that Init creates, so Init has to run before any script made here. The name
  // goes into single quotes unescaped and must not contain one itself.
  return "ran[#ran + 1] = '" + name + "'\n" + more;
}

// These are statics shared by all tests of the process; a value left over from one flow would
// steer the next one.
void ResetFlags() {
  DownLoadHelper::IsDownloading = false;
  DownLoadHelper::IsUpdatedI18N = false;
  DownLoadHelper::IsUpdatedManifest = false;
  DownLoadHelper::IsGameLoggedIn = false;
  DownLoadHelper::IsGameReady = false;
  DownLoadHelper::IsMainLoaded = false;
  DownLoadHelper::IsUpdateBundleDict = false;
  DownLoadHelper::IsFirstSceneInitFinished = false;
  DownLoadHelper::IsReloadLuaModule = false;
  DownLoadHelper::IsReconnectCoroutine = 0;
  orvessa::SDK::ResetStatics();
  orvessa::ClearGameFlowStops();
  engine::PackageReader::UninstallForTesting();
}

}  // namespace

FlowFixture::FlowFixture()
    : uiLog_(orvessa::AppDefine::UILog, 1), assetKey_(orvessa::KResourceModule::AssetKey) {
  ResetFlags();
  // The window fixture's quiet entry makes way for the game's own.
  engine::DestroyImmediate(engine::SceneObject::Find("Game"));
  engine::SceneObject::Create("Root");
  // The Lua host opens a fresh state and runs the entry script "Init" below.
  Host().SetIsResetOnInit(true);
  Configure(
      "[Corvane.UI]\nUIModuleBridge = WindowLuaBridge\n[Larkspan.I18N]\nI18NLanguages = en\n");
  PackGame();
  // Helper.Tick1() gives the frame number with one extra character at each end, which sub(2, -2)
  // cuts off so that Split can parse it. Only the first argument of an event is kept, and nil adds
  // no colon: pulse 1 in frame 12 becomes "12|EUI.Down.PulseStepUpdate:1". Running Init again
  // replaces the tables, so earlier entries are lost.
  WriteScript("Init",
              "heard = {} ran = {} calls = {}\n"
              "Events = { Emit = function(self, name, ...)\n"
              "  local line = Helper.Tick1():sub(2, -2) .. '|' .. name\n"
              "  local parameter = ...\n"
              "  if parameter ~= nil then line = line .. ':' .. tostring(parameter) end\n"
              "  heard[#heard + 1] = line\n"
              "end }\n");
  WriteScript("Launcher", Noting("Launcher"));
  WriteScript("AppInit", Noting("AppInit"));
  WriteScript("SettingRecomm", Noting("SettingRecomm"));
  WriteScript("PreloadConfig", Noting("PreloadConfig", "PRELOADCONFIG = {}\n"));
  WriteScript("GameInit", Noting("GameInit"));
  WriteScript("GameStart", Noting("GameStart"));
  WriteScript("GameStartTest", Noting("GameStartTest"));
  WriteScript("GameStartGuide", Noting("GameStartGuide"));
  // Returns a table and does not note its run, so Ran() never lists it.
  WriteScript("Behaviour/SceneLuaMgr", "return {}\n");
}

// Loading and TroopsMgr are reset only here, not in the constructor. The body runs before the base
// fixture is torn down.
FlowFixture::~FlowFixture() {
  ResetFlags();
  orvessa::Loading::ResetStatics();
  orvessa::TroopsMgr::ResetStatics();
}

// A void method of its own because ASSERT_TRUE returns from the enclosing function, which a
// constructor does not allow. After a failure the constructor still goes on, but gtest then skips
// the test body.
void FlowFixture::PackGame() {
  const std::filesystem::path source = Folder() / "game-source";
  std::string bundles;
  for (const char* name : kWindows) {
    const std::string path = "ui/" + Lower(name) + ".prefab";
    // One bundle per file, named after that file. The entry ends in a comma, which stays valid
    // JSON only because the scene's entry is appended last, without one.
    bundles += R"({"name": ")" + path + R"(", "files": [")" + path + R"("]}, )";
    WriteFile(source / path, WindowJson(name));
    WriteWindowScript(name, name, RecordingScript(name));
  }
  // The quality list, the sprite index and the bundle indexes the steps read, all empty.
  for (const char* list :
       {"aqualityd.txt", "aspritedict.txt", "abdict.txt", "aprefurldict.txt", "alauncherdict"}) {
    // The sprite index is an empty JSON object; the other lists are files of zero length.
    WriteFile(source / list, std::string(list) == "aspritedict.txt" ? "{}" : "");
    bundles += R"({"name": ")" + std::string(list) + R"(", "files": [")" + list + R"("]}, )";
  }
  // The world scene: the march manager finishes its set-up when the scene's roots wake.
  WriteFile(
      source / "Scene/Main.scene.json",
      R"({"format": 1, "roots": [{"name": "Marches", "components": [{"type": "TroopsMgr"}]}]})");
  bundles += R"({"name": "Scene/Main.scene", "files": ["Scene/Main.scene.json"], "scenes": true})";
  WriteFile(source / "pack.json", R"({"bundles": [)" + bundles + "]}");
  ASSERT_TRUE(PackBundles(source, loader_test::BundleRoot::Streaming));
}

// The name may hold a subfolder, as in "Behaviour/SceneLuaMgr". Call it before LoadGame to replace
// a default script.
void FlowFixture::WriteScript(const std::string& name, const std::string& text) {
  WriteFile(Scripts() / (name + ".lua" + BundleExt()), text);
}

orvessa::Game* FlowFixture::LoadGame(orvessa::GameMode mode, bool obbStep, bool loadingScreen) {
  using nlohmann::json;
  // In the literals below, a list of key-value pairs becomes a JSON object, and the additional
  // braces around it make "components" and "children" arrays of one element.
  json roots = json::array();
  // Left out when a test wants to add the loading screen itself some frames later.
  if (loadingScreen)
    roots.push_back({{"name", "Loading"}, {"components", {{{"type", "Loading"}}}}});
  // The publisher SDK's object, which the start-up flow waits for.
  roots.push_back({{"name", "SDK"}, {"components", {{{"type", "SDK"}}}}});
  roots.push_back({{"name", "Game"},
                   {"components",
                    {{{"type", "Game"}, {"fields", {{"_playMode", static_cast<int>(mode)}}}},
                     {{"type", "WindowInteractHelper"}}}}});
  if (obbStep) {
    roots.push_back(
        {{"name", "Root"},
         {"children",
          {{{"name", "ObbDownloadHelper"}, {"components", {{{"type", "ObbDownloadHelper"}}}}}}}});
  }
  const json document = {{"format", 1}, {"roots", roots}};
  const bool built = engine::SceneFile::Build(engine::SceneManager::GetActiveScene(), "Entry",
                                              document.dump(), {});
  // EXPECT rather than ASSERT, since a fatal assertion cannot return from a function with a
  // result.
  EXPECT_TRUE(built);
  // The constructor destroyed the window fixture's "Game", so this finds the one just built.
  // Callers have to check for null.
  engine::SceneObject* game = engine::SceneObject::Find("Game");
  return game ? game->GetComponent<orvessa::Game>() : nullptr;
}

std::vector<std::string> FlowFixture::Heard() {
  std::vector<std::string> heard;
  const lua::Value value = Lua("return heard");
  // If `heard` is not a table, for instance because Init has not run yet, the list is simply
  // empty.
  if (value.GetKind() != lua::Value::Kind::Table) return heard;
  const lua::LuaTable table = value.AsTable();
  for (int64_t i = 1, n = table.Length(); i <= n; ++i) heard.push_back(table.Get(i).AsString());
  return heard;
}

namespace {

// "12|EVT.Game.InitFinished" -> (12, "EVT.Game.InitFinished").
std::pair<int, std::string> Split(const std::string& line) {
  // Splits at the first bar. A line without a leading number makes std::stoi throw.
  const size_t bar = line.find('|');
  return {std::stoi(line.substr(0, bar)), line.substr(bar + 1)};
}

}  // namespace

int FlowFixture::CountHeard(const std::string& nameAndParameter) {
  int count = 0;
  // The comparison adds 0 or 1. The parameter is part of the match: "EUI.Down.DownloadClosed:1"
  // does not count for "EUI.Down.DownloadClosed".
  for (const std::string& line : Heard()) count += Split(line).second == nameAndParameter;
  return count;
}

int FlowFixture::FirstFrameOf(const std::string& nameAndParameter) {
  for (const std::string& line : Heard()) {
    const auto [frame, what] = Split(line);
    if (what == nameAndParameter) return frame;
  }
  return -1;
}

int FlowFixture::LastFrameOf(const std::string& nameAndParameter) {
  int last = -1;
  for (const std::string& line : Heard()) {
    const auto [frame, what] = Split(line);
    // Events are kept in order, so the last match overwrites the earlier ones.
    if (what == nameAndParameter) last = frame;
  }
  return last;
}

std::vector<std::string> FlowFixture::Ran() {
  std::vector<std::string> ran;
  const lua::Value value = Lua("return ran");
  if (value.GetKind() != lua::Value::Kind::Table) return ran;
  const lua::LuaTable table = value.AsTable();
  for (int64_t i = 1, n = table.Length(); i <= n; ++i) ran.push_back(table.Get(i).AsString());
  return ran;
}

// `done` is asked before each step and once more for the result, so it must bear repeated calls:
// if it never holds, 200 frames mean 201 calls. With 0 frames nothing is stepped.
bool FlowFixture::StepTill(const std::function<bool()>& done, int frames) {
  for (int i = 0; i < frames && !done(); ++i) Step();
  return done();
}

}  // namespace entry_testing
