#include <fstream>
#include <iterator>
#include <string>

#include <gtest/gtest.h>

#include "ScriptFixture.h"
#include "core/lua/KEGUITools.h"

namespace orvessa_testing {
namespace {

using orvessa::KEGUITools;

std::string SampleScript(const std::string& name) {
  std::ifstream in(std::string(ORVESSA_SAMPLE_GAME) + "/StreamingAssets/Lua/" + name,
                   std::ios::binary);
  EXPECT_TRUE(in) << name;
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

using SampleInitScript = ScriptFixture;

// The sample's entry script lays down the scripts' event system; events the engine side sends
// must reach the handlers registered with Events.On, with their parameters in order.
TEST_F(SampleInitScript, DeliversEngineEventsToTheHandlersOfEventsOn) {
  Run(SampleScript("Init.lua.bytes"));
  Run(R"(
    received = {}
    Events.On('EVT.Game.ApplicationFocusChange', function(focus)
      received[#received + 1] = 'focus:' .. tostring(focus)
    end)
    Events.On('EVT.Sample.Three', function(a, b, c)
      received[#received + 1] = 'three:' .. tostring(a) .. ',' .. tostring(b) .. ',' .. tostring(c)
    end)
  )");
  ASSERT_TRUE(KEGUITools::IsInitedEvents());

  KEGUITools::EmitEvent("EVT.Game.ApplicationFocusChange", false);
  KEGUITools::EmitEvent3("EVT.Sample.Three", lua::Value(int64_t{1}), lua::Value(),
                         lua::Value(std::string("x")));
  KEGUITools::EmitEvent("EVT.Sample.Unheard", true);

  EXPECT_EQ(Run("return table.concat(received, ' ')")[0].AsString(), "focus:false three:1,nil,x");
  EXPECT_TRUE(reports_.empty()) << reports_.front().message;
}

}  // namespace
}  // namespace orvessa_testing
