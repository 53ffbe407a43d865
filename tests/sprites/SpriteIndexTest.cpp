/*
 * Checks how the sprite manager reads its index, which tells the atlas, the size and the sheet for
 * each sprite name. Most tests pack an index text of their own, have the manager read it and then
 * query it by name or tag. They fix what happens with short size lists, repeated names and tags, a
 * missing index and a broken one. Sprites added by hand are found without any index.
 */
#include <string>

#include <gtest/gtest.h>

#include "platform/engine/math/Rect.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/render/Sprite.h"
#include "sprites/SpriteFixture.h"

namespace sprites_test {
namespace {

using orvessa::SpriteResourceMgr;

class SpriteIndexTest : public SpriteFixture {};

// Sizes are packed as width * 10000 + height and may stop short of the names.
TEST_F(SpriteIndexTest, PackedSizesUnpackAndNamesWithoutASizeAreAHundredSquare) {
  // The first size, 1200048, is 120 * 10000 + 48 and unpacks to 120 x 48. The second, 64, is below
  // 10000, so its width is 0 and its height 64. The third name has no size and falls back to 100 x
  // 100.
  PackAndReadIndex(R"({"Atlases": [
      {"AtlasID": 7, "AtlasTag": "Login", "SpriteNames": ["wide", "tiny", "nosize"],
       "SpriteSizes": [1200048, 64]}]})");
  struct Case {
    const char* name;
    float width;
    float height;
  };
  for (const Case& c : {Case{"wide", 120, 48}, Case{"tiny", 0, 64}, Case{"nosize", 100, 100},
                        Case{"unlisted", 100, 100}}) {
    SCOPED_TRACE(c.name);
    const engine::Vector2 size = Mgr().GetSpriteSize(c.name);
    EXPECT_FLOAT_EQ(size.x, c.width);
    EXPECT_FLOAT_EQ(size.y, c.height);
  }
  // The file's AtlasID is replaced by the entry's position.
  EXPECT_EQ(Mgr().GetAtlasTagId("nosize"), 0);
}

TEST_F(SpriteIndexTest, ANameInTwoAtlasesStaysWithTheFirstAndATagListedTwiceKeepsItsFirstEntry) {
  PackAndReadIndex(R"({"Atlases": [
      {"AtlasTag": "Login", "SpriteNames": ["LoginButton"], "SpriteSizes": [1200048]},
      {"AtlasTag": "Hud", "SpriteNames": ["LoginButton", "Coin"], "SpriteSizes": [10, 320032],
       "SheetName": "HudSheet"},
      {"AtlasTag": "Login", "SpriteNames": ["Ghost"]}]})");
  EXPECT_EQ(Mgr().GetAtlasTag("LoginButton"), "Login");
  // The width must come from the first entry, 1200048. The size 10 given under "Hud" would unpack
  // to a width of 0, so a mix-up of the two entries would show here.
  EXPECT_FLOAT_EQ(Mgr().GetSpriteSize("LoginButton").x, 120.0f);
  EXPECT_TRUE(log_.Contains("sprite:LoginButton atlasID:Hud same atlasID:Login"));
  EXPECT_EQ(Mgr().GetAtlasTag("Coin"), "Hud");
  // "Hud" is the second entry, and positions count from 0. The sheet name belongs to the entry as
  // well, so a sprite of "Login", which has none, gets an empty string.
  EXPECT_EQ(Mgr().GetAtlasTagId("Coin"), 1);
  EXPECT_EQ(Mgr().GetSingleSpriteTag("Coin"), "HudSheet");
  EXPECT_EQ(Mgr().GetSingleSpriteTag("LoginButton"), "");
  // The second "Login" entry is dropped whole: its names are not indexed.
  EXPECT_TRUE(log_.Contains("the atlas tag 'Login' is listed twice"));
  // "Ghost" appears only in the dropped entry. Merging that entry into the first "Login" would
  // make the name known.
  EXPECT_FALSE(Mgr().IsInfoExisted("Ghost"));
  EXPECT_TRUE(Mgr().IsInfoExistedByTag("Hud"));
  EXPECT_FALSE(Mgr().IsInfoExistedByTag("Nope"));
}

TEST_F(SpriteIndexTest, WithoutAnIndexEveryNameIsUnindexedAndOnlyLooseSpritesAreFound) {
  // No index bundle at all: reading it changes nothing.
  Mgr().EnableSpriteAtlasRequest(true);
  // For a name that is not indexed the tag is empty and the id is -1, as 0 is the valid position
  // of the first atlas.
  EXPECT_EQ(Mgr().GetAtlasTag("LoginButton"), "");
  EXPECT_EQ(Mgr().GetAtlasTagId("LoginButton"), -1);
  EXPECT_FALSE(Mgr().IsInfoExisted("LoginButton"));
  engine::Sprite* loose =
      engine::Sprite::Create(nullptr, engine::Rect(0, 0, 4, 4), engine::Vector2(0.5f, 0.5f));
  // A sprite handed over directly is found by name although the index does not know it. Unloading
  // works by name too: "Other" leaves it in place, and its own name removes it.
  Mgr().AddSprite("LoginButton", loose);
  EXPECT_EQ(Mgr().GetSprite("LoginButton", false), loose);
  Mgr().UnloadSprite({"Other"});
  EXPECT_EQ(Mgr().GetSpritesCount(), 1);
  Mgr().UnloadSprite({"LoginButton"});
  EXPECT_EQ(Mgr().GetSprite("LoginButton", false), nullptr);
}

TEST_F(SpriteIndexTest, ReadingABrokenIndexKeepsTheOneReadBefore) {
  PackAndReadIndex();
  ASSERT_EQ(Mgr().GetAtlasTag("Coin"), "Hud");
  // The text is valid JSON, but "Atlases" is a number where a list is expected, so the failure
  // lies in the structure and not in the file access.
  ASSERT_TRUE(PackSprites(R"({"Atlases": 5})"));
  // Drops the loader state from the first read, so that ReloadDict gets the newly packed file. The
  // result read before must survive the failed read and still answer for "Coin".
  ResetLoaderState();
  Mgr().ReloadDict();
  EXPECT_TRUE(log_.Contains("aspritedict.txt cannot be read"));
  EXPECT_EQ(Mgr().GetAtlasTag("Coin"), "Hud");
}

}  // namespace
}  // namespace sprites_test
