/*
 * Steps the ResetEnv routine and checks which parts run, in what order, and that the
 * DownLoadHelper flags asking for them end up false. Services, Lua scripts and events all write
 * into one shared list of notes, so a single comparison proves the whole sequence. The manifest
 * tests step the routine by hand over packed bundles, while the parameterized tests run it on a
 * component, frame by frame, with a Lua host and two windows. Notes must be cleared after the
 * setup and before the reset starts, or lines from the setup would be compared too.
 */
#include "resources/update/DownLoadHelperResetEnv.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "VersionFilesFixture.h"
#include "core/lua/LuaModule.h"
#include "core/lua/ScriptBindingList.h"
#include "platform/engine/assets/AssetBundleManifest.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/routine/Yield.h"
#include "platform/lua/Lua.h"
#include "resources/loaders/AssetBundleLoader.h"
#include "resources/loaders/LoaderTestSupport.h"
#include "resources/update/DownLoadHelper.h"
#include "support/ScopedSettings.h"
#include "ui/window/LuaUIController.h"

namespace {

using orvessa::AssetBundleLoader;
using orvessa::DownLoadHelper;
using orvessa::LuaUIController;
using orvessa::ResetEnvServices;
using orvessa::ResetEnvWindow;
using Notes = std::vector<std::string>;

// What the services, the scripts of either state and the events noted, in order.
Notes& Noted() {
  // The list lives for the whole process, so it survives the change of Lua state during a reload,
  // and the fixtures have to empty it themselves.
  static Notes notes;
  return notes;
}

// "Notes.Add(text)" in every state the Lua host opens.
void InstallNotes(lua::LuaState& state) {
  lua::ClassBinder<>(state, "Notes").Static("Add", [](const std::string& text) {
    Noted().push_back(text);
  });
}

// The component the reset runs on in these tests.
class ResetRunner : public engine::Behaviour {
  ENGINE_COMPONENT(ResetRunner)
};

// The type record is built on the first call and then shared; its function creates new instances
// of the component.
const engine::TypeInfo& ResetRunner::StaticType() {
  static const engine::TypeInfo type("ResetRunner", &engine::Behaviour::StaticType(),
                                     [] { return std::make_unique<ResetRunner>(); });
  return type;
}

// The flags the reset reads and clears, and its services, put back after each test.
struct SavedResetState {
  testing_support::ScopedValue<bool> i18n{DownLoadHelper::IsUpdatedI18N, false};
  testing_support::ScopedValue<bool> manifest{DownLoadHelper::IsUpdatedManifest, false};
  testing_support::ScopedValue<bool> reload{DownLoadHelper::IsReloadLuaModule, false};
  testing_support::ScopedValue<bool> bundleDict{DownLoadHelper::IsUpdateBundleDict, false};
  testing_support::ScopedValue<ResetEnvServices> services{ResetEnvServices::Installed()};
};

// Services that note each call; the window table holds `windows`.
void InstallNotingServices(const std::vector<ResetEnvWindow>& windows) {
  // This is a reference to the installed object, so the assignments below take effect at once.
  ResetEnvServices& services = ResetEnvServices::Installed();
  // The windows are captured by copy because the parameter may be a temporary that is gone when
  // the reset asks for them.
  services.windows = [windows] {
    Noted().push_back("windows");
    return windows;
  };
  services.resetLanguages = [] { Noted().push_back("resetLanguages"); };
  services.applyLanguageTexts = [](engine::SceneObject& root) {
    Noted().push_back("texts " + root.GetName());
  };
  services.refreshLanguageEmitters = [] { Noted().push_back("emitters"); };
  // The frame between the two notes shows whether the reset waits for this routine: a window
  // reopened too early would be noted before "appinit end". The lambda captures nothing, as a
  // coroutine reaches captures through the lambda object, which it may outlive.
  services.configPreloadAndAppInit = []() -> engine::Routine {
    Noted().push_back("appinit start");
    auto frame = engine::Yield::NextFrame();
    co_yield std::move(frame);
    Noted().push_back("appinit end");
  };
}

// --- the manifest alone, over the real packer's bundles ---

class DownLoadHelperResetEnvManifest : public loader_test::LoaderFixture {
 protected:
  DownLoadHelperResetEnvManifest() { Noted().clear(); }

