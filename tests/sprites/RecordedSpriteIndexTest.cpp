/*
 * Checks the index that maps sprite names to sprites. The tests assign, find, replace and erase
 * names, first with a few entries and then with enough to make the table grow, and they destroy
 * sprites while the index still refers to them. Find answers null for an unknown name, an erased
 * name and a name whose sprite has died.
 */
#include "sprites/RecordedSpriteIndex.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/core/ObjectStore.h"
#include "platform/engine/core/Player.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/math/Rect.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/render/Sprite.h"

namespace {

using orvessa::RecordedSpriteIndex;

class RecordedSpriteIndexTest : public ::testing::Test {
 protected:
  static engine::Ref<engine::Sprite> NewSprite(const std::string& name) {
    engine::Sprite* sprite =
        engine::Sprite::Create(nullptr, engine::Rect(0, 0, 4, 4), engine::Vector2(0.5f, 0.5f));
    sprite->SetName(name);
    return engine::Ref<engine::Sprite>(sprite);
  }

  // Declared before index_, so the player is constructed first and destroyed after the index.
  engine::Player player_;
  RecordedSpriteIndex index_;
};

TEST_F(RecordedSpriteIndexTest, NamesFindTheirSpritesAndAssigningAgainReplaces) {
  const auto coin = NewSprite("Coin");
  const auto gem = NewSprite("Gem");
  EXPECT_EQ(index_.Find("Coin"), nullptr) << "an empty index";
  index_.Assign("Coin", coin);
  index_.Assign("Gem", gem);
  EXPECT_EQ(index_.Find("Coin"), coin.Get());
  EXPECT_EQ(index_.Find("Gem"), gem.Get());
  EXPECT_EQ(index_.Find("Ruby"), nullptr);
  EXPECT_EQ(index_.Find(""), nullptr);
  // Assigning a known name changes the sprite behind it without adding an entry. Two names now
  // lead to the same sprite and the size stays 2.
  index_.Assign("Coin", gem);
  EXPECT_EQ(index_.Find("Coin"), gem.Get());
  EXPECT_EQ(index_.Size(), 2u);
  index_.Clear();
  EXPECT_EQ(index_.Find("Gem"), nullptr);
  EXPECT_EQ(index_.Size(), 0u);
}

// Many names fill long probe runs; removing some from the middle of the runs must leave every
// other name reachable, and removed names must stay gone until they are assigned again.
TEST_F(RecordedSpriteIndexTest, RemovingNamesKeepsEveryOtherNameReachableThroughGrowth) {
  // One sprite serves all the names, since this test is about names being reachable and not about
  // which sprite they lead to.
  const auto sprite = NewSprite("Shared");
  constexpr int kNames = 3000;
  for (int i = 0; i < kNames; ++i) index_.Assign("icon_" + std::to_string(i), sprite);
  // Erases 0, 3, 6 and so on up to 2997, which is 1000 of the 3000 names. Erasing a name that was
  // never assigned must not change the size, so 2000 remain.
  for (int i = 0; i < kNames; i += 3) index_.Erase("icon_" + std::to_string(i));
  index_.Erase("never assigned");
  EXPECT_EQ(index_.Size(), static_cast<size_t>(kNames - kNames / 3));
  for (int i = 0; i < kNames; ++i) {
    const bool kept = i % 3 != 0;
    // Every name is looked up, the erased ones included: an erased name must not be found, and a
    // kept one must not be cut off by a gap left in its probe run. The printed i tells which name
    // failed.
    ASSERT_EQ(index_.Find("icon_" + std::to_string(i)) != nullptr, kept) << i;
  }
  // Putting the erased third back checks that slots freed by Erase can be filled again without
  // hiding any neighbour.
  for (int i = 0; i < kNames; i += 3) index_.Assign("icon_" + std::to_string(i), sprite);
  for (int i = 0; i < kNames; ++i) ASSERT_NE(index_.Find("icon_" + std::to_string(i)), nullptr);
}

TEST_F(RecordedSpriteIndexTest, ADestroyedSpriteReadsAsNoneAfterItWasFoundAlive) {
  const auto coin = NewSprite("Coin");
  const auto gem = NewSprite("Gem");
  index_.Assign("Coin", coin);
  index_.Assign("Gem", gem);
  ASSERT_EQ(index_.Find("Coin"), coin.Get());
  // The repeated lookup gives the index the chance to answer from what it has just learnt. The
  // death that follows must still be noticed, so a remembered answer may not outlive its sprite.
  ASSERT_EQ(index_.Find("Coin"), coin.Get()) << "the answer known alive";
  engine::DestroyImmediate(coin.Get());
  EXPECT_EQ(index_.Find("Coin"), nullptr);
  EXPECT_EQ(index_.Find("Gem"), gem.Get()) << "other sprites are still found after a death";
  // This sprite was never assigned to the index. Its death must not disturb the entries whose
  // sprites are alive.
  engine::DestroyImmediate(
      engine::Sprite::Create(nullptr, engine::Rect(0, 0, 1, 1), engine::Vector2(0.5f, 0.5f)));
  EXPECT_EQ(index_.Find("Gem"), gem.Get());
}

}  // namespace
