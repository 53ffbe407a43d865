/*
 * Builds unit templates from JSON text and checks the sprite tables that TexSheetUnitDefine makes
 * of them on load. The fixture registers named sprites under asset paths, a test composes the
 * definition's fields as JSON, and the template loader resolves the paths back to those sprites.
 * Because a sprite's name carries its index in the list, the tests can read from a table which
 * frames landed under an orientation and kind. The cases cover block layout and mirroring, copies,
 * rejected content with its log line, the logged report and script access.
 */
#include "formations/TexSheetUnitDefine.h"

#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/lua/ScriptFixture.h"
#include "platform/engine/core/ObjectStore.h"
#include "platform/engine/serial/Instantiate.h"
#include "platform/engine/serial/TemplateFormat.h"
#include "support/LogCapture.h"

namespace {

using orvessa::TexSheetSpriteTable;
using orvessa::TexSheetUnitDefine;

// Unit templates whose definitions take their frames from sprites "s0", "s1", ... (body) and
// "h0", "h1", ... (shadow), found by the template's asset paths "body/<i>" and "shadow/<i>".
class SheetDefine : public orvessa_testing::ScriptFixture {
 protected:
  SheetDefine() {
    // Sixty is the longest list the tests ask for, five orientations of 12 frames. A longer one
    // would name paths the resolver in Load answers with null.
    for (int i = 0; i < 60; ++i) {
      AddSprite("body/" + std::to_string(i), "s" + std::to_string(i));
      AddSprite("shadow/" + std::to_string(i), "h" + std::to_string(i));
    }
  }
  void AddSprite(const std::string& path, const std::string& name) {
    // The map holds the reference to each sprite, while the resolver in Load hands out only the
    // raw pointer.
    sprites_[path] = engine::ObjectStore::Current()->Create<engine::Sprite>(
        name, nullptr, engine::Rect(0, 0, 4, 4), engine::Vector2(0.5f, 0.5f));
  }
  static std::string Frames(const char* folder, int count) {
    std::string list;
    for (int i = 0; i < count; ++i) {
      // Frames("body", 2) gives [{"asset": "body/0"}, {"asset": "body/1"}], so list order equals
      // sprite number.
      list += std::string(i == 0 ? "" : ", ") + R"({"asset": ")" + folder + "/" +
              std::to_string(i) + R"("})";
    }
    return "[" + list + "]";
  }
  // A unit "Unit" whose child "Shadow" holds the definition with `fields`.
  engine::SceneObject* Load(const std::string& fields) {
    // The definition sits on the unit's only child, which is why DefineOf looks at child 0 and not
    // at the root.
    const std::string text = R"({"format": 1, "root": {"name": "Unit", "children": [
        {"name": "Shadow", "components": [{"type": "TexSheetUnitDefine", "fields": )" +
                             fields + "}]}]}}";
    return engine::TemplateFormat::Load("unit", text, [this](const std::string& path) {
      const auto found = sprites_.find(path);
      return found == sprites_.end() ? nullptr : static_cast<engine::Object*>(found->second.Get());
    });
  }
  // Passes a null unit through as null, so a failed load shows up in the caller's ASSERT_NE
  // instead of crashing here.
  static TexSheetUnitDefine* DefineOf(engine::SceneObject* unit) {
    return unit ? unit->GetTransform()
                      ->GetChild(0)
                      ->GetSceneObject()
                      ->GetComponent<TexSheetUnitDefine>()
                : nullptr;
  }
  // Joins the sprite names of one orientation and kind in play order. An orientation without an
  // entry gives an empty string, but the kind is looked up with at() and has to exist.
  static std::string Names(const TexSheetSpriteTable& table, int orientation, int kind) {
    const auto kinds = table.find(orientation);
    if (kinds == table.end()) return "";
    std::string names;
    for (const auto& sprite : kinds->second->at(kind)) {
      names += (names.empty() ? "" : " ") + sprite->GetName();
    }
    return names;
  }
  // Each pair is a first and last frame, both included, counted from the start of an orientation's
  // block. The four kinds take 4, 4, 2 and 2 frames and so fill a block of 12 exactly.
  static constexpr const char* kRanges = R"([[0, 3], [4, 7], [8, 9], [10, 11]])";

  std::map<std::string, engine::Ref<engine::Sprite>> sprites_;
  testing_support::LogCapture log_;
};

// 60 frames in five blocks of 12: each orientation's kinds come from its block, a mirrored
// orientation holds the very map of the block it mirrors, and the shadow table follows the
// same layout.
TEST_F(SheetDefine, BlocksBecomeEightOrientationsWithMirrorsSharingTheirMaps) {
  engine::SceneObject* unit =
      Load(R"({"spritesNomal": )" + Frames("body", 60) + R"(, "spritesShdow": )" +
           Frames("shadow", 60) + R"(, "animationDefine": )" + kRanges + "}");
  const TexSheetUnitDefine* define = DefineOf(unit);
  ASSERT_NE(define, nullptr);
  const TexSheetSpriteTable& body = *define->sheetAnimNoraml->sprites;
  const TexSheetSpriteTable& shadow = *define->sheetAnimShadow->sprites;
  EXPECT_EQ(body.size(), 8u);
  // Orientation 90 is the third block, which starts at 2 * 12 = 24, and kind 0 covers offsets 0 to
  // 3. In the same way 180 starts at 48, so kind 3 with offsets 10 and 11 gives s58 and s59.
  EXPECT_EQ(Names(body, 90, 0), "s24 s25 s26 s27");
  EXPECT_EQ(Names(body, 90, 1), "s28 s29 s30 s31");
  EXPECT_EQ(Names(body, 180, 3), "s58 s59");
  EXPECT_EQ(Names(shadow, 135, 2), "h44 h45");
  const std::map<int, int> mirrors{{315, 45}, {270, 90}, {225, 135}};
  for (const auto& [mirrored, shown] : mirrors) {
    // The entries are pointers, so equality means one shared map and not just equal contents. Each
    // pair adds up to 360, as 315 and 45 do.
    EXPECT_EQ(body.at(mirrored), body.at(shown)) << mirrored;
    EXPECT_EQ(shadow.at(mirrored), shadow.at(shown)) << mirrored;
  }
  EXPECT_NE(body.at(0), body.at(180));
}

// Every loaded copy builds tables of its own.
TEST_F(SheetDefine, EachLoadedCopyBuildsItsOwnTables) {
  engine::SceneObject* unit = Load(R"({"spritesNomal": )" + Frames("body", 60) +
                                   R"(, "animationDefine": )" + kRanges + "}");
  ASSERT_NE(unit, nullptr);
  engine::SceneObject* copy = engine::Instantiate(unit);
  ASSERT_NE(copy, nullptr);
  const TexSheetUnitDefine* original = DefineOf(unit);
  const TexSheetUnitDefine* copied = DefineOf(copy);
  EXPECT_NE(copied->sheetAnimNoraml->sprites, original->sheetAnimNoraml->sprites);
  EXPECT_EQ(Names(*copied->sheetAnimNoraml->sprites, 45, 1), "s16 s17 s18 s19");
  // No shadow list was given: the table still exists and can be dereferenced, but has no
  // orientations.
  EXPECT_TRUE(copied->sheetAnimShadow->sprites->empty());
}

// Content that does not describe a sheet builds nothing and says why.
TEST_F(SheetDefine, ContentOutsideTheLimitsBuildsNoTables) {
  struct Case {
    std::string fields;
    std::string line;
  };
  const std::string body = R"("spritesNomal": )" + Frames("body", 60);
  const Case cases[] = {
      {"{" + body + "}", "animationDefine is null or spriteDict is null. \n"},
      {"{" + body + R"(, "spritesShdow": )" + Frames("shadow", 59) +
           R"(, "animationDefine": [[0, 1]]})",
       "sprites Length is not same.60 <-> 59\n"},
      {"{" + body + R"(, "animationDefine": [[0, 1], [5, 3]]})",
       "sprites Length is not same. Len:60, aniArray:(5, 3). \n"},
      {"{" + body + R"(, "animationDefine": [[0, 60]]})",
       "sprites Length is not same. Len:60, aniArray:(0, 60). \n"},
      {"{" + body + R"(, "animationDefine": [[-1, 2]]})",
       "sprites Length is not same. Len:60, aniArray:(-1, 2). \n"},
      // Past its block of 12: would play the next orientation's frames.
      {"{" + body + R"(, "animationDefine": [[10, 12]]})",
       "sprites Length is not same. Len:60, aniArray:(10, 12). \n"},
      {"{" + body + R"(, "numOrientation": 0, "animationDefine": [[0, 1]]})",
       "numOrientation 0 is not between 1 and 5"},
      {"{" + body + R"(, "numOrientation": 6, "animationDefine": [[0, 1]]})",
       "numOrientation 6 is not between 1 and 5"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    // Clearing per case keeps the count below to this load alone, so the message must appear
    // exactly once.
    log_.Clear();
    const TexSheetUnitDefine* define = DefineOf(Load(c.fields));
    ASSERT_NE(define, nullptr);
    EXPECT_TRUE(define->sheetAnimNoraml->sprites->empty());
    EXPECT_TRUE(define->sheetAnimShadow->sprites->empty());
    EXPECT_EQ(log_.CountContaining(c.line), 1);
  }
}

// The designer report lists each table's orientations with the frame count of each kind.
TEST_F(SheetDefine, TheReportCountsFramesPerKind) {
  // Messages reach objects in the scene only: the report runs on a placed copy of the template.
  engine::SceneObject* unit =
      Load(R"({"numOrientation": 1, "spritesNomal": )" + Frames("body", 12) +
           R"(, "animationDefine": [[0, 3], [4, 4]]})");
  ASSERT_NE(unit, nullptr);
  TexSheetUnitDefine* define = DefineOf(engine::Instantiate(unit));
  ASSERT_NE(define, nullptr);
  log_.Clear();
  define->SendMessage("PrintTexSheetInfo");
  // Twelve frames with one orientation make a single block, listed as orientation 0. Its two kinds
  // hold 4 frames (0 to 3) and 1 frame (4 to 4), hence "Count:2 4,1,".
  EXPECT_TRUE(log_.Contains("sheetAnimNoraml count:1\n  Orientate:0 Count:2 4,1,\n"));
  EXPECT_TRUE(log_.Contains("sheetAnimShadow count:0\n"));
  define->SendMessage("Convert2Dict");
  EXPECT_TRUE(log_.Contains("Write spriteDict successed!\n"));
}

// Scripts read the definition's fields as values and its tables as shared handles.
TEST_F(SheetDefine, ScriptsReadTheFieldsAndTheTables) {
  engine::SceneObject* unit = Load(R"({"spritesNomal": )" + Frames("body", 60) +
                                   R"(, "animationDefine": )" + kRanges + "}");
  ASSERT_NE(unit, nullptr);
  state_.SetGlobal("define", DefineOf(unit));
  // Script indexes start at 1: arrayOrientation[3] is the third orientation, spritesNomal[25] is
  // sprite s24, and animationDefine[2].y is the end of the range [4, 7].
  const auto results = Run(R"(
    local item = define.sheetAnimNoraml
    return TexSheetUnitDefine.arrayOrientation[3], TexSheetUnitDefine.arrayMapping[2],
           #define.spritesNomal, define.spritesNomal[25].Name, define.animationDefine[2].y,
           item.sprites == define.sheetAnimNoraml.sprites, item.sprites == define.sheetAnimShadow.sprites,
           define.numOrientation)");
  ASSERT_EQ(results.size(), 8u);
  EXPECT_EQ(results[0].AsInteger(), 90);
  EXPECT_EQ(results[1].AsInteger(), 315);
  EXPECT_EQ(results[2].AsInteger(), 60);
  EXPECT_EQ(results[3].AsString(), "s24");
  EXPECT_EQ(results[4].AsInteger(), 7);
  EXPECT_TRUE(results[5].AsBool());
  EXPECT_FALSE(results[6].AsBool());
  // The JSON sets no numOrientation, so this is the default that the 60-frame tests rely on for
  // their blocks of 12.
  EXPECT_EQ(results[7].AsInteger(), 5);
  // Assigning to the static array from a script has to raise an error.
  EXPECT_NE(ErrorOf("TexSheetUnitDefine.arrayOrientation = {}"), "");
}

}  // namespace
