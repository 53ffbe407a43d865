/*
 * Checks the static tool functions: type lookup, text digests, folder access, the shader cache,
 * parenting, split texts and dates. The type registry and CacheShaders are static and outlive a
 * test, so the type tests register names of their own and the shader fixture empties the cache
 * around each test. Shader and scene object tests run on PlayerFixture and read its log_, while
 * others open a LogCapture where error lines are counted. SplitToDict and DictToSplitStr are also
 * run against each other as a round trip.
 */
#include "core/settings/KTool.h"

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <limits>
#include <map>
#include <memory>
#include <string>

#include "platform/engine/app/Application.h"
#include "platform/engine/core/EngineTypes.h"
#include "platform/engine/core/ObjectStore.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/math/Quaternion.h"
#include "support/LogCapture.h"
#include "support/PlayerFixture.h"
#include "support/TempDir.h"

namespace {

using orvessa::KTool;
using orvessa::KToolTypes;

// --- Types by name ---

class TestBridge : public orvessa::ProgramObject {
 public:
  int Answer() const { return 42; }
};

TEST(KToolTypes, FindsEngineTypesThenTheProgramsOwnClasses) {
  engine::RegisterEngineTypes();  // a player does this; none runs in this test
  // Nothing here takes the registration out again, so the name has to differ from those the other
  // tests register.
  KToolTypes::Add({"Corvane.Test.FoundBridge", [] { return std::make_unique<TestBridge>(); }});

  const KTool::Type transform = KTool::FindType("Transform");
  ASSERT_TRUE(transform);
  // An engine type fills engineType, compared here by address, and leaves programType null. A
  // registered class fills programType, whose create function makes a new object that the caller
  // owns.
  EXPECT_EQ(transform.engineType, &engine::Transform::StaticType());
  EXPECT_EQ(transform.programType, nullptr);

  const KTool::Type bridge = KTool::FindType("Corvane.Test.FoundBridge");
  ASSERT_TRUE(bridge);
  ASSERT_NE(bridge.programType, nullptr);
  std::unique_ptr<orvessa::ProgramObject> made = bridge.programType->create();
  // The factory returns the base type; the cast proves that the registered class was made. The
  // result only borrows the object, which stays owned by made.
  auto* asBridge = dynamic_cast<TestBridge*>(made.get());
  ASSERT_NE(asBridge, nullptr);
  EXPECT_EQ(asBridge->Answer(), 42);
}

TEST(KToolTypes, UnknownNamesFindNothingAndRepeatedNamesKeepTheirFirstClass) {
  testing_support::LogCapture log;
  EXPECT_FALSE(KTool::FindType("Corvane.Test.NoSuchBridge"));
  EXPECT_FALSE(KTool::FindType(""));
  EXPECT_TRUE(log.Errors().empty());  // the caller says what a miss means

  KToolTypes::Add({"Corvane.Test.Repeated", [] { return std::make_unique<TestBridge>(); }});
  // The second registration is refused with one error line. Its factory returns null, so a
  // non-null object from create below shows that the first factory was kept.
  KToolTypes::Add({"Corvane.Test.Repeated", [] { return nullptr; }});
  EXPECT_EQ(log.Errors().size(), 1u);
  EXPECT_NE(KTool::FindType("Corvane.Test.Repeated").programType->create(), nullptr);
}

// --- MD5 of the UTF-16 text ---

TEST(KToolDigest, HashesTheUtf16LittleEndianUnits) {
  // The texts are given in UTF-8 but hashed as UTF-16: "abc" goes in as the six bytes 61 00 62 00
  // 63 00, so the usual MD5 of the three-byte text would not match.
  struct Case {
    const char* text;
    const char* md5;
  };
  // Reference digests of the texts' UTF-16LE bytes; the clef is a surrogate pair (4 bytes).
  const Case cases[] = {
      {"", "d41d8cd98f00b204e9800998ecf8427e"},
      {"abc", "ce1473cf80c6b3fda8e3dfc006adc315"},
      {"Abc", "d05e24c1d435e1b861787aca5d74be48"},
      {"中文", "73c6c8cd2f94355ef015e5265d5e65b1"},
      {"\xF0\x9D\x84\x9E", "3e5ecd772b59531102600bbaefc977db"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const std::array<uint8_t, 16> digest = KTool::MD5_bytes(c.text);
    std::string hex;
    // Two digits per byte keep the leading zero: the byte 0x06 in the digest of "abc" must give
    // "06", or the text would come out shorter than 32 digits.
    for (uint8_t byte : digest) hex += orvessa::Format("{0:x2}", byte);
    EXPECT_EQ(hex, c.md5);
    // Two hex digits make a byte, so 16 digits from offset 8 are the middle half. For "abc" that
    // drops ce1473cf and 06adc315 and leaves 80c6b3fda8e3dfc0, which is then put in capitals.
    std::string middle = std::string(c.md5).substr(8, 16);  // bytes 4 to 11
    for (char& digit : middle) digit = static_cast<char>(std::toupper(digit));
    EXPECT_EQ(KTool::MD5_16bit(c.text), middle);
  }
  // Written out in full, so that the check does not rest only on the slicing done in the loop.
  EXPECT_EQ(KTool::MD5_16bit("abc"), "80C6B3FDA8E3DFC0");
  EXPECT_EQ(KTool::MD5_16bit("Abc"), "D435E1B861787ACA");
}

// --- Folder write test ---

TEST(KToolFolder, WriteAccessLeavesNothingBehind) {
  testing_support::TempDir folder;
  EXPECT_TRUE(KTool::HasWriteAccessToFolder(folder.Path().string()));
  // Whatever the check puts into the folder to try it must be gone when the call returns.
  EXPECT_TRUE(std::filesystem::is_empty(folder.Path()));
}

// Three paths that are no folder: one that does not exist, one that names a file, and an empty
// one. Each must give false and not an exception.
TEST(KToolFolder, NoFolderMeansNoAccess) {
  testing_support::TempDir folder;
  const std::filesystem::path file = folder.Path() / "plain.txt";
  std::ofstream(file) << "x";
  EXPECT_FALSE(KTool::HasWriteAccessToFolder((folder.Path() / "missing").string()));
  EXPECT_FALSE(KTool::HasWriteAccessToFolder(file.string()));
  EXPECT_FALSE(KTool::HasWriteAccessToFolder(""));
}

// --- Shader cache ---

class KToolShader : public testing_support::PlayerFixture {
 protected:
  // An entry left by an earlier test would change the cache size and the number of error lines
  // seen here, so the cache is emptied before each test and again after it.
  KToolShader() { KTool::CacheShaders.clear(); }
  ~KToolShader() override { KTool::CacheShaders.clear(); }
};

TEST_F(KToolShader, FoundShadersAreCached) {
  engine::Shader* diffuse = KTool::FindShader("Diffuse");
  ASSERT_NE(diffuse, nullptr);
  EXPECT_EQ(diffuse->GetName(), "Diffuse");
  EXPECT_EQ(KTool::FindShader("Diffuse"), diffuse);
  // Still one entry after two calls: the second was answered with the same shader and added
  // nothing.
  EXPECT_EQ(KTool::CacheShaders.size(), 1u);
  EXPECT_TRUE(log_.Errors().empty());
}

TEST_F(KToolShader, AMissIsLoggedOnceAndStaysAMiss) {
  EXPECT_EQ(KTool::FindShader("Custom/Missing"), nullptr);
  ASSERT_EQ(log_.Errors().size(), 1u);
  EXPECT_TRUE(log_.Contains("缺少Shader：Custom/Missing  ， 检查Graphics Settings的预置shader"));
  EXPECT_EQ(KTool::FindShader("Custom/Missing"), nullptr);
  // The miss has a cache entry of its own under its name, so asking again gives null without a
  // second error line.
  EXPECT_EQ(log_.Errors().size(), 1u);
  EXPECT_TRUE(KTool::CacheShaders.count("Custom/Missing"));
}

TEST_F(KToolShader, ADestroyedShaderIsLookedUpAgain) {
  {
    // A store of its own holds the shader made here; it goes with the store.
    engine::ObjectStore store;
    ASSERT_NE(KTool::FindShader("Diffuse"), nullptr);
  }
  // The cache entry from the block above now refers to a destroyed shader. FindShader has to
  // notice that and look the name up again, or the caller would receive a dead object.
  engine::Shader* again = KTool::FindShader("Diffuse");
  ASSERT_NE(again, nullptr);
  EXPECT_TRUE(again->IsAlive());
  EXPECT_TRUE(log_.Errors().empty());
}

// --- Scene objects: children and parenting ---

class KToolSceneObject : public testing_support::PlayerFixture {
 protected:
  // Makes a parent with count children named child0, child1 and so on, each with one child named
  // "grandchild". Because all of these share a name, a single Find after the destruction shows
  // whether any deeper object was left over.
  engine::SceneObject* WithChildren(const char* name, int count) {
    engine::SceneObject* parent = engine::SceneObject::Create(name);
    for (int i = 0; i < count; ++i) {
      engine::SceneObject* child = engine::SceneObject::Create("child" + std::to_string(i));
      child->GetTransform()->SetParent(parent->GetTransform());
      engine::SceneObject::Create("grandchild")->GetTransform()->SetParent(child->GetTransform());
    }
    return parent;
  }
};

TEST_F(KToolSceneObject, ChildrenGoAtTheEndOfTheFrameWhilePlaying) {
  engine::SceneObject* parent = WithChildren("Parent", 3);
  // Taken before the call, because the parent no longer leads to the child afterwards. The Ref
  // turns false once its object is destroyed, so it can be asked safely at any time.
  engine::Ref<engine::SceneObject> firstChild(
      parent->GetTransform()->GetChild(0)->GetSceneObject());
  KTool::DestroySceneObjectChildren(parent);
  EXPECT_EQ(parent->GetTransform()->ChildCount(), 0);
  EXPECT_TRUE(firstChild);  // detached, still there until the frame ends
  EXPECT_EQ(firstChild->GetTransform()->GetParent(), nullptr);
  // Runs the frame to its end, where the destruction asked for above is carried out, grandchildren
  // included.
  Step();
  EXPECT_FALSE(firstChild);
  EXPECT_EQ(engine::SceneObject::Find("grandchild"), nullptr);
  EXPECT_TRUE(log_.Errors().empty());
}

TEST_F(KToolSceneObject, ChildrenGoAtOnceInTheEditorOutsidePlayMode) {
  // Makes the application an editor that is not playing. The same call now destroys on the spot,
  // so the Ref is already false without a Step.
  engine::ApplicationSettings settings;
  settings.isEditor = true;
  settings.isPlaying = false;
  settings.dataPath = Folder().string();
  engine::Application::Configure(settings);
  engine::SceneObject* parent = WithChildren("Parent", 2);
  engine::Ref<engine::SceneObject> child(parent->GetTransform()->GetChild(1)->GetSceneObject());
  KTool::DestroySceneObjectChildren(parent);
  EXPECT_EQ(parent->GetTransform()->ChildCount(), 0);
  EXPECT_FALSE(child);
  EXPECT_EQ(engine::SceneObject::Find("grandchild"), nullptr);
  // A missing parent is refused with the only error line of this test.
  KTool::DestroySceneObjectChildren(nullptr);
  EXPECT_EQ(log_.Errors().size(), 1u);
}

TEST_F(KToolSceneObject, SetChildResetsTheLocalPlacement) {
  struct Case {
    bool keepRotation;
    bool keepScale;
  };
  engine::SceneObject* parent = engine::SceneObject::Create("Parent");
  for (const Case& c :
       {Case{false, false}, Case{true, false}, Case{false, true}, Case{true, true}}) {
    // The message writes the flags as words, so "truefalse" marks the round that keeps the
    // rotation but not the scale.
    SCOPED_TRACE(testing::Message() << c.keepRotation << c.keepScale);
    engine::SceneObject* child = engine::SceneObject::Create("Child");
    // Position, rotation and scale all start away from their reset values, so a part left alone
    // can be told from one that was reset.
    const engine::Quaternion turned = engine::Quaternion::Euler(engine::Vector3(0, 90, 0));
    child->GetTransform()->SetLocalPosition(engine::Vector3(1, 2, 3));
    child->GetTransform()->SetLocalRotation(turned);
    child->GetTransform()->SetLocalScale(engine::Vector3(2, 2, 2));

    KTool::SetChild(child, parent, c.keepRotation, c.keepScale);

    engine::Transform* t = child->GetTransform();
    EXPECT_EQ(t->GetParent(), parent->GetTransform());
    // No flag protects the position: it goes back to zero in all four rounds.
    EXPECT_EQ(t->LocalPosition(), engine::Vector3::Zero());
    const engine::Quaternion rotation = c.keepRotation ? turned : engine::Quaternion::Identity();
    // Compared as an angle with a small tolerance, because the components of a quarter turn are
    // rounded in floats.
    EXPECT_NEAR(engine::Quaternion::Angle(t->LocalRotation(), rotation), 0.0f, 1e-3f);
    EXPECT_EQ(t->LocalScale(), c.keepScale ? engine::Vector3(2, 2, 2) : engine::Vector3::One());
  }
  KTool::SetChild(static_cast<engine::SceneObject*>(nullptr), parent);
  KTool::ResetTransform(nullptr);
  // One line for the missing child and one for the missing transform; the four rounds above must
  // log nothing.
  EXPECT_EQ(log_.Errors().size(), 2u);
}

// --- Split texts of stored counters ---

TEST(KToolSplit, SplitToDictTakesPiecesOfExactlyTwoParts) {
  using Table = std::map<std::string, int>;
  struct Case {
    const char* text;
    Table table;
  };
  // A closing separator leaves an empty last piece, so "a:1|b:2|" reads the same as "a:1|b:2".
  // DictToSplitStr writes the form with the closing separator.
  const Case cases[] = {
      {"a:1|b:2", {{"a", 1}, {"b", 2}}},
      {"a:1|b:2|", {{"a", 1}, {"b", 2}}},
      // Pieces are trimmed (Unicode white space too); empty, one-part and three-part pieces
      // are skipped.
      {" a:1 | |b:2\t|c|d:4:5|\xE3\x80\x80"
       "e:5\xE3\x80\x80",
       {{"a", 1}, {"b", 2}, {"e", 5}}},
      {"", {}},
      {"|||", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // The extra parentheses keep the comma between the template arguments from splitting the
    // macro's own arguments.
    EXPECT_EQ((KTool::SplitToDict<std::string, int>(c.text, '|', ':')), c.table);
  }
  // The separators are given: here "|" belongs to a part, which makes three parts.
  EXPECT_TRUE((KTool::SplitToDict<int, double>("1:2.5|3:-4", ',', ':')).empty());
  EXPECT_EQ((KTool::SplitToDict<int, double>("1:2.5,3:-4", ',', ':')),
            (std::map<int, double>{{1, 2.5}, {3, -4.0}}));
}

TEST(KToolSplit, UnconvertibleAndRepeatedPiecesAreSkippedWithAnErrorLine) {
  testing_support::LogCapture log;
  const auto table = KTool::SplitToDict<std::string, int>("a:1|b:x|a:2|c:3", '|', ':');
  // "b:x" does not convert and "a:2" meets the 1 already stored, which stays. Each costs one error
  // line, and reading goes on to "c:3".
  EXPECT_EQ(table, (std::map<std::string, int>{{"a", 1}, {"c", 3}}));
  EXPECT_EQ(log.Errors().size(), 2u);
}

TEST(KToolSplit, DictToSplitStrEndsEveryEntryWithTheOuterSeparator) {
  const std::map<std::string, int> counters = {{"Login", 3}, {"Tap-2", 10}};
  const std::string text = KTool::DictToSplitStr(counters, '|', ':');
  // The order is that of the map's sorted keys. The closing "|" is part of the format and does no
  // harm when the text is read back below.
  EXPECT_EQ(text, "Login:3|Tap-2:10|");
  EXPECT_EQ((KTool::SplitToDict<std::string, int>(text, '|', ':')), counters);
  EXPECT_EQ(KTool::DictToSplitStr(std::map<std::string, int>{}, '|', ':'), "");
}

// --- Server time to a date ---

TEST(KToolDate, UtcMillisecondsBecomeAZonelessDate) {
  struct Case {
    int64_t ms;
    int64_t offsetSeconds;
    engine::CivilTime fields;
  };
  // Goes through ticks so that FromTicks fills in the weekday as well. The weekday argument counts
  // from Sunday as 0 and is only checked against that result.
  const auto fields = [](int y, int mo, int d, int h, int mi, int s, int ms, int weekday) {
    engine::CivilTime t =
        engine::CivilTime::FromTicks(engine::CivilTime::ToTicks(y, mo, d, h, mi, s, ms).value())
            .value();
    EXPECT_EQ(t.dayOfWeek, weekday);
    return t;
  };
  // 1609459200000 is midnight UTC on 1 January 2021: plus 8 hours gives 08:00 that day, minus 5
  // hours gives 19:00 on 31 December 2020. The -1 case lies before 1970 and must borrow from the
  // day before, giving 23:59:59.999.
  const Case cases[] = {
      {0, 0, fields(1970, 1, 1, 0, 0, 0, 0, 4)},  // a Thursday
      {0, 3600, fields(1970, 1, 1, 1, 0, 0, 0, 4)},
      {-1, 0, fields(1969, 12, 31, 23, 59, 59, 999, 3)},
      {1609459200000, int64_t{8} * 3600, fields(2021, 1, 1, 8, 0, 0, 0, 5)},
      {1609459200000, int64_t{-5} * 3600, fields(2020, 12, 31, 19, 0, 0, 0, 4)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ms);
    const std::optional<orvessa::Date> date =
        KTool::GetDateTimeByUtcMilliseconds(c.ms, c.offsetSeconds);
    ASSERT_TRUE(date.has_value());
    EXPECT_EQ(date->kind, orvessa::DateKind::Unspecified);
    EXPECT_EQ(date->Fields(), c.fields);
  }
}

TEST(KToolDate, TimesOutsideTheCalendarGiveNothing) {
  testing_support::LogCapture log;
  // At the ends of the 64-bit range, scaling to another unit would overflow, so such input has to
  // be caught and not wrapped into a date that looks valid.
  EXPECT_EQ(KTool::GetDateTimeByUtcMilliseconds(std::numeric_limits<int64_t>::max(), 0),
            std::nullopt);
  EXPECT_EQ(KTool::GetDateTimeByUtcMilliseconds(0, std::numeric_limits<int64_t>::min()),
            std::nullopt);
  // The milliseconds alone are the very start of 1 January of year 1; the offset of one second
  // back is what leaves the calendar.
  EXPECT_EQ(KTool::GetDateTimeByUtcMilliseconds(-62135596800000, -1), std::nullopt);
  EXPECT_EQ(log.Errors().size(), 3u);
}

}  // namespace
