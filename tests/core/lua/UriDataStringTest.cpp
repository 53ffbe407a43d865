#include <string>

#include <gtest/gtest.h>

#include "core/lua/UriDataString.h"

namespace {

TEST(UriDataString, EscapesEveryByteOutsideTheUnreservedSet) {
  const struct {
    std::string text;
    std::string escaped;
  } cases[] = {
      {"", ""},
      {"AZaz09-._~", "AZaz09-._~"},
      {"a b", "a%20b"},
      {"+&=?/#%", "%2B%26%3D%3F%2F%23%25"},
      {"!*'()", "%21%2A%27%28%29"},
      {"\xC3\xA9", "%C3%A9"},                // é: two UTF-8 bytes
      {"\xF0\x9F\x98\x80", "%F0%9F%98%80"},  // a character outside the basic plane
      {std::string("a\0b", 3), "a%00b"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.escaped);
    EXPECT_EQ(orvessa::EscapeUriDataString(c.text), c.escaped);
  }
}

}  // namespace
