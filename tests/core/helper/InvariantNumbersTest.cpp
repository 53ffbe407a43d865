#include "core/helper/InvariantNumbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace {

template <class T>
struct ParseCase {
  std::string text;
  std::optional<T> expected;  // none: the text must be refused
};

template <class T, class Parse>
void RunParseTable(const std::vector<ParseCase<T>>& cases, Parse parse) {
  for (const auto& c : cases) {
    SCOPED_TRACE("text '" + c.text + "'");
    // A sentinel shows that a refused text leaves the output alone.
    T out = T(77);
    const bool parsed = parse(c.text, out);
    EXPECT_EQ(parsed, c.expected.has_value());
    EXPECT_EQ(out, c.expected.value_or(T(77)));
  }
}

TEST(FormatInvariantParse, Int32) {
  RunParseTable<int32_t>(
      {
          {"42", 42},
          {" -7 ", -7},
          {"+5", 5},
          {"12\r", 12},
          {"\t8\r\n", 8},
          {"007", 7},
          {"2147483647", 2147483647},
          {"-2147483648", std::numeric_limits<int32_t>::min()},
          {"2147483648", std::nullopt},
          {"-2147483649", std::nullopt},
          {"99999999999999999999999", std::nullopt},
          {"", std::nullopt},
          {"   ", std::nullopt},
          {"-", std::nullopt},
          {"1.0", std::nullopt},
          {"1e3", std::nullopt},
          {"0x10", std::nullopt},
          {"1 2", std::nullopt},
          {"1,000", std::nullopt},
          {"--1", std::nullopt},
      },
      [](const std::string& text, int32_t& out) { return orvessa::TryParseInt(text, out); });
}

TEST(FormatInvariantParse, Int64) {
  RunParseTable<int64_t>(
      {
          {"9223372036854775807", std::numeric_limits<int64_t>::max()},
          {" -9223372036854775808", std::numeric_limits<int64_t>::min()},
          {"9223372036854775808", std::nullopt},
          {"4294967296\r", 4294967296LL},
          {"abc", std::nullopt},
      },
      [](const std::string& text, int64_t& out) { return orvessa::TryParseInt64(text, out); });
}

TEST(FormatInvariantParse, Double) {
  RunParseTable<double>(
      {
          {"1.5", 1.5},
          {" -2.25\r\n", -2.25},
          {"+3", 3.0},
          {"1e3", 1000.0},
          {"2.5E-3", 0.0025},
          {"1,000.5", 1000.5},
          {".5", 0.5},
          {"5.", 5.0},
          {"-Infinity", -std::numeric_limits<double>::infinity()},
          {"Infinity", std::numeric_limits<double>::infinity()},
          {"1e-400", 0.0},
          {"1e400", std::nullopt},
          {"abc", std::nullopt},
          {"1.2.3", std::nullopt},
          {"", std::nullopt},
          {",5", std::nullopt},
          {"1e", std::nullopt},
          {"1,5e", std::nullopt},
          {"--1", std::nullopt},
          {"1 .5", std::nullopt},
          {"0x1p3", std::nullopt},
          {"infinity", std::nullopt},
      },
      [](const std::string& text, double& out) { return orvessa::TryParseDouble(text, out); });
}

TEST(FormatInvariantParse, Float) {
  RunParseTable<float>(
      {
          {"0.1", 0.1f},
          {"-3.4e38", -3.4e38f},
          {"1e39", std::nullopt},
          {" 12.5\r", 12.5f},
          {"x", std::nullopt},
      },
      [](const std::string& text, float& out) { return orvessa::TryParseFloat(text, out); });
}

TEST(FormatInvariantParse, NaNParses) {
  double value = 0.0;
  ASSERT_TRUE(orvessa::TryParseDouble("NaN", value));
  EXPECT_TRUE(std::isnan(value));
}

TEST(FormatInvariantText, GeneralFormOfRealNumbers) {
  EXPECT_EQ(orvessa::ToInvariant(0.1), "0.1");
  EXPECT_EQ(orvessa::ToInvariant(1.0), "1");
  EXPECT_EQ(orvessa::ToInvariant(-1234.5), "-1234.5");
  EXPECT_EQ(orvessa::ToInvariant(1e15), "1E+15");
  EXPECT_EQ(orvessa::ToInvariant(0.1f), "0.1");
  EXPECT_EQ(orvessa::ToInvariant(3.14159274f), "3.141593");
  // What ToInvariant writes reads back as the same number at its precision.
  double back = 0.0;
  ASSERT_TRUE(orvessa::TryParseDouble(orvessa::ToInvariant(2.0 / 3.0), back));
  EXPECT_NEAR(back, 2.0 / 3.0, 1e-15);
}

}  // namespace
