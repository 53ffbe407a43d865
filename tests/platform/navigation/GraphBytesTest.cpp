/*
 * Checks the byte form of a baked graph, first whole and then damaged. A small map is baked to
 * bytes, read into a container and written back unchanged, and the same bytes load as a graph that
 * finds a path. The damage table then alters copies of such bytes at offsets worked out from the
 * container and Detour tile layouts. Each altered copy must load no graph and log one error that
 * gives the reason.
 */
#include <cstring>
#include <functional>

#include <gtest/gtest.h>

#include "NavTestSupport.h"
#include "support/LogCapture.h"

namespace {

using navtest::BakeBytes;
using navtest::Box;
using navtest::Floor;

// The wall covers z 0 to 7 of a floor 10 deep, so the two sides stay joined only by the gap beyond
// z 7.
navbake::BakeInput SmallMap() {
  navbake::BakeInput input;
  input.ground = {Floor(10, 10)};
  input.walls = {Box(4, 0, 0, 6, 3, 7)};
  return input;
}

TEST(GraphBytesTest, BakedGraphRoundTripsAndAnswersSearches) {
  const std::vector<uint8_t> bytes = BakeBytes(SmallMap());
  std::string error;
  auto container = navigation::ReadGraphBytes(bytes, error);
  ASSERT_TRUE(container) << error;
  // Each side needs three tiles, 10 / 4 rounded up, hence 3 x 3 = 9.
  ASSERT_EQ(container->tiles.size(), 9u);  // 10 x 10 in tiles of 4
  EXPECT_EQ(navigation::WriteGraphBytes(*container), bytes);

  testing_support::LogCapture log;
  auto graph = navigation::DetourPathGraph::Load(bytes, "round trip");
  ASSERT_TRUE(graph);
  EXPECT_TRUE(log.Errors().empty());
  navigation::PathResult path = graph->FindPath({2, 0, 2}, {8, 0, 2});
  EXPECT_FALSE(path.error) << path.errorText;
  // Two points would be a straight line through the wall; a detour needs at least one corner
  // between start and end.
  EXPECT_GE(path.points.size(), 3u);  // around the wall's end
}

// Offsets in the container: magic, version, 5 floats and 2 counts of parameters, tile count,
// then the first tile's length and its bytes.
constexpr size_t kTileCountAt = 4 + 4 + 7 * 4;
// The count stands at 4 + 4 + 28 = 36 and the first tile's length at 40, so its bytes begin at 44.
constexpr size_t kFirstTileAt = kTileCountAt + 4 + 4;

// Writes the low byte first whatever the machine's own byte order; the four bytes from the offset
// must already exist, since nothing here grows the vector.
void PutU32(std::vector<uint8_t>& bytes, size_t at, uint32_t value) {
  for (int i = 0; i < 4; ++i) {
    bytes[at + i] = static_cast<uint8_t>(value >> (8 * i));
  }
}

uint32_t GetU32(const std::vector<uint8_t>& bytes, size_t at) {
  uint32_t value = 0;
  for (int i = 0; i < 4; ++i) {
    value |= static_cast<uint32_t>(bytes[at + i]) << (8 * i);
  }
  return value;
}

struct DamageCase {
  const char* name;
  std::function<void(std::vector<uint8_t>&)> damage;
  const char* reason;  // part of the error line
};

TEST(GraphBytesTest, DamagedContainersLoadNoGraph) {
  const std::vector<uint8_t> good = BakeBytes(SmallMap());
  // A Detour tile holds its header, then its vertices, then its polygons, each part padded to a
  // multiple of 4. Adding 3 and clearing the two low bits rounds up, so 13 would become 16. The
  // vertex count comes from the good bytes, copied out with memcpy because the buffer need not be
  // aligned for the header type.
  const size_t polysAt = kFirstTileAt + ((sizeof(dtMeshHeader) + 3) & ~size_t{3}) + [&good] {
    dtMeshHeader header;
    std::memcpy(&header, good.data() + kFirstTileAt, sizeof header);
    return ((sizeof(float) * 3 * header.vertCount) + 3) & ~size_t{3};
  }();
  // In the offsets below, 4 + 4 skips magic and version, and n * 4 picks a parameter: 3 and 4 are
  // the tile's width and depth, 5 the most tiles allowed. The width is thus at byte 20.
  const DamageCase cases[] = {
      {"empty", [](auto& b) { b.clear(); }, "wrong magic"},
      {"wrong magic", [](auto& b) { b[0] ^= 0xFF; }, "wrong magic"},
      {"wrong version", [](auto& b) { PutU32(b, 4, 7); }, "version 7"},
      {"header cut", [](auto& b) { b.resize(20); }, "cut short"},
      {"no tile room", [](auto& b) { PutU32(b, kTileCountAt, 1000000); }, "out of range"},
      {"zero tile width", [](auto& b) { PutU32(b, 4 + 4 + 3 * 4, 0); }, "out of range"},
      {"tile depth not a number", [](auto& b) { PutU32(b, 4 + 4 + 4 * 4, 0x7FC00000u); },
       "out of range"},
      {"zero max tiles", [](auto& b) { PutU32(b, 4 + 4 + 5 * 4, 0); }, "out of range"},
      {"last tile cut", [](auto& b) { b.pop_back(); }, "runs past the end"},
      {"tile length too long",
       [](auto& b) { PutU32(b, kTileCountAt + 4, GetU32(b, kTileCountAt + 4) + 1); },
       "does not match"},  // it takes the next tile's length field in
      {"tile length too short",
       [](auto& b) {
         PutU32(b, kTileCountAt + 4, GetU32(b, kTileCountAt + 4) - 4);
         b.resize(b.size() - 4);
       },
       "does not match"},
      {"bytes after the last tile", [](auto& b) { b.push_back(0); }, "after its last tile"},
      {"tile magic", [](auto& b) { b[kFirstTileAt] ^= 0x01; }, "not a Detour tile"},
      {"polygon vertex out of the tile",
       [polysAt](auto& b) {
         // Together the two bytes make 0x7FFF in low-byte-first order, an index far above the
         // vertices of so small a tile.
         b[polysAt + offsetof(dtPoly, verts)] = 0xFF;
         b[polysAt + offsetof(dtPoly, verts) + 1] = 0x7F;
       },
       "refers outside"},
      {"polygon neighbour out of the tile",
       [polysAt](auto& b) {
         // 0x7FFF leaves the top bit clear. Detour sets that bit for an edge on a tile border, so
         // this value is taken as a neighbour within the tile.
         b[polysAt + offsetof(dtPoly, neis)] = 0xFF;
         b[polysAt + offsetof(dtPoly, neis) + 1] = 0x7F;
       },
       "refers outside"},
      {"second tile where the first stands",
       [](auto& b) {
         const uint32_t length = GetU32(b, kTileCountAt + 4);
         // The copy starts at the length field, four bytes before the tile, so it can be appended
         // as a complete entry. Raising both the count and the limit gets it past the range
         // checks, and the load fails only when the tile's place is found taken.
         std::vector<uint8_t> tile(b.begin() + static_cast<long>(kTileCountAt) + 4,
                                   b.begin() + static_cast<long>(kFirstTileAt + length));
         b.insert(b.end(), tile.begin(), tile.end());
         PutU32(b, kTileCountAt, GetU32(b, kTileCountAt) + 1);
         PutU32(b, 4 + 4 + 5 * 4, GetU32(b, 4 + 4 + 5 * 4) + 1);  // room for one more
       },
       "could not be added"},
  };
  for (const DamageCase& item : cases) {
    SCOPED_TRACE(item.name);
    std::vector<uint8_t> bytes = good;
    item.damage(bytes);
    testing_support::LogCapture log;
    EXPECT_FALSE(navigation::DetourPathGraph::Load(bytes, "damaged.bytes"));
    const std::vector<std::string> errors = log.Errors();
    // Must stop the test on a mismatch, because the lines below index the first error.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("Navigation graph damaged.bytes not loaded"), std::string::npos)
        << errors[0];
    EXPECT_NE(errors[0].find(item.reason), std::string::npos) << errors[0];
  }
}

}  // namespace
