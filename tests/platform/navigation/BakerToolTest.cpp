/*
 * Runs the navigation baker in two ways. One test starts it as a separate program through the
 * shell, loads the file it wrote and searches the graph for a path. The other calls it in process
 * with bad descriptions, first those that fail while the text is parsed, then those that parse but
 * cannot be baked. Error reasons are matched as substrings, so the rest of a message may change.
 */
#include <cstdlib>
#include <fstream>
#include <iterator>

#include <gtest/gtest.h>

#include "NavTestSupport.h"
#include "support/TempDir.h"

namespace {

TEST(BakerToolTest, WritesGraphBytesFromABoxDescription) {
  testing_support::TempDir folder;
  const auto input = folder.Path() / "map.json";
  const auto output = folder.Path() / "map.navgraph";
  // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
  // file before the tool is started to read it.
  std::ofstream(input) << R"({
    "cellSize": 0.25, "agentRadius": 0.25, "tileSize": 32,
    "ground": [{"min": [0, -1, 0], "max": [20, 0, 20]}],
    "walls": [{"min": [9, 0, 0], "max": [11, 3, 14]}],
    "obstacleAreas": [{"min": [2, -1, 16], "max": [4, 1, 18]}]
  })";
  const std::string command =
      std::string(ORVESSA_NAVBAKE) + " " + input.string() + " " + output.string() + " > /dev/null";
  ASSERT_EQ(std::system(command.c_str()), 0);
  std::ifstream in(output, std::ios::binary);
  const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                   std::istreambuf_iterator<char>());
  auto graph = navigation::DetourPathGraph::Load(bytes, output.string());
  ASSERT_TRUE(graph);
  navigation::PathResult path = graph->FindPath({5, 0, 5}, {15, 0, 5});
  ASSERT_FALSE(path.error) << path.errorText;
  // The straight line is 10 long. Past the wall's end, with corners near (8.75, 14.25) and (11.25,
  // 14.25), the way is about 9.98 + 2.5 + 9.98 = 22.5, so a limit of 20 tells the two apart.
  EXPECT_GT(navtest::PathLength(path.points), 20.0f) << "around the wall, not through it";
}

TEST(BakerToolTest, RefusesBadDescriptions) {
  struct Case {
    const char* text;
    const char* reason;
  };
  const Case cases[] = {
      {"[1, 2]", "not a JSON object"},
      {"{\"ground\": 3}", "not a list of boxes"},
      {"{\"ground\": [{\"min\": [0, 0], \"max\": [1, 1, 1]}]}", "box 0 of \"ground\""},
      {"{\"walls\": [{\"min\": [2, 0, 0], \"max\": [1, 1, 1]}]}", "min below max"},
      {"{\"cellSize\": \"big\"}", "\"cellSize\" is not a number"},
      {"{\"tileSize\": 1.5}", "\"tileSize\" is not a whole number"},
  };
  for (const Case& item : cases) {
    SCOPED_TRACE(item.text);
    std::string error;
    EXPECT_FALSE(navbake::ParseBakeInput(item.text, error));
    EXPECT_NE(error.find(item.reason), std::string::npos) << error;
  }
  struct BakeCase {
    const char* text;
    const char* reason;
  };
  const BakeCase bakeCases[] = {
      {"{}", "no ground boxes"},
      {R"({"cellSize": 0, "ground": [{"min": [0, -1, 0], "max": [4, 0, 4]}]})", "positive"},
      {R"({"tileSize": 4, "ground": [{"min": [0, -1, 0], "max": [4, 0, 4]}]})", "tile size"},
      // A floor too narrow for the agent once its radius is kept off the edges.
      {R"({"agentRadius": 1, "ground": [{"min": [0, -1, 0], "max": [1, 0, 1]}]})",
       "no walkable polygon"},
  };
  for (const BakeCase& item : bakeCases) {
    SCOPED_TRACE(item.text);
    std::string error;
    auto input = navbake::ParseBakeInput(item.text, error);
    // These texts must get through parsing, or the refusal would not come from the bake; the
    // dereference below needs the value too.
    ASSERT_TRUE(input) << error;
    EXPECT_FALSE(navbake::Bake(*input, error));
    EXPECT_NE(error.find(item.reason), std::string::npos) << error;
  }
}

}  // namespace
