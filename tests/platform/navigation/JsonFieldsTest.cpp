/*
 * Checks how JSON members are read into typed fields and how faults are reported. One helper
 * parses a text and reads five members into a record with preset values, so the tests can tell a
 * filled field from one left alone. Good input is compared field by field, while bad input must
 * throw an error whose text gives the path to the faulty entry.
 */
#include "platform/navigation/JsonFields.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

namespace json = navigation::json_fields;

// A record of every kind of field the reader fills.
struct JsonRecord {
  // The presets differ from what an empty read would give, so a field that was cleared by mistake
  // shows up.
  std::string name = "unset";
  std::vector<int32_t> numbers{-1};
  std::vector<std::vector<engine::Vector3>> shapes;
  std::vector<engine::Vector2> corners;
  float scale = 0.5f;
};

// Members are read in this fixed order, whatever their order in the text. With several faults, the
// first in this order would be the one thrown, so each bad text below holds just one.
JsonRecord ReadRecord(const std::string& text) {
  const json::Json root = json::Parse(text);
  JsonRecord record;
  json::ReadMember(root, "name", record.name);
  json::ReadMember(root, "numbers", record.numbers);
  json::ReadMember(root, "shapes", record.shapes);
  json::ReadMember(root, "corners", record.corners);
  json::ReadMember(root, "scale", record.scale);
  return record;
}

TEST(JsonFieldsTest, MembersAreMatchedByNameAndVectorsReadByPosition) {
  const JsonRecord record = ReadRecord(R"({"extra": {"deep": [1, 2]}, "corners": [{"u": 3, "v": 4}],
      "shapes": [[{"z": 1, "y": 2, "x": 3}], []], "name": "flags", "numbers": [7, -2147483648]})");
  EXPECT_EQ(record.name, "flags");
  // The second number is the lowest a 32-bit integer can hold; one less is refused in the fault
  // table below.
  EXPECT_EQ(record.numbers, (std::vector<int32_t>{7, -2147483648}));
  // Whatever the names, the first member is x, the second y, the third z.
  ASSERT_EQ(record.shapes.size(), 2U);
  EXPECT_EQ(record.shapes[0], std::vector<engine::Vector3>{engine::Vector3(1, 2, 3)});
  EXPECT_TRUE(record.shapes[1].empty());
  EXPECT_EQ(record.corners, std::vector<engine::Vector2>{engine::Vector2(3, 4)});
  // Absent: the field keeps what it had.
  EXPECT_EQ(record.scale, 0.5f);

  const JsonRecord nulls = ReadRecord(R"({"name": null, "numbers": null})");
  EXPECT_EQ(nulls.name, "unset");
  EXPECT_EQ(nulls.numbers, std::vector<int32_t>{-1});
}

TEST(JsonFieldsTest, AFaultNamesTheMemberAndTheEntry) {
  struct Case {
    const char* text;
    // A std::string here makes the comparison with what() go by content; two char pointers would
    // be compared by address.
    std::string error;
  };
  // Indexes in the path count from 0, so shapes[1][0] is the first point of the second list. A
  // vector must be an object: [1, 2] is refused as a corner although it holds two numbers.
  const Case cases[] = {
      {R"({"numbers": [1, 2.5]})", "numbers[1]: not an integer"},
      {R"({"numbers": [2147483648]})", "numbers[0]: not a 32-bit integer"},
      {R"({"numbers": [-2147483649]})", "numbers[0]: not a 32-bit integer"},
      {R"({"numbers": 3})", "numbers: not an array"},
      {R"({"shapes": [[], [{"x": 1, "y": 2}]]})", "shapes[1][0]: a 3D vector needs 3 numbers"},
      {R"({"shapes": [[{"x": 1, "y": "2", "z": 3}]]})",
       "shapes[0][0]: a 3D vector needs 3 numbers"},
      {R"({"corners": [[1, 2]]})", "corners[0]: a 2D vector needs 2 numbers"},
      {R"({"name": 4})", "name: not a string"},
      {R"([1, 2])", "the data is not an object"},
  };
  for (const Case& c : cases) {
    try {
      ReadRecord(c.text);
      // Reached only if nothing was thrown, so a bad text that is accepted fails the test.
      ADD_FAILURE() << c.text << " was read";
    } catch (const json::JsonFieldError& error) {
      EXPECT_EQ(error.what(), c.error) << c.text;
    }
  }
  // The string is never closed, so this fails in parsing, yet it must surface as the same error
  // type.
  EXPECT_THROW(ReadRecord(R"({"name": "open)"), json::JsonFieldError);
}

}  // namespace
