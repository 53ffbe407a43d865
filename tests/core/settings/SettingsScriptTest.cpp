/*
 * Runs Lua chunks against the bound settings classes and compares the results with what the C++
 * side holds. Texts passes an expression list through tostring_all, so one vector comparison
 * covers a whole group of calls, while failing calls go through ErrorOf, whose text is searched
 * for a fragment. Globals set by one Run stay there for later chunks of the same test, and the
 * list test depends on that.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/lua/ScriptFixture.h"
#include "core/settings/AppDefine.h"
#include "core/settings/LayerUtil.h"
#include "core/settings/TweenHelper.h"
#include "support/ScopedSettings.h"

namespace orvessa_testing {
namespace {

using orvessa::AppDefine;
using orvessa::LayerUtil;
using orvessa::TweenHelper;

// The settings classes as the scripts reach them, through the real bindings.
class SettingsScript : public ScriptFixture {
 protected:
  // The chunk's results as texts (Lua's tostring), for compact comparisons.
  std::vector<std::string> Texts(const std::string& chunk) {
    std::vector<std::string> texts;
    // The chunk lands between the parentheses of a call, so it has to be an expression list.
    // Statements need a function called on the spot, whose several results pass through when it
    // comes last.
    for (const lua::Value& value : Run("return tostring_all(" + chunk + ")")) {
      texts.push_back(value.AsString());
    }
    return texts;
  }

  SettingsScript() {
    // Counting with select('#', ...) keeps nil results, even at the end, where #out would not be
    // reliable. The inner parentheses cut select(i, ...) to a single value.
    Run(R"(
      function tostring_all(...)
        local out = {}
        for i = 1, select('#', ...) do out[i] = tostring((select(i, ...))) end
        return table.unpack(out, 1, select('#', ...))
      end
    )");
  }
};

TEST_F(SettingsScript, SeedRandomIsAnObjectWithConstantsOverloadsAndItsStateWords) {
  // RightMove shifts in zeros, not the sign: -1 is 32 one bits, and moving them 28 places leaves
  // four, which is 15.
  EXPECT_EQ(Texts(R"(
    SeedRandom.IA, SeedRandom.New(0):Value(), SeedRandom.New(-5):Value(0, 100),
    SeedRandom.RightMove(-1, 28)
  )"),
            (std::vector<std::string>{"16807", "1607219994", "74", "15"}));
  // The state words read as an array and, written back, restart the sequence there.
  EXPECT_EQ(Texts(R"((function()
    local a, b = SeedRandom.New(42), SeedRandom.New(1)
    local words = a.m_z
    b.m_z = words
    local sameNext = a:Value() == b:Value()
    b:Reset(1)
    return #words, sameNext, b.m_z[1]
  end)())"),
            (std::vector<std::string>{"4", "true", "16807"}));
  EXPECT_NE(ErrorOf("SeedRandom.New(1).m_z = {1, 2}").find("array of 4 integers"),
            std::string::npos);
  // The dot call puts the NewList where the receiver belongs, so its type comes first in the
  // message.
  EXPECT_NE(ErrorOf("local r = SeedRandom.New(1) r.Value(NewList.Create(), 1, 2)")
                .find("no overload takes (NewList, number, number)"),
            std::string::npos);
}

TEST_F(SettingsScript, NewListCarriesMixedValuesBothWays) {
  // Insert takes several values and counts nil as one: three from Create, then inner, marker and
  // nil make six elements.
  Run(R"(
    marker = {}
    inner = NewList.Create()
    list = NewList.Create(1, 'a', 2.5)
    same = list:Insert(inner) == list
    list:Insert(marker, nil)
  )");
  // Indexes start at 0. GetList answers nil for the text at index 1, whereas GetInt on the same
  // element raises an error.
  EXPECT_EQ(Texts(R"(
    list:Count(), list:GetInt(0), math.type(list:GetObject(0)), list:GetString(2),
    list:GetList(3) == inner, rawequal(list:GetObject(4), marker), list:Contains(marker),
    list:GetObject(5), list:GetList(1), same, NewList.GetObject(list, 1)
  )"),
            (std::vector<std::string>{"6", "1", "integer", "2.5", "true", "true", "true", "nil",
                                      "nil", "true", "a"}));
  // Paging, an untyped page back as a list, and the element errors of the list.
  EXPECT_EQ(Texts("list:PageCount(4), list:GetPage(1, 4):Count(), #list:Items()"),
            (std::vector<std::string>{"2", "2", "5"}));
  EXPECT_NE(ErrorOf("list:GetObject(9)").find("out"), std::string::npos);
  EXPECT_NE(ErrorOf("list:GetInt(1)").find("'a'"), std::string::npos);
  // The list holds the marker table through a counted reference until the list goes.
  Run("list, inner, marker = nil, nil, nil");
}

TEST_F(SettingsScript, SimpleConfigAndStaticSwitchesAndEnumerations) {
  testing_support::ScopedValue<int32_t> logDev(AppDefine::LogDev);
  testing_support::ScopedValue<int32_t> unit(LayerUtil::LayerUnit);
  testing_support::ScopedValue<bool> paused(TweenHelper::IsPaused);
  // Lua, not C++, turns the \n in this raw string into line feeds. SaveString then sorts the keys
  // and drops the note.
  EXPECT_EQ(Texts(R"((function()
    local config = SimpleConfig.New()
    config:LoadString('a = 7\n; note\nv=1,2.5,-3', 'script text')
    config:SetEx('b', 'x')
    local v = config:GetVec3('v', 0, 0, 0)
    return config:GetInt('a', 0), v.y, config:SaveString()
  end)())"),
            (std::vector<std::string>{"7", "2.5", "a=7\nb=x\nv=1,2.5,-3"}));
  Run(R"(
    AppDefine.LogDev = AppLogMask.LoadRes
    LayerUtil.LayerUnit = 9
    TweenHelper.IsPaused = true
  )");
  // Reading from C++ shows that the script's assignments reach the statics themselves and not a
  // copy in Lua.
  EXPECT_EQ(AppDefine::LogDev, 8);
  EXPECT_EQ(LayerUtil::LayerUnit, 9);
  EXPECT_TRUE(TweenHelper::IsPaused);
  EXPECT_EQ(Texts(R"(
    AppDefine.LogHasResLoad(), AppDefine.LogHas(AppLogMask.Launch), AppDefine.PrefileSlots,
    #AppDefine.PrefileCounters, TweenHelper.ETweenType.ETT_Move,
    TweenHelper.KindName(TweenHelper.ETweenType.ETT_FillAmount), AppVersionData.DevFlag.EnableDebug
  )"),
            (std::vector<std::string>{"true", "false", "3", "3", "2", "ETT_FillAmount", "4"}));
  EXPECT_NE(ErrorOf("AppDefine.PrefileSlots = 4").find("read-only"), std::string::npos);
  EXPECT_NE(ErrorOf("AppDefine.UILog = 'loud'").find("number expected, got string"),
            std::string::npos);
}

TEST_F(SettingsScript, DatesCrossAsTicksAndKind) {
  // A tick is 100 nanoseconds. The last result, -863400000000, is one day back (-864000000000)
  // plus 60 seconds (600000000), so the second argument there counts seconds. Format with only a
  // pattern uses the current time.
  EXPECT_EQ(Texts(R"((function()
    local d = DateEx.JavaDate(3600000)
    local utc = {ticks = DateEx.dat0.ticks, kind = DateKind.Utc}
    return d.kind, DateEx.Format(d, 'yyyy-MM-dd HH'), DateEx.ToJavaDate(utc),
           DateEx.Format('yyyy') == DateEx.NowString():sub(1, 4),
           KTool.GetDateTimeByUtcMilliseconds(0, 60).ticks - DateEx.dat0.ticks
  end)())"),
            (std::vector<std::string>{"0", "1970-01-02 01", "86400000", "true", "-863400000000"}));
  EXPECT_NE(ErrorOf("DateEx.ToJavaDate({kind = 1})").find("Date expected"), std::string::npos);
  EXPECT_NE(ErrorOf("DateEx.ToJavaDate({ticks = 0, kind = 7})").find("Date expected"),
            std::string::npos);
}

TEST_F(SettingsScript, SequenceAndToolFunctionsTakeLuaArraysAndTables) {
  // A nil sequence counts as empty. KUnion also drops repeats inside its first array, and KJoin
  // skips the empty text and writes true as True. KFilter gives its callback the value alone for
  // an array, but key and value for a keyed table.
  EXPECT_EQ(
      Texts(R"(
    table.concat(CorvaneToolExtensions.KLast({1, 2, 3, 4, 5}, 2), ','),
    #CorvaneToolExtensions.KFirst(nil, 3),
    table.concat(CorvaneToolExtensions.KUnion({1, 2, 2}, {2, 3},
                                             function(a, b) return a == b end), ','),
    CorvaneToolExtensions.KJoin({'', 'b', 2.5, true}, ','),
    table.concat(CorvaneToolExtensions.KFilter({1, 2, 3, 4}, function(i) return i % 2 == 0 end), ','),
    CorvaneToolExtensions.KFilter({a = 1, b = 2}, function(k, v) return v > 1 end).b,
    CorvaneToolExtensions.AddRange({}, {1, 1}), CorvaneToolExtensions.KFirstOrDefault({})
  )"),
      (std::vector<std::string>{"4,5", "0", "1,2,3", "b,2.5,True", "2,4", "2", "false", "nil"}));
  // SplitToDict trims its pieces, so ' b:2' is found under b. DictToSplitStr writes in key order
  // and ends with a separator.
  EXPECT_EQ(Texts(R"(
    KTool.SplitToDict(' a:1 ; b:2;c ', ';', ':').b, KTool.DictToSplitStr({b = 2, a = 1}, ';', ':'),
    #KTool.MD5_bytes('x'), KTool.MD5_16bit('abc') == KTool.MD5_16bit('abc'),
    KTool.FindType('NoSuchType'), KTool.FindType('Transform')
  )"),
            (std::vector<std::string>{"2", "a:1;b:2;", "16", "true", "nil", "Transform"}));
  EXPECT_NE(ErrorOf("KTool.SplitToDict('a:1', ';;', ':')").find("one character"),
            std::string::npos);
  EXPECT_NE(ErrorOf("CorvaneExtensions.ToInt32('4x')").find("4x"), std::string::npos);
}

// A missing text is 0; an argument list is read from offset 0, nil outside it.
TEST_F(SettingsScript, ExtensionsReadMissingTextsAndArgumentLists) {
  EXPECT_EQ(Texts(R"(
    CorvaneExtensions.ToInt32(nil), CorvaneExtensions.ToInt32(''), CorvaneExtensions.ToInt32(' 42 '),
    CorvaneExtensions.ToFloat(nil), CorvaneExtensions.Get({'a', 'b'}, 0, false),
    CorvaneExtensions.Get({'a', 'b'}, 1), CorvaneExtensions.Get({'a'}, 1, false),
    CorvaneExtensions.Get(nil, 0, false)
  )"),
            (std::vector<std::string>{"0", "0", "42", "0.0", "a", "b", "nil", "nil"}));
  // Passing false to Get keeps a bad offset quiet. This check comes before the call with true,
  // which does log.
  EXPECT_TRUE(log_.Errors().empty());
  Run("CorvaneExtensions.Get({'a'}, -1, true)");
  EXPECT_TRUE(log_.Contains("CorvaneExtensions.Get: offset -1 is outside the 1 values"));
}

TEST_F(SettingsScript, ExtensionsReachEngineObjectsAndValueTypes) {
  // SetChild must run before SetAllLayer, because layer 3 reaches the child only through root.
  // ToVectorXY2 keeps two of the three numbers, so v.z is nil. The expected path ends with a
  // space.
  EXPECT_EQ(Texts(R"((function()
    local root = SceneObject.New('A')
    local child = SceneObject.New('B')
    child.Transform.LocalPosition = {x = 4, y = 5, z = 6}
    KTool.SetChild(child, root)
    local v = CorvaneExtensions.ToVectorXY2({1, 2, 3})
    LayerUtil.SetAllLayer(root.Transform, 3)
    CorvaneExtensions.SetLocalPositionX(child.Transform, 8)
    return SceneObjectExtensions.GetUri(child), child.Transform.LocalPosition.x,
           LayerUtil.GetLayer(child.Transform), v.x, v.y, v.z,
           SceneObjectExtensions.GetOrAddComponent(child, 'Image') ==
               SceneObjectExtensions.GetOrAddComponent(child, 'Image')
  end)())"),
            (std::vector<std::string>{"A\\B ", "8.0", "3", "1.0", "2.0", "nil", "true"}));
}

TEST_F(SettingsScript, StoredNamesPreferencesAndBuildRecords) {
  // Clear comes first so that DeleteKey returns only names saved here. The screen size can differ
  // between machines, so just its number type is compared.
  EXPECT_EQ(
      Texts(R"((function()
    PrefesDataStore.Clear()
    PrefesDataStore.Save('x')
    PrefesDataStore.Save('y')
    local left = PrefesDataStore.DeleteKey('x')
    local prefs = KPrefs.New(0x0102030405060708)
    prefs:SetKey('k', 'secret', true)
    local record = AppVersionData.New()
    record.localverBuild = 7
    local width, height = QualityManager.GetInitScreen()
    return PrefesDataStore.PrefsKey, table.concat(left, ','), prefs:GetKey('k', true),
           prefs:GetKey('none', false), record.buildname,
           record.localverBuild, math.type(width), math.type(height)
  end)())"),
      (std::vector<std::string>{"key", "y", "secret", "nil", "unkown", "7", "integer", "integer"}));
}

// The reader's cipher is the one it uses: what the script reads enciphers as the reader does
// and outlives the reader's own handle; another cipher may be assigned.
TEST_F(SettingsScript, APreferencesReadersCipherIsItsOwn) {
  // Dropping prefs and forcing a collection leaves crypter to stand alone. The second reader is
  // built from the same number, so equal output shows that the old cipher still works with the
  // same key.
  EXPECT_EQ(Texts(R"((function()
    local prefs = KPrefs.New(0x0102030405060708)
    local crypter = prefs.Crypter
    prefs = nil
    collectgarbage()
    local reader = KPrefs.New(0x0102030405060708)
    local other = KPrefs.New(0x0807060504030201).Crypter
    local same = reader.Crypter:EncryptDES('x') == crypter:EncryptDES('x')
    reader.Crypter = other
    return same, reader.Crypter:EncryptDES('x') == other:EncryptDES('x')
  end)())"),
            (std::vector<std::string>{"true", "true"}));
}

}  // namespace
}  // namespace orvessa_testing
