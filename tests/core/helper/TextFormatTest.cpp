#include "core/helper/TextFormat.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "platform/engine/math/Vector3.h"

namespace {

using orvessa::Format;
using orvessa::FormatError;

struct FormatCase {
  const char* name;
  std::function<std::string()> run;
  std::string expected;
};

void RunTable(const std::vector<FormatCase>& cases) {
  for (const FormatCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.run(), c.expected);
  }
}

TEST(FormatKinds, Integers) {
  RunTable({
      {"plain positive", [] { return Format("{0}", 42); }, "42"},
      {"plain negative", [] { return Format("{0}", -42); }, "-42"},
      {"plain zero", [] { return Format("{0}", 0); }, "0"},
      {"int64 min", [] { return Format("{0}", std::numeric_limits<int64_t>::min()); },
       "-9223372036854775808"},
      {"uint64 max", [] { return Format("{0}", std::numeric_limits<uint64_t>::max()); },
       "18446744073709551615"},
      {"N default decimals", [] { return Format("{0:N}", 1234567); }, "1,234,567.00"},
      {"N0", [] { return Format("{0:N0}", 1234567); }, "1,234,567"},
      {"N0 negative", [] { return Format("{0:N0}", -1234); }, "-1,234"},
      {"N0 below a thousand", [] { return Format("{0:N0}", 999); }, "999"},
      {"N2 zero", [] { return Format("{0:N2}", 0); }, "0.00"},
      {"F default", [] { return Format("{0:F}", 12); }, "12.00"},
      {"F1 negative", [] { return Format("{0:F1}", -3); }, "-3.0"},
      {"D", [] { return Format("{0:D}", 255); }, "255"},
      {"D2 pads", [] { return Format("{0:D2}", 5); }, "05"},
      {"D2 never cuts", [] { return Format("{0:D2}", 123); }, "123"},
      {"D3 keeps the sign", [] { return Format("{0:D3}", -5); }, "-005"},
      {"d lower-case", [] { return Format("{0:d4}", 42); }, "0042"},
      {"D zero", [] { return Format("{0:D}", 0); }, "0"},
      {"D of unsigned byte", [] { return Format("{0:D}", uint8_t{200}); }, "200"},
      {"X2", [] { return Format("{0:X2}", 255); }, "FF"},
      {"x2", [] { return Format("{0:x2}", 255); }, "ff"},
      {"X2 zero", [] { return Format("{0:X2}", 0); }, "00"},
      {"X4 pads", [] { return Format("{0:X4}", 10); }, "000A"},
      {"X of byte", [] { return Format("0x{0:X2}", uint8_t{0xAB}); }, "0xAB"},
      {"X of negative int", [] { return Format("{0:X}", -1); }, "FFFFFFFF"},
      {"X of negative int8", [] { return Format("{0:X2}", int8_t{-1}); }, "FF"},
      {"X of negative int16", [] { return Format("{0:X}", int16_t{-2}); }, "FFFE"},
      {"x of negative int64", [] { return Format("{0:x}", int64_t{-1}); }, "ffffffffffffffff"},
      {"G of integer", [] { return Format("{0:G}", -77); }, "-77"},
      {"G3 of integer", [] { return Format("{0:G3}", 123456); }, "1.23E+05"},
  });
}

