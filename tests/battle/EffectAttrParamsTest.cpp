#include "battle/EffectAttrParams.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/lua/ScriptFixture.h"

namespace {

class EffectAttrParamsTest : public orvessa_testing::ScriptFixture {};

// The record starts at its defaults (the global battle offset on), the (uuid, skill id) form sets
// only those two, a copy is a record of its own with every field, and the text form lists the
// fields in order, a missing table as nothing.
TEST_F(EffectAttrParamsTest, DefaultsCopiesAndTheTextForm) {
  struct Case {
    const char* make;
    const char* text;
  };
  const Case cases[] = {
      {"EffectAttrParams.New()",
       "uuid:0 - skillID:0 - resName: - offset:(0.00, 0.00, 0.00) - scale:0 - dire:0 - "
       "direType:0 - bVariableSize:False - cfgData: - beforehandDire:0"},
      {"EffectAttrParams.New(5, 6)",
       "uuid:5 - skillID:6 - resName: - offset:(0.00, 0.00, 0.00) - scale:0 - dire:0 - "
       "direType:0 - bVariableSize:False - cfgData: - beforehandDire:0"},
      {"(function() local p = EffectAttrParams.New()"
       "  p:SetParams(5, 6, 'fx', {1, 0, 2}, 1.5, 90, 10, -1) p:SetDireType(2)"
       "  p:SetVariableSize(true) p:SetCfgData({ duration = 2 }) p:SetDire(45)"
       "  return EffectAttrParams.New(p) end)()",
       "uuid:5 - skillID:6 - resName:fx - offset:(1.00, 0.00, 2.00) - scale:1.5 - dire:45 - "
       "direType:2 - bVariableSize:True - cfgData:table - beforehandDire:-1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.make);
    const std::vector<lua::Value> read = Run(std::string("local p = ") + c.make + R"(
      return tostring(p), p.isGlobalBattleSkillOffset)");
    ASSERT_EQ(read.size(), 2u);
    EXPECT_EQ(read[0].AsString(), c.text);
    EXPECT_TRUE(read[1].AsBool());
  }

  // A copy shares nothing but the configuration table, which it names like the original.
  const std::vector<lua::Value> copy = Run(R"(
    local original = EffectAttrParams.New(1, 2)
    original:SetCfgData({ duration = 3 })
    original.rotation = 15
    local copy = EffectAttrParams.New(original)
    copy.uuid = 9
    copy.offset = {0, 1, 0}
    copy:SetIsGlobalBattleSkillOffset(false)
    return original.uuid, original.offset.y, original.isGlobalBattleSkillOffset, copy.rotation,
           copy.cfgData == original.cfgData)");
  ASSERT_EQ(copy.size(), 5u);
  EXPECT_EQ(copy[0].AsInteger(), 1);
  EXPECT_EQ(copy[1].AsNumber(), 0.0);
  EXPECT_TRUE(copy[2].AsBool());
  EXPECT_EQ(copy[3].AsNumber(), 15.0);
  EXPECT_TRUE(copy[4].AsBool());
}

}  // namespace
