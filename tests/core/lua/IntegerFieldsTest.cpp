#include <cstdint>
#include <string>

#include <gtest/gtest.h>

#include "ScriptFixture.h"
#include "core/lua/bindings/MathTables.h"
#include "platform/engine/math/Vector2Int.h"

namespace orvessa_testing {
namespace {

// Integer vectors cross from the scripts only as whole numbers that fit 32 bits, in the named or
// the array form; anything else is refused rather than rounded or converted.
class IntegerFields : public ScriptFixture {
 protected:
  // Reads the value of the expression as an integer 2D vector.
  bool Read(const std::string& expression, engine::Vector2Int& out) {
    Run("candidate = " + expression);
    lua_State* L = state_.Raw();
    lua_getglobal(L, "candidate");
    const bool ok = orvessa::script_tables::TryReadVector2Int(L, -1, out);
    lua_pop(L, 1);
    return ok;
  }
};

TEST_F(IntegerFields, OnlyWholeNumbersWithinThirtyTwoBitsAreRead) {
  struct Case {
    const char* expression;
    bool read;
    engine::Vector2Int value;
  };
  const Case cases[] = {
      {"{3, -4}", true, {3, -4}},
      {"{x = 3.0, y = 4}", true, {3, 4}},
      {"{x = 1, y = 2, [1] = 9, [2] = 9}", true, {1, 2}},
      {"{3.5, 1}", false, {}},
      {"{'3', 4}", false, {}},
      {"{2147483648, 0}", false, {}},
      {"{-2147483648, 2147483647}", true, {INT32_MIN, INT32_MAX}},
      {"{1}", false, {}},
      {"{x = 1, z = 2}", false, {}},
      {"7", false, {}},
  };
  for (const Case& c : cases) {
    engine::Vector2Int out{-1, -1};
    EXPECT_EQ(Read(c.expression, out), c.read) << c.expression;
    if (c.read) {
      EXPECT_EQ(out, c.value) << c.expression;
    }
  }
}

}  // namespace
}  // namespace orvessa_testing
