// The file, text and geometry helpers as the scripts call them.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/helper/Helper.h"
#include "core/lua/ScriptFixture.h"
#include "platform/engine/app/Application.h"
#include "support/ScopedSettings.h"

namespace {

namespace fs = std::filesystem;
using orvessa::Helper;

class HelperFilesScript : public orvessa_testing::ScriptFixture {
 protected:
  testing_support::ScopedValue<std::string> appDataPath_{Helper::AppDataPath, ""};
};

TEST_F(HelperFilesScript, TheScriptsReachEveryHelper) {
  const std::vector<lua::Value> results = Run(R"(
    local r = {}
    r[1] = Helper.SaveText('s/out.txt', 'caf\u{E9}', true)
    r[2] = Helper.LoadText('s/out.txt')
    r[3] = Helper.CopyFile('s/out.txt', 's/copy.txt') and Helper.LoadText('s/copy.txt')
    r[4] = Helper.SaveText('../escape.txt', 'x')
    r[5] = Helper.ReadBytes('ui/none.txt')
    local t = {}
    r[6] = Helper.TryGetDataFile('s/out.txt', t) == 2 and t[1] and t[2]:sub(-9)
    r[7] = Helper.Base64Decode(Helper.Base64Encode('hi')) .. Helper.Base64Encode('hi')
    r[8] = Helper.GetFixedPath('a\\b.png', '_x', '') .. Helper.GetFullPath('Hero')
        .. Helper.GetEffectPath('Fx') .. Helper.CombineStr('1', '2', '3')
    r[9] = Helper.ArrayToStr({'a', 2, true}, ',') .. '/' .. Helper.ArrayToStr(nil, ',')
    local v = Helper.DegreeToVector2(90)
    local w = Helper.RadianToVector2(0)
    r[10] = string.format('%.3f %.3f %.3f ', v.x, w.x, w.y) .. tostring(math.abs(v.y) < 1e-6)
    local line = Helper.SmoothLine({{x = 0, y = 0}, {x = 10, y = 0}, {x = 10, y = 10}}, 1, 0)
    r[11] = #line .. ':' .. line[2].x .. ',' .. line[3].y
    r[12] = Helper.GetRandomVal(3, 10, 7) == Helper.GetRandomVal(3, 10, 7)
        and Helper.GetRandomVal(10, 10, 7)
    r[13] = Helper.FindSceneObject('no such root') == nil
    Helper.DebugPrintPoints('p3', {{x = 1, y = 2, z = 3}})
    Helper.DebugPrintPoints('p2', {{x = 4, y = 5}})
    -- the engine side's own members are not for scripts
    r[16] = Helper.DebugLogBitArray == nil and KEGUITools.AddClickInternal == nil
    r[14] = CorvaneDef.ResourcesBuildDir .. CorvaneDef.ResourcesEditDir
        .. CorvaneDef.ResourcesBuildCacheDir .. CorvaneDef.ResourcesBuildInfosDir
        .. CorvaneDef.RedundaciesDir
    Helper.InitAppDataPath()
    r[15] = Helper.AppDataPath == Helper.DumpFolder()
    return table.unpack(r, 1, 16)
  )");
  ASSERT_EQ(results.size(), 16u);
  EXPECT_TRUE(results[0].AsBool());
  EXPECT_EQ(results[1].AsString(), "caf\xC3\xA9");
  EXPECT_EQ(results[2].AsString(), "caf\xC3\xA9");
  EXPECT_FALSE(results[3].AsBool());
  EXPECT_EQ(results[4].AsString(), "");
  EXPECT_EQ(results[5].AsString(), "s/out.txt");
  EXPECT_EQ(results[6].AsString(), "hiYUdrPQ==");
  EXPECT_EQ(results[7].AsString(), "a/b_x.pngPrefabs/Hero.prefabPrefabs/Effects/Fx.prefab123");
  EXPECT_EQ(results[8].AsString(), "a,2,True cnt:3/");
  EXPECT_EQ(results[9].AsString(), "1.000 0.000 1.000 true");
  EXPECT_EQ(results[10].AsString(), "4:9.0,1.0");
  EXPECT_EQ(results[11].AsNumber(), 1.0);
  EXPECT_TRUE(results[12].AsBool());
  EXPECT_EQ(results[13].AsString(),
            "BundleResourcesBundleEditing_ResourcesCache_ResourcesBuildInfos_Redundancies_");
  EXPECT_TRUE(results[14].AsBool());
  EXPECT_TRUE(results[15].AsBool());
  EXPECT_TRUE(log_.Contains("p3 GetPoints 1:\n 1,2,3 "));
  EXPECT_TRUE(log_.Contains("p2 GetPoints 1: 4,5 "));
  EXPECT_FALSE(
      fs::exists(fs::path(engine::Application::PersistentDataPath()).parent_path() / "escape.txt"));
}

}  // namespace
