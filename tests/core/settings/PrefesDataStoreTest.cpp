/*
 * Checks how a list of names is kept as one text joined by "#" under the stored preference "key",
 * and what saving, deleting and clearing do to it. Results are read twice, through PrefesDataStore
 * and straight from engine::StoredPreferences, so a correct return value cannot hide a wrong
 * stored text. The preferences outlive a test object, so the fixture resets them at both ends.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/settings/PrefesDataStore.h"
#include "platform/engine/app/StoredPreferences.h"
#include "support/PlayerFixture.h"

using orvessa::PrefesDataStore;
using Names = std::vector<std::string>;

namespace {

class PrefesDataStoreTest : public testing_support::PlayerFixture {
 protected:
  PrefesDataStoreTest() { engine::StoredPreferences::Reset(); }
  ~PrefesDataStoreTest() override { engine::StoredPreferences::Reset(); }

  // Keeps an absent key (nullopt) apart from a present key with empty text; deleting the last name
  // produces the second, not the first.
  static std::optional<std::string> StoredText() {
    if (!engine::StoredPreferences::HasKey("key")) return std::nullopt;
    return engine::StoredPreferences::GetString("key");
  }
  static void Store(const std::string& text) { engine::StoredPreferences::SetString("key", text); }
};

TEST_F(PrefesDataStoreTest, SaveAppendsNamesJoinedByHash) {
  EXPECT_EQ(PrefesDataStore::Save("a"), "a");
  EXPECT_EQ(PrefesDataStore::Save("b"), "a#b");
  EXPECT_EQ(PrefesDataStore::Get(), "a#b");
  EXPECT_EQ(StoredText(), "a#b");
  EXPECT_EQ(PrefesDataStore::Save("a"), "a#b#a");  // a name may appear twice
}

struct DeleteCase {
  const char* name;
  std::string stored;
  std::string removed;
  Names remaining;
  std::string storedAfter;
};

TEST_F(PrefesDataStoreTest, DeleteKeyRemovesTheFirstEqualName) {
  const DeleteCase cases[] = {
      {"first", "a#b#c", "a", {"b", "c"}, "b#c"},
      {"middle", "a#b#c", "b", {"a", "c"}, "a#c"},
      {"only the first of two", "a#b#a", "a", {"b", "a"}, "b#a"},
      {"not listed", "a#b#c", "d", {"a", "b", "c"}, "a#b#c"},
      {"case-sensitive", "a#b", "A", {"a", "b"}, "a#b"},
      {"the only name", "a", "a", {}, ""},
      {"empty text: one empty name", "", "x", {""}, ""},
  };
  for (const DeleteCase& c : cases) {
    Store(c.stored);
    EXPECT_EQ(PrefesDataStore::DeleteKey(c.removed), c.remaining) << c.name;
    EXPECT_EQ(StoredText(), c.storedAfter) << c.name;
  }
}

// Deleting the last name leaves "" under the key. The next Save joins that empty text with "d"
// into "#d", which then splits into two names, "" and "d".
TEST_F(PrefesDataStoreTest, EmptyListThenSaveStartsWithAnEmptyName) {
  PrefesDataStore::Save("a");
  PrefesDataStore::DeleteKey("a");
  EXPECT_EQ(PrefesDataStore::Get(), "");
  EXPECT_EQ(PrefesDataStore::Save("d"), "#d");
  EXPECT_EQ(PrefesDataStore::DeleteKey("zz"), (Names{"", "d"}));
}

TEST_F(PrefesDataStoreTest, NothingStoredAndClear) {
  EXPECT_EQ(PrefesDataStore::Get(), std::nullopt);
  EXPECT_EQ(PrefesDataStore::DeleteKey("a"), std::nullopt);
  // Deleting from nothing must not create the key.
  EXPECT_EQ(StoredText(), std::nullopt);
  PrefesDataStore::Save("a");
  PrefesDataStore::Clear();
  EXPECT_EQ(PrefesDataStore::Get(), std::nullopt);
  EXPECT_FALSE(engine::StoredPreferences::HasKey("key"));
}

TEST_F(PrefesDataStoreTest, LogsNamesAsTheyAreAndWritesNothingToDisk) {
  log_.Clear();
  PrefesDataStore::Save("{0}weird");
  EXPECT_EQ(log_.CountContaining("PrefesDataStore Save .... key ===  {0}weird"), 2);
  // The test makes no Get call before this point, so the line comes from inside Save.
  EXPECT_EQ(log_.CountContaining("PrefesDataStore Get .... list ===  {0}weird"), 1);
  PrefesDataStore::DeleteKey("{0}weird");
  EXPECT_EQ(log_.CountContaining("PrefesDataStore DeleteKey .... sb ===  "), 1);
  engine::StoredPreferences::Reset();  // what was not saved is gone
  EXPECT_EQ(PrefesDataStore::Get(), std::nullopt);
}

}  // namespace