TEST(FormatKinds, RealsFixedAndGrouped) {
  RunTable({
      {"F2", [] { return Format("{0:F2}", 123.456); }, "123.46"},
      {"F default", [] { return Format("{0:F}", 1.5); }, "1.50"},
      {"F0 half up", [] { return Format("{0:F0}", 2.5); }, "3"},
      {"F0 half up odd", [] { return Format("{0:F0}", 3.5); }, "4"},
      {"F0 half away from zero", [] { return Format("{0:F0}", -2.5); }, "-3"},
      {"F0 of 0.5", [] { return Format("{0:F0}", 0.5); }, "1"},
      {"F2 half on decimal text", [] { return Format("{0:F2}", 0.125); }, "0.13"},
      {"F2 of 1.005", [] { return Format("{0:F2}", 1.005); }, "1.01"},
      {"F2 carry into whole", [] { return Format("{0:F2}", 9.995); }, "10.00"},
      {"F2 below half", [] { return Format("{0:F2}", 0.124); }, "0.12"},
      {"F2 tiny negative is zero", [] { return Format("{0:F2}", -0.001); }, "0.00"},
      {"F2 negative", [] { return Format("{0:F2}", -1.234); }, "-1.23"},
      {"F2 zero", [] { return Format("{0:F2}", 0.0); }, "0.00"},
      {"F3 of large", [] { return Format("{0:F3}", 1e20); }, "100000000000000000000.000"},
      {"F5 small", [] { return Format("{0:F5}", 0.0000123); }, "0.00001"},
      {"f4 lower-case", [] { return Format("{0:f4}", 0.00004); }, "0.0000"},
      {"float F2", [] { return Format("{0:F2}", 0.1f); }, "0.10"},
      {"float F2 half", [] { return Format("{0:F2}", 1.255f); }, "1.26"},
      {"float F3", [] { return Format("{0:F3},{1:F3}", 1.5f, -0.25f); }, "1.500,-0.250"},
      {"N3", [] { return Format("{0:N3}", 1234.5678); }, "1,234.568"},
      {"N3 small", [] { return Format("{0:N3}", 0.06); }, "0.060"},
      {"N3 half away from zero", [] { return Format("{0:N3}", -0.0005); }, "-0.001"},
      {"N1", [] { return Format("{0:N1}", 1048576.25); }, "1,048,576.3"},
      {"N0 half", [] { return Format("{0:N0}", 1234.5); }, "1,235"},
      {"N0 carry adds a group", [] { return Format("{0:N0}", 999.5); }, "1,000"},
      {"N0 negative half", [] { return Format("{0:N0}", -1234.5); }, "-1,235"},
      {"N default", [] { return Format("{0:N}", 1234567.891); }, "1,234,567.89"},
      {"N of zero", [] { return Format("{0:N}", 0.0); }, "0.00"},
  });
}

TEST(FormatKinds, RealsGeneral) {
  RunTable({
      {"whole double", [] { return Format("{0}", 1.0); }, "1"},
      {"tenth", [] { return Format("{0}", 0.1); }, "0.1"},
      {"sum shows 15 digits", [] { return Format("{0}", 0.1 + 0.2); }, "0.3"},
      {"third double", [] { return Format("{0}", 1.0 / 3.0); }, "0.333333333333333"},
      {"third float", [] { return Format("{0}", 1.0f / 3.0f); }, "0.3333333"},
      {"float pi", [] { return Format("{0}", 3.14159274f); }, "3.141593"},
      {"float past 7 digits", [] { return Format("{0}", 16777216.0f); }, "1.677722E+07"},
      {"double 1E+15", [] { return Format("{0}", 1e15); }, "1E+15"},
      {"double below precision", [] { return Format("{0}", 1e14); }, "100000000000000"},
      {"negative exponent", [] { return Format("{0}", 1.5e-5); }, "1.5E-05"},
      {"smallest fixed", [] { return Format("{0}", 0.0001); }, "0.0001"},
      {"largest exponent form", [] { return Format("{0}", 0.00001); }, "1E-05"},
      {"negative", [] { return Format("{0}", -2.75); }, "-2.75"},
      {"negative zero", [] { return Format("{0}", -0.0); }, "0"},
      {"large mixed", [] { return Format("{0}", 123456789.123); }, "123456789.123"},
      {"max double", [] { return Format("{0}", std::numeric_limits<double>::max()); },
       "1.79769313486232E+308"},
      {"rounding at 15 digits", [] { return Format("{0}", 0.9999999999999999); }, "1"},
      {"G kind", [] { return Format("{0:G}", 2.5); }, "2.5"},
      {"G4", [] { return Format("{0:G4}", 123.456); }, "123.5"},
      {"G2 exponent", [] { return Format("{0:G2}", 1234.5); }, "1.2E+03"},
      {"g lower-case exponent", [] { return Format("{0:g}", 1e15); }, "1e+15"},
      {"NaN", [] { return Format("{0}", std::numeric_limits<double>::quiet_NaN()); }, "NaN"},
      {"Infinity", [] { return Format("{0:F2}", std::numeric_limits<float>::infinity()); },
       "Infinity"},
      {"-Infinity", [] { return Format("{0:N3}", -std::numeric_limits<double>::infinity()); },
       "-Infinity"},
  });
}

