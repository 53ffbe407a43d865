/*
 * Pins down what the static helpers for sequences, texts, vectors and scene objects return, mostly
 * with small literal inputs that include empty, null and out-of-range ones. The sequence and text
 * tests depend on nothing but their arguments. The scene object tests run on PlayerFixture, build
 * their objects through the engine, and read the fixture's log_ where a refused call should leave
 * an error line.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/settings/CorvaneExtensions.h"
#include "core/settings/CorvaneToolExtensions.h"
#include "core/settings/SceneObjectExtensions.h"
#include "platform/engine/audio/AudioListener.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "support/PlayerFixture.h"

namespace {

using orvessa::CorvaneExtensions;
using orvessa::CorvaneToolExtensions;
using orvessa::SceneObjectExtensions;
using Ints = std::vector<int>;
using Texts = std::vector<std::string>;

const Ints kOneToFive = {1, 2, 3, 4, 5};
// A bare nullptr names no item type; this one does, so a call without a sequence is written just
// like a call with kOneToFive.
const Ints* const kMissing = nullptr;

TEST(ExtensionSequence, FirstAndLastTakeUpToNItems) {
  struct Case {
    int n;
    Ints first;
    Ints last;
  };
  // Asking for more than the five items gives all of them, and zero or a negative count gives
  // none. KLast keeps the sequence order, so 2 gives {4, 5} and not {5, 4}.
  const Case cases[] = {
      {2, {1, 2}, {4, 5}}, {9, kOneToFive, kOneToFive}, {5, kOneToFive, kOneToFive}, {0, {}, {}},
      {-1, {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.n);
    EXPECT_EQ(CorvaneToolExtensions::KFirst(&kOneToFive, c.n), c.first);
    EXPECT_EQ(CorvaneToolExtensions::KLast(&kOneToFive, c.n), c.last);
    // A missing sequence reads as an empty one whatever n is, negative included.
    EXPECT_TRUE(CorvaneToolExtensions::KFirst(kMissing, c.n).empty());
    EXPECT_TRUE(CorvaneToolExtensions::KLast(kMissing, c.n).empty());
  }
}

TEST(ExtensionSequence, FilterKeepsOrderAndFiltersTables) {
  const auto even = [](const int& item) { return item % 2 == 0; };
  EXPECT_EQ(CorvaneToolExtensions::KFilter(&kOneToFive, even), (Ints{2, 4}));
  EXPECT_TRUE(CorvaneToolExtensions::KFilter(kMissing, even).empty());

  // Both parts of the test matter here: "a" falls to the key condition, "c" to the value condition
  // since 3 is not below 3, and only "b" passes both.
  const std::map<std::string, int> table = {{"a", 1}, {"b", 2}, {"c", 3}};
  const auto test = [](const std::string& key, const int& value) {
    return key != "a" && value < 3;
  };
  EXPECT_EQ(CorvaneToolExtensions::KFilter(&table, test), (std::map<std::string, int>{{"b", 2}}));
  const std::map<std::string, int>* noTable = nullptr;
  EXPECT_TRUE(CorvaneToolExtensions::KFilter(noTable, test).empty());
}

TEST(ExtensionSequence, UnionKeepsTheFirstOccurrence) {
  // A repeat inside one list goes just like a repeat across the two: 1, 2, 2 and 2, 3 leave 1, 2,
  // 3.
  EXPECT_EQ(CorvaneToolExtensions::KUnion(Ints{1, 2, 2}, Ints{2, 3}, std::equal_to<int>()),
            (Ints{1, 2, 3}));
  // Passing both ends makes std::equal compare lengths as well, so a text never matches a longer
  // one that merely starts with it.
  const auto sameLetters = [](const std::string& a, const std::string& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](char x, char y) { return std::tolower(x) == std::tolower(y); });
  };
  // The spelling met first wins: "a" gives way to "A" and "B" to "b", while the new "C" goes at
  // the end.
  EXPECT_EQ(CorvaneToolExtensions::KUnion(Texts{"A", "b"}, Texts{"a", "C", "B"}, sameLetters),
            (Texts{"A", "b", "C"}));
}

TEST(ExtensionSequence, JoinPutsTheSeparatorOnlyAfterText) {
  struct Case {
    Texts items;
    const char* joined;
  };
  // Empty items at the front add no separator, so {"", "", "b", "c"} gives "b,c". Once text has
  // been written an empty item does get one, so {"a", "", "b"} gives "a,,b".
  const Case cases[] = {
      {{"a", "b", "c"}, "a,b,c"}, {{"", "b"}, "b"}, {{"", "", "b", "c"}, "b,c"},
      {{"a", "", "b"}, "a,,b"},   {{}, ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CorvaneToolExtensions::KJoin(c.items, ","), c.joined);
  }
  // Numbers are written in their short form: 1 and not 1.000000, which std::to_string would give.
  EXPECT_EQ(CorvaneToolExtensions::KJoin(std::vector<double>{1, 2.5}, "; "), "1; 2.5");
}

TEST(ExtensionSequence, ContainsAndDefaults) {
  EXPECT_TRUE(CorvaneToolExtensions::KContains(kOneToFive, 3));
  EXPECT_FALSE(CorvaneToolExtensions::KContains(kOneToFive, 6));
  const std::vector<std::shared_ptr<int>> handles = {std::make_shared<int>(1), nullptr};
  // A null handle is an item like any other, so it is found when the list holds one.
  EXPECT_TRUE(CorvaneToolExtensions::KContains(handles, std::shared_ptr<int>()));

  EXPECT_EQ(CorvaneToolExtensions::KFirstOrDefault(&kOneToFive), 1);
  // With no item to return, the result is the type's empty value: 0 for an int, null for a handle.
  EXPECT_EQ(CorvaneToolExtensions::KFirstOrDefault(kMissing), 0);
  const std::vector<std::shared_ptr<int>> none;
  EXPECT_EQ(CorvaneToolExtensions::KFirstOrDefault(&none), nullptr);
  EXPECT_EQ(CorvaneToolExtensions::KLastOrDefault(kOneToFive), 5);
  EXPECT_EQ(CorvaneToolExtensions::KLastOrDefault(Ints{}), 0);
  EXPECT_EQ(CorvaneToolExtensions::KLastOrDefault(none), nullptr);
}

TEST(ExtensionSequence, ToListAndToArrayCopyInSequenceOrder) {
  // std::set iterates in ascending order whatever order it was filled in, so the copies start with
  // 1 although 3 was given first.
  const std::set<int> set = {3, 1, 2};
  EXPECT_EQ(CorvaneToolExtensions::KToList(set), (Ints{1, 2, 3}));
  EXPECT_EQ(CorvaneToolExtensions::KToArray(set), (Ints{1, 2, 3}));
}

TEST(ExtensionSequence, AddRangeTellsWhetherEveryItemWasNew) {
  std::set<int> set;
  // One repeat makes the result false but undoes nothing: {1, 1} repeats within the call and still
  // leaves the 1, and {4, 2} below adds 4 although 2 was there.
  EXPECT_FALSE(CorvaneToolExtensions::AddRange(set, Ints{1, 1}));
  EXPECT_EQ(set, (std::set<int>{1}));
  EXPECT_TRUE(CorvaneToolExtensions::AddRange(set, Ints{2, 3}));
  EXPECT_FALSE(CorvaneToolExtensions::AddRange(set, Ints{4, 2}));
  EXPECT_EQ(set, (std::set<int>{1, 2, 3, 4}));
  // With no items there is no repeat either, so the answer is true.
  EXPECT_TRUE(CorvaneToolExtensions::AddRange(set, Ints{}));
}

TEST(ExtensionSequence, ShuffleReordersWithoutLosingItems) {
  Ints items(10);
  for (int i = 0; i < 10; ++i) items[i] = i;
  bool moved = false;
  // One shuffle may happen to leave the order unchanged, so movement is collected over all rounds.
  // Each round starts from the ordered items, and sorting the result back shows that none was lost
  // or doubled.
  for (int round = 0; round < 20; ++round) {
    Ints shuffled = items;
    CorvaneToolExtensions::Shuffle(shuffled);
    moved = moved || shuffled != items;
    std::sort(shuffled.begin(), shuffled.end());
    ASSERT_EQ(shuffled, items);
  }
  EXPECT_TRUE(moved);  // 20 identity shuffles of 10 items: odds of 1 in 10!^20
  // Lists of one and of no items have nothing to swap and must come through unchanged.
  Ints one = {7};
  CorvaneToolExtensions::Shuffle(one);
  EXPECT_EQ(one, Ints{7});
  Ints empty;
  CorvaneToolExtensions::Shuffle(empty);
  EXPECT_TRUE(empty.empty());
}

TEST(ExtensionText, ToInt32ReadsDecimalIntegers) {
  struct Case {
    const char* text;
    int32_t value;
  };
  // Surrounding blanks and a leading sign are accepted, empty text reads as 0, and 2147483647 is
  // the largest int32_t.
  for (const Case& c : {Case{"", 0}, Case{"42", 42}, Case{" -7 ", -7}, Case{"+3", 3},
                        Case{"2147483647", 2147483647}}) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(CorvaneExtensions::ToInt32(c.text), c.value);
  }
  // The whole text must be one decimal integer in range: 2147483648 is one too large and throws
  // instead of wrapping round to a negative number.
  for (const char* bad : {"abc", "3.5", "2147483648", "1 2", "0x10"}) {
    SCOPED_TRACE(bad);
    EXPECT_THROW(CorvaneExtensions::ToInt32(bad), std::invalid_argument);
  }
}

TEST(ExtensionText, ToFloatReadsInvariantNumbers) {
  EXPECT_EQ(CorvaneExtensions::ToFloat(""), 0.0f);
  EXPECT_EQ(CorvaneExtensions::ToFloat("1.5"), 1.5f);
  // The expected values here are exact in a float, so they can be compared without a tolerance.
  EXPECT_EQ(CorvaneExtensions::ToFloat("-2e3"), -2000.0f);
  EXPECT_THROW(CorvaneExtensions::ToFloat("1,5x"), std::invalid_argument);
  EXPECT_THROW(CorvaneExtensions::ToFloat("abc"), std::invalid_argument);
}

TEST(ExtensionText, ToVectorXY2DropsZ) {
  const engine::Vector2 v = CorvaneExtensions::ToVectorXY2(engine::Vector3(1, 2, 3));
  EXPECT_EQ(v.x, 1.0f);
  EXPECT_EQ(v.y, 2.0f);
}

class ExtensionSceneObject : public testing_support::PlayerFixture {};

TEST_F(ExtensionSceneObject, GetUriJoinsNamesFromTheRoot) {
  engine::SceneObject* a = engine::SceneObject::Create("A");
  engine::SceneObject* b = engine::SceneObject::Create("B");
  engine::SceneObject* c = engine::SceneObject::Create("C");
  b->GetTransform()->SetParent(a->GetTransform());
  c->GetTransform()->SetParent(b->GetTransform());
  // The single blank at the end belongs to the result for an object at any depth; with no object
  // the text is empty, without that blank.
  EXPECT_EQ(SceneObjectExtensions::GetUri(c), "A\\B\\C ");
  EXPECT_EQ(SceneObjectExtensions::GetUri(a), "A ");
  EXPECT_EQ(SceneObjectExtensions::GetUri(nullptr), "");
}

TEST_F(ExtensionSceneObject, GetOrAddComponentAddsOnce) {
  engine::SceneObject* object = engine::SceneObject::Create("Holder");
  engine::AudioListener* first =
      SceneObjectExtensions::GetOrAddComponent<engine::AudioListener>(object);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(SceneObjectExtensions::GetOrAddComponent<engine::AudioListener>(object), first);
  // Counting the components tells reuse from a second listener that was added but not returned.
  EXPECT_EQ(object->GetComponents<engine::AudioListener>().size(), 1u);
  EXPECT_EQ(SceneObjectExtensions::GetOrAddComponent<engine::AudioListener>(nullptr), nullptr);
}

TEST_F(ExtensionSceneObject, SetLocalPositionXKeepsYAndZ) {
  engine::Transform* transform = engine::SceneObject::Create("Moved")->GetTransform();
  transform->SetLocalPosition(engine::Vector3(1, 2, 3));
  CorvaneExtensions::SetLocalPositionX(transform, 9);
  EXPECT_EQ(transform->LocalPosition(), engine::Vector3(9, 2, 3));
  CorvaneExtensions::SetLocalPositionX(nullptr, 9);
  // The call without a transform must return normally and leave one error line.
  EXPECT_EQ(log_.Errors().size(), 1u);
}

}  // namespace
