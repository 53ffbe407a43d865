#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/lua/ScriptFixture.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/ui/Image.h"

namespace orvessa_testing {
namespace {

// The toolkit members that take any value answer a value of the wrong kind as their own
// description says, never with a Lua argument error.
class KEGUIToolsAnyValue : public ScriptFixture {
 protected:
  KEGUIToolsAnyValue() {
    Run("said = {} function warning(text) said[#said + 1] = text end");
    engine::SceneObject* icon = Make("Icon");
    icon->AddComponent<engine::ui::Image>();
    Make("Plain");
  }
};

TEST_F(KEGUIToolsAnyValue, TheWrongKindAnswersNothingWithoutAnArgumentError) {
  struct Case {
    const char* call;      // a Lua expression
    const char* expected;  // tostring of its result
  };
  const Case cases[] = {
      {"KEGUITools.GetTransform(Icon:GetComponent('Image')) ~= nil", "true"},
      {"KEGUITools.GetTransform(Plain)", "nil"},
      {"KEGUITools.GetTransform(nil)", "nil"},
      {"KEGUITools.GetTransform('Icon')", "nil"},
      {"KEGUITools.GetTransform({})", "nil"},
      {"KEGUITools.GetTransform(7)", "nil"},
      {"KEGUITools.GetTransform(print)", "nil"},
      {"KEGUITools.ToSprite('Coin')", "nil"},
      {"KEGUITools.ToSprite({})", "nil"},
      {"KEGUITools.ToSprite(Plain)", "nil"},
      {"KEGUITools.ToSprinte(3.5)", "nil"},
      {"KEGUITools.ToSprinte(nil)", "nil"},
  };
  for (const Case& c : cases) {
    const std::vector<lua::Value> results = Run("return tostring(" + std::string(c.call) + ")");
    ASSERT_EQ(results.size(), 1u) << c.call;
    EXPECT_EQ(results[0].AsString(), c.expected) << c.call;
  }
  EXPECT_EQ(Run("return #said")[0].AsInteger(), 0) << "no complaint";
}

TEST_F(KEGUIToolsAnyValue, AnAtlasArgumentThatIsNoAtlasWarnsWithItsKindAndGivesNothing) {
  const std::vector<lua::Value> results = Run(R"(
    return KEGUITools.GetSprite({}, 'Coin'), KEGUITools.GetSprite('atlas', 'Coin'),
           KEGUITools.GetSprite(Plain, 'Coin'), said[1], said[2], said[3]
  )");
  ASSERT_EQ(results.size(), 6u);
  EXPECT_TRUE(results[0].IsNil());
  EXPECT_TRUE(results[1].IsNil());
  EXPECT_TRUE(results[2].IsNil());
  EXPECT_EQ(results[3].AsString(), "[WARN]SetSprite failed, param1 obj not SpriteAtlas type=table");
  EXPECT_EQ(results[4].AsString(),
            "[WARN]SetSprite failed, param1 obj not SpriteAtlas type=string");
  EXPECT_EQ(results[5].AsString(),
            "[WARN]SetSprite failed, param1 obj not SpriteAtlas type=SceneObject");
}

}  // namespace
}  // namespace orvessa_testing