TEST(FormatKinds, OtherValues) {
  RunTable({
      {"true", [] { return Format("{0}", true); }, "True"},
      {"false", [] { return Format("{0}", false); }, "False"},
      {"std::string", [] { return Format("<{0}>", std::string("abc")); }, "<abc>"},
      {"string_view", [] { return Format("<{0}>", std::string_view("xy")); }, "<xy>"},
      {"null text", [] { return Format("<{0}>", static_cast<const char*>(nullptr)); }, "<>"},
      {"char is a character", [] { return Format("{0}{1}", 'a', 'b'); }, "ab"},
      {"engine value", [] { return Format("{0}", engine::Vector3(1, 2, 3)); },
       engine::Vector3(1, 2, 3).ToString()},
      {"kind on text is ignored", [] { return Format("{0:N3}", "text"); }, "text"},
  });
}

TEST(FormatComposite, PlaceholdersAlignmentAndBraces) {
  RunTable({
      {"reordered and repeated", [] { return Format("{1}-{0}-{1}", "a", "b"); }, "b-a-b"},
      {"unused arguments", [] { return Format("only {0}", 1, 2, 3); }, "only 1"},
      {"no placeholders", [] { return Format("plain"); }, "plain"},
      {"right aligned", [] { return Format("[{0,5}]", 42); }, "[   42]"},
      {"left aligned", [] { return Format("[{0,-5}]", 42); }, "[42   ]"},
      {"alignment with kind", [] { return Format("[{0,6:F2}]", 3.14159); }, "[  3.14]"},
      {"alignment never cuts", [] { return Format("[{0,3}]", "abcdef"); }, "[abcdef]"},
      {"alignment counts characters", [] { return Format("[{0,3}]", "\xC3\xA9"); }, "[  \xC3\xA9]"},
      {"spaces around alignment", [] { return Format("[{0 , -3}]", 1); }, "[1  ]"},
      {"doubled braces", [] { return Format("{{0}}"); }, "{0}"},
      {"doubled braces around a value", [] { return Format("{{{0}}}", 7); }, "{7}"},
      {"closing then opening", [] { return Format("a}}b{{"); }, "a}b{"},
      {"prefix shape", [] { return Format("[{0}|{1:N3}]{2}{3}", 12, 1234.5, "msg", "\n"); },
       "[12|1,234.500]msg\n"},
  });
}

TEST(FormatComposite, MalformedFormatsThrow) {
  const std::vector<std::pair<const char*, std::function<void()>>> cases = {
      {"unclosed", [] { (void)Format("{0", 1); }},
      {"lone opening brace", [] { (void)Format("a { b", 1); }},
      {"lone closing brace", [] { (void)Format("a } b", 1); }},
      {"closing after item", [] { (void)Format("{0}}", 1); }},
      {"index past arguments", [] { (void)Format("{1}", 1); }},
      {"index with no arguments", [] { (void)Format("{0}"); }},
      {"empty placeholder", [] { (void)Format("{}", 1); }},
      {"negative index", [] { (void)Format("{-1}", 1); }},
      {"name as index", [] { (void)Format("{a}", 1); }},
      {"missing alignment", [] { (void)Format("{0,}", 1); }},
      {"unknown kind", [] { (void)Format("{0:Q}", 1); }},
      {"D on a real", [] { (void)Format("{0:D2}", 1.5); }},
      {"X on a real", [] { (void)Format("{0:X}", 1.5f); }},
      {"custom pattern", [] { (void)Format("{0:0.00}", 1.5); }},
      {"precision too long", [] { (void)Format("{0:N100}", 1.5); }},
      {"exponent kind unsupported", [] { (void)Format("{0:E2}", 1.5); }},
  };
  for (const auto& [name, run] : cases) {
    SCOPED_TRACE(name);
    EXPECT_THROW(run(), FormatError);
  }
}

TEST(FormatComposite, ErrorIsRuntimeError) {
  try {
    (void)Format("{3}", 1);
    FAIL() << "no exception";
  } catch (const std::runtime_error& error) {
    EXPECT_NE(std::string(error.what()).find('3'), std::string::npos);
  }
}

TEST(FormatValue, SingleValueWithKind) {
  EXPECT_EQ(orvessa::FormatValue(0.00004f, "f4"), "0.0000");
  EXPECT_EQ(orvessa::FormatValue(1.5f, "f2"), "1.50");
  EXPECT_EQ(orvessa::FormatValue(2.0, ""), "2");
  EXPECT_THROW(orvessa::FormatValue(2.0, "D"), FormatError);
}

}  // namespace
