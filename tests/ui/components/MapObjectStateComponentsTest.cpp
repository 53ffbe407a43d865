/*
 * Drives two components on one scene object, first through direct C++ calls and then through a Lua
 * script that finds the same object by name, so both routes must act on the same state.
 */
#include <gtest/gtest.h>

#include "core/lua/ScriptFixture.h"
#include "platform/engine/core/ObjectStore.h"
#include "platform/engine/core/SceneObject.h"
#include "ui/components/DynmaicParamHandler.h"
#include "ui/components/StateActivatorComp.h"

namespace {

using orvessa::DynmaicParamHandler;
using orvessa::StateActivatorComp;

// The state and parameter components of a map object, made on its main object.
class MapObjectStateComponentsTest : public orvessa_testing::ScriptFixture {
 protected:
  // Runs before the base fixture's destructor, so the object goes while the script fixture still
  // exists.
  ~MapObjectStateComponentsTest() override { engine::DestroyImmediate(main_); }

  // Initialised after the base fixture is constructed, which Make relies on; scripts look the
  // object up by this name.
  engine::SceneObject* main_ = Make("Main");
};

TEST_F(MapObjectStateComponentsTest, TheStateIndexIsKeptAcrossDisableAndEnable) {
  auto* states = main_->AddComponent<StateActivatorComp>();
  EXPECT_EQ(states->state, -1);
  states->UpdateState(2);
  EXPECT_EQ(states->state, 2);
  // Switching off and on again would expose a reset in either step: the index must still be 2.
  main_->SetActive(false);
  main_->SetActive(true);
  EXPECT_EQ(states->state, 2);
  states->UpdateState(-3);
  EXPECT_EQ(states->state, -3) << "a negative index is stored too";
  const auto results = Run(R"(
    local states = SceneObject.Find('Main'):GetComponent('StateActivatorComp')
    states:UpdateState(7)
    return states.state
  )");
  // Stops the test here if the count is wrong, since results[0] would otherwise read past the end.
  ASSERT_EQ(results.size(), 1u);
  EXPECT_EQ(results[0].AsInteger(), 7);
}

TEST_F(MapObjectStateComponentsTest, InitKeepsACopyOnlyOfANonEmptySetWhenAskedToApplyOnEnable) {
  auto* params = main_->AddComponent<DynmaicParamHandler>();
  params->Init({{"iconEffect", "fx/a"}});
  EXPECT_TRUE(params->cacheParamsDict.empty()) << "not set to apply on enable";

  params->initOnEnabled = true;
  params->Init({{"iconEffect", "fx/b"}, {"level", "3"}});
  const DynmaicParamHandler::ParamDict kept = {{"iconEffect", "fx/b"}, {"level", "3"}};
  EXPECT_EQ(params->cacheParamsDict, kept);
  params->Init({});
  EXPECT_EQ(params->cacheParamsDict, kept) << "an empty set keeps the copy";

  // From scripts: pairs that are not string -> string are skipped with a warning.
  const auto results = Run(R"(
    local params = SceneObject.Find('Main'):GetComponent('DynmaicParamHandler')
    params:Init({iconEffect = 'fx/c', [1] = 'x'})
    return params.cacheParamsDict.iconEffect, params.cacheParamsDict.level, params.initOnEnabled
  )");
  ASSERT_EQ(results.size(), 3u);
  EXPECT_EQ(results[0].AsString(), "fx/c");
  // The script's set replaces the kept one rather than merging with it: level was "3" before and
  // is now nil.
  EXPECT_TRUE(results[1].IsNil());
  EXPECT_TRUE(results[2].AsBool());
  EXPECT_TRUE(log_.Contains("DynmaicParamHandler.Init: skipped a pair of number -> string"));
}

}  // namespace
