/*
 * Checks that a form turns its fields into name=value pairs joined by &, in the order added.
 * Letters, digits and -._~ stay as they are, and other bytes become a percent sign with two
 * upper-case hex digits, so a space is %20 and not a plus.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/http/Form.h"

namespace {

using engine::http::Form;

std::string Encoded(const Form& form) {
  const std::vector<uint8_t> data = form.Data();
  return std::string(data.begin(), data.end());
}

TEST(HttpFormTest, EncodesFieldsInOrderWithPercentEscapes) {
  struct Case {
    std::vector<std::pair<std::string, std::string>> fields;
    std::string expected;
  };
  const Case cases[] = {
      {{}, ""},
      {{{"a", "1"}}, "a=1"},
      {{{"b", "2"}, {"a", "1"}}, "b=2&a=1"},  // order kept, not sorted
      {{{"k", ""}}, "k="},
      {{{"", ""}, {"x", "y"}}, "=&x=y"},
      {{{"t", "a b+c"}}, "t=a%20b%2Bc"},
      {{{"q", "&=?/#%"}}, "q=%26%3D%3F%2F%23%25"},
      {{{"u", "-._~AZaz09"}}, "u=-._~AZaz09"},
      {{{"caf\xc3\xa9", "\xe4\xb8\xad"}}, "caf%C3%A9=%E4%B8%AD"},
      {{{"n", std::string("a\0b", 3)}}, "n=a%00b"},
      {{{"d", "1"}, {"d", "2"}}, "d=1&d=2"},
  };
  for (const Case& c : cases) {
    Form form;
    for (const auto& [name, value] : c.fields) form.AddField(name, value);
    EXPECT_EQ(Encoded(form), c.expected);
    // A field with an empty name and value still counts: it encodes as "=" and the form is not
    // empty.
    EXPECT_EQ(form.IsEmpty(), c.fields.empty());
  }
}

TEST(HttpFormTest, LongValuesEncodeLikeShortOnes) {
  // Far beyond what the escaping library takes in one piece.
  const std::string value(size_t{9} * 1024 * 1024, ' ');
  Form form;
  form.AddField("v", value);
  const std::string encoded = Encoded(form);
  // Two characters for "v=" and three for each space: 9437184 * 3 + 2 = 28311554.
  ASSERT_EQ(encoded.size(), 2 + value.size() * 3);
  EXPECT_EQ(encoded.substr(0, 8), "v=%20%20");
  EXPECT_EQ(encoded.substr(encoded.size() - 3), "%20");
}

}  // namespace
