/*
 * Sends values from C++ to Lua and back and checks that kind and content survive. The fixture
 * defines two script functions: one returns its arguments unchanged, the other tells how Lua
 * itself sees a value, so both sides of a crossing can be compared. Integers and floats stay
 * apart, strings and byte arrays keep embedded zeros, and tables, functions and other userdata
 * keep their identity. An engine object reads as nil once it is destroyed, even through values
 * taken earlier.
 */
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "LuaFixture.h"
#include "platform/engine/assets/TextAsset.h"
#include "platform/engine/core/ObjectStore.h"

namespace lua_testing {
namespace {

using Kind = lua::Value::Kind;

class LuaValueTest : public LuaFixture {
 protected:
  LuaValueTest() {
    // describe always returns three results: the type, the number subtype or nil for anything but
    // a number, and the byte length or nil for anything but a string.
    Run(R"(
      function identity(...) return ... end
      function describe(v) return type(v), math.type(v), (type(v) == 'string' and #v or nil) end
    )");
  }

  lua::Value RoundTrip(const lua::Value& value) {
    // A failed call and an empty result list both give a nil value here, so a caller sees nil and
    // not a crash.
    auto results = Function("identity").Call({value});
    return results && !results->empty() ? (*results)[0] : lua::Value();
  }
  std::vector<lua::Value> Describe(const lua::Value& value) {
    return Function("describe").Call({value}).value_or(std::vector<lua::Value>{});
  }

  engine::ObjectStore store_;
};

TEST_F(LuaValueTest, ScalarsCrossBothWaysKeepingIntegerAndFloatApart) {
  // The length is passed explicitly because construction from a C string would stop at the first
  // zero and keep only "a".
  const std::string zeros("a\0b\0\0", 5);
  struct Case {
    lua::Value value;
    Kind kind;
    const char* luaType;
    const char* mathType;  // "" when not a number
  };
  // 2.0 has to stay a float although its value is whole, and the largest int64_t would lose
  // precision if it went through a double.
  const std::vector<Case> cases = {
      {lua::Value(), Kind::Nil, "nil", ""},
      {lua::Value(true), Kind::Boolean, "boolean", ""},
      {lua::Value(false), Kind::Boolean, "boolean", ""},
      {lua::Value(0), Kind::Integer, "number", "integer"},
      {lua::Value(std::numeric_limits<int64_t>::max()), Kind::Integer, "number", "integer"},
      {lua::Value(-7), Kind::Integer, "number", "integer"},
      {lua::Value(2.0), Kind::Number, "number", "float"},
      {lua::Value(1.5f), Kind::Number, "number", "float"},
      {lua::Value("text"), Kind::String, "string", ""},
      {lua::Value(zeros), Kind::String, "string", ""},
  };
  for (const Case& c : cases) {
    const lua::Value back = RoundTrip(c.value);
    EXPECT_EQ(back.GetKind(), c.kind) << c.luaType << " " << c.mathType;
    EXPECT_TRUE(back == c.value) << c.luaType;
    const auto described = Describe(c.value);
    ASSERT_GE(described.size(), 1u);
    EXPECT_EQ(described[0].AsString(), c.luaType);
    // For a value that is no number, math.type gives nil, whose text is expected to be empty,
    // matching the "" in the table.
    EXPECT_EQ(described.size() > 1 ? described[1].AsString() : std::string(), c.mathType);
  }
  // The general loop compares with Lua's equality, which treats integer 4 and float 4.0 as equal;
  // this compares the exact integer.
  EXPECT_EQ(RoundTrip(lua::Value(std::numeric_limits<int64_t>::max())).AsInteger(),
            std::numeric_limits<int64_t>::max());
  EXPECT_EQ(RoundTrip(lua::Value(zeros)).AsString(), zeros);
}

TEST_F(LuaValueTest, ByteArraysCrossAsLuaStringsWithZeros) {
  // Zeros at the start, middle and end would each expose code that treats the bytes as a
  // terminated string.
  const std::vector<uint8_t> bytes = {0, 1, 0, 255, 0};
  const auto described = Describe(lua::Value(bytes));
  ASSERT_EQ(described.size(), 3u);
  EXPECT_EQ(described[0].AsString(), "string");
  EXPECT_EQ(described[2].AsInteger(), 5);
  // The doubled backslashes leave decimal escapes for Lua to read, so the script builds the same
  // five bytes itself.
  EXPECT_EQ(Run("return '\\0\\1\\0\\255\\0'")[0].AsBytes(), bytes);
}

TEST_F(LuaValueTest, ArithmeticResultsKeepTheirNumberKind) {
  // In Lua `//` on two integers and `|` give integers, while `/` and `^` give floats even for
  // whole results: 2^2 is 4.0.
  const auto results = Run("return 7 // 2, 7 / 2, 2^2, 3 | 0, 1e300 * 10");
  ASSERT_EQ(results.size(), 5u);
  EXPECT_EQ(results[0].GetKind(), Kind::Integer);
  EXPECT_EQ(results[1].GetKind(), Kind::Number);
  EXPECT_EQ(results[2].GetKind(), Kind::Number);
  EXPECT_EQ(results[3].GetKind(), Kind::Integer);
  EXPECT_EQ(results[1].AsNumber(), 3.5);
  EXPECT_TRUE(lua::Value(4) == lua::Value(4.0));  // Lua's own equality
}

TEST_F(LuaValueTest, TablesFunctionsAndOtherUserdataComeBackAsTheSameValues) {
  // The chunk leaves t, f and co as globals so that `same` can later compare them with what C++
  // hands back.
  const auto results =
      Run("t = {} f = function() end co = coroutine.create(f)\n"
          "return t, f, io.stdout, co");
  ASSERT_EQ(results.size(), 4u);
  EXPECT_EQ(results[0].GetKind(), Kind::Table);
  EXPECT_EQ(results[1].GetKind(), Kind::Function);
  EXPECT_EQ(results[2].GetKind(), Kind::Userdata);
  // There is no kind of its own for a coroutine; it is carried as Userdata like io.stdout.
  EXPECT_EQ(results[3].GetKind(), Kind::Userdata);
  Run("function same(a, b, c, d) return rawequal(a, t) and rawequal(b, f) and "
      "rawequal(c, io.stdout) and rawequal(d, co) end");
  EXPECT_TRUE(Function("same")
                  .Call({results[0], results[1], results[2], results[3]})
                  .value_or(std::vector<lua::Value>{lua::Value(false)})[0]
                  .AsBool());
  EXPECT_TRUE(results[0] == Global("t"));
  // Tables compare by identity, so another empty table is not equal.
  EXPECT_FALSE(results[0] == Run("return {}")[0]);
}

TEST_F(LuaValueTest, EngineObjectsCrossAsProxiesAndADestroyedOneReadsAsNil) {
  auto* asset = store_.Create<engine::TextAsset>("notes", std::vector<uint8_t>{});
  // Made from the pointer before Lua has seen the asset; after the destruction below this value
  // turns nil as well, not only those that came through a proxy.
  const lua::Value object(asset);
  EXPECT_EQ(object.GetKind(), Kind::Object);
  EXPECT_EQ(Describe(object)[0].AsString(), "userdata");
  const lua::Value back = RoundTrip(object);
  EXPECT_EQ(back.AsObject().Get(), asset);
  state_.SetGlobal("kept", object);

  store_.DestroyImmediate(asset);
  EXPECT_TRUE(object.IsNil());
  EXPECT_TRUE(back == lua::Value());
  EXPECT_TRUE(Global("kept").IsNil());                            // the stale proxy reads as nil
  EXPECT_EQ(Describe(object)[0].AsString(), "nil");               // and is pushed as nil
  EXPECT_EQ(Run("return type(kept)")[0].AsString(), "userdata");  // Lua still holds it
}

}  // namespace
}  // namespace lua_testing
