/*
 * Checks how the shared configuration is put together from a built-in text and an AppConfigs text
 * laid over it, and how the lookups read the result. Most tests write a text into the temp folder,
 * force a rebuild with PreloadConfigs(true) and then query; a few construct an EngineConfigs
 * directly to look at one object without replacing the shared one. The shared configuration
 * outlives a test, so a written file counts only after a forced rebuild, and the fixture rebuilds
 * once more at the end. The captured log is part of the result, since missing values and malformed
 * lines show up there.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "core/entry/EngineConfigs.h"
#include "core/entry/IniText.h"
#include "core/helper/Log.h"
#include "platform/engine/app/Application.h"
#include "platform/engine/assets/Resources.h"
#include "support/PlayerFixture.h"

using orvessa::CorvaneDefaultConfigs;
using orvessa::EngineConfigs;
namespace fs = std::filesystem;

namespace {

// The stream is a temporary, so the file is flushed and closed when the statement ends, before a
// caller reloads. Binary mode keeps the line ends exactly as the test spells them.
void WriteText(const fs::path& path, const std::string& text) {
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

// A player whose resources folder is a temp folder; the configuration is rebuilt from the
// resources of each test and put back to the built-in one afterwards.
class EngineConfigsTest : public testing_support::PlayerFixture {
 protected:
  // Only points the player at the folder. Nothing is reloaded here, so each test has to call
  // PreloadConfigs(true) or Reload before it queries the shared configuration.
  EngineConfigsTest() { engine::Resources::SetFolder(Resources().string()); }
  ~EngineConfigsTest() override {
    // The folder is reset before the rebuild; the other way round, the rebuilt configuration would
    // take up this test's text again and carry it into the next test.
    engine::Resources::SetFolder("");
    EngineConfigs::PreloadConfigs(true);
  }

  fs::path Resources() const { return Folder() / "resources"; }
  void WriteAppConfigs(const std::string& text) { WriteText(Resources() / "AppConfigs.txt", text); }
  // The forced rebuild is what makes the new text count: PreloadConfigs(false) would hand back the
  // configuration already built.
  void Reload(const std::string& text) {
    WriteAppConfigs(text);
    EngineConfigs::PreloadConfigs(true);
  }
  // Switches the player to editor mode with a data path ending in Assets, below which the
  // project's own AppConfigs file is looked for. It creates no files and rebuilds nothing, so call
  // it before the reload that should see the editor.
  void BecomeEditor() {
    engine::ApplicationSettings settings;
    settings.isEditor = true;
    settings.dataPath = (Folder() / "project" / "Assets").string();
    settings.persistentDataPath = (Folder() / "persistent").string();
    engine::Application::Configure(settings);
  }
};

struct Setting {
  const char* section;
  const char* key;
  const char* value;
};

// The order matters as well as the values: one test compares these entries by position with the
// sections and keys of the built-in text, so a new setting goes in the same place in both.
constexpr Setting kBuiltIn[] = {
    {"Corvane", "ProductRelPath", "Product"},
    {"Corvane", "AssetBundleBuildRelPath", "Product/Bundles"},
    {"Corvane", "StreamingBundlesFolderName", "Bundles"},
    {"Corvane", "AssetBundleExt", ".bytes"},
    {"Corvane", "IsLoadAssetBundle", "1"},
    {"Corvane", "IsEditorLoadAsset", "0"},
    {"Corvane.Setting", "SettingSourcePath", "Product/SettingSource"},
    {"Corvane.Setting", "SettingCompiledPath", "Product/Setting"},
    {"Corvane.Setting", "SettingResourcesPath", "Setting"},
    {"Corvane.Setting", "SettingCodeIgnorePattern", "(I18N/.*)|(StringsTable.*)"},
    {"Corvane.UI", "UIModuleBridge", "Corvane.UI.WindowBridge"},
};

TEST_F(EngineConfigsTest, WithoutTheResourceTheBuiltInValuesServe) {
  EngineConfigs::PreloadConfigs(true);
  for (const Setting& setting : kBuiltIn) {
    EXPECT_EQ(EngineConfigs::GetConfig(setting.section, setting.key, true), setting.value)
        << setting.key;
  }
  // These settings are absent from the built-in text. The lookups pass false so that they stay
  // silent, which the empty log at the end depends on. Comparing with a std::string compares the
  // characters, not the pointers.
  for (const char* key : {"LuaPath", "CryptKey", "I18NLanguages"}) {
    EXPECT_EQ(EngineConfigs::GetConfig(key == std::string("LuaPath") ? "Larkspan.Lua" : "Corvane",
                                       key, false),
              std::nullopt);
  }
  // The fallback 7 differs from the stored 1, so a result of 1 can only come from the text.
  // LuaCompress is absent and yields its fallback.
  EXPECT_EQ(EngineConfigs::GetConfigInt("Corvane", "IsLoadAssetBundle", 7), 1);
  EXPECT_EQ(EngineConfigs::GetConfigInt("Larkspan.Lua", "LuaCompress", 0), 0);
  EXPECT_EQ(log_.Count(), 0u);
}

TEST_F(EngineConfigsTest, TheBuiltInTextHasEverySettingInItsOrder) {
  const EngineConfigs configs(std::nullopt);
  std::vector<Setting> read;
  for (const orvessa::IniSection& section : configs.GetSections()) {
    for (const auto& [key, value] : section.keys) {
      EXPECT_EQ(configs.GetConfig(section.name, key), value);
      // The entry keeps bare pointers into the section's strings, not copies, so it is good only
      // as long as those strings live.
      read.push_back({section.name.c_str(), key.c_str(), value.c_str()});
    }
  }
  // Must stop the test on a mismatch: the loop below indexes kBuiltIn by the size of read and
  // could run past its end.
  ASSERT_EQ(read.size(), std::size(kBuiltIn));
  for (size_t i = 0; i < read.size(); ++i) {
    EXPECT_EQ(read[i].section, std::string(kBuiltIn[i].section));
    EXPECT_EQ(read[i].key, std::string(kBuiltIn[i].key));
  }
}

TEST_F(EngineConfigsTest, TheKeysOfSectionCorvaneHaveTheirOwnLookup) {
  // Overrides just one of the four keys, so the other three show that the enum lookup still
  // reaches the built-in values.
  Reload("[Corvane]\nAssetBundleExt = .ab\n");
  EXPECT_EQ(EngineConfigs::GetConfig(CorvaneDefaultConfigs::AssetBundleExt), ".ab");
  EXPECT_EQ(EngineConfigs::GetConfig(CorvaneDefaultConfigs::ProductRelPath), "Product");
  EXPECT_EQ(EngineConfigs::GetConfig(CorvaneDefaultConfigs::AssetBundleBuildRelPath),
            "Product/Bundles");
  EXPECT_EQ(EngineConfigs::GetConfig(CorvaneDefaultConfigs::StreamingBundlesFolderName), "Bundles");
}

// The table's defaults are what the built-in text says, so a setting reads the same whether
// the text or the table supplies it; the settings the text leaves out fall back silently.
TEST_F(EngineConfigsTest, TheSettingsTableAgreesWithTheBuiltInText) {
  namespace keys = orvessa::engine_config_keys;
  const EngineConfigs builtIn(std::nullopt);
  for (const auto* setting : {&keys::ProductRelPath, &keys::AssetBundleBuildRelPath,
                              &keys::StreamingBundlesFolderName, &keys::AssetBundleExt}) {
    EXPECT_EQ(builtIn.GetConfig(setting->section, setting->key), setting->defaultValue)
        << setting->key;
  }
  EngineConfigs::PreloadConfigs(true);
  // Without a flag, the table lookup returns the setting's default when the text lacks it. With a
  // flag it returns no value, and the flag decides whether the miss is logged.
  EXPECT_EQ(EngineConfigs::GetConfig(keys::LuaPath), "");
  EXPECT_EQ(EngineConfigs::GetConfig(keys::CryptKey, false), std::nullopt);
  EXPECT_EQ(EngineConfigs::GetConfigInt(keys::LuaCompress), 0);
  EXPECT_FALSE(EngineConfigs::GetConfigBool(keys::NoEditor));
  EXPECT_EQ(log_.Count(), 0u);
}

TEST_F(EngineConfigsTest, TheSettingsTableReadsTheGamesText) {
  namespace keys = orvessa::engine_config_keys;
  Reload(
      "[Corvane]\nAssetBundleExt = .ab\n[Larkspan.Lua]\nLuaPath = Lua\nLuaCompress = 2\n"
      "NoEditor = TRUE\n");
  EXPECT_EQ(EngineConfigs::GetConfig(keys::AssetBundleExt), ".ab");
  EXPECT_EQ(EngineConfigs::GetConfig(keys::LuaPath, true), "Lua");
  EXPECT_EQ(EngineConfigs::GetConfigInt(keys::LuaCompress), 2);
  EXPECT_TRUE(EngineConfigs::GetConfigBool(keys::NoEditor));
  EXPECT_EQ(EngineConfigs::GetConfig(keys::CryptKey, true), std::nullopt);
  // Exactly one error shows that only the CryptKey lookup logged. The assertion also keeps front()
  // from being called on an empty list.
  ASSERT_EQ(log_.Errors().size(), 1u);
  EXPECT_NE(log_.Errors().front().find("Cannot get config, section: Corvane, key: CryptKey"),
            std::string::npos);
}

TEST_F(EngineConfigsTest, TheResourceChangesAndAddsWithoutRemovingAnything) {
  Reload(
      "[Corvane]\nAssetBundleExt = .ab\nCryptKey = k3y\n\n"
      "[Larkspan.Lua]\nLuaPath = Lua\n\n[Larkspan.I18N]\nI18NLanguages = en,fr\n");
  EXPECT_EQ(EngineConfigs::GetConfig("Corvane", "AssetBundleExt", true), ".ab");
  EXPECT_EQ(EngineConfigs::GetConfig("Corvane", "CryptKey", true), "k3y");
  EXPECT_EQ(EngineConfigs::GetConfig("Larkspan.Lua", "LuaPath", true), "Lua");
  EXPECT_EQ(EngineConfigs::GetConfig("Larkspan.I18N", "I18NLanguages", true), "en,fr");
  // AssetBundleExt was overridden above; every other built-in setting must have survived the
  // merge.
  for (const Setting& setting : kBuiltIn) {
    if (std::string(setting.key) == "AssetBundleExt") continue;
    EXPECT_EQ(EngineConfigs::GetConfig(setting.section, setting.key, true), setting.value);
  }
  const auto configs = EngineConfigs::PreloadConfigs(false);
  std::vector<std::string> sections;
  for (const auto& section : configs->GetSections()) sections.push_back(section.name);
  // Built-in sections come first in their own order and new ones follow in the order of the text.
  // Corvane appears once, because its keys were merged into the existing section.
  EXPECT_EQ(sections, (std::vector<std::string>{"Corvane", "Corvane.Setting", "Corvane.UI",
                                                "Larkspan.Lua", "Larkspan.I18N"}));
  EXPECT_EQ(log_.Count(), 0u);
}

TEST_F(EngineConfigsTest, AResourceOfOnlyBlanksLeavesTheBuiltInValues) {
  Reload("  \n\r\n\t\n");
  for (const Setting& setting : kBuiltIn) {
    EXPECT_EQ(EngineConfigs::GetConfig(setting.section, setting.key, true), setting.value);
  }
  EXPECT_EQ(log_.Count(), 0u);
}

TEST_F(EngineConfigsTest, TypedLookupsParseOrFallBackSilently) {
  Reload(
      "[T]\nspaced =  42 \nsuffix = 4x\nnegative = -7\nplus = +5\nhuge = 99999999999\n"
      "decimal = 1.5\nempty =\nupper = TRUE\nmixed =  fAlse \ndigit = 1\nzero = 0\nyes = yes\n");
  struct IntCase {
    const char* key;
    int expected;
  };
  // The fallback -1 is no valid result in this table, so it marks a rejected value. Parsing is all
  // or nothing: 4x does not become 4, 1.5 does not become 1, and 99999999999 does not fit an int.
  // Surrounding blanks and a leading plus are accepted.
  for (const IntCase& item :
       {IntCase{"spaced", 42}, IntCase{"suffix", -1}, IntCase{"negative", -7}, IntCase{"plus", 5},
        IntCase{"huge", -1}, IntCase{"decimal", -1}, IntCase{"empty", -1}, IntCase{"absent", -1}}) {
    EXPECT_EQ(EngineConfigs::GetConfigInt("T", item.key, -1), item.expected) << item.key;
  }
  struct BoolCase {
    const char* key;
    bool whenDefaultFalse;
    bool whenDefaultTrue;
  };
  // Each key is read with both defaults. Equal results mean the text decided, as with TRUE and
  // fAlse; results that follow the default mean the value is no boolean, which includes 1, 0 and
  // yes.
  for (const BoolCase& item :
       {BoolCase{"upper", true, true}, BoolCase{"mixed", false, false},
        BoolCase{"digit", false, true}, BoolCase{"zero", false, true}, BoolCase{"yes", false, true},
        BoolCase{"empty", false, true}, BoolCase{"absent", false, true}}) {
    EXPECT_EQ(EngineConfigs::GetConfigBool("T", item.key, false), item.whenDefaultFalse)
        << item.key;
    EXPECT_EQ(EngineConfigs::GetConfigBool("T", item.key, true), item.whenDefaultTrue) << item.key;
  }
  EXPECT_EQ(EngineConfigs::GetConfigInt("Missing", "spaced", 3), 3);
  EXPECT_EQ(log_.Count(), 0u);
}

TEST_F(EngineConfigsTest, AMissingValueLogsOnlyInTheLoggingLookup) {
  EngineConfigs::PreloadConfigs(true);
  struct Case {
    const char* section;
    const char* key;
  };
  // Covers a missing key in an existing section and a key in a missing section.
  for (const Case& item : {Case{"Corvane", "Nope"}, Case{"Nope", "LuaPath"}}) {
    log_.Clear();
    EXPECT_EQ(EngineConfigs::GetConfig(item.section, item.key, true), std::nullopt);
    const std::string expected =
        std::string("Cannot get config, section: ") + item.section + ", key: " + item.key;
    ASSERT_EQ(log_.Errors().size(), 1u);
    EXPECT_NE(log_.Errors().front().find(expected), std::string::npos) << log_.Errors().front();

    log_.Clear();
    EXPECT_EQ(EngineConfigs::GetConfig(item.section, item.key, false), std::nullopt);
    // A string literal converts to bool more readily than to std::string, so this call could land
    // in the flag overload. The returned fallback and the empty log show that it does not.
    EXPECT_EQ(EngineConfigs::GetConfig(item.section, item.key, "fallback"), "fallback");
    EXPECT_EQ(EngineConfigs::GetConfig(item.section, item.key, std::string()), "");
    EXPECT_EQ(log_.Count(), 0u);
  }
}

TEST_F(EngineConfigsTest, TheConfigurationIsBuiltOnceUntilAForcedReload) {
  Reload("[Larkspan.Lua]\nLuaPath = first\n");
  const auto built = EngineConfigs::PreloadConfigs(false);
  WriteAppConfigs("[Larkspan.Lua]\nLuaPath = second\n");
  // The file has changed on disk, yet the unforced call returns the same object and the old value.
  EXPECT_EQ(EngineConfigs::PreloadConfigs(false), built);
  EXPECT_EQ(EngineConfigs::GetConfig("Larkspan.Lua", "LuaPath", true), "first");

  // The first object is still held by built, so the new one cannot reuse its address and the
  // inequality proves a rebuild.
  EXPECT_NE(EngineConfigs::PreloadConfigs(true), built);
  EXPECT_EQ(EngineConfigs::GetConfig("Larkspan.Lua", "LuaPath", true), "second");
  // The old object stays usable by whoever still holds it.
  EXPECT_EQ(built->GetConfig("Larkspan.Lua", "LuaPath"), "first");
}

TEST_F(EngineConfigsTest, AResourceThatAppearsLaterIsTakenByTheForcedReload) {
  // Building without the resource must not make its absence permanent; the reload below has to
  // look again.
  EngineConfigs::PreloadConfigs(true);
  EXPECT_EQ(EngineConfigs::GetConfig("Larkspan.Lua", "LuaPath", false), std::nullopt);
  Reload("[Larkspan.Lua]\nLuaPath = Lua\n");
  EXPECT_EQ(EngineConfigs::GetConfig("Larkspan.Lua", "LuaPath", false), "Lua");
}

TEST_F(EngineConfigsTest, AMalformedLineIsReportedAndSkippedTheRestApplies) {
  Reload("[Corvane]\nAssetBundleExt .ab\nProductRelPath = P2\n");
  ASSERT_EQ(log_.Warnings().size(), 1u);
  EXPECT_NE(log_.Warnings().front().find("'AppConfigs', line 2:"), std::string::npos)
      << log_.Warnings().front();
  // The skipped line leaves the built-in value, while the line after it still applies to the same
  // section.
  EXPECT_EQ(EngineConfigs::GetConfig("Corvane", "AssetBundleExt", true), ".bytes");
  EXPECT_EQ(EngineConfigs::GetConfig("Corvane", "ProductRelPath", true), "P2");
  EXPECT_TRUE(log_.Errors().empty());
}

TEST_F(EngineConfigsTest, TheBuiltInTextReadsWithoutAWarning) {
  const EngineConfigs configs(std::nullopt);
  EXPECT_EQ(log_.Count(), 0u);
  EXPECT_EQ(std::string(EngineConfigs::DefaultSourceName), "built-in default");
}

TEST_F(EngineConfigsTest, TheMergedConfigurationWritesBackAsIni) {
  const EngineConfigs configs(std::string("[Corvane]\nAssetBundleExt = .ab\n[X]\ny = 1\n"));
  const std::string text = configs.ToIniString();
  // The section text is 10 characters long, newlines included, so a match at size minus 10 means
  // it ends the output with nothing after it.
  EXPECT_EQ(text.rfind("[X]\ny = 1\n"), text.size() - 10);
  // Reading the output back lays it over the built-in values again, so a lost override shows:
  // without .ab in the text, this object would hold .bytes.
  const EngineConfigs again(text);
  ASSERT_EQ(again.GetSections().size(), configs.GetSections().size());
  for (size_t i = 0; i < configs.GetSections().size(); ++i) {
    EXPECT_EQ(again.GetSections()[i].keys, configs.GetSections()[i].keys);
  }
}

TEST_F(EngineConfigsTest, InsideTheEditorTheProjectFileIsRead) {
  BecomeEditor();
  WriteAppConfigs("[Larkspan.Lua]\nLuaPath = from-resources\n");
  const fs::path projectFile = Folder() / "project" / "Assets" / "Resources" / "AppConfigs.txt";
  WriteText(projectFile, "[Larkspan.Lua]\nLuaPath = from-project\nbroken line\n");
  EngineConfigs::PreloadConfigs(true);
  EXPECT_EQ(EngineConfigs::GetConfig("Larkspan.Lua", "LuaPath", true), "from-project");
  ASSERT_EQ(log_.Warnings().size(), 1u);
  EXPECT_NE(log_.Warnings().front().find("'" + projectFile.string() + "', line 3:"),
            std::string::npos)
      << log_.Warnings().front();

  // The resources folder still holds from-resources, so getting no value shows that the editor
  // does not fall back to it.
  fs::remove(projectFile);
  EngineConfigs::PreloadConfigs(true);
  EXPECT_EQ(EngineConfigs::GetConfig("Larkspan.Lua", "LuaPath", false), std::nullopt);
}

// One row of the logger test: editor picks the player mode and thereby the file that receives
// resource, and editorHost is the expected flag. The name becomes part of the test name, so it
// must be unique and made of letters, digits or underscores.
struct NoEditorCase {
  const char* name;
  bool editor;
  const char* resource;
  bool editorHost;
};

class EngineConfigsNoEditor : public EngineConfigsTest,
                              public ::testing::WithParamInterface<NoEditorCase> {};

TEST_P(EngineConfigsNoEditor, TheLoggerTakesItsEditorHostFlagFromTheConfiguration) {
  const NoEditorCase& item = GetParam();
  if (item.editor) BecomeEditor();
  // The text has to go where the chosen mode reads it; an editor would ignore it in the resources
  // folder.
  const fs::path file = item.editor
                            ? Folder() / "project" / "Assets" / "Resources" / "AppConfigs.txt"
                            : Resources() / "AppConfigs.txt";
  WriteText(file, item.resource);
  EngineConfigs::PreloadConfigs(true);
  // Nothing but the rebuild runs in between, so PreloadConfigs itself must pass the flag to the
  // logger.
  EXPECT_EQ(orvessa::Log::IsEditorHost(), item.editorHost);
}

// Only a NoEditor that parses as true turns the flag off in the editor. The value 1 is no boolean,
// so the default false applies and the editor stays the host.
INSTANTIATE_TEST_SUITE_P(
    EngineConfigs, EngineConfigsNoEditor,
    ::testing::Values(
        NoEditorCase{"EditorWithoutKey", true, "", true},
        NoEditorCase{"EditorWithNoEditorTrue", true, "[Larkspan.Lua]\nNoEditor = True\n", false},
        NoEditorCase{"EditorWithNoEditorFalse", true, "[Larkspan.Lua]\nNoEditor = false\n", true},
        NoEditorCase{"EditorWithDigitOneIsNoBoolean", true, "[Larkspan.Lua]\nNoEditor = 1\n", true},
        NoEditorCase{"DeviceIsNeverEditorHost", false, "", false}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

}  // namespace
