/*
 * Packs a small quality list into a bundle and checks how the quality manager turns effect paths
 * into their low variants. The fixture registers the subsystems before a test body runs. A test
 * then packs a list or leaves it out, asks for the manager and looks paths up at different effect
 * details. What the manager read is judged from the captured log as well as from the returned
 * paths.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/Subsystems.h"
#include "core/settings/AppDefine.h"
#include "core/settings/QualityManager.h"
#include "resources/loaders/LoaderTestSupport.h"

namespace {

using orvessa::QualityManager;

// The quality list "aqualityd.txt" read through the resource module from a packed bundle.
class QualityListLoadTest : public loader_test::LoaderFixture {
 protected:
  // The resource subsystem gives the quality levels their list reader when it registers.
  QualityListLoadTest() { orvessa::app::RegisterSubsystems(); }
  ~QualityListLoadTest() override {
    // Both values are static and outlive the fixture, so they are put back here. Otherwise a
    // detail of 1 or 2 would carry over into later tests in the same process.
    QualityManager::SetEffectDetail(0);
    orvessa::AppDefine::UILog = 1;
  }

  void PackList(const std::string& text) {
    const std::filesystem::path source = Folder() / "quality-source";
    WriteBundleSource(
        source, R"({"bundles": [{"name": "aqualityd.txt", "files": ["aqualityd.txt"]}]})", {});
    WriteFile(source / "aqualityd.txt", text);
    // A failed assertion returns from PackList alone, so the test body still goes on and fails at
    // its own checks.
    ASSERT_TRUE(PackBundles(source, loader_test::BundleRoot::Streaming));
  }
};

struct PrefabCase {
  const char* what;
  int effectDetail;
  const char* path;
  const char* expected;
};

TEST_F(QualityListLoadTest, EffectTemplatesListedOnTheFirstLineLoadTheirLowVariant) {
  // Empty lines and empty names are dropped; the second line is the atlas list, read and unused.
  PackList("\nfire|smoke||boss_aura|\nfire_atlas|\nignored_line\n");
  // Set before Instance(), because the load line is looked for in the log right after that call.
  orvessa::AppDefine::UILog = 2;
  QualityManager* manager = QualityManager::Instance();
  ASSERT_NE(manager, nullptr);
  EXPECT_TRUE(log_.Contains("-- Load aqualityd.txt count: 3"));
  EXPECT_TRUE(log_.Errors().empty());

  const PrefabCase cases[] = {
      {"listed, no extension", 1, "effects/fire", "effects/fire_low"},
      {"mixed case is looked up in lower case", 1, "Effects/Boss_Aura", "Effects/Boss_Aura_low"},
      {"an extension stays, \"_low\" goes after it", 2, "effects/Smoke.prefab",
       "effects/Smoke.prefab_low"},
      {"not listed", 1, "effects/rain.prefab", "effects/rain.prefab"},
      {"an atlas name is no template", 1, "effects/fire_atlas", "effects/fire_atlas"},
      {"effect detail 0: every path unchanged", 0, "effects/fire", "effects/fire"},
  };
  for (const PrefabCase& c : cases) {
    QualityManager::SetEffectDetail(c.effectDetail);
    EXPECT_EQ(manager->GetEffectPrefab(c.path), c.expected) << c.what;
  }
  // The logged name is the bare lower-case file name: "Effects/Boss_Aura" gives boss_aura, and
  // "effects/rain.prefab" gives rain.
  EXPECT_TRUE(log_.Contains("-- GetEffectPrefab boss_aura found:True"));
  EXPECT_TRUE(log_.Contains("-- GetEffectPrefab rain found:False"));
}

TEST_F(QualityListLoadTest, AMissingListIsAnErrorAndEveryTemplateLoadsAsNamed) {
  // Nothing was packed in this test, so the list cannot be found, yet a usable manager must still
  // come back.
  QualityManager* manager = QualityManager::Instance();
  ASSERT_NE(manager, nullptr);
  EXPECT_TRUE(log_.Contains("LoadQualityDefine failed, aqualityd.txt"));
  QualityManager::SetEffectDetail(1);
  EXPECT_EQ(manager->GetEffectPrefab("effects/fire"), "effects/fire");
}

}  // namespace
