/*
 * Runs one Lua chunk per struct and compares what the chunk returns, as strings, with a list of
 * expected values. Each case in the table at the end becomes its own test: the fixture supplies
 * the Lua state and the parameter supplies the chunk. Structs with a New are built by calling it.
 * The others are written as plain tables into a list on a component and read back, which takes
 * them through the binding in both directions.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/lua/ScriptFixture.h"

namespace orvessa_testing {
namespace {

// The structs marked ORVESSA_SCRIPT_TABLE are left out of the member check: each must reach the
// scripts as a table that holds every one of its fields under the field's name.
struct TableStructCase {
  // Also used as the test's name suffix, so it must be unique in the table and hold only letters,
  // digits and underscores, as GoogleTest requires.
  const char* name;
  // Numbers, booleans and possible nils go through tostring, since the test reads every result
  // with AsString.
  const char* chunk;  // returns the field values, in the order of `expected`
  // Matched by position, so a value added to the chunk's return needs its string at the same place
  // here.
  std::vector<std::string> expected;
};

class ScriptTableStructs : public ScriptFixture,
                           public ::testing::WithParamInterface<TableStructCase> {};

TEST_P(ScriptTableStructs, CrossesAsATableWithEachOfItsFields) {
  const std::vector<lua::Value> results = Run(GetParam().chunk);
  // Stops the test on a different count, because the loop indexes both lists with the same i and
  // would otherwise run past the shorter one.
  ASSERT_EQ(results.size(), GetParam().expected.size());
  for (size_t i = 0; i < results.size(); ++i) {
    // Counts from one, like the values in the chunk's return statement.
    EXPECT_EQ(results[i].AsString(), GetParam().expected[i]) << "result " << i + 1;
  }
}

// The strings also fix the kind of number: an elemID of 8 prints as "8", while the z of
// Vector3.New(1, 0, 2) prints as "2.0". TroopsOPEventArgs.New picks its form by its arguments: (8,
// 2, point, point) fills elemID and elemType, while (5, point, point, f) fills troopsID and
// endCallback. Fields left unset, such as swapSprite, must read as nil. An omitted msopList must
// still be an empty table, since taking the length of nil would raise an error. The lambda at the
// end names each test after its struct.
INSTANTIATE_TEST_SUITE_P(
    MarkedStructs, ScriptTableStructs,
    ::testing::Values(
        TableStructCase{"MessageHead",
                        "local head = MessageHead.New(7, 9, 1)\n"
                        "return tostring(head._id), tostring(head._len), tostring(head._zip)",
                        {"7", "9", "1"}},
        TableStructCase{"GameMessage",
                        "local message = GameMessage.New(MessageHead.New(3), 'body')\n"
                        "return type(message._head), tostring(message._head._id),\n"
                        "       message._messageBody",
                        {"table", "3", "body"}},
        TableStructCase{"GEventArgs",
                        "local args = GEventArgs.New({'a', 'b'})\n"
                        "return type(args.args), args.args[2]",
                        {"table", "b"}},
        TableStructCase{"TroopsOPEventArgs",
                        "local f = function() end\n"
                        "local ground = TroopsOPEventArgs.New(8, 2, Vector3.New(1, 0, 2), "
                        "Vector3.New(3, 0, 4))\n"
                        "local march = TroopsOPEventArgs.New(5, Vector3.New(1, 0, 2), "
                        "Vector3.New(3, 0, 4), f)\n"
                        "return tostring(ground.elemID), tostring(ground.elemType),\n"
                        "       tostring(ground.sp.z), tostring(ground.ep.x),\n"
                        "       tostring(march.troopsID), tostring(march.endCallback == f),\n"
                        "       tostring(TroopsOPEventArgs.New(9).troopsID)",
                        {"8", "2", "2.0", "3.0", "5", "true", "9"}},
        TableStructCase{"TroopsMSOPEventArgs",
                        "local list = {TroopsOPEventArgs.New(4)}\n"
                        "local multi = TroopsMSOPEventArgs.New(list)\n"
                        "return tostring(multi.msopList == list), "
                        "tostring(#TroopsMSOPEventArgs.New().msopList),\n"
                        "       tostring(multi.troopsID), type(multi.sp)",
                        {"true", "0", "0", "table"}},
        TableStructCase{"OutletInfo",
                        "local title = SceneObject.New('Title')\n"
                        "local info = OutletInfo.New('title', 'Image', title)\n"
                        "return info.Name, info.ComponentType, tostring(info.Object == title)",
                        {"title", "Image", "true"}},
        TableStructCase{"DynmaicParamData",
                        "local handler = DynmaicParamHandler.New(SceneObject.New('City'))\n"
                        "handler.items = {{target = SceneObject.New('Fire'), operation = 1, "
                        "key = 'iconEffect'}}\n"
                        "local item = handler.items[1]\n"
                        "return item.target.Name, tostring(item.operation), item.key",
                        {"Fire", "1", "iconEffect"}},
        TableStructCase{"SliderSwapData",
                        "local helper = UISliderHelper.New(SceneObject.New('Bar'))\n"
                        "helper.swapList = {{rate = 0.5, activedObj = SceneObject.New('Stage'), "
                        "fillAmintion = true}}\n"
                        "local item = helper.swapList[1]\n"
                        "return tostring(item.rate), item.activedObj.Name,\n"
                        "       tostring(item.fillAmintion), tostring(item.swapSprite)",
                        {"0.5", "Stage", "true", "nil"}},
        TableStructCase{"SliderSwitchItem",
                        "local switch = UISliderSwitch.New(SceneObject.New('Bar'))\n"
                        "switch.spriteList = {{rangeMax = 0.25}}\n"
                        "local item = switch.spriteList[1]\n"
                        "return tostring(item.rangeMax), tostring(item.sprite)",
                        {"0.25", "nil"}},
        TableStructCase{"SliderInteractItem",
                        "local switch = UISliderSwitch.New(SceneObject.New('Bar'))\n"
                        "local image = SceneObject.New('Knob'):AddComponent('Image')\n"
                        "switch.interactList = {{targetImage = image}}\n"
                        "local item = switch.interactList[1]\n"
                        "return tostring(item.targetImage == image), tostring(item.spriteOn),\n"
                        "       tostring(item.spriteOff)",
                        {"true", "nil", "nil"}}),
    [](const ::testing::TestParamInfo<TableStructCase>& param) { return param.param.name; });

}  // namespace
}  // namespace orvessa_testing
