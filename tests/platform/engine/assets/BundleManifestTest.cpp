/*
 * Builds manifests from literal dependency tables and checks the order in which GetAllDependencies
 * lists bundles, along with its handling of cycles and unknown names. No bundle files are needed.
 */
#include <gtest/gtest.h>

#include "AssetTestFiles.h"
#include "platform/engine/assets/AssetBundleManifest.h"

using namespace engine;

namespace {

using Names = std::vector<std::string>;

TEST(BundleManifest, AllDependenciesComeOnceAndBeforeTheBundlesThatNeedThem) {
  // A diamond (app needs ui and world, both need base) with a tail under base.
  AssetBundleManifest manifest("AssetBundleManifest", {{"app", {"ui", "world"}},
                                                       {"ui", {"base"}},
                                                       {"world", {"base", "ui"}},
                                                       {"base", {"fonts"}},
                                                       {"fonts", {}}});
  EXPECT_EQ(manifest.GetAllAssetBundles(), (Names{"app", "base", "fonts", "ui", "world"}));
  EXPECT_EQ(manifest.GetDirectDependencies("APP"), (Names{"ui", "world"}));
  // The walk goes depth first and adds a bundle after its own dependencies: ui leads to base and
  // then fonts, giving fonts, base, ui. World comes last, its dependencies already listed. App
  // itself is left out.
  EXPECT_EQ(manifest.GetAllDependencies("app"), (Names{"fonts", "base", "ui", "world"}));
  EXPECT_EQ(manifest.GetAllDependencies("world"), (Names{"fonts", "base", "ui"}));
  EXPECT_EQ(manifest.GetAllDependencies("fonts"), Names{});
  EXPECT_EQ(manifest.GetAllDependencies("unknown"), Names{});
  EXPECT_EQ(manifest.GetDirectDependencies("unknown"), Names{});
}

TEST(BundleManifest, ACycleIsBrokenWithALogLine) {
  AssetBundleManifest manifest("AssetBundleManifest",
                               {{"a", {"b"}}, {"b", {"c"}}, {"c", {"a", "d"}}, {"d", {}}});
  asset_test::LogCapture log;
  // From c, the link back to a closes the loop and is skipped with an error; d, c and b are then
  // added on the way back.
  EXPECT_EQ(manifest.GetAllDependencies("a"), (Names{"d", "c", "b"}));
  ASSERT_EQ(log.Errors().size(), 1u);
  EXPECT_NE(log.Errors()[0].find("a -> b -> c -> a"), std::string::npos) << log.Errors()[0];

  log.Clear();
  AssetBundleManifest selfish("AssetBundleManifest", {{"s", {"s", "t"}}, {"t", {"t"}}});
  EXPECT_EQ(selfish.GetAllDependencies("s"), Names{"t"});
  // Each self-reference counts as its own cycle: one line for s and one for t.
  EXPECT_EQ(log.Errors().size(), 2u);
}

}  // namespace
