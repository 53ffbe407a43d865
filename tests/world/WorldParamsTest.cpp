#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/lua/ScriptFixture.h"
#include "platform/engine/core/ObjectStore.h"
#include "platform/engine/core/SceneObject.h"
#include "support/ScopedSettings.h"
#include "ui/components/DynmaicParamHandler.h"
#include "world/World.h"

namespace {

using orvessa::DynmaicParamHandler;
using orvessa::World;

// A map object's scene object with a dynamic-parameter component that keeps what it is handed,
// and one without; the parameter keys are put back after each test.
class WorldParams : public orvessa_testing::ScriptFixture {
 protected:
  WorldParams() {
    handler_ = withHandler_->AddComponent<DynmaicParamHandler>();
    handler_->initOnEnabled = true;
  }
  ~WorldParams() override {
    engine::DestroyImmediate(withHandler_);
    engine::DestroyImmediate(plain_);
  }
  // The entries the component was handed, "key=value" joined by spaces.
  std::string Handed() const {
    std::string text;
    for (const auto& [key, value] : handler_->cacheParamsDict) {
      text += (text.empty() ? "" : " ") + key + "=" + value;
    }
    return text;
  }

  testing_support::ScopedValue<std::set<std::string>> keys_{World::ParamsDictKeys};
  engine::SceneObject* withHandler_ = Make("Mine");
  engine::SceneObject* plain_ = Make("Plain");
  DynmaicParamHandler* handler_ = nullptr;
};

TEST_F(WorldParams, OnlyTheParameterKeysAreReadAndAsTexts) {
  EXPECT_EQ(Run("return World.ParamsDictKeys[1], #World.ParamsDictKeys")[0].AsString(),
            "iconEffect");
  const auto results = Run(R"(
    local none = World.ParseDictParams({icon = 'a', model = 'b'})
    World.ParamsDictKeys = {'iconEffect', 'level', 'shown'}
    local found = World.ParseDictParams({iconEffect = 'fx/a', level = 3, shown = true, icon = 'x'})
    return none == nil, World.ParseDictParams(nil) == nil, found.iconEffect, found.level,
           found.shown, found.icon
  )");
  ASSERT_EQ(results.size(), 6u);
  EXPECT_TRUE(results[0].AsBool()) << "none of the keys: nil";
  EXPECT_TRUE(results[1].AsBool());
  EXPECT_EQ(results[2].AsString(), "fx/a");
  EXPECT_EQ(results[3].AsString(), "3");
  EXPECT_EQ(results[4].AsString(), "True");
  EXPECT_TRUE(results[5].IsNil());

  // A value that has no text form is skipped with a warning.
  World::ParamsDictKeys = {"iconEffect"};
  EXPECT_TRUE(Run("return next(World.ParseDictParams({iconEffect = {}})) == nil")[0].AsBool());
  EXPECT_TRUE(log_.Contains("World.ParseDictParams: \"iconEffect\" holds a table"));
}

TEST_F(WorldParams, ANonEmptySetGoesToTheObjectsDynamicParameterComponent) {
  Run(R"(
    World.HandleDictParams(SceneObject.Find('Mine'),
                           World.ParseDictParams({iconEffect = 'fx/b', model = 'm'}))
  )");
  EXPECT_EQ(Handed(), "iconEffect=fx/b");
  // An empty or missing set, an object without the component or no object: nothing happens.
  Run(R"(
    World.HandleDictParams(SceneObject.Find('Mine'), {})
    World.HandleDictParams(SceneObject.Find('Mine'), nil)
    World.HandleDictParams(SceneObject.Find('Plain'), {iconEffect = 'fx/c'})
    World.HandleDictParams(nil, {iconEffect = 'fx/c'})
  )");
  EXPECT_EQ(Handed(), "iconEffect=fx/b");
  World::HandleDictParams(withHandler_, {{"iconEffect", "fx/d"}});
  EXPECT_EQ(Handed(), "iconEffect=fx/d");
}

}  // namespace
