/*
 * Exercises a shared list of mixed values: creating it, appending, searching, reading through
 * typed getters, cutting pages, and using it from several threads. Numbers and Range build
 * matching lists and expected elements, so results can be compared through Items(). The kind an
 * element was stored as matters throughout: Contains tells an int from a long, and the getters
 * convert between kinds or throw ValueConversionError.
 */
#include "core/settings/NewList.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "support/LogCapture.h"

namespace {

using orvessa::MixedValue;
using orvessa::NewList;
using orvessa::ObjectValue;
using orvessa::ValueConversionError;
using orvessa::ValueList;
using orvessa::ValueMap;

std::shared_ptr<NewList> Numbers(int count) {
  auto list = NewList::Create();
  for (int i = 0; i < count; ++i) list->Insert(i);
  return list;
}

// The upper end is left out: Range(1, 5) holds 1 to 4, and equal ends give no values. The values
// are stored as ints, as in Numbers, because another kind of number would not compare equal.
std::vector<MixedValue> Range(int from, int to) {
  std::vector<MixedValue> values;
  for (int i = from; i < to; ++i) values.emplace_back(i);
  return values;
}

TEST(NewListCreate, FromValuesKeepsTheirOrder) {
  auto list = NewList::Create({MixedValue(1), MixedValue(std::string("a")), MixedValue(2.5)});
  EXPECT_EQ(list->Items(), (std::vector<MixedValue>{1, std::string("a"), 2.5}));
  EXPECT_EQ(NewList::Create()->Count(), 0);
}

TEST(NewListCreate, FromAListReusesANewListAndCopiesAnyOther) {
  std::shared_ptr<NewList> existing = Numbers(3);
  // A ValueList that already is a NewList comes back as the same object, so an Insert through one
  // handle shows through the other.
  EXPECT_EQ(NewList::Create(std::shared_ptr<ValueList>(existing)), existing);

  auto plain = std::make_shared<ValueList>(Range(0, 3));
  std::shared_ptr<NewList> copy = NewList::Create(plain);
  // Cast to the base type so that both pointers can be compared; a plain list must lead to a new
  // object with equal elements.
  EXPECT_NE(static_cast<ValueList*>(copy.get()), plain.get());
  EXPECT_EQ(copy->Items(), plain->Items());
}

TEST(NewListCreate, NoListGivesAnEmptyOneAndAnErrorLine) {
  testing_support::LogCapture log;
  std::shared_ptr<NewList> list = NewList::Create(std::shared_ptr<ValueList>());
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->Count(), 0);
  EXPECT_EQ(log.Errors().size(), 1u);
}

TEST(NewListInsert, AppendsAndReturnsTheListItself) {
  auto list = NewList::Create();
  // A vector is appended element by element and not nested as one element, so the chain gives 1,
  // 2, 3, 4. The returned reference does not own the list; the shared_ptr must outlive it.
  NewList& same = list->Insert(1).Insert(std::vector<MixedValue>{2, 3}).Insert(4);
  EXPECT_EQ(&same, list.get());
  EXPECT_EQ(list->Items(), Range(1, 5));
}

TEST(NewListContains, UsesKindAndValueForNumbersAndTextsAndIdentityForContainers) {
  auto inner = NewList::Create();
  auto list = NewList::Create(
      {MixedValue(1), MixedValue(std::string("a")), MixedValue(std::shared_ptr<ValueList>(inner))});
  EXPECT_TRUE(list->Contains(1));
  EXPECT_FALSE(list->Contains(int64_t{1}));  // another kind of number
  EXPECT_FALSE(list->Contains(1.0));
  EXPECT_TRUE(list->Contains(std::string("a")));
  EXPECT_TRUE(list->Contains(std::shared_ptr<ValueList>(inner)));
  EXPECT_FALSE(list->Contains(std::shared_ptr<ValueList>(NewList::Create())));
  EXPECT_FALSE(list->Contains(MixedValue()));
}

TEST(NewListGetObject, IndexOutsideTheListThrows) {
  auto list = Numbers(2);
  EXPECT_EQ(list->GetObject(1), MixedValue(1));
  EXPECT_THROW(list->GetObject(2), std::out_of_range);
  EXPECT_THROW(list->GetObject(-1), std::out_of_range);
  // A typed getter reports a bad index as out_of_range, apart from the ValueConversionError of an
  // element that does not convert.
  EXPECT_THROW(list->GetInt(5), std::out_of_range);

  ValueList plain(Range(7, 9));
  EXPECT_EQ(NewList::GetObject(plain, 0), MixedValue(7));
  EXPECT_THROW(NewList::GetObject(plain, 2), std::out_of_range);
}