  // One bundle "a" whose dependencies are `dependencies`, packed into `root`.
  void Pack(const std::string& dependencies, loader_test::BundleRoot root, const char* source) {
    WriteBundleSource(Folder() / source,
                      R"({"bundles": [{"name": "a", "files": ["a/**"], "dependencies": [)" +
                          dependencies + R"(]}, {"name": "b", "files": ["b/**"]}]})",
                      {"a/a.txt", "b/b.txt"});
    ASSERT_TRUE(PackBundles(Folder() / source, root));
  }

  SavedResetState saved_;
};

TEST_F(DownLoadHelperResetEnvManifest, OnlyTheManifestFlagReloadsTheManifestAndWaitsOneFrame) {
  Pack("", loader_test::BundleRoot::Streaming, "shipped");
  AssetBundleLoader::PreLoadManifest(false);
  const std::string a = "a" + BundleExt();
  ASSERT_NE(AssetBundleLoader::_assetBundleManifest(), nullptr);
  ASSERT_TRUE(AssetBundleLoader::_assetBundleManifest()->GetAllDependencies(a).empty());
  // Packed after the shipped manifest was loaded, so the new dependency can show up in memory just
  // by loading again.
  Pack("\"b\"", loader_test::BundleRoot::Persistent, "updated");
  InstallNotingServices({});
  DownLoadHelper::IsUpdatedManifest = true;

  engine::Routine reset = orvessa::ResetEnv();
  // One step runs up to the first yield, and by then the manifest is already replaced and its flag
  // cleared. The second step has nothing left but to end.
  const engine::StepResult first = reset.Step();
  EXPECT_FALSE(first.ended);
  EXPECT_EQ(first.yielded.Kind(), engine::YieldKind::NextFrame);
  EXPECT_FALSE(DownLoadHelper::IsUpdatedManifest);
  ASSERT_NE(AssetBundleLoader::_assetBundleManifest(), nullptr);
  EXPECT_EQ(AssetBundleLoader::_assetBundleManifest()->GetAllDependencies(a),
            std::vector<std::string>{"b" + BundleExt()});
  EXPECT_TRUE(log_.Contains("Reset AssetManifest."));

  EXPECT_TRUE(reset.Step().ended);
  // Nothing else: no service asked, no other flag moved, no language line.
  EXPECT_EQ(Noted(), Notes{});
  EXPECT_FALSE(DownLoadHelper::IsUpdatedI18N);
  EXPECT_FALSE(DownLoadHelper::IsReloadLuaModule);
  EXPECT_FALSE(log_.Contains("Reset I18N."));
  EXPECT_TRUE(log_.Errors().empty());
}

// --- languages and the Lua reload, with the shared Lua host ---

// A window script: its "New" notes the window's name and gives a table whose "OnOpen" notes
// the arguments.
std::string WindowScript(const std::string& name) {
  // The arguments are joined with commas, so OnOpen with 1 and "x" notes "1,x". New and OnOpen
  // note separately, which shows that a reload builds a new table before it opens the window.
  return "local W = {}\n"
         "function W.New(ctrl)\n"
         "  Notes.Add('New " +
         name +
         "')\n"
         "  local t = {}\n"
         "  function t.OnInit(self, ctrl) end\n"
         "  function t.OnOpen(self, ...)\n"
         "    Notes.Add('OnOpen " +
         name +
         " ' .. table.concat({...}, ','))\n"
         "  end\n"
         "  return t\n"
         "end\n"
         "return W\n";
}

// The name becomes part of the test's name, so it may hold just letters, digits and underscores.
// The notes are the complete expected sequence, so an extra call fails the test as much as a
// missing one.
struct ResetCase {
  const char* name;
  bool i18n;
  bool reload;
  Notes notes;
};

class DownLoadHelperResetEnv : public version_testing::VersionFilesFixture,
                               public ::testing::WithParamInterface<ResetCase> {
 protected:
  DownLoadHelperResetEnv() {
    Noted().clear();
    // The shared list serves states opened later, such as the one a reload creates. The state that
    // is already open gets the binding from the direct call below.
    orvessa::ScriptBindingList::Shared().Add(InstallNotes);
    InstallNotes(LuaStateOf(Host()));
    WriteScript("Init", "Notes.Add('Init')");
    WriteScript("Launcher", "Notes.Add('Launcher')");
    WriteScript("UI/WinA/WinA", WindowScript("WinA"));
    WriteScript("UI/WinB/WinB", WindowScript("WinB"));
  }

  // One name serves the object, the template and the window, and it has to match the script
  // folder, as in UI/WinA/WinA. The window is not opened here, so it has no Lua table yet.
  LuaUIController* MakeWindow(const std::string& name) {
    engine::SceneObject* object = engine::SceneObject::Create(name);
    auto* controller = object->AddComponent<LuaUIController>();
    controller->UITemplateName = name;
    controller->UIName = name;
    return controller;
  }

  SavedResetState saved_;
};

TEST_P(DownLoadHelperResetEnv, RunsTheStepsInOrderAndClearsTheFlags) {
  const ResetCase& item = GetParam();
  LuaUIController* opened = MakeWindow("WinA");
  // Loaded and never opened: it has no window table, so it is not opened again.
  LuaUIController* hidden = MakeWindow("WinB");
  opened->OnOpen({lua::Value(int64_t{1}), lua::Value("x")});
  ASSERT_TRUE(opened->GetLua().IsValid());
  // The old state needs the controller as a global so that the event handler below can ask for its
  // table.
  Host().SetGloabl("WIN_A", lua::Value(static_cast<engine::Object*>(opened)));
  // The old scripts' events note whether the window still had its table and the host still
  // its import cache when the event came.
  Lua("Events = { Emit = function(self, name)\n"
      "  Notes.Add('event ' .. name .. ' table=' .. tostring(WIN_A:GetLua() ~= nil))\n"
      "end }");
  InstallNotingServices({{"WinA", engine::Ref<engine::Component>(opened)},
                         {"WinB", engine::Ref<engine::Component>(hidden)}});
  // Opening WinA has already noted "New WinA" and its "OnOpen", which do not belong to the reset.
  Noted().clear();
  const uint64_t oldGeneration = LuaStateOf(Host()).Generation();
  DownLoadHelper::IsUpdatedI18N = item.i18n;
  DownLoadHelper::IsReloadLuaModule = item.reload;

  bool ended = false;
  auto* runner = engine::SceneObject::Create("Runner")->AddComponent<ResetRunner>();
  // The flag is passed as a parameter and not captured: the lambda object is gone after this
  // statement, while the coroutine runs on for several frames.
  runner->StartRoutine([](bool& done) -> engine::Routine {
    auto reset = engine::Yield::Routine(orvessa::ResetEnv());
    co_yield std::move(reset);
    done = true;
  }(ended));
  // The limit turns a reset that never finishes into a failed assertion instead of an endless
  // loop.
  for (int frame = 0; frame < 20 && !ended; ++frame) Step();

  ASSERT_TRUE(ended);
  EXPECT_EQ(Noted(), item.notes);
  EXPECT_FALSE(DownLoadHelper::IsUpdatedI18N);
  EXPECT_FALSE(DownLoadHelper::IsReloadLuaModule);
  EXPECT_FALSE(DownLoadHelper::IsUpdatedManifest);
  EXPECT_EQ(log_.Contains("Reset I18N."), item.i18n);
  EXPECT_FALSE(log_.Contains("Reset AssetManifest."));
  // The opened window keeps its last arguments; with a reload its table is of the new state.
  ASSERT_TRUE(opened->LastOnOpenArgs().has_value());
  EXPECT_EQ(opened->LastOnOpenArgs()->size(), 2U);
  EXPECT_TRUE(opened->GetLua().IsValid());
  // A new generation means a new Lua state, which must appear exactly when a reload was asked for.
  EXPECT_EQ(LuaStateOf(Host()).Generation() != oldGeneration, item.reload);
  EXPECT_TRUE(hidden->GetLua().IsEmpty());
  EXPECT_TRUE(log_.Errors().empty());
}

// With both flags the window table is asked for twice, once for the reload and once for the texts.
// The texts are applied after the app has started again and before WinA is reopened, and the
// emitters come last. The event comes before the scripts run again, while WinA still has its old
// table. WinB gets texts but no "New", as it was not open.
INSTANTIATE_TEST_SUITE_P(
    DownLoadHelper, DownLoadHelperResetEnv,
    ::testing::Values(
        ResetCase{"LanguagesOnly",
                  true,
                  false,
                  {"resetLanguages", "windows", "texts WinA", "texts WinB", "emitters"}},
        ResetCase{"LuaReloadOnly",
                  false,
                  true,
                  {"event EVT.Game.SaveAppFlowCookie table=true", "windows", "Init", "Launcher",
                   "appinit start", "appinit end", "New WinA", "OnOpen WinA 1,x"}},
        ResetCase{"LuaReloadAndLanguages",
                  true,
                  true,
                  {"resetLanguages", "event EVT.Game.SaveAppFlowCookie table=true", "windows",
                   "Init", "Launcher", "appinit start", "appinit end", "windows", "texts WinA",
                   "texts WinB", "New WinA", "OnOpen WinA 1,x", "emitters"}}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(DownLoadHelperResetEnvManifest, WithoutServicesTheResetStillEnds) {
  // All services become empty, so the language step has nothing to call and must still clear its
  // flag. The fixture's saved state puts the services back afterwards.
  ResetEnvServices::Installed() = {};
  DownLoadHelper::IsUpdatedI18N = true;
  engine::Routine reset = orvessa::ResetEnv();
  EXPECT_TRUE(reset.RunToEnd(5));
  EXPECT_FALSE(DownLoadHelper::IsUpdatedI18N);
  EXPECT_TRUE(log_.Errors().empty());
}

}  // namespace
