/*
 * Feeds JSON texts to ParseBundleInfo and checks either the BundleInfo it fills or the exact error
 * text it gives. The tests reach the parser through one helper, which also checks that a refusal
 * leaves the output alone. Accepted documents show how order, unknown members, repeats and letter
 * case are treated, and a table of refused ones pins the messages.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/assets/BundleFormat.h"

namespace engine::bundle_format {
namespace {

// The preset name is a marker: if a refused parse had written to info, the marker would be gone.
// After a refusal the returned info still holds it, so callers judge the result by error.
BundleInfo Parsed(const std::string& text, std::string& error) {
  BundleInfo info;
  info.name = "untouched";
  const std::vector<uint8_t> bytes(text.begin(), text.end());
  // A refused document leaves the output as it was.
  if (!ParseBundleInfo(bytes, info, error)) {
    EXPECT_EQ(info.name, "untouched") << text;
  }
  return info;
}

TEST(BundleInfo, MembersAreReadInAnyOrderAndUnknownOnesAreLeftAlone) {
  // Unknown members hold look-alikes of the real ones, nested, which must not count.
  const std::string text = R"({
    "extra": {"name": "wrong", "format": 9, "assets": {"x": {"type": "t", "entry": "x"}}},
    "assets": {
      "UI/Bg.png": {"note": {"type": 3, "entry": "../no"}, "entry": "assets/UI/Bg.png",
                    "type": "texture", "more": [1, {"entry": 2}]},
      "ui/strings.txt": {"type": "text", "entry": "assets/ui/strings.txt"}
    },
    "dependencies": ["Common.bytes", "fonts"],
    "format": 1, "scenes": true, "name": "UI/Login.bytes", "list": [["name"], {"format": 2}]
  })";
  std::string error;
  const BundleInfo info = Parsed(text, error);
  EXPECT_EQ(error, "");
  // Bundle names are folded to lower case but keep their extension, so "UI/Login.bytes" gives
  // "ui/login.bytes". Dependencies are folded in the same way, which lets the two be compared.
  EXPECT_EQ(info.name, "ui/login.bytes");
  EXPECT_EQ(info.dependencies, (std::vector<std::string>{"common.bytes", "fonts"}));
  EXPECT_TRUE(info.scenes);
  ASSERT_EQ(info.assets.size(), 2u);
  EXPECT_EQ(info.assets.at("ui/bg.png").kind, "texture");
  // The asset path used as the key is folded to lower case, while the entry keeps its case.
  EXPECT_EQ(info.assets.at("ui/bg.png").entry, "assets/UI/Bg.png");
  EXPECT_EQ(info.assets.at("ui/strings.txt").entry, "assets/ui/strings.txt");
}

TEST(BundleInfo, AMemberGivenTwiceCountsWithItsLastValue) {
  std::string error;
  // The earlier values are of the wrong type or unsupported, so checking each one as it is read
  // would refuse the document. The rule also holds inside an asset, and a repeated asset replaces
  // the earlier one: "a" ends with entry "f", not "e".
  const BundleInfo info = Parsed(
      R"({"name": 5, "name": "b", "format": 2, "format": 1, "scenes": "x", "scenes": false,
          "dependencies": ["x", 3], "dependencies": ["d"], "assets": 7,
          "assets": {"a": {"type": "text", "entry": 1, "entry": "e"},
                     "a": {"type": "text", "entry": "f"}}})",
      error);
  EXPECT_EQ(error, "");
  EXPECT_EQ(info.name, "b");
  EXPECT_EQ(info.dependencies, std::vector<std::string>{"d"});
  EXPECT_FALSE(info.scenes);
  ASSERT_EQ(info.assets.size(), 1u);
  EXPECT_EQ(info.assets.at("a").entry, "f");
}

TEST(BundleInfo, EachBadDocumentIsRefusedSayingWhatIsWrong) {
  // A valid assets member, so that a case using it fails for its own defect.
  const std::string assets = R"("assets": {"a": {"type": "text", "entry": "assets/a"}})";
  struct Case {
    std::string text;
    const char* expected;
  };
  // Messages are compared whole, including the value they quote. A format of 1.0 is refused
  // although it equals 1, because it is not written as an integer. In the last case "A" and "a"
  // are different JSON members that fold to one asset path; that is an error, unlike the same
  // member given twice.
  for (const Case& item : std::vector<Case>{
           {"", "not valid JSON"},
           {R"({"name": "x", "format": 1, )" + assets + "} trailing", "not valid JSON"},
           {R"("text")", "not a JSON object"},
           {R"({"name": "x", "format": 1.0, )" + assets + "}", "no \"format\" number"},
           {R"({"name": "x", "format": -1, )" + assets + "}",
            "unsupported format -1 (supported: 1)"},
           {R"({"name": "../x", "format": 1, )" + assets + "}", "no valid \"name\""},
           {R"({"name": "x", "format": 1, "dependencies": {}, )" + assets + "}",
            "\"dependencies\" is not a list"},
           {R"({"name": "x", "format": 1, "dependencies": [["y"]], )" + assets + "}",
            "\"dependencies\" holds something that is not a bundle name"},
           {R"({"name": "x", "format": 1, "scenes": null, )" + assets + "}",
            "\"scenes\" is not true or false"},
           {R"({"name": "x", "format": 1, "assets": []})", "no \"assets\" object"},
           {R"({"name": "x", "format": 1, "assets": {"a": ["type", "entry"]}})",
            "asset \"a\" needs \"type\" and \"entry\" texts"},
           {R"({"name": "x", "format": 1, "assets": {"a": {"type": {}, "entry": "e"}}})",
            "asset \"a\" needs \"type\" and \"entry\" texts"},
           {R"({"name": "x", "format": 1, "assets": {"a": {"type": "t", "entry": "/e"}}})",
            "asset \"a\" names the unsafe entry \"/e\""},
           {R"({"name": "x", "format": 1,
                "assets": {"A": {"type": "t", "entry": "e"}, "a": {"type": "t", "entry": "f"}}})",
            "asset path \"a\" is empty or listed twice"},
       }) {
    std::string error;
    Parsed(item.text, error);
    EXPECT_EQ(error, item.expected) << item.text;
  }
}

}  // namespace
}  // namespace engine::bundle_format