// One element read through one typed getter: the text form of what comes back, or a
// conversion failure.
struct GetterCase {
  const char* what;
  MixedValue element;
  std::function<std::string(const NewList&)> read;
  std::string expected;  // empty with fails
  bool fails = false;
};

std::string Text(bool value) {
  return value ? "true" : "false";
}

const auto GetBool = [](const NewList& list) { return Text(list.GetBool(0)); };
// std::to_string writes a number even for a byte-sized type, so 255 comes out as "255" and not as
// a character.
const auto GetByte = [](const NewList& list) { return std::to_string(list.GetByte(0)); };
const auto GetInt = [](const NewList& list) { return std::to_string(list.GetInt(0)); };
// The expected texts have six decimals because GetLong returns a floating-point value. A stored
// double keeps its fraction, 2.75, while a float is made whole first, so 2.5f gives 2.
const auto GetLong = [](const NewList& list) { return std::to_string(list.GetLong(0)); };
const auto GetDouble = [](const NewList& list) { return std::to_string(list.GetDouble(0)); };
const auto GetString = [](const NewList& list) { return list.GetString(0); };

TEST(NewListGetters, ReturnConvertOrFail) {
  // None reads as false, 0 or empty text. A half goes to the even neighbour, so 2.5 gives 2 and
  // 3.5 gives 4. A number outside the target range throws instead of being cut: 256 and -1 for a
  // byte, 3000000000 for an int, whose largest value is 2147483647.
  const GetterCase cases[] = {
      {"none as bool", MixedValue(), GetBool, "false"},
      {"text True", std::string(" True "), GetBool, "true"},
      {"text false", std::string("false"), GetBool, "false"},
      {"zero as bool", 0, GetBool, "false"},
      {"text yes", std::string("yes"), GetBool, "", true},
      {"byte 255", 255, GetByte, "255"},
      {"byte 256", 256, GetByte, "", true},
      {"byte -1", -1, GetByte, "", true},
      {"none as int", MixedValue(), GetInt, "0"},
      {"int unchanged", 7, GetInt, "7"},
      {"text 42", std::string("42"), GetInt, "42"},
      {"text -7 with blanks", std::string(" -7 "), GetInt, "-7"},
      {"2.5 rounds to even", 2.5, GetInt, "2"},
      {"3.5 rounds to even", 3.5, GetInt, "4"},
      {"true as int", true, GetInt, "1"},
      {"long beyond int", int64_t{3000000000}, GetInt, "", true},
      {"text 3.5 as int", std::string("3.5"), GetInt, "", true},
      {"text abc as int", std::string("abc"), GetInt, "", true},
      {"list as int", std::shared_ptr<ValueList>(NewList::Create()), GetInt, "", true},
      {"double stays a double", 2.75, GetLong, "2.750000"},
      {"float goes through a long", 2.5f, GetLong, "2.000000"},
      {"text as long", std::string("12"), GetLong, "12.000000"},
      {"text with groups", std::string("1,234.5"), GetDouble, "1234.500000"},
      {"int as double", 3, GetDouble, "3.000000"},
      {"none as text", MixedValue(), GetString, ""},
      {"3.5 as text", 3.5, GetString, "3.5"},
      {"float as text", 0.1f, GetString, "0.1"},
      {"int as text", 7, GetString, "7"},
      {"bool as text", true, GetString, "True"},
      {"text unchanged", std::string(" x "), GetString, " x "},
      {"list as text", std::shared_ptr<ValueList>(NewList::Create()), GetString, "NewList"},
  };
  for (const GetterCase& c : cases) {
    SCOPED_TRACE(c.what);
    // The element under test is the only one, at the index 0 that the readers above ask for.
    auto list = NewList::Create({c.element});
    if (c.fails) {
      EXPECT_THROW(c.read(*list), ValueConversionError);
    } else {
      EXPECT_EQ(c.read(*list), c.expected);
    }
  }
}

