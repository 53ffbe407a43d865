/*
 * Checks that a bare template name becomes a path with the .prefab ending under its folder,
 * effects having a subfolder, and that an empty piece adds nothing when strings are joined.
 */
#include <gtest/gtest.h>

#include "core/helper/Helper.h"
#include "resources/helper/HelperPrefabPaths.h"
#include "support/LogCapture.h"
#include "support/PlayerFixture.h"

namespace {

using orvessa::Helper;
using orvessa::HelperPrefabPaths;

class HelperTextPaths : public testing_support::PlayerFixture {
 protected:
  testing_support::LogCapture log_;
};

TEST_F(HelperTextPaths, TemplatePathsFallBackToTheirFolders) {
  EXPECT_EQ(HelperPrefabPaths::GetFullPath("Hero"), "Prefabs/Hero.prefab");
  EXPECT_EQ(HelperPrefabPaths::GetEffectPath("Spark"), "Prefabs/Effects/Spark.prefab");
  EXPECT_EQ(Helper::CombineStr("a", "", "c"), "ac");
}

}  // namespace
