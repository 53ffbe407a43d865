/*
 * Runs the settings registry against a real file, a Lua state and the static places where settings
 * live, such as sound, quality and language. Load reads key=value lines, puts the values into
 * their live places and mirrors them in Lua globals. Change and Chang write the live places at
 * once, while the globals and the file wait for a save. Save writes the values that differ from
 * their defaults, with bloom as an exception. Since the live places are static, the fixture resets
 * them before Init and again at the end.
 */
#include "core/settings/SettingHelper.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <gtest/gtest.h>

#include "app/Subsystems.h"
#include "core/entry/EngineConfigs.h"
#include "core/helper/Helper.h"
#include "core/lua/LuaModule.h"
#include "core/lua/ScriptBindingList.h"
#include "core/settings/PPV2Manager.h"
#include "core/settings/QualityManager.h"
#include "device/sound/SoundManager.h"
#include "device/window/SelfSafeAreaMgr.h"
#include "marches/TroopsMgr.h"
#include "platform/engine/app/Application.h"
#include "platform/engine/app/SystemInfo.h"
#include "platform/engine/assets/Resources.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/time/Time.h"
#include "support/PlayerFixture.h"
#include "support/lua/LuaTestHelpers.h"
#include "ui/i18n/I18NModule.h"

namespace {

using orvessa::I18NModule;
using orvessa::QualityManager;
using orvessa::SettingHelper;
using orvessa::SoundManager;

// Every live place of the settings at its start-up value, so each test begins where a fresh
// process does.
void ResetLivePlaces() {
  QualityManager::SetLevel(0);
  QualityManager::SetSceneDetail(0);
  QualityManager::SetEffectDetail(0);
  QualityManager::SetShadowDetail(0);
  engine::Application::SetTargetFrameRate(-1);
  orvessa::PPV2Manager::EnableBloom(false);
  SoundManager::isOpenMusic = true;
  SoundManager::isOpenSound = true;
  SoundManager::volMusic = 1.0f;
  SoundManager::volSound = 1.0f;
  orvessa::TroopsMgr::SimplyTroopsNum = orvessa::TroopsMgr::DefaultSimplyTroopsNum;
  orvessa::TroopsMgr::SimplySkillNum = orvessa::TroopsMgr::DefaultSimplySkillNum;
  // 0 here and -1 on the next line mean that neither marker has been stored. IsNeedReset answers
  // true in that state and false once both have been given values.
  SettingHelper::hashCode = 0;
  SettingHelper::devicesRecommID = -1;
  // True while a delayed save is pending; a value left over from an earlier test would report a
  // save that is not coming.
  SettingHelper::wattingBusying = false;
}

// A player, the Lua host's state with every binding, a persistent folder for the settings file
// and an engine configuration listing three languages (en, fr, de).
class SettingHelperTest : public testing_support::PlayerFixture {
 protected:
  SettingHelperTest() {
    orvessa::app::RegisterSubsystems();
    orvessa::ScriptBindingList::Shared().InstallInto(Lua());
    std::filesystem::create_directories(Folder() / "resources");
    // The stream is a temporary, so it is flushed and closed at the end of this statement.
    // PreloadConfigs below can then read the complete file.
    std::ofstream(Folder() / "resources" / "AppConfigs.txt", std::ios::binary)
        << "[Larkspan.I18N]\nI18NLanguages=en,fr,de\n";
    engine::Resources::SetFolder((Folder() / "resources").string());
    // Must follow SetFolder, since it reads the configuration from there. The order en, fr, de
    // gives the language indexes 0, 1 and 2 used by the tests.
    orvessa::EngineConfigs::PreloadConfigs(true);
    ResetLivePlaces();
    I18NModule::SetLang("en");
    // Without a build name a save leaves out the BCODE line, which keeps the expected file texts
    // in most tests short.
    Lua().SetGlobal("APP_BUILDNAME", lua::Value());
    SettingHelper::Instance()->Init();
  }
  ~SettingHelperTest() override {
    ResetLivePlaces();
    Lua().SetGlobal("APP_BUILDNAME", lua::Value());
    I18NModule::SetLang("en");
    engine::Resources::SetFolder("");
    // Loads the configuration again after the folder change, so the three test languages do not
    // stay in memory for later tests.
    orvessa::EngineConfigs::PreloadConfigs(true);
  }

  static lua::LuaState& Lua() { return LuaStateOf(*orvessa::LuaModule::Instance()); }
  static SettingHelper& Settings() { return *SettingHelper::Instance(); }

