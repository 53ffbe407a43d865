/*
 * Feeds property values as text to the four material value parsers and compares the numbers they
 * read, or checks that they refuse. A table row names the parser, the text and the expected
 * numbers; Read calls the matching parser and flattens its result into one list, so a single test
 * body can compare all four kinds. A row without numbers expects a refusal with a reason.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "resources/loaders/typed/MaterialPropertyGrammar.h"

namespace {

namespace grammar = orvessa::material_grammar;

enum class Kind { Texture, Color, Range, Vector };

// One value in one form, and the numbers it must read as (nothing when it is malformed):
// texture path + tiling x, y + offset x, y; colour r, g, b, a; range; vector x, y, z, w.
struct GrammarCase {
  const char* name;
  Kind kind;
  const char* value;
  // No value here means that the text must be refused, which is different from an empty list.
  std::optional<std::vector<float>> numbers;
  // Stays empty for the kinds that carry no path, which matches the untouched path of the test
  // body.
  const char* path = "";
};

// The numbers come back in the order the table lists them. The path is written only when a texture
// was parsed, and the error text is whatever the parser left in it.
std::optional<std::vector<float>> Read(const GrammarCase& c, std::string& path,
                                       std::string& error) {
  switch (c.kind) {
    case Kind::Texture:
      if (auto t = grammar::ParseTexture(c.value, error)) {
        path = t->path;
        return std::vector<float>{t->tiling.x, t->tiling.y, t->offset.x, t->offset.y};
      }
      return std::nullopt;
    case Kind::Color:
      if (auto k = grammar::ParseColor(c.value, error))
        return std::vector<float>{k->r, k->g, k->b, k->a};
      return std::nullopt;
    case Kind::Range:
      if (auto n = grammar::ParseRange(c.value, error)) return std::vector<float>{*n};
      return std::nullopt;
    case Kind::Vector:
      if (auto v = grammar::ParseVector(c.value, error))
        return std::vector<float>{v->x, v->y, v->z, v->w};
      return std::nullopt;
  }
  // Reached only by a value outside the four kinds, since each case above returns.
  return std::nullopt;
}

class MaterialPropertyGrammar : public ::testing::TestWithParam<GrammarCase> {};

TEST_P(MaterialPropertyGrammar, ReadsTheFormOrRefusesItWithAReason) {
  const GrammarCase& c = GetParam();
  std::string path;
  std::string error;
  const auto numbers = Read(c, path, error);
  // A refusal has nothing to compare, so the test ends here once both the missing result and the
  // reason are checked.
  if (!c.numbers) {
    EXPECT_FALSE(numbers) << c.value;
    EXPECT_FALSE(error.empty()) << "a refusal names its reason";
    return;
  }
  ASSERT_TRUE(numbers) << c.value << ": " << error;
  // Must stop the test on a mismatch, because the loop below indexes both lists by the size of
  // one.
  ASSERT_EQ(numbers->size(), c.numbers->size());
  for (size_t i = 0; i < numbers->size(); ++i) EXPECT_FLOAT_EQ((*numbers)[i], (*c.numbers)[i]) << i;
  EXPECT_EQ(path, c.path);
}

// "tex/a.png| 3 ||-1.25|" splits into the path, " 3 ", an empty part, "-1.25" and an empty part.
// It reads as tiling 3, 0 and offset -1.25, 0, so an empty number counts as 0, although a path
// alone gets tiling 1, 1. Texture values of two, four or six parts are refused. "RGBA(0,5, 0, 0,
// 1)" holds five parts between its commas, not four, so a decimal comma cannot pass unnoticed.
INSTANTIATE_TEST_SUITE_P(
    Values, MaterialPropertyGrammar,
    ::testing::Values(
        GrammarCase{"TexturePathAlone", Kind::Texture, "tex/a.png", {{1, 1, 0, 0}}, "tex/a.png"},
        GrammarCase{"TextureFiveParts",
                    Kind::Texture,
                    "tex/a.png|2|2|0.5|0",
                    {{2, 2, 0.5F, 0}},
                    "tex/a.png"},
        GrammarCase{"TextureSpacesAndEmptyNumbers",
                    Kind::Texture,
                    "tex/a.png| 3 ||-1.25|",
                    {{3, 0, -1.25F, 0}},
                    "tex/a.png"},
        GrammarCase{"TextureTwoParts", Kind::Texture, "tex/a.png|2", std::nullopt},
        GrammarCase{"TextureFourParts", Kind::Texture, "tex/a.png|2|2|1", std::nullopt},
        GrammarCase{"TextureSixParts", Kind::Texture, "tex/a.png|1|1|0|0|9", std::nullopt},
        GrammarCase{"TextureWordForANumber", Kind::Texture, "tex/a.png|two|2|0|0", std::nullopt},
        GrammarCase{"ColourOpaqueRed", Kind::Color, "RGBA(1, 0, 0, 1)", {{1, 0, 0, 1}}},
        GrammarCase{"ColourWriterDecimals",
                    Kind::Color,
                    "RGBA(0.250, 0.500, 0.750, 0.125)",
                    {{0.25F, 0.5F, 0.75F, 0.125F}}},
        GrammarCase{"ColourThreeNumbers", Kind::Color, "RGBA(1, 0, 0)", std::nullopt},
        GrammarCase{"ColourCommaDecimal", Kind::Color, "RGBA(0,5, 0, 0, 1)", std::nullopt},
        GrammarCase{"ColourEmpty", Kind::Color, "", std::nullopt},
        GrammarCase{"RangeNumber", Kind::Range, " 0.75 ", {{0.75F}}},
        GrammarCase{"RangeNegative", Kind::Range, "-2", {{-2}}},
        GrammarCase{"RangeWord", Kind::Range, "high", std::nullopt},
        GrammarCase{"RangeEmpty", Kind::Range, "", std::nullopt},
        GrammarCase{"VectorFour", Kind::Vector, "(1.5, -2, 0, 4)", {{1.5F, -2, 0, 4}}},
        GrammarCase{"VectorNoParentheses", Kind::Vector, "1, 2, 3, 4", {{1, 2, 3, 4}}},
        GrammarCase{"VectorFiveNumbers", Kind::Vector, "(1, 2, 3, 4, 5)", std::nullopt},
        GrammarCase{"VectorWord", Kind::Vector, "(1, 2, x, 4)", std::nullopt}),
    [](const ::testing::TestParamInfo<GrammarCase>& param) { return param.param.name; });

}  // namespace
