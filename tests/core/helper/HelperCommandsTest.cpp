/*
 * Drives Helper.DoCmd from a real Lua state and checks the native effect: a static switch, a scene
 * component, a file or the log. A table row pairs a Lua call with a function that prepares the
 * world and one that inspects it, and a single parameterised body runs arrange, log clear, call
 * and check in that order. The fixture makes its own Lua state the toolkit's state and undoes
 * that, with the static changes, when it goes. Much of what the commands touch is process-wide, so
 * the rows rely on that cleanup to stay independent.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/Subsystems.h"
#include "core/entry/AppEngine.h"
#include "core/entry/EntryFixture.h"
#include "core/helper/ScriptCommands.h"
#include "core/lua/KEGUITools.h"
#include "core/lua/LuaModule.h"
#include "core/lua/ScriptBindingList.h"
#include "core/net/GameNetwork.h"
#include "core/net/NetRecorder.h"
#include "core/settings/AppDefine.h"
#include "core/settings/PPV2Manager.h"
#include "core/settings/SceneObjectExtensions.h"
#include "core/settings/SettingHelper.h"
#include "device/diagnostics/ErrorLogReportHelper.h"
#include "device/diagnostics/FpsWatcher.h"
#include "device/window/SelfSafeAreaMgr.h"
#include "overlays/FogMgr.h"
#include "platform/engine/app/Application.h"
#include "platform/engine/core/ObjectStore.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/lua/Lua.h"
#include "platform/ui/Image.h"
#include "resources/cache/ResourceMgr.h"
#include "resources/loaders/AbstractResourceLoader.h"
#include "sprites/SpriteResourceMgr.h"
#include "sprites/fonts/FontExtenUtil.h"
#include "support/ScopedSettings.h"
#include "support/lua/LuaTestHelpers.h"
#include "ui/components/SelfStateChangeMonitor.h"
#include "world/ProceduralMgr.h"

namespace orvessa {

// A loader that finishes inside its start, so a test can release it at once.
class HeldLoader : public AbstractResourceLoader {
  ORVESSA_RESOURCE_LOADER(HeldLoader)

 public:
  static std::shared_ptr<HeldLoader> Load(const std::string& url) {
    return AutoNew<HeldLoader>(url);
  }

 protected:
  void Init(const std::string& url, LoaderInitArgs args) override {
    AbstractResourceLoader::Init(url, args);
    // Finishing in the same call as the base Init means no frame has to pass before the loader can
    // be released. The url itself serves as the result, because nothing is read from disk.
    OnFinish(LoaderResult(url));
  }
};

}  // namespace orvessa

namespace {

using orvessa::ErrorLogReportHelper;
using orvessa::Game;
using testing_support::ScopedValue;

// The entry scene (when a case asks for it) and a Lua state with every script binding that
// serves as the toolkit's script state. The process-wide switches the commands write are put
// back afterwards.
class HelperCommandsTest : public entry_testing::EntryFixture {
 protected:
  HelperCommandsTest() {
    orvessa::app::RegisterSubsystems();
    // Made before the test's state takes over: the host's first creation hands the toolkit
    // its own state.
    orvessa::LuaModule::Instance();
    // The bindings go in before the state is handed to the toolkit below, so the toolkit is not
    // pointed at a state without them.
    orvessa::ScriptBindingList::Shared().InstallInto(state_);
    // Read only after LuaModule::Instance() has run, so this is the host's state if the host was
    // created just now. Read earlier, it would miss that state and the destructor would put back
    // the wrong one.
    previousState_ = orvessa::ToolkitLuaState();
    orvessa::SetToolkitLuaState(&state_);
    orvessa::SpriteResourceMgr::ResetStatics();
  }
  // The body runs while the members are still alive, so the toolkit stops pointing at state_
  // before state_ is destroyed. The ScopedValue members put their switches back afterwards, when
  // they are destroyed in turn.
  ~HelperCommandsTest() override {
    orvessa::GameNetwork::CostProfiler = costProfiler_;
    orvessa::AppEngine::RenderWatcher = renderWatcher_;
    orvessa::ResourceMgr::ResetStatics();
    orvessa::AbstractResourceLoader::ResetStatics();
    orvessa::KEGUITools::ResetStatics();
    orvessa::SpriteResourceMgr::ResetStatics();
    orvessa::SetToolkitLuaState(previousState_);
  }

  // Returns whatever the chunk returns; the table rows ignore that and look at side effects
  // instead.
  std::vector<lua::Value> Run(const std::string& chunk) {
    return testing_support::RunChunk(state_, chunk);
  }
  lua::Value Global(const std::string& name) { return state_.GetGlobal(name); }

  // The entry with its cover; the cover is kept by reference because lookups by path skip it
  // once it is inactive.
  Game* LoadGame() {
    Game* game = LoadEntry();
    // Looked up while the cover is still active. Cover() and CoverAlpha() depend on this
    // reference, so a case must load the entry before it uses either of them.
    cover_ = engine::Ref<engine::SceneObject>(Object("Game/Splash"));
    return game;
  }
  // The entry after its first frame, with the cover put away.
  void LoadGameWithCoverAway() {
    LoadGame();
    Step();
    // With the cover inactive at the start, a case can tell a fade that began (cover active again)
    // from one that was refused (cover still inactive).
    Cover()->SetActive(false);
  }
  engine::SceneObject* Cover() { return cover_.Get(); }
  float CoverAlpha() { return Cover()->GetComponent<engine::ui::Image>()->GetColor().a; }

  // A new root object known to the scripts by its name.
  engine::SceneObject* Make(const std::string& name) {
    // The one name serves twice: as the object's name for SceneObject::Find and as the Lua global.
    // A name used in a call string, such as Watched, must therefore be a valid Lua identifier.
    engine::SceneObject* object = engine::SceneObject::Create(name);
    state_.SetGlobal(name, lua::Value(object));
    return object;
  }

  lua::LuaState state_;
  // Declared before errorCapture_, which is built from a reference to it. Members are destroyed in
  // reverse order, so the capture goes first and never refers to a dead vector.
  std::vector<testing_support::ScriptErrorReport> reports_;
  engine::Ref<engine::SceneObject> cover_;

 private:
  testing_support::ScriptErrorCapture errorCapture_{reports_};
  lua::LuaState* previousState_ = nullptr;
  ScopedValue<bool> noPP_{orvessa::PPV2Manager::noPP};
  ScopedValue<int32_t> safeAreaOffset_{orvessa::SelfSafeAreaMgr::SafeAreaOffset};
  ScopedValue<bool> logRecordNet_{orvessa::AppDefine::LogRecordNet};
  // Default member initialisers run before the constructor body, so this and the watcher below are
  // copied before any set-up in that body can change them. The destructor writes both back by
  // hand.
  bool costProfiler_ = orvessa::GameNetwork::CostProfiler;
  std::shared_ptr<orvessa::FpsWatcher> renderWatcher_ = orvessa::AppEngine::RenderWatcher;
};

// One command: what the world holds before (arrange), the script's call, and what its
// target holds afterwards (check). Cases that leave something unchanged set it first.
struct CommandCase {
  // Becomes part of the test's name, so it must be unique in the table and hold only letters and
  // digits.
  const char* name;
  const char* call;
  // Plain function pointers, so the lambdas in the table cannot capture. Whatever they need comes
  // from the fixture argument or from statics.
  void (*arrange)(HelperCommandsTest&);
  void (*check)(HelperCommandsTest&);
};

// The using-declarations below turn protected fixture members public. Without them the free
// functions and the lambdas of the table, which are not members, could not call them.
class HelperCommandsTable : public HelperCommandsTest,
                            public ::testing::WithParamInterface<CommandCase> {
 public:
  // Lets the case functions reach the fixture's helpers.
  using HelperCommandsTest::Cover;
  using HelperCommandsTest::CoverAlpha;
  using HelperCommandsTest::Global;
  using HelperCommandsTest::LoadGame;
  using HelperCommandsTest::LoadGameWithCoverAway;
  using HelperCommandsTest::log_;
  using HelperCommandsTest::Make;
  using HelperCommandsTest::Run;
  using HelperCommandsTest::StepFrames;
};

HelperCommandsTable& T(HelperCommandsTest& fixture) {
  // The cast is unchecked. It holds because the fixtures reaching the row functions come from the
  // parameterised test, which passes itself and is a HelperCommandsTable. Calling a row function
  // with another fixture type would be undefined behaviour.
  return static_cast<HelperCommandsTable&>(fixture);
}

// Serves as the arrange step of rows that need no preparation, so the test body can call the
// pointer without a null check.
void Nothing(HelperCommandsTest&) {}

// A warning naming the command and the parameter, without the value the script gave.
void ExpectKindWarning(HelperCommandsTest& f, const std::string& command,
                       const std::string& parameter, const std::string& hiddenValue) {
  // Without this flag the function would pass when no warning was logged at all, since the loop
  // would have nothing to compare.
  bool found = false;
  for (const std::string& line : T(f).log_.Warnings()) {
    // The colon after the command keeps longer names apart: a search for 'Debug.ErrorLog.Info:'
    // does not match a warning from 'Debug.ErrorLog.Info.Name:'.
    if (line.find("Helper.DoCmd " + command + ":") == std::string::npos) continue;
    found = true;
    EXPECT_NE(line.find(parameter), std::string::npos) << line;
    // The search covers the whole line, so a short hidden value is strict: with '5' as the value,
    // a 5 anywhere in the warning fails the case.
    EXPECT_EQ(line.find(hiddenValue), std::string::npos) << line;
  }
  EXPECT_TRUE(found) << "no warning for " << command;
}

void AddNetRecorder(HelperCommandsTest& f) {
  // The object is named Net, but the cases reach the recorder through NetRecorder::Instance(), not
  // by that name.
  T(f).Make("Net")->AddComponent<orvessa::NetRecorder>();
}

// The record line of a message sent after the command, once its write pass has run.
std::string RecordOfASentMessage(HelperCommandsTest& f) {
  orvessa::NetRecorder* recorder = orvessa::NetRecorder::Instance();
  // 4321 is the message number the expected record lines look for, right after the player id and a
  // tab.
  recorder->OnSend(4321);
  T(f).StepFrames(1);
  // The file is written by a worker, so the read below has to wait for it. Reading straight after
  // the frame could find the file missing or incomplete.
  RecorderWorkerOf(*recorder)->WaitOne();
  std::ifstream in(std::filesystem::path(engine::Application::PersistentDataPath()) /
                       orvessa::NetRecorder::RecordFileName,
                   std::ios::binary);
  std::ostringstream text;
  // If the file could not be opened nothing is copied and the result is an empty text, so the
  // prefix checks of the callers fail instead of passing by accident.
  text << in.rdbuf();
  return text.str();
}

ErrorLogReportHelper* AddReporterUnderEntry(HelperCommandsTest& f) {
  T(f).LoadGame();
  // Inactive, so it never wakes and is found only as the entry's child.
  engine::SceneObject* child = engine::SceneObject::Create(ErrorLogReportHelper::ChildName);
  // Must come before AddComponent: on an active object the component could wake as soon as it is
  // added.
  child->SetActive(false);
  child->GetTransform()->SetParent(engine::SceneObject::Find("Game")->GetTransform(), false);
  // The pointer lets a row set fields before the command runs, as the number gid row does with
  // serverId.
  return child->AddComponent<ErrorLogReportHelper>();
}

ErrorLogReportHelper* Reporter() {
  return ErrorLogReportHelper::Find();
}

// Each row runs as a test of its own with a fresh fixture, so the order of the rows carries no
// meaning. Rows that expect nothing to change first set a recognisable value, such as an offset of
// 7, so that an untouched target can be told from one reset to a default.
const CommandCase kCommandCases[] = {
    {"SetPidWithNetRecordingStartsTheRecordLinesWithThePlayer",
     "Helper.DoCmd('SetPid', {'p1', 'g1'})",
     [](HelperCommandsTest& f) {
       orvessa::AppDefine::LogRecordNet = true;
       AddNetRecorder(f);
     },
     [](HelperCommandsTest& f) {
       // rfind with start position 0 can match only at the very beginning, so a result of 0 means
       // the text starts with this prefix. The record must open with 'p1', a tab, '4321', a tab
       // and '< '.
       EXPECT_EQ(RecordOfASentMessage(f).rfind("p1\t4321\t< ", 0), 0U);
     }},
    {"SetPidWithoutNetRecordingLeavesTheRecorderAlone", "Helper.DoCmd('SetPid', {'p1', 'g1'})",
     [](HelperCommandsTest& f) {
       orvessa::AppDefine::LogRecordNet = false;
       AddNetRecorder(f);
     },
     [](HelperCommandsTest& f) {
       // With the switch off the command must not reach the recorder, although one exists. The
       // line therefore still opens with the PidEmpty placeholder and not with 'p1'.
       EXPECT_EQ(RecordOfASentMessage(f).rfind(
                     std::string(orvessa::NetRecorder::PidEmpty) + "\t4321\t< ", 0),
                 0U);
     }},
    {"SetPidTakesWholeNumbersAsIds", "Helper.DoCmd('SetPid', {1234567, 89})",
     [](HelperCommandsTest& f) {
       orvessa::AppDefine::LogRecordNet = true;
       AddNetRecorder(f);
     },
     [](HelperCommandsTest& f) {
       // The number 1234567 has to arrive as plain digits, without a decimal point or an exponent.
       EXPECT_EQ(RecordOfASentMessage(f).rfind("1234567\t4321\t< ", 0), 0U);
     }},
    {"SetPidWithATableItemChangesNothing", "Helper.DoCmd('SetPid', {{secret = 'x'}, 'g1'})",
     [](HelperCommandsTest& f) {
       orvessa::AppDefine::LogRecordNet = true;
       AddNetRecorder(f);
     },
     [](HelperCommandsTest& f) {
       // The table in the first place spoils the call, so the id stays at its placeholder. The
       // warning checked below names the place, 'item 1', and must not show the key 'secret' from
       // inside the table.
       EXPECT_EQ(RecordOfASentMessage(f).rfind(
                     std::string(orvessa::NetRecorder::PidEmpty) + "\t4321\t< ", 0),
                 0U);
       ExpectKindWarning(f, "SetPid", "item 1", "secret");
     }},
    {"SaveConfigToFileWritesTheSettingsFile", "Helper.DoCmd('SaveConfigToFile')",
     [](HelperCommandsTest&) { std::filesystem::remove(orvessa::SettingHelper::FilePath()); },
     [](HelperCommandsTest&) {
       // The arrange step removed the file, so its presence can only come from this command.
       EXPECT_TRUE(std::filesystem::exists(orvessa::SettingHelper::FilePath()));
     }},
    {"QualityApplyAppliesTheLevels", "Helper.DoCmd('QualityApply', {})", Nothing,
     [](HelperCommandsTest& f) { EXPECT_TRUE(T(f).log_.Contains("-- level:")); }},
    {"TopFadeInWithAnEmptyTableFadesOverAThirdOfASecond", "Helper.DoCmd('TopFadeIn', {})",
     [](HelperCommandsTest& f) { T(f).LoadGameWithCoverAway(); },
     [](HelperCommandsTest& f) {
       // Checked before any frame has run: the call itself must activate the cover and set it
       // fully opaque.
       EXPECT_TRUE(T(f).Cover()->ActiveSelf());
       EXPECT_FLOAT_EQ(T(f).CoverAlpha(), 1.0f);
       T(f).StepFrames(8);  // 0.16 s of 0.3
       EXPECT_GT(T(f).CoverAlpha(), 0.0f);
       EXPECT_LT(T(f).CoverAlpha(), 1.0f);
       // Eight and nine frames make 17, at 0.02 s each 0.34 s, which is past the 0.3 s of the
       // default duration. The cover must then be transparent and inactive again.
       T(f).StepFrames(9);
       EXPECT_FLOAT_EQ(T(f).CoverAlpha(), 0.0f);
       EXPECT_FALSE(T(f).Cover()->ActiveSelf());
     }},
    {"TopFadeOutHeldCallsEndcall",
     "done = 0 Helper.DoCmd('TopFadeOut', {duration = 0.1, hold = true, endcall = function() "
     "done = done + 1 end})",
     [](HelperCommandsTest& f) { T(f).LoadGameWithCoverAway(); },
     [](HelperCommandsTest& f) {
       // A fade out starts from the transparent end, and that starting value is already set when
       // the call returns.
       EXPECT_FLOAT_EQ(T(f).CoverAlpha(), 0.0f);
       // Four frames are 0.08 s, still short of the 0.1 s asked for, so endcall must not have run
       // yet. The next four reach 0.16 s, and the count of exactly 1 also rules out a repeated
       // callback.
       T(f).StepFrames(4);
       EXPECT_EQ(T(f).Global("done").AsInteger(), 0);
       T(f).StepFrames(4);
       EXPECT_EQ(T(f).Global("done").AsInteger(), 1);
       // With hold set the cover stays active and opaque after the fade, unlike the end of a fade
       // in.
       EXPECT_TRUE(T(f).Cover()->ActiveSelf());
       EXPECT_FLOAT_EQ(T(f).CoverAlpha(), 1.0f);
     }},
    {"TopFadeInWithATextDurationDoesNotFade", "Helper.DoCmd('TopFadeIn', {duration = 'slow'})",
     [](HelperCommandsTest& f) { T(f).LoadGameWithCoverAway(); },
     [](HelperCommandsTest& f) {
       // The two frames give a fade that was wrongly started the time to show itself before the
       // cover is checked.
       T(f).StepFrames(2);
       EXPECT_FALSE(T(f).Cover()->ActiveSelf());
       ExpectKindWarning(f, "TopFadeIn", "duration", "slow");
     }},
    {"TopFadeOutWithAnEndcallThatIsNoFunctionDoesNotFade",
     "Helper.DoCmd('TopFadeOut', {endcall = 5})",
     [](HelperCommandsTest& f) { T(f).LoadGameWithCoverAway(); },
     [](HelperCommandsTest& f) {
       T(f).StepFrames(2);
       EXPECT_FALSE(T(f).Cover()->ActiveSelf());
       ExpectKindWarning(f, "TopFadeOut", "endcall", "5");
     }},
    {"TopFadeInWithoutTheEntrySaysSo", "Helper.DoCmd('TopFadeIn', {})", Nothing,
     [](HelperCommandsTest& f) { EXPECT_TRUE(T(f).log_.Contains("there is no Game entry")); }},
    {"RefrehVersionClearsTheOverlayVersion", "Helper.DoCmd('RefrehVersion')",
     [](HelperCommandsTest& f) {
       T(f).LoadGame();
       // The row replaces the process-wide watcher; the fixture's destructor puts the earlier one
       // back.
       orvessa::AppEngine::RenderWatcher = std::make_shared<orvessa::FpsWatcher>(0.95f);
       orvessa::AppEngine::EngineInstance()->SetVersion("v1.2.3");
     },
     [](HelperCommandsTest& f) {
       // The overlay's next text block shows the application's own version line again.
       orvessa::FpsWatcher& overlay = *orvessa::AppEngine::RenderWatcher;
       // The overlay renews its text only every so many frames. The loop makes one pass more than
       // TextRefreshFrames, so the text read below is not one from before the command.
       for (int i = 0; i <= orvessa::FpsWatcher::TextRefreshFrames; ++i) {
         T(f).StepFrames(1);
         overlay.OnUIUpdate();
       }
       // The assertion leaves the check when there is no text block, since the next line
       // dereferences it.
       ASSERT_TRUE(overlay.CacheText);
       const std::string& text = overlay.CacheText->GetText();
       EXPECT_EQ(text.find("v1.2.3"), std::string::npos) << text;
       EXPECT_NE(text.find("Version:"), std::string::npos) << text;
     }},
    {"RefreshFocusCityWithoutACityKeepsNoFocus", "Helper.DoCmd('RefreshFocusCity')",
     [](HelperCommandsTest& f) { T(f).Make("Streaming")->AddComponent<orvessa::ProceduralMgr>(); },
     [](HelperCommandsTest& f) {
       // -1 is the value for no focused city. The empty warning list shows that a missing city is
       // an ordinary case here, in contrast to a missing ProceduralMgr, which the next row expects
       // to be reported.
       EXPECT_EQ(orvessa::ProceduralMgr::Instance()->FoucusCityID(), -1);
       EXPECT_TRUE(T(f).log_.Warnings().empty());
     }},
    {"RefreshFocusCityWithoutStreamingSaysSo", "Helper.DoCmd('RefreshFocusCity')", Nothing,
     [](HelperCommandsTest& f) { EXPECT_TRUE(T(f).log_.Contains("there is no ProceduralMgr")); }},
    {"FogInfoReportsTheFirstPosition",
     "Helper.DoCmd('FogInfo', {Vector3.New(5, 0, 5), Vector3.New(35, 0, 5)})",
     [](HelperCommandsTest& f) { T(f).Make("Fog")->AddComponent<orvessa::FogMgr>(); },
     [](HelperCommandsTest& f) {
       EXPECT_TRUE(T(f).log_.Contains("--FogInfo Pos:(833, 833, 0)\n"));
       // The position 5 is reported as 833, so at the same scale 35 would give 5833. Its absence
       // shows that the second position was not reported.
       EXPECT_FALSE(T(f).log_.Contains("5833"));
     }},
    {"FogInfoWithAnEmptyArrayDoesNothing", "Helper.DoCmd('FogInfo', {})",
     [](HelperCommandsTest& f) { T(f).Make("Fog")->AddComponent<orvessa::FogMgr>(); },
     [](HelperCommandsTest& f) { EXPECT_TRUE(T(f).log_.Lines().empty()); }},
    {"FogInfoWithATextPositionDoesNothing", "Helper.DoCmd('FogInfo', {'5,0,5'})",
     [](HelperCommandsTest& f) { T(f).Make("Fog")->AddComponent<orvessa::FogMgr>(); },
     [](HelperCommandsTest& f) {
       EXPECT_FALSE(T(f).log_.Contains("--FogInfo"));
       ExpectKindWarning(f, "FogInfo", "item 1", "5,0,5");
     }},
    {"AtlasInfoWritesOneReportPerName", "Helper.DoCmd('AtlasInfo', {'icon_a', 'icon_b'})", Nothing,
     [](HelperCommandsTest& f) {
       // Two names in the array must give two reports, so both are looked for.
       EXPECT_TRUE(T(f).log_.Contains("icon_a Tag = ''"));
       EXPECT_TRUE(T(f).log_.Contains("icon_b Tag = ''"));
     }},
    {"BundleProfileBeginSwitchesLoadRecordingOn", "Helper.DoCmd('BundleProfileBegin')",
     [](HelperCommandsTest& f) { T(f).Make("Cache")->AddComponent<orvessa::ResourceMgr>(); },
     [](HelperCommandsTest&) {
       EXPECT_TRUE(orvessa::ResourceMgr::Instance()->EnableLoadRecorde());
     }},
    {"BundleProfileEndSwitchesItOff", "Helper.DoCmd('BundleProfileEnd')",
     [](HelperCommandsTest& f) {
       // Recording is switched on first, because a flag that was off from the start would prove
       // nothing.
       T(f).Make("Cache")->AddComponent<orvessa::ResourceMgr>()->SetEnableLoadRecorde(true);
     },
     [](HelperCommandsTest&) {
       EXPECT_FALSE(orvessa::ResourceMgr::Instance()->EnableLoadRecorde());
     }},
    {"NetMsgCostProfilerStopClearsTheFlag", "Helper.DoCmd('NetMsgCostProfilerStop')",
     [](HelperCommandsTest&) { orvessa::GameNetwork::CostProfiler = true; },
     [](HelperCommandsTest&) { EXPECT_FALSE(orvessa::GameNetwork::CostProfiler); }},
    {"QuitAsksToQuit", "Helper.DoCmd('Quit')", Nothing,
     [](HelperCommandsTest&) { EXPECT_TRUE(engine::Application::QuitRequested()); }},
    {"FontExtenDefineReplacesTheRanges",
     "Helper.DoCmd('FontExtenDefine', {'0e01,0e5b,font_th', '0600,06FF,font_ar'})",
     [](HelperCommandsTest& f) { T(f).Make("Fonts")->AddComponent<orvessa::FontExtenUtil>(); },
     [](HelperCommandsTest&) {
       // The texts split at the commas into a first code, a last code and a font name. The codes
       // are hexadecimal without a prefix and in either letter case: '0600,06FF,font_ar' becomes
       // the key {0x0600, 0x06ff}.
       const auto& ranges = orvessa::FontExtenUtil::Instance()->CodePoints2Font();
       ASSERT_EQ(ranges.size(), 2U);
       EXPECT_EQ(ranges.at({0x0e01, 0x0e5b}), "font_th");
       EXPECT_EQ(ranges.at({0x0600, 0x06ff}), "font_ar");
     }},
    {"FontExtenDefineWithoutTheComponentIsAnError",
     "Helper.DoCmd('FontExtenDefine', {'0e01,0e5b,font_th'})", Nothing,
     [](HelperCommandsTest& f) {
       // The size is asserted first because the next line indexes the list.
       ASSERT_EQ(T(f).log_.Errors().size(), 1U);
       EXPECT_NE(T(f).log_.Errors()[0].find("FontExtenUtil"), std::string::npos);
     }},
    {"AddMonitorAddsTheMonitor", "Helper.DoCmd('AddMonitor', {Watched})",
     [](HelperCommandsTest& f) { T(f).Make("Watched"); },
     [](HelperCommandsTest& f) {
       engine::SceneObject* watched = engine::SceneObject::Find("Watched");
       EXPECT_NE(watched->GetComponent<orvessa::SelfStateChangeMonitor>(), nullptr);
       // The message carries the object's Uri, so the expected text is computed from the same
       // object instead of being written out.
       EXPECT_TRUE(T(f).log_.Contains(
           "AddMonitor OK, target:" + orvessa::SceneObjectExtensions::GetUri(watched) + "\n"));
       EXPECT_TRUE(T(f).log_.Errors().empty());
     }},
    {"AddMonitorTwiceKeepsOneMonitor", "Helper.DoCmd('AddMonitor', {Watched})",
     [](HelperCommandsTest& f) {
       T(f).Make("Watched")->AddComponent<orvessa::SelfStateChangeMonitor>();
     },
     [](HelperCommandsTest& f) {
       engine::SceneObject* watched = engine::SceneObject::Find("Watched");
       // The arrange step already added one monitor, so a size of 1 means the command found it and
       // did not add a second.
       EXPECT_EQ(watched->GetComponents<orvessa::SelfStateChangeMonitor>().size(), 1U);
       EXPECT_TRUE(T(f).log_.Contains("AddMonitor ignore, already existed!\n"));
     }},
    {"AddMonitorWithoutAnObjectIsAnError", "Helper.DoCmd('AddMonitor', {})", Nothing,
     [](HelperCommandsTest& f) {
       ASSERT_EQ(T(f).log_.Errors().size(), 1U);
       EXPECT_NE(T(f).log_.Errors()[0].find("no scene object"), std::string::npos);
     }},
    {"AddMonitorOnADestroyedObjectFindsItMissing", "Helper.DoCmd('AddMonitor', {Watched})",
     [](HelperCommandsTest& f) { engine::DestroyImmediate(T(f).Make("Watched")); },
     [](HelperCommandsTest& f) {
       // The script still holds a value for the destroyed object. This must be told apart from the
       // row above, where the table holds no object at all and an error is logged.
       EXPECT_TRUE(T(f).log_.Contains("AddMonitor failed, Target Is Missing \n"));
     }},
    {"ErrorLogInfoStoresGidAndServer",
     "Helper.DoCmd('Debug.ErrorLog.Info', {gid = 'g7', serverid = 's9'})",
     [](HelperCommandsTest& f) { AddReporterUnderEntry(f); },
     [](HelperCommandsTest&) {
       // The reporter is inactive and found as the entry's child; the assertion guards the
       // dereferences that follow.
       ASSERT_NE(Reporter(), nullptr);
       EXPECT_EQ(Reporter()->gid, "g7");
       EXPECT_EQ(Reporter()->serverId, "s9");
     }},
    {"ErrorLogInfoNameStoresTheRoleName",
     "Helper.DoCmd('Debug.ErrorLog.Info.Name', {name = 'Ann'})",
     [](HelperCommandsTest& f) { T(f).Make("Reporter")->AddComponent<ErrorLogReportHelper>(); },
     [](HelperCommandsTest&) { EXPECT_EQ(ErrorLogReportHelper::Instance()->roleName, "Ann"); }},
    {"ErrorLogInfoWithANumberGidChangesNothing",
     "Helper.DoCmd('Debug.ErrorLog.Info', {gid = 1.5, serverid = 's9'})",
     [](HelperCommandsTest& f) { AddReporterUnderEntry(f)->serverId = "old"; },
     [](HelperCommandsTest& f) {
       // The serverid 's9' is valid on its own, yet the bad gid keeps it from being stored. The
       // fields are taken together or not at all.
       EXPECT_EQ(Reporter()->serverId, "old");
       ExpectKindWarning(f, "Debug.ErrorLog.Info", "gid", "1.5");
     }},
    {"ErrorLogInfoWithoutAReporterDoesNothing",
     "Helper.DoCmd('Debug.ErrorLog.Info', {gid = 'g7', serverid = 's9'})", Nothing,
     [](HelperCommandsTest& f) {
       // A missing reporter is accepted in silence: neither an error nor a warning may appear.
       EXPECT_EQ(Reporter(), nullptr);
       EXPECT_TRUE(T(f).log_.Errors().empty());
       EXPECT_TRUE(T(f).log_.Warnings().empty());
     }},
    {"NotUsePPSetsTheOffSwitch", "Helper.DoCmd('NotUsePP')",
     [](HelperCommandsTest&) { orvessa::PPV2Manager::noPP = false; },
     [](HelperCommandsTest&) { EXPECT_TRUE(orvessa::PPV2Manager::noPP); }},
    {"SetSafeAreaOffsetTakesTheFirstItem", "Helper.DoCmd('SetSafeAreaOffset', {12, 40})", Nothing,
     [](HelperCommandsTest&) { EXPECT_EQ(orvessa::SelfSafeAreaMgr::SafeAreaOffset, 12); }},
    {"SetSafeAreaOffsetWithAnEmptyArrayKeepsTheOffset", "Helper.DoCmd('SetSafeAreaOffset', {})",
     [](HelperCommandsTest&) { orvessa::SelfSafeAreaMgr::SafeAreaOffset = 7; },
     [](HelperCommandsTest&) { EXPECT_EQ(orvessa::SelfSafeAreaMgr::SafeAreaOffset, 7); }},
    {"SetSafeAreaOffsetWithATextKeepsTheOffset", "Helper.DoCmd('SetSafeAreaOffset', {'twelve'})",
     [](HelperCommandsTest&) { orvessa::SelfSafeAreaMgr::SafeAreaOffset = 7; },
     [](HelperCommandsTest& f) {
       EXPECT_EQ(orvessa::SelfSafeAreaMgr::SafeAreaOffset, 7);
       ExpectKindWarning(f, "SetSafeAreaOffset", "item 1", "twelve");
     }},
    {"AParameterThatIsNoTableChangesNothing", "Helper.DoCmd('SetSafeAreaOffset', 12)",
     [](HelperCommandsTest&) { orvessa::SelfSafeAreaMgr::SafeAreaOffset = 7; },
     [](HelperCommandsTest& f) {
       // The number 12 would be a fitting offset inside a table, but the parameter itself must be
       // a table, so 7 stays.
       EXPECT_EQ(orvessa::SelfSafeAreaMgr::SafeAreaOffset, 7);
       ExpectKindWarning(f, "SetSafeAreaOffset", "table", "12");
     }},
    // A command that takes no parameters runs whatever stray value comes with it.
    {"SaveConfigToFileRunsWithAStrayValue", "Helper.DoCmd('SaveConfigToFile', 'now')",
     [](HelperCommandsTest&) { std::filesystem::remove(orvessa::SettingHelper::FilePath()); },
     [](HelperCommandsTest& f) {
       EXPECT_TRUE(std::filesystem::exists(orvessa::SettingHelper::FilePath()));
       // The absence of warnings matters as much as the file: the stray value must not be judged
       // at all.
       EXPECT_TRUE(T(f).log_.Warnings().empty());
     }},
    {"QualityApplyRunsWithAStrayNumber", "Helper.DoCmd('QualityApply', 1)", Nothing,
     [](HelperCommandsTest& f) { EXPECT_TRUE(T(f).log_.Contains("-- level:")); }},
    {"NotUsePPRunsWithAStrayFlag", "Helper.DoCmd('NotUsePP', true)",
     [](HelperCommandsTest&) { orvessa::PPV2Manager::noPP = false; },
     [](HelperCommandsTest&) { EXPECT_TRUE(orvessa::PPV2Manager::noPP); }},
    {"AddMonitorWithAStrayValueSaysSoOnce", "Helper.DoCmd('AddMonitor', 'Root')", Nothing,
     [](HelperCommandsTest& f) {
       // Counting the lines of every level ensures that the warning about the parameter is not
       // followed by the 'no scene object' error.
       EXPECT_EQ(T(f).log_.Lines().size(), 1u);
       ExpectKindWarning(f, "AddMonitor", "table", "Root");
     }},
    {"ForceReleseLoaderMakesReleasedLoadersDueNow", "Helper.DoCmd('ForceReleseLoader')",
     [](HelperCommandsTest& f) {
       T(f).Make("Cache")->AddComponent<orvessa::ResourceMgr>();
       // The long wait keeps a released loader in the unused list, so that only the command can
       // make it due during the case.
       orvessa::AbstractResourceLoader::LoaderDisposeTime = 100.0f;
       orvessa::HeldLoader::Load("held")->Release();
       // Moves the released loader into the unused list; the assertion below confirms that this
       // starting point was reached.
       orvessa::AbstractResourceLoader::DoGarbageCollect();
       ASSERT_EQ(orvessa::AbstractResourceLoader::UnUsesLoaderCount(), 1);
     },
     [](HelperCommandsTest&) {
       // One loader is collected at once, although the wait was set to 100 and no time has passed.
       EXPECT_EQ(orvessa::AbstractResourceLoader::CheckGcCollect(), 1);
       EXPECT_EQ(orvessa::AbstractResourceLoader::UnUsesLoaderCount(), 0);
     }},
    {"ReloadDictReadsTheSpriteIndexAgain", "Helper.DoCmd('ReloadDict')", Nothing,
     [](HelperCommandsTest& f) {
       // Without an asset cache the index cannot be read; the manager says so.
       EXPECT_TRUE(T(f).log_.Contains("no asset cache to read"));
     }},
    {"AnUnknownCommandDoesNothingAndSaysNothing", "Helper.DoCmd('NoSuchCommand', {1, 2})",
     [](HelperCommandsTest&) { orvessa::SelfSafeAreaMgr::SafeAreaOffset = 7; },
     [](HelperCommandsTest& f) {
       // An unknown name must leave no trace, neither a changed value nor a log line. The offset
       // stands in for the targets here.
       EXPECT_EQ(orvessa::SelfSafeAreaMgr::SafeAreaOffset, 7);
       EXPECT_TRUE(T(f).log_.Lines().empty());
     }},
};

TEST_P(HelperCommandsTable, RunsTheCommandOnItsTarget) {
  const CommandCase& c = GetParam();
  // The table is built before the case, so its first build logs nothing into the case.
  orvessa::ScriptCommands::Get();
  c.arrange(*this);
  // Arranging can log lines of its own, for example while components are added. Clearing after it
  // and before the call lets the checks count lines and demand an empty log.
  log_.Clear();
  Run(c.call);
  c.check(*this);
}

// The generator names each test after its row, so a failure shows the row's name and not its
// index.
INSTANTIATE_TEST_SUITE_P(Helper, HelperCommandsTable, ::testing::ValuesIn(kCommandCases),
                         [](const auto& param) { return std::string(param.param.name); });

}  // namespace