TEST(NewListGetters, ContainersComeBackAsTheirKindOrNone) {
  auto inner = NewList::Create();
  auto plain = std::make_shared<ValueList>();
  auto map = std::make_shared<ValueMap>();
  // By index: 0 none, 1 a text, 2 a NewList, 3 a plain ValueList, 4 a map. The checks below refer
  // to these positions.
  auto list = NewList::Create({MixedValue(), std::string("text"), std::shared_ptr<ValueList>(inner),
                               std::shared_ptr<ValueList>(plain), map});
  // None: a new empty container of the kind asked for.
  ASSERT_NE(list->GetList(0), nullptr);
  EXPECT_EQ(list->GetList(0)->Count(), 0);
  ASSERT_NE(list->GetNewList(0), nullptr);
  ASSERT_NE(list->GetMap(0), nullptr);
  // Another kind: none.
  EXPECT_EQ(list->GetList(1), nullptr);
  EXPECT_EQ(list->GetNewList(1), nullptr);
  EXPECT_EQ(list->GetMap(1), nullptr);
  // Lists: the element itself; a plain list is no NewList.
  EXPECT_EQ(list->GetList(2), std::shared_ptr<ValueList>(inner));
  EXPECT_EQ(list->GetNewList(2), inner);
  EXPECT_EQ(list->GetList(3), plain);
  EXPECT_EQ(list->GetNewList(3), nullptr);
  EXPECT_EQ(list->GetMap(4), map);
  EXPECT_EQ(list->GetList(4), nullptr);
}

TEST(NewListGetters, OtherObjectsComeBackAsTheTypeTheyWereStoredAs) {
  struct Callback {
    int percent;
  };
  auto callback = std::make_shared<Callback>(Callback{100});
  auto list = NewList::Create({100, ObjectValue::Of(callback)});
  const auto stored = std::get<ObjectValue>(list->GetObject(1));
  // The very pointer that was stored comes back, and only when asked for under its own type;
  // another type gives null and does not throw.
  EXPECT_EQ(stored.As<Callback>(), callback);
  EXPECT_EQ(stored.As<std::string>(), nullptr);
  // This is a second ObjectValue around the same pointer, so the match rests on the object held
  // and not on the wrapper.
  EXPECT_TRUE(list->Contains(ObjectValue::Of(callback)));
}

TEST(NewListPages, CountAndCutPages) {
  struct CountCase {
    int elements;
    int size;
    int pages;
  };
  // Page counts round up: 25 elements in tens make 3 pages, the last with five, while 20 make
  // exactly 2 and an empty list makes none.
  for (const CountCase& c : {CountCase{25, 10, 3}, CountCase{20, 10, 2}, CountCase{0, 10, 0},
                             CountCase{1, 10, 1}, CountCase{5, 1, 5}}) {
    SCOPED_TRACE(testing::Message() << c.elements << "/" << c.size);
    EXPECT_EQ(Numbers(c.elements)->PageCount(c.size), c.pages);
  }

  auto list = Numbers(25);
  // Pages count from 0. Page 2 starts at element 20 and stops short at 25; page 3 would start at
  // 30, so it is empty, as is a negative page.
  EXPECT_EQ(list->GetPage(0, 10)->Items(), Range(0, 10));
  EXPECT_EQ(list->GetPage(2, 10)->Items(), Range(20, 25));
  EXPECT_EQ(list->GetPage(3, 10)->Count(), 0);
  EXPECT_EQ(list->GetPage(-1, 10)->Count(), 0);
  // A page far enough out to overflow 32 bits when multiplied is still just outside.
  EXPECT_EQ(list->GetPage(1 << 30, 1 << 30)->Count(), 0);
}

TEST(NewListPages, SizesBelowOneAreRefusedWithAnErrorLine) {
  testing_support::LogCapture log;
  auto list = Numbers(5);
  EXPECT_EQ(list->PageCount(0), 0);
  EXPECT_EQ(list->PageCount(-3), 0);
  EXPECT_EQ(list->GetPage(0, 0)->Count(), 0);
  // One line for each refused call. Without the refusal, a size of 0 would end in a division by
  // zero when pages are counted.
  EXPECT_EQ(log.Errors().size(), 3u);
}

TEST(NewListLocking, TwoWritersAndAReaderShareOneList) {
  auto list = NewList::Create();
  auto write = [&] {
    for (int i = 0; i < 5000; ++i) list->Insert(i);
  };
  std::thread first(write);
  std::thread second(write);
  int seen = 0;
  // Ends only when all 2 x 5000 inserts have been seen, so a lost one would keep it running. The
  // page and the search read elements while the writers may be growing the list; their results do
  // not matter, and since -1 is never inserted the search finds no early match.
  while (seen < 10000) {
    seen = list->Count();
    (void)list->GetPage(0, 100);
    (void)list->Contains(-1);
  }
  // Both threads use list by reference and must finish before it goes out of scope; destroying a
  // std::thread that was not joined would also end the program.
  first.join();
  second.join();
  EXPECT_EQ(list->Count(), 10000);
  EXPECT_EQ(list->PageCount(100), 100);
}

}  // namespace