  static void WriteSettingsFile(const std::string& text) {
    std::filesystem::create_directories(engine::Application::PersistentDataPath());
    // Binary mode writes the bytes as given, which the case with "\r\n" line ends depends on.
    std::ofstream(SettingHelper::FilePath(), std::ios::binary) << text;
  }
  // A missing file also reads as empty text, so tests that care whether the file is there ask the
  // file system instead.
  static std::string SettingsFile() {
    std::ifstream stream(SettingHelper::FilePath(), std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
  }
  static int64_t GlobalInt(const std::string& name) {
    return testing_support::RunChunk(Lua(), "return " + name).at(0).AsInteger();
  }
};

TEST_F(SettingHelperTest, AFreshInstallAppliesTheDefaultsAndSavesOnlyWhatDiffers) {
  // Moves the live places away from their defaults first. The values checked after Load must then
  // have been put there by Load, even though no file exists.
  QualityManager::SetLevel(2);
  SoundManager::CloseMusic();
  SoundManager::volSound = 0.25f;
  I18NModule::SetLang("de");

  SettingHelper::Load();

  EXPECT_EQ(QualityManager::Level(), 0);
  EXPECT_EQ(QualityManager::EffectDetail(), QualityManager::DefaultEffectDetail);
  EXPECT_EQ(QualityManager::FrameRate(), 60);
  EXPECT_TRUE(SoundManager::isOpenMusic);
  EXPECT_FLOAT_EQ(SoundManager::volSound, 1.0f);
  EXPECT_EQ(I18NModule::Lang(), "en") << "the device's language, without a script hook";
  EXPECT_EQ(GlobalInt("VOLUMEMUSIC"), 100);
  EXPECT_EQ(GlobalInt("DEVRID"), -1);
  EXPECT_EQ(testing_support::RunChunk(Lua(), "return DEVICEMODEL").at(0).AsString(),
            engine::SystemInfo::DeviceModel());
  EXPECT_TRUE(log_.Warnings().empty()) << "a missing file is no fault";
  // A fresh install has stored neither the hash nor the device recommendation, so a reset is still
  // called for.
  EXPECT_TRUE(SettingHelper::IsNeedReset());

  // With a build name present, the save adds BCODE, the hash of that name. Level, volumes and
  // language are at their defaults and get no line.
  Lua().SetGlobal("APP_BUILDNAME", lua::Value("1.4.2.10050"));
  SettingHelper::Save();
  // Bloom reads 0 whatever was set, so its line is always there.
  EXPECT_EQ(SettingsFile(), "ENABLEBLOOM=0\nBCODE=" +
                                std::to_string(orvessa::Helper::GetStrHash("1.4.2.10050")) + "\n");
  EXPECT_TRUE(log_.Contains("==== Write usersettingdata To " + SettingHelper::FilePath()));
}

struct FileCase {
  const char* what;
  const char* file;
  bool musicOn;
  float volMusic;
  int32_t quality;
  // What the next save writes.
  const char* saved;
  // A missing file loads silently, but a file that exists and is empty gives a warning, although
  // both end with the defaults.
  const char* warning;  // "" for none
};

TEST_F(SettingHelperTest, LoadReadsEachLineAndDefaultsWhatItCannotRead) {
  // The 53 and 59 percent case guards the way back from float to percent. 0.59f is slightly below
  // 0.59, so times 100 it is just under 59 and cutting off the fraction would save 58; rounding
  // keeps 59.
  const FileCase cases[] = {
      {"music switched off", "PLAYMUSIC=0\n", false, 1.0f, 0, "ENABLEBLOOM=0\nPLAYMUSIC=0\n", ""},
      {"any value but 1 switches music off and saves as 0", "PLAYMUSIC=2\n", false, 1.0f, 0,
       "ENABLEBLOOM=0\nPLAYMUSIC=0\n", ""},
      {"a volume above 100 is full volume, so the line goes", "VOLUMEMUSIC=150\n", true, 1.0f, 0,
       "ENABLEBLOOM=0\n", ""},
      {"a volume without an exact float keeps its percent", "VOLUMESOUND=53\nVOLUMEMUSIC=59\n",
       true, 0.59f, 0, "ENABLEBLOOM=0\nVOLUMEMUSIC=59\nVOLUMESOUND=53\n", ""},
      {"half volume and level 2, saved in registration order",
       "VOLUMEMUSIC=50\nGRAPHICSQUALITY=2\n", true, 0.5f, 2,
       "GRAPHICSQUALITY=2\nENABLEBLOOM=0\nVOLUMEMUSIC=50\n", ""},
      {"a value that is no integer takes its default, the rest still loads",
       "GRAPHICSQUALITY=high\nPLAYMUSIC=0\n", false, 1.0f, 0, "ENABLEBLOOM=0\nPLAYMUSIC=0\n",
       "usersettingdata.json: the value of GRAPHICSQUALITY is not an integer"},
      {"a line without a key is skipped, the rest still loads",
       "PLAYMUSIC=0\nnot a setting\r\nVOLUMEMUSIC=30\r\n", false, 0.3f, 0,
       "ENABLEBLOOM=0\nPLAYMUSIC=0\nVOLUMEMUSIC=30\n", "line 2 has no key=value"},
      {"an empty file applies the defaults", "", true, 1.0f, 0, "ENABLEBLOOM=0\n",
       "Load setting failed! usersettingdata.json"},
  };
  for (const FileCase& c : cases) {
    SCOPED_TRACE(c.what);
    // The cases share one fixture, so settings applied by the previous file have to be cleared
    // before the next is loaded.
    ResetLivePlaces();
    log_.Clear();
    WriteSettingsFile(c.file);

    SettingHelper::Load();

    EXPECT_EQ(SoundManager::isOpenMusic, c.musicOn);
    EXPECT_FLOAT_EQ(SoundManager::volMusic, c.volMusic);
    EXPECT_EQ(QualityManager::Level(), c.quality);
    // The mirror holds the normalized value, not the file's text: PLAYMUSIC=2 shows up in Lua as
    // 0.
    EXPECT_EQ(GlobalInt("PLAYMUSIC"), c.musicOn ? 1 : 0) << "the Lua mirror";
    if (*c.warning == '\0') {
      EXPECT_TRUE(log_.Warnings().empty());
    } else {
      EXPECT_TRUE(log_.Contains(c.warning));
    }
    // A bad value is reported by key, never with the line it came from.
    EXPECT_FALSE(log_.Contains("GRAPHICSQUALITY=high"));
    // Looks at the text a save would write without replacing the file under test.
    EXPECT_EQ(Settings().SaveString(), c.saved);
  }
}

TEST_F(SettingHelperTest, AScriptTableAppliesAtOnceAndSavesOnceThreeSecondsLater) {
  SettingHelper::Load();
  // Applying the quality levels refreshes the safe area after the frame's end: the manager's
  // last manual offset goes back to -1.
  auto* safeArea =
      engine::SceneObject::Create("SelfSafeAreaMgr")->AddComponent<orvessa::SelfSafeAreaMgr>();
  safeArea->lastOriOffset = 7;
  // The table uses names such as VolMusic, while the file and the Lua globals use upper-case keys
  // such as VOLUMEMUSIC. The entry "Unknown" matches no setting and must not stop the others.
  testing_support::RunChunk(Lua(),
                            "SettingHelper.Chang({VolMusic = 50, QualityLevel = 2, "
                            "Unknown = 7, EnableSound = 0})");

  EXPECT_FLOAT_EQ(SoundManager::volMusic, 0.5f);
  EXPECT_FALSE(SoundManager::isOpenSound);
  EXPECT_EQ(QualityManager::Level(), 2);
  Step();
  EXPECT_EQ(safeArea->lastOriOffset, -1) << "the quality levels applied";
  EXPECT_EQ(GlobalInt("VOLUMEMUSIC"), 100) << "the globals wait for the save";
  EXPECT_TRUE(SettingHelper::wattingBusying);

  StepFrames(100);  // 2 s
  // Arrives while the first save is pending. It joins that save and does not restart the wait: a
  // restarted one would end 5 s after the first change, and the file is expected at 3.2 s.
  testing_support::RunChunk(Lua(), "SettingHelper.Chang({VolSound = 20})");
  EXPECT_FALSE(std::filesystem::exists(SettingHelper::FilePath()));
  StepFrames(60);  // 3.2 s after the first change

  EXPECT_EQ(log_.CountContaining("==== Write usersettingdata"), 1);
  EXPECT_EQ(SettingsFile(),
            "GRAPHICSQUALITY=2\nENABLEBLOOM=0\nPLAYSOUND=0\nVOLUMEMUSIC=50\nVOLUMESOUND=20\n");
  EXPECT_EQ(GlobalInt("VOLUMEMUSIC"), 50);
  EXPECT_FALSE(SettingHelper::wattingBusying);
  // Another 4 s, longer than the delay, so a second save started by the later change would show up
  // here.
  StepFrames(200);
  EXPECT_EQ(log_.CountContaining("==== Write usersettingdata"), 1) << "one write for both";
}

TEST_F(SettingHelperTest, TheDelayedSaveWaitsWhileGameTimeStandsStill) {
  SettingHelper::SaveDelay();
  engine::Time::SetTimeScale(0.0f);
  // 300 frames of 20 ms are 6 s, twice the delay, but with a time scale of 0 none of it counts
  // towards the wait.
  StepFrames(300);
  EXPECT_FALSE(std::filesystem::exists(SettingHelper::FilePath()));
  engine::Time::SetTimeScale(1.0f);
  // 3.2 s at normal speed, just over the three seconds the delay needs.
  StepFrames(160);
  EXPECT_TRUE(std::filesystem::exists(SettingHelper::FilePath()));
}

TEST_F(SettingHelperTest, TheLanguageChangesOnlyForAnotherIndex) {
  struct LanguageCase {
    const char* what;
    int32_t index;
    const char* language;
    bool logged;
  } const cases[] = {
      {"the language in use: nothing happens", 0, "en", false},
      {"another listed language", 2, "de", true},
      {"an index outside the list selects the first language", 7, "en", true},
  };
  for (const LanguageCase& c : cases) {
    SCOPED_TRACE(c.what);
    // The out-of-range case starts from "fr", so falling back to the first language is a visible
    // change; from "en" the result would look like nothing had happened.
    I18NModule::SetLang(c.index == 7 ? "fr" : "en");
    log_.Clear();
    // The answer is true even when the language is already in use: it means the setting was
    // recognized, not that something changed.
    EXPECT_TRUE(Settings().Change("LangIndex", c.index));
    EXPECT_EQ(I18NModule::Lang(), c.language);
    // The log carries the index that was asked for, so index 7 is logged as 7 although it selects
    // the language at index 0.
    EXPECT_EQ(log_.Contains("--Change Lang " + std::to_string(c.index)), c.logged);
  }
}

TEST_F(SettingHelperTest, TheDeviceLanguageComesFromTheScriptsHook) {
  testing_support::RunChunk(Lua(), "function getLuaLanguage(number) seen = number return 'it' end");
  EXPECT_EQ(I18NModule::GetSystemLanguage(), "it");
  EXPECT_EQ(GlobalInt("seen"), engine::Application::SystemLanguageNumber());
  // The two lookups fall back differently: InitLangIndex gives 1 for an unlisted device language,
  // while GetIndexByLang, checked below, gives 0 for an unknown name.
  EXPECT_EQ(I18NModule::InitLangIndex(), 1) << "an unlisted device language";
  testing_support::RunChunk(Lua(), "function getLuaLanguage() return 'fr' end");
  EXPECT_EQ(I18NModule::InitLangIndex(), 1);
  // "fr" also has index 1, the same as the fallback, so "de" with index 2 is needed to show that
  // the hook's answer is really followed.
  testing_support::RunChunk(Lua(), "function getLuaLanguage() return 'de' end");
  EXPECT_EQ(I18NModule::InitLangIndex(), 2);
  testing_support::RunChunk(Lua(), "function getLuaLanguage() return nil end");
  EXPECT_EQ(I18NModule::GetSystemLanguage(), "en");
  // Removes the hook, so that later lookups in this Lua state find none.
  testing_support::RunChunk(Lua(), "getLuaLanguage = nil");

  EXPECT_EQ(I18NModule::GetIndexByLang("fr"), 1);
  EXPECT_EQ(I18NModule::GetIndexByLang("it"), 0);
  // With three languages 3 is one past the end. Indexes beyond either end give the first language.
  EXPECT_EQ(I18NModule::GetLangByIndex(3), "en");
  EXPECT_EQ(I18NModule::GetLangByIndex(-1), "en");
}

TEST_F(SettingHelperTest, ScriptsReadAndWriteSettingsByTheirKeys) {
  SettingHelper::Load();
  // Change takes a plain value or a table holding the setting under its own key. 4.0 passes as the
  // integer 4, while 4.5 is refused and leaves the earlier 4 in place. Unknown keys read as 0 and
  // cannot be changed.
  const std::vector<lua::Value> results = testing_support::RunChunk(Lua(), R"(
    local settings = SettingHelper.Instance
    local changedInt = settings:Change("SimplyTroopsNum", 35)
    local changedTable = settings:Change("SimplySkillNum", {SimplySkillNum = 4.0})
    local refused = settings:Change("SimplySkillNum", {SimplySkillNum = 4.5})
    SettingHelper.Chang({HashCode = 77, DevicesRecommID = "3", FrameRate = true})
    return changedInt, changedTable, refused, settings:Get("SimplyTroopsNum"),
      settings:Get("SimplySkillNum"), settings:Get("Nothing"), settings:Change("Nothing", 1),
      settings:IsNeedApply("SceneDetail"), settings:IsNeedApply("VolMusic"),
      SettingHelper.IsNeedReset(), SettingHelper.Get == nil and SettingHelper.Change == nil,
      SettingHelper.Instance == settings
  )");
  ASSERT_EQ(results.size(), 12u);
  EXPECT_TRUE(results[0].AsBool());
  EXPECT_TRUE(results[1].AsBool());
  EXPECT_FALSE(results[2].AsBool()) << "4.5 is no integer";
  EXPECT_EQ(results[3].AsInteger(), 35);
  EXPECT_EQ(orvessa::TroopsMgr::SimplySkillNum, 4);
  EXPECT_EQ(results[4].AsInteger(), 4);
  EXPECT_EQ(results[5].AsInteger(), 0);
  EXPECT_FALSE(results[6].AsBool());
  // Scene detail needs an Apply to take effect, whereas the music volume works as soon as it is
  // set.
  EXPECT_TRUE(results[7].AsBool());
  EXPECT_FALSE(results[8].AsBool());
  // The table set HashCode to 77 and DevicesRecommID to 3, so neither is at its unset value of 0
  // or -1.
  EXPECT_FALSE(results[9].AsBool()) << "both markers stored";
  EXPECT_TRUE(results[10].AsBool()) << "the registry's members are on the object only";
  EXPECT_TRUE(results[11].AsBool());
  // The script passed the text "3"; text that holds an integer is converted, while the flag given
  // for FrameRate is refused.
  EXPECT_EQ(SettingHelper::devicesRecommID, 3);
  EXPECT_EQ(QualityManager::FrameRate(), 60) << "a flag is no frame rate";
  EXPECT_TRUE(log_.Contains("SettingHelper.Chang: FrameRate is not an integer, ignored"));
}

TEST_F(SettingHelperTest, AFailedSaveIsReportedAndKeepsTheLastFile) {
  WriteSettingsFile("PLAYMUSIC=0\n");
  SettingHelper::Load();
  // The temporary file the save writes first cannot be made: a folder holds its name.
  std::filesystem::create_directories(SettingHelper::FilePath() + ".tmp/blocked");
  // Makes the live state differ from the file. A save that got through would drop the PLAYMUSIC=0
  // line, so finding it intact shows that the old file was not touched.
  SoundManager::OpenMusic();

  SettingHelper::Save();

  EXPECT_TRUE(log_.Contains("SettingHelper.Save: cannot write"));
  EXPECT_FALSE(log_.Contains("==== Write usersettingdata"));
  EXPECT_EQ(SettingsFile(), "PLAYMUSIC=0\n");
}

}  // namespace

// The toolkit's language switch saves the settings only when the language changes.
TEST_F(SettingHelperTest, ToolkitLanguageSwitchSavesOnlyAChange) {
  // Starts without a file, so its presence later can only mean that the language switch saved.
  std::filesystem::remove(SettingHelper::FilePath());
  testing_support::RunChunk(Lua(), "KEGUITools.SetLanguage('en', true)");
  EXPECT_FALSE(std::filesystem::exists(SettingHelper::FilePath()));
  EXPECT_EQ(testing_support::RunChunk(Lua(), "return KEGUITools.GetLanguage()").at(0).AsString(),
            "en");

  // The first call passed true and saved nothing, and this one passes false and saves, so it is
  // the change of language that decides. The file is there without stepping a frame: this save is
  // immediate, not delayed.
  testing_support::RunChunk(Lua(), "KEGUITools.SetLanguage('fr', false)");
  EXPECT_EQ(I18NModule::Lang(), "fr");
  EXPECT_EQ(testing_support::RunChunk(Lua(), "return KEGUITools.GetLanguage()").at(0).AsString(),
            "fr");
  EXPECT_TRUE(std::filesystem::exists(SettingHelper::FilePath()));
}
