/*
 * Runs Lua chunks against the layout functions of KEGUITools and checks what they leave behind on
 * the C++ side: sizes, pivots, anchored positions, sibling orders and fit results. Objects and
 * rectangles made through the fixture are Lua globals, so a chunk can name an object, its
 * Transform or its "<name>Rect" and show which kinds a function accepts. Complaints from the
 * script channels are taken with Said(), engine log lines are searched in log_, and refused typed
 * arguments are read as Lua errors. The placement modes come from a tab-separated fixture file,
 * and the last test calls the C++ helper CopyVec2 without a script.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/lua/KEGUITools.h"
#include "core/lua/ScriptFixture.h"
#include "core/settings/AppDefine.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/math/Rect.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/render/Sprite.h"
#include "platform/engine/render/Texture2D.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiTypes.h"
#include "sprites/SpriteSleeperImage.h"
#include "support/LogCapture.h"
#include "ui/components/Anim_NMove.h"
#include "ui/components/UIFollowObject.h"
#include "ui/components/UIImageFitBySprite.h"
#include "ui/toolkit/KEGUIToolsVectorCopy.h"

namespace orvessa_testing {
namespace {

using engine::SceneObject;
using engine::Vector2;
using engine::Vector3;
using engine::ui::RectTransform;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// Scripts call the layout family in a real state; "printd" and "warning" record what the
// complaint channels write as "<channel>:<text>".
class KEGUIToolsLayout : public ScriptFixture {
 protected:
  // The recording has to be in place before the first chunk of a test runs, or the complaints of
  // that chunk would be absent from Said().
  KEGUIToolsLayout() {
    engine::ui::RegisterUiTypes();
    testing_support::RecordComplaintChannels(state_);
  }
  // AtlasMode is a static that the fit tests set to 0 or 1. Putting it back to 2 here rather than
  // at the end of a test body also covers a test that an ASSERT leaves early, so the mode does not
  // leak into the next test.
  ~KEGUIToolsLayout() override { orvessa::AppDefine::AtlasMode = 2; }

  // Reading empties the record. A loop can therefore expect exactly the complaints of its own
  // pass, and a single check at the end of a test covers everything said since the previous one.
  std::vector<std::string> Said() { return testing_support::TakeComplaints(state_); }

  // The same with a rectangle of the given size, known as "<name>Rect".
  RectTransform* MakeRect(const std::string& name, Vector2 size, SceneObject* parent = nullptr) {
    // Make publishes the object itself under its plain name, so the script has both Box and
    // BoxRect afterwards.
    RectTransform* rect = Make(name, parent)->AddComponent<RectTransform>();
    rect->SetSizeDelta(size);
    // Making the same name again replaces the global. The loops below rely on this: they destroy
    // the old object and a later pass finds the new one under the same name.
    state_.SetGlobal(name + "Rect", lua::Value(rect));
    return rect;
  }
  // Puts "return" in front, so it takes an expression and not a statement. Only the first result
  // is read, and it is narrowed to int, so an expected value has to fit into 32 bits.
  int Int(const std::string& expression) {
    return static_cast<int>(Run("return " + expression)[0].AsInteger());
  }
  // The names of the children of `parent`, in sibling order.
  static std::vector<std::string> Order(const SceneObject& parent) {
    std::vector<std::string> names;
    const engine::Transform* trans = parent.GetTransform();
    names.reserve(static_cast<size_t>(trans->ChildCount()));
    for (int i = 0; i < trans->ChildCount(); ++i) {
      names.push_back(trans->GetChild(i)->GetSceneObject()->GetName());
    }
    return names;
  }

  // Catches what goes to the engine log instead of the Lua channels, such as the "has no parent
  // rectangle" line; Said() does not show those.
  testing_support::LogCapture log_;
};

// One scene of the placement table worked out by tests/fixtures/layout/make-layout-modes.py.
struct ModeCase {
  // Function name without the "KEGUITools." prefix; it also decides whether pivotArg is passed.
  std::string call;
  // The inputs, in the order of fixture columns 1 to 9. GetLayoutUIPoint takes no pivot argument,
  // so pivotArg is ignored in its rows.
  float areaW, areaH, areaPx, areaPy, x, y, contentW, contentH, pivotArg;
  // The number the call has to return.
  int mode;
  // The pivot the content has to carry after the call, compared exactly and not within a
  // tolerance.
  float pivotX, pivotY;
  std::string note;
};

// Reads one case from each line. A file that cannot be opened gives an empty list and no error,
// which is why the caller asserts that the list is not empty.
std::vector<ModeCase> ReadModeCases() {
  std::ifstream file(std::string(ORVESSA_TEST_FIXTURES) + "/layout/layout-modes.tsv");
  std::vector<ModeCase> cases;
  std::string line;
  while (std::getline(file, line)) {
    std::istringstream fields(line);
    ModeCase c;
    std::string cell;
    std::vector<std::string> cells;
    while (std::getline(fields, cell, '\t')) cells.push_back(cell);
    // Exactly 14 cells are needed, so a blank line throws as well. So does a line whose note is
    // empty: getline yields no cell after a trailing tab, which leaves 13.
    if (cells.size() != 14) throw std::runtime_error("bad fixture line: " + line);
    c.call = cells[0];
    // The pointers let one loop fill nine fields in column order. Cell 0 is the function name,
    // hence the + 1 below: numbers[0] takes cell 1 and numbers[8], the pivotArg, takes cell 9.
    // Reordering this list without the fixture columns would swap inputs silently.
    float* numbers[] = {&c.areaW, &c.areaH,    &c.areaPx,   &c.areaPy,  &c.x,
                        &c.y,     &c.contentW, &c.contentH, &c.pivotArg};
    for (int i = 0; i < 9; ++i) *numbers[i] = std::stof(cells[static_cast<size_t>(i) + 1]);
    c.mode = std::stoi(cells[10]);
    c.pivotX = std::stof(cells[11]);
    c.pivotY = std::stof(cells[12]);
    c.note = cells[13];
    cases.push_back(c);
  }
  return cases;
}

TEST_F(KEGUIToolsLayout, PlacementModesFollowTheTableWorkedOutInSinglePrecision) {
  const std::vector<ModeCase> cases = ReadModeCases();
  ASSERT_FALSE(cases.empty());
  for (const ModeCase& c : cases) {
    SCOPED_TRACE(c.call + ": " + c.note);
    RectTransform* area = MakeRect("Area", Vector2(c.areaW, c.areaH));
    area->SetPivot(Vector2(c.areaPx, c.areaPy));
    RectTransform* anchor = MakeRect("Anchor", Vector2(10, 10), area->GetSceneObject());
    // The position is local to the area, so it counts from the area's pivot and not from a corner.
    anchor->GetTransform()->SetLocalPosition(Vector3(c.x, c.y, 0));
    RectTransform* content =
        MakeRect("Content", Vector2(c.contentW, c.contentH), area->GetSceneObject());
    // Starts from a pivot far outside 0 to 1, so a call that returns the right mode but does not
    // write the pivot still fails the comparison below.
    content->SetPivot(Vector2(7, 7));
    std::string call = "KEGUITools." + c.call + "(Anchor, Content";
    // std::to_string writes six decimals, so 0.25 reaches the script as 0.250000; a fixture value
    // with more digits would arrive rounded.
    if (c.call != "GetLayoutUIPoint") call += ", " + std::to_string(c.pivotArg);
    // This runs the call, so it has to stand before the two pivot checks, which look at its side
    // effect.
    EXPECT_EQ(Int(call + ")"), c.mode);
    EXPECT_EQ(content->GetPivot().x, c.pivotX);
    EXPECT_EQ(content->GetPivot().y, c.pivotY);
    // Takes the anchor and the content along as children, so the next row starts without leftovers
    // of the same names.
    engine::DestroyImmediate(area->GetSceneObject());
  }
  EXPECT_THAT(Said(), IsEmpty());
}

TEST_F(KEGUIToolsLayout, PlacementWithoutAnchorOrContentAnswersZeroAndLeavesThePivot) {
  RectTransform* area = MakeRect("Area", Vector2(600, 400));
  RectTransform* content = MakeRect("Content", Vector2(100, 100), area->GetSceneObject());
  MakeRect("Anchor", Vector2(10, 10), area->GetSceneObject());
  content->SetPivot(Vector2(7, 7));
  Make("Plain");
  // The parts missing are, in turn, a nil anchor, an anchor object without a rectangle, a nil
  // content, and again an object without a rectangle. The same text is expected each time,
  // whichever function was called and whichever argument was at fault.
  for (const char* call :
       {"GetLayoutUIPoint(nil, Content)", "GetLayoutModeWithY(Plain, Content, 0)",
        "GetLayoutModeWithX(Anchor, nil, 0)", "GetLayoutMode(Plain, 100)"}) {
    SCOPED_TRACE(call);
    EXPECT_EQ(Int(std::string("KEGUITools.") + call), 0);
    EXPECT_THAT(Said(), ElementsAre("warning:GetLayoutMode failed, param 1# is null"));
  }
  // A content with no parent rectangle has no area to be placed in: a log line, no change.
  content->GetTransform()->SetParent(nullptr, false);
  // The anchor still sits in Area here, so the content's own missing parent is what stops the
  // placement.
  EXPECT_EQ(Int("KEGUITools.GetLayoutModeWithY(Anchor, Content, 0)"), 0);
  EXPECT_TRUE(log_.Contains("has no parent rectangle"));
  // Checked once at the end, so it covers the refused calls of the loop as well as the one just
  // above.
  EXPECT_EQ(content->GetPivot(), Vector2(7, 7));
}

TEST_F(KEGUIToolsLayout, ScreenEdgeZonesUseHalfTheWidthInIntegerDivision) {
  RectTransform* anchor = MakeRect("Anchor", Vector2(10, 10));
  // The width is derived from the aspect ratio at a height of 720. Rounding matters: 1280 / 720
  // has no exact binary form, and a product just below 1280 would be cut to 1279 by a plain cast.
  const int screenWidth = static_cast<int>(
      std::lround(Run("return KEGUITools.GetAspectRatio()")[0].AsNumber() * 720.0));
  // The expected modes below are worked out for this width, so the test stops here if it differs.
  ASSERT_EQ(screenWidth, 1280);
  struct Case {
    float x;
    int mode;
  };
  // Width 101: the zones are 50 wide, not 50.5.
  for (const Case& c : {Case{50, 1}, Case{50.5f, 0}, Case{-20, 1}, Case{640, 0}, Case{1229.5f, 0},
                        Case{1230, 2}, Case{1500, 2}}) {
    SCOPED_TRACE(c.x);
    // With 101 / 2 = 50, mode 1 covers x up to 50 and mode 2 covers x from 1280 - 50 = 1230, both
    // ends included; positions off the screen, such as -20 and 1500, still belong to the nearer
    // zone. The values 50.5 and 1229.5 answer 0 and are the ones that would change if the half
    // width were 50.5.
    anchor->GetTransform()->SetLocalPosition(Vector3(c.x, 300, 0));
    EXPECT_EQ(Int("KEGUITools.GetLayoutMode(Anchor, 101)"), c.mode);
  }
}

TEST_F(KEGUIToolsLayout, RectangleSettersAndHeight) {
  RectTransform* rect = MakeRect("Box", Vector2(40, 30));
  struct Case {
    int width, height;
    Vector2 size;
  };
  // A -1 leaves that axis as it is, while 0 is a real size: (-1, 60) turns 40 x 30 into 40 x 60,
  // but (0, 0) collapses both sides.
  for (const Case& c : {Case{-1, -1, {40, 30}}, Case{100, -1, {100, 30}}, Case{-1, 60, {40, 60}},
                        Case{0, 0, {0, 0}}}) {
    SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
    // Has to be set again in each pass, because an axis given as -1 would otherwise keep what the
    // previous case wrote.
    rect->SetSizeDelta(Vector2(40, 30));
    Run("KEGUITools.SetRectTransformSize(BoxRect, " + std::to_string(c.width) + ", " +
        std::to_string(c.height) + ")");
    EXPECT_EQ(rect->GetRectSize(), c.size);
  }
  struct Height {
    float height;
    int expected;
  };
  // The height is cut towards zero, so -3.7 gives -3 and not -4, and a value beyond the int range
  // stops at its limit instead of overflowing. The lowest int is written as -2147483647 - 1
  // because the literal 2147483648 does not fit an int.
  for (const Height& h : {Height{20.9f, 20}, Height{-3.7f, -3}, Height{1e20f, 2147483647},
                          Height{-1e20f, -2147483647 - 1}}) {
    SCOPED_TRACE(h.height);
    rect->SetSizeDelta(Vector2(1, h.height));
    EXPECT_EQ(Int("KEGUITools.GetRectTransformHeight(BoxRect)"), h.expected);
  }

  Run("KEGUITools.SetAnchoredPosition(Box, 12, -4) KEGUITools.SetPivotPosition(Box, 0, 1)");
  EXPECT_EQ(rect->GetAnchoredPosition(), Vector2(12, -4));
  EXPECT_EQ(rect->GetPivot(), Vector2(0, 1));
  Make("Plain");
  // Each call fails for its own reason: Plain has no rectangle, nil has nothing to search, and Box
  // has no LayoutElement until one is added below. The first two complain on "printd", the third
  // on "warning".
  Run("KEGUITools.SetAnchoredPosition(Plain, 1, 1) KEGUITools.SetPivotPosition(nil, 1, 1)"
      " KEGUITools.SetLayoutWidth(Box, 80)");
  EXPECT_THAT(Said(), ElementsAre("printd:SetAnchoredPosition failed. not found RectTransform.",
                                  "printd:SetPivotPosition failed. not found RectTransform.",
                                  "warning:LayoutWidth failed, param 1# is null"));
  // With the element present the same function succeeds, this time given the rectangle instead of
  // the object.
  auto* element = rect->GetSceneObject()->AddComponent<engine::ui::LayoutElement>();
  Run("KEGUITools.SetLayoutWidth(BoxRect, 80)");
  EXPECT_EQ(element->GetPreferredWidth(), 80.0f);
}

TEST_F(KEGUIToolsLayout, SizeDeltaReachesAGraphicOnlyThroughTheKindsThatStandForItsObject) {
  struct Case {
    const char* value;
    bool changes;
  };
  // The object, its Transform, its RectTransform and its Image all lead to the rectangle. The
  // Button sits on the very same object and is still not resolved, so what counts is the kind of
  // the value passed and not what its object carries.
  const Case cases[] = {
      {"Box", true},   {"Box.Transform", true}, {"BoxRect", true},
      {"image", true}, {"button", false},       {"nil", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    // Built anew in each pass, so a size written by an accepted kind cannot pass for the result of
    // a later one.
    RectTransform* rect = MakeRect("Box", Vector2(10, 10));
    state_.SetGlobal("image",
                     lua::Value(rect->GetSceneObject()->AddComponent<engine::ui::Image>()));
    state_.SetGlobal("button",
                     lua::Value(rect->GetSceneObject()->AddComponent<engine::ui::Button>()));
    Run(std::string("KEGUITools.SetSizeDelta(") + c.value + ", 120, 48)");
    EXPECT_EQ(rect->GetSizeDelta(), c.changes ? Vector2(120, 48) : Vector2(10, 10));
    engine::DestroyImmediate(rect->GetSceneObject());
  }
  // The two values that change nothing, button and nil, are passed over without a complaint.
  EXPECT_THAT(Said(), IsEmpty());
}

TEST_F(KEGUIToolsLayout, RectPositionsAndParents) {
  RectTransform* rect = MakeRect("Box", Vector2(10, 10));
  SceneObject* plain = Make("Plain");
  // The same call writes two different properties: the anchored 3D position where there is a
  // rectangle, and the plain local position where there is none.
  Run("KEGUITools.SetRectPos(Box.Transform, {x = 5, y = 6, z = 7})"
      " KEGUITools.SetRectPos(Plain.Transform, {x = 1, y = 2, z = 3})");
  EXPECT_EQ(rect->GetAnchoredPosition3D(), Vector3(5, 6, 7));
  EXPECT_EQ(plain->GetTransform()->LocalPosition(), Vector3(1, 2, 3));
  EXPECT_EQ(Run("local p = KEGUITools.GetRectPos(BoxRect) return p.x, p.y, p.z"),
            (std::vector<lua::Value>{5.0, 6.0, 7.0}));

  // Every move tween on the element and its active descendants takes the new start.
  auto* own = rect->GetSceneObject()->AddComponent<orvessa::Anim_NMove>();
  auto* below = Make("Below", rect->GetSceneObject())->AddComponent<orvessa::Anim_NMove>();
  SceneObject* hidden = Make("Hidden", rect->GetSceneObject());
  auto* inactive = hidden->AddComponent<orvessa::Anim_NMove>();
  hidden->SetActive(false);
  // Set by hand to stand for tweens that have already taken their start, so a false afterwards can
  // only come from the SetRectPos call.
  own->startPosInited = below->startPosInited = inactive->startPosInited = true;
  Run("KEGUITools.SetRectPos(Box.Transform, {x = 0, y = 0, z = 0})");
  EXPECT_FALSE(own->startPosInited);
  EXPECT_FALSE(below->startPosInited);
  EXPECT_TRUE(inactive->startPosInited);

  // Replaces z alone: Plain keeps the x and y of 1 and 2 it got above.
  Run("KEGUITools.SetPositionZ(Plain, 9) KEGUITools.SetPositionZ(BoxRect, -2)"
      " KEGUITools.SetPositionZ(nil, 4)");
  EXPECT_EQ(plain->GetTransform()->LocalPosition(), Vector3(1, 2, 9));
  EXPECT_EQ(rect->GetTransform()->LocalPosition().z, -2.0f);

  SceneObject* parent = Make("Parent");
  parent->GetTransform()->SetLocalPosition(Vector3(100, 0, 0));
  plain->GetTransform()->SetLocalScale(Vector3(2, 2, 2));
  // With false the world position is kept, so Plain stays at (1, 2, 9) although its new parent
  // stands at x = 100; its local x becomes -99.
  Run("KEGUITools.SetParent(Plain, Parent.Transform, false)");
  EXPECT_EQ(plain->GetTransform()->Position(), Vector3(1, 2, 9));
  // The parent does not change this time, yet the flag still acts: true resets the local position
  // to zero and the scale from 2 to one.
  Run("KEGUITools.SetParent(Plain, Parent.Transform, true)");
  EXPECT_EQ(plain->GetTransform()->LocalPosition(), Vector3::Zero());
  EXPECT_EQ(plain->GetTransform()->LocalScale(), Vector3::One());

  // The answer is the wanted size divided by the rectangle's own 10 x 10: 25 / 10 = 2.5 and 5 / 10
  // = 0.5. Without a transform it is a neutral scale of 1, not an error.
  EXPECT_EQ(Run("local s = KEGUITools.ChangeTransScaleWithSize(BoxRect, {x = 25, y = 5})"
                " local n = KEGUITools.ChangeTransScaleWithSize(nil, {x = 25, y = 5})"
                " return s.x, s.y, n.x, n.y"),
            (std::vector<lua::Value>{2.5, 0.5, 1.0, 1.0}));
}

TEST_F(KEGUIToolsLayout, SiblingIndicesAreZeroBased) {
  SceneObject* root = Make("Root");
  for (const char* name : {"A", "B", "C", "D"}) Make(name, root);
  Run("KEGUITools.SetSiblingIndex(C, 0)");
  EXPECT_THAT(Order(*root), ElementsAre("C", "A", "B", "D"));
  // The two steps run in this order: C goes to the end, giving A, B, D, C, and then D goes to the
  // front.
  Run("KEGUITools.SetAsLastSibling(C) KEGUITools.SetAsFirstSibling(D.Transform)");
  EXPECT_THAT(Order(*root), ElementsAre("D", "A", "B", "C"));
  // The second argument is the one that moves, to the place right behind the first: C leaves the
  // end and lands after A.
  Run("KEGUITools.SetSiblingAfter(A, C)");
  EXPECT_THAT(Order(*root), ElementsAre("D", "A", "C", "B"));

  // SetSiblingAfter with a nil second argument complains under the name SetSiblingIndex, so its
  // line equals the first one.
  Run("KEGUITools.SetSiblingIndex(nil, 0) KEGUITools.SetAsFirstSibling(nil)"
      " KEGUITools.SetAsLastSibling(nil) KEGUITools.SetSiblingAfter(A, nil)");
  EXPECT_THAT(Said(), ElementsAre("printd:SetSiblingIndex failed. not found Transform.",
                                  "printd:SetAsFirstSibling failed. not found Transform.",
                                  "printd:SetAsLastSibling failed. not found Transform.",
                                  "printd:SetSiblingIndex failed. not found Transform."));
  EXPECT_THAT(Order(*root), ElementsAre("D", "A", "C", "B"));
}

TEST_F(KEGUIToolsLayout, RefreshSiblingDrawsVisibleFollowersLowerOnTheScreenLater) {
  struct Child {
    const char* name;
    // Whether the child gets a UIFollowObject; the others are plain objects that keep their order.
    bool follower;
    bool active;
    float x, y;
  };
  struct Case {
    const char* what;
    std::vector<Child> children;
    std::vector<std::string> order;
  };
  // In the second case P1, Off and P2 form the front group in their old order; Off is a follower,
  // but it is inactive, so its y of 500 does not count. Behind them come the visible followers by
  // falling y: the two at 80, of which x = -30 goes before x = 30, and then Low at -50.
  const std::vector<Case> cases = {
      {"one follower still goes last",
       {{"F", true, true, 0, 0}, {"P", false, true, 0, 0}},
       {"P", "F"}},
      {"higher first, equal heights by smaller x; others keep their order in front",
       {{"Low", true, true, 0, -50},
        {"P1", false, true, 0, 0},
        {"HighRight", true, true, 30, 80},
        {"Off", true, false, 0, 500},
        {"HighLeft", true, true, -30, 80},
        {"P2", false, true, 0, 0}},
       {"P1", "Off", "P2", "HighLeft", "HighRight", "Low"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SceneObject* root = Make("Root");
    for (const Child& child : c.children) {
      SceneObject* object = Make(child.name, root);
      object->GetTransform()->SetLocalPosition(Vector3(child.x, child.y, 0));
      if (child.follower) {
        // A follower of its own transform: visible, and it stays where it is.
        auto* follower = object->AddComponent<orvessa::UIFollowObject>();
        follower->target = object->GetTransform();
        follower->PulseUpdate();
      }
      // Comes after the update, so Off has gone through the same follower update as its siblings
      // and differs from them by its inactive state alone.
      object->SetActive(child.active);
    }
    Run("KEGUITools.RefreshSibling(Root)");
    EXPECT_EQ(Order(*root), c.order);
    engine::DestroyImmediate(root);
  }
  // Said() is read for the first time after this call, so the single expected line also shows that
  // the cases above raised no complaint.
  Run("KEGUITools.RefreshSibling(nil)");
  EXPECT_THAT(Said(), ElementsAre("warning:SetSiblingIndex failed. not found Transform."));
}

TEST_F(KEGUIToolsLayout, ResetSiblingByListSkipsWhatDoesNotResolve) {
  SceneObject* root = Make("Root");
  for (const char* name : {"A", "B", "C", "D"}) Make(name, root);
  // The entries that resolve go to the front in list order and the rest follow as they were.
  // 'stray' uses up a list index but no place among the siblings: B, the third entry, ends up
  // second. The index in the warning counts from 1, as Lua does.
  Run("KEGUITools.ResetSiblingByList({ D, 'stray', B.Transform })");
  EXPECT_THAT(Order(*root), ElementsAre("D", "B", "A", "C"));
  EXPECT_THAT(Said(), ElementsAre("warning:ResetSiblingByList failed. not found Transform. "
                                  "index:2 stray\n"));
  // A missing list goes to the engine log instead of the "warning" channel and moves nothing.
  Run("KEGUITools.ResetSiblingByList(nil)");
  EXPECT_TRUE(log_.Contains("ResetSiblingByList: no table of transforms given."));
  EXPECT_THAT(Order(*root), ElementsAre("D", "B", "A", "C"));
}

TEST_F(KEGUIToolsLayout, PopSizeStacksTitleOverContent) {
  RectTransform* popup = MakeRect("Pop", Vector2(1, 1));
  MakeRect("Title", Vector2(200, 40), popup->GetSceneObject());
  MakeRect("Body", Vector2(300, 100), popup->GetSceneObject());
  // Pop has no layout group yet, so there is no padding or spacing to work with: the call
  // complains and the size stays 1 x 1.
  Run("KEGUITools.SetPopSize(Pop, Title, Body)");
  EXPECT_THAT(Said(), ElementsAre("printd:[ERROR]Set SetText failed, param 1# not Text."));
  EXPECT_EQ(popup->GetRectSize(), Vector2(1, 1));

  auto* group = popup->GetSceneObject()->AddComponent<engine::ui::VerticalLayoutGroup>();
  group->SetPadding({10, 10, 20, 20});
  group->SetSpacing(5);
  Run("KEGUITools.SetPopSize(Pop.Transform, Title, BodyRect)");
  // The width follows the wider part, 300 for the body plus 10 of padding on either side. The
  // height adds up both parts, 40 + 100, and 50 more for padding and spacing.
  EXPECT_EQ(popup->GetRectSize(), Vector2(320, 40 + 100 + 50));
  Run("KEGUITools.SetPopSize(Pop, nil, Body)");
  EXPECT_THAT(Said(), ElementsAre("printd:[ERROR]Set SetText failed, param 1# not Text."));
}

TEST_F(KEGUIToolsLayout, FittedSizesFollowTheFitMode) {
  RectTransform* rect = MakeRect("Fit", Vector2(10, 10));
  auto* element = rect->GetSceneObject()->AddComponent<engine::ui::LayoutElement>();
  // Minimum and preferred sizes differ on both axes, so a mixed-up mode or axis would show in the
  // numbers. Width fits to the minimum, 30, and height to the preferred size, 45.
  element->SetMinWidth(30);
  element->SetPreferredWidth(80);
  element->SetMinHeight(5);
  element->SetPreferredHeight(45);
  auto* fitter = rect->GetSceneObject()->AddComponent<engine::ui::ContentSizeFitter>();
  fitter->SetHorizontalFit(engine::ui::ContentSizeFitter::FitMode::MinSize);
  fitter->SetVerticalFit(engine::ui::ContentSizeFitter::FitMode::PreferredSize);
  EXPECT_EQ(Run("local s = KEGUITools.GetContentSizeFitterPreferredSize(Fit) return s.x, s.y"),
            (std::vector<lua::Value>{30.0, 45.0}));
  EXPECT_EQ(rect->GetRectSize(), Vector2(30, 45));  // the rebuild ran
  fitter->SetVerticalFit(engine::ui::ContentSizeFitter::FitMode::Unconstrained);
  // Axis 1 is the vertical one. It is no longer fitted, and the answer is the 45 that the rebuild
  // above left as the height.
  EXPECT_EQ(Run("return KEGUITools.HandleSelfFittingAlongAxis(1, Fit)")[0].AsNumber(), 45.0);
  // Another axis, or an object without a fitter, answers 0 with a log line.
  Make("Bare")->AddComponent<RectTransform>();
  EXPECT_EQ(Run("return KEGUITools.HandleSelfFittingAlongAxis(2, Fit),"
                " KEGUITools.HandleSelfFittingAlongAxis(0, Bare)"),
            (std::vector<lua::Value>{0.0, 0.0}));
  EXPECT_TRUE(log_.Contains("axis 2 is neither 0 nor 1"));
  EXPECT_TRUE(log_.Contains("has no rectangle with a content size fitter"));
}

TEST_F(KEGUIToolsLayout, ReferenceResolutionComesFromTheNearestScalerAboveElseTheScreen) {
  SceneObject* canvas = Make("Canvas");
  canvas->AddComponent<engine::ui::CanvasScaler>()->SetReferenceResolution(Vector2(1920, 1080));
  // Leaf sits two levels below the scaler, so the search has to climb past Panel, which has none.
  Make("Leaf", Make("Panel", canvas));
  Make("Loose");
  struct Case {
    const char* value;
    double x, y;
  };
  // Canvas shows that the search begins at the object itself. Loose has no scaler above it and nil
  // has no object at all, and both fall back to 1280 x 720.
  for (const Case& c : {Case{"Leaf.Transform", 1920, 1080}, Case{"Canvas", 1920, 1080},
                        Case{"Loose.Transform", 1280, 720}, Case{"nil", 1280, 720}}) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(Run(std::string("local r = KEGUITools.GetParentCanvasScalerReferenceResolution(") +
                  c.value + ") return r.x, r.y"),
              (std::vector<lua::Value>{c.x, c.y}));
  }
}

TEST_F(KEGUIToolsLayout, FitPivotWaitsForTheSleeperOnlyInAtlasModeOne) {
  RectTransform* rect = MakeRect("Icon", Vector2(10, 10));
  auto* fit = rect->GetSceneObject()->AddComponent<orvessa::UIImageFitBySprite>();
  // The sleeper is there in both halves of the test, so the atlas mode is the one thing that
  // differs.
  rect->GetSceneObject()->AddComponent<orvessa::SpriteSleeperImage>();
  fit->offsetPos = Vector2(7, -3);
  orvessa::AppDefine::AtlasMode = 0;
  Run("KEGUITools.SetFitPivot(Icon)");
  EXPECT_EQ(rect->GetAnchoredPosition(), Vector2(7, -3));
  // Mode 1 hands the step to the sleeper, which runs it at once with nothing pending.
  orvessa::AppDefine::AtlasMode = 1;
  // A new offset is needed, because with the old one the second call could not be told from the
  // first.
  fit->offsetPos = Vector2(1, 2);
  Run("KEGUITools.SetFitPivot(Icon.Transform)");
  EXPECT_EQ(rect->GetAnchoredPosition(), Vector2(1, 2));
  Make("Plain");
  Run("KEGUITools.SetFitPivot(Plain)");
  EXPECT_THAT(Said(), ElementsAre("printd:[ERROR]SetFitPivot, param 1# not UIImageFitBySprite."));
}

TEST_F(KEGUIToolsLayout, FitPivotInAtlasModeOneWaitsForTheSleepersPendingChange) {
  RectTransform* rect = MakeRect("Icon", Vector2(10, 10));
  rect->GetSceneObject()->AddComponent<engine::ui::Image>();
  auto* fit = rect->GetSceneObject()->AddComponent<orvessa::UIImageFitBySprite>();
  auto* sleeper = rect->GetSceneObject()->AddComponent<orvessa::SpriteSleeperImage>();
  sleeper->SetSprite("Unlisted");  // kept until the sleeper's first tick
  fit->offsetPos = Vector2(4, 4);
  orvessa::AppDefine::AtlasMode = 1;
  Run("KEGUITools.SetFitPivot(Icon)");
  // Nothing has moved yet: the call returned while the sleeper still held its sprite change.
  EXPECT_EQ(rect->GetAnchoredPosition(), Vector2(0, 0));
  // One tick lets the sleeper finish its pending change, and the fit step held back with it runs
  // then.
  Step();
  EXPECT_EQ(rect->GetAnchoredPosition(), Vector2(4, 4));  // no sprite came: at the offset
}

TEST_F(KEGUIToolsLayout, FitPivotSizesToTheSpriteAndKeepsItsPivotAtTheOffset) {
  RectTransform* rect = MakeRect("Icon", Vector2(10, 10));
  auto* image = rect->GetSceneObject()->AddComponent<engine::ui::Image>();
  engine::Texture2D* texture = engine::Texture2D::Create(128, 128);
  // 100 x 50 pixels, pivot at (25, 25) pixels.
  image->SetSprite(
      engine::Sprite::Create(texture, engine::Rect(0, 0, 100, 50), Vector2(0.25f, 0.5f)));
  auto* fit = rect->GetSceneObject()->AddComponent<orvessa::UIImageFitBySprite>();
  fit->offsetPos = Vector2(7, -3);
  // Turns the sprite's 100 x 50 pixels into 200 x 100, and it is this scaled size that enters the
  // position worked out below.
  fit->imageScale = 2;
  orvessa::AppDefine::AtlasMode = 0;
  Run("KEGUITools.SetFitPivot(Icon)");
  EXPECT_EQ(rect->GetRectSize(), Vector2(200, 100));
  // 7 - 200 x 0.5 x (0.25 - 0.5) and -3 - 100 x 0.5 x (0.5 - 0.5).
  EXPECT_EQ(rect->GetAnchoredPosition(), Vector2(32, -3));
}

TEST_F(KEGUIToolsLayout, TypedArgumentsRefuseNilWithALuaArgumentError) {
  MakeRect("Box", Vector2(10, 10));
  struct Case {
    const char* call;
    const char* error;
  };
  // A nil stands in the refused slot except for GetRectTransformHeight(Box), where an object is
  // handed to a function that wants the rectangle. The number in the message is the position of
  // the refused argument, so SetParent(Box, nil, true) also shows that its first argument was
  // accepted.
  const Case cases[] = {
      {"SetRectTransformSize(nil, 1, 1)", "bad argument #1 to 'SetRectTransformSize'"},
      {"GetRectTransformHeight(Box)", "bad argument #1 to 'GetRectTransformHeight'"},
      {"GetRectPos(nil)", "bad argument #1 to 'GetRectPos'"},
      {"SetRectPos(nil, {x = 1, y = 2, z = 3})", "bad argument #1 to 'SetRectPos'"},
      {"SetParent(nil, Box.Transform, true)", "bad argument #1 to 'SetParent'"},
      {"SetParent(Box, nil, true)", "bad argument #2 to 'SetParent'"},
      {"ForceRebuildLayoutImmediate(nil)", "bad argument #1 to 'ForceRebuildLayoutImmediate'"},
      {"RefreshTransform(nil)", "bad argument #1 to 'RefreshTransform'"},
      {"HandleSelfFittingAlongAxis(0, nil)", "bad argument #2 to 'HandleSelfFittingAlongAxis'"},
      {"GetContentSizeFitterPreferredSize(nil)",
       "bad argument #1 to 'GetContentSizeFitterPreferredSize'"},
      {"CalculateRelativeRectTransformBounds(Box, nil)",
       "bad argument #2 to 'CalculateRelativeRectTransformBounds'"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.call);
    // Matches only the start of the message, since the text goes on with the expected and actual
    // kinds.
    EXPECT_THAT(ErrorOf(std::string("KEGUITools.") + c.call), HasSubstr(c.error));
  }
  // The untyped calls take nil quietly.
  EXPECT_EQ(ErrorOf("KEGUITools.RefreshLayout(nil) KEGUITools.SetSizeDelta(nil, 1, 1)"), "");
}

TEST_F(KEGUIToolsLayout, RelativeBoundsCoverTheChildAndItsDescendantsInTheRootsSpace) {
  RectTransform* root = MakeRect("Root", Vector2(1000, 1000));
  // Moves the root away from the origin. Bounds taken in world space would be off by 500 in x,
  // while bounds in the root's space are not affected.
  root->GetTransform()->SetLocalPosition(Vector3(500, 0, 0));
  RectTransform* child = MakeRect("Child", Vector2(100, 50), root->GetSceneObject());
  child->GetTransform()->SetLocalPosition(Vector3(10, 20, 0));
  RectTransform* leaf = MakeRect("Leaf", Vector2(20, 20), child->GetSceneObject());
  // Local to Child, so in the root's space the leaf is at (10 + 100, 20 + 0). The union of both
  // rectangles runs over x -40..120 and y -5..45, which gives the centre (40, 20) and the extents
  // (80, 25).
  leaf->GetTransform()->SetLocalPosition(Vector3(100, 0, 0));
  // Child: x -40..60, y -5..45; leaf at (110, 20): x 100..120, y 10..30.
  EXPECT_EQ(
      Run("local b = KEGUITools.CalculateRelativeRectTransformBounds(RootRect, Child.Transform)"
          " local c, e = b.center, b.extents return c.x, c.y, e.x, e.y"),
      (std::vector<lua::Value>{40.0, 20.0, 80.0, 25.0}));
}

TEST(KEGUIToolsCopyVec2, WritesInsideTheArrayAndRefusesAnIndexOutsideIt) {
  std::vector<Vector2> points(2, Vector2(0, 0));
  // The index counts from 0, and the z of the source, 5 here, is dropped.
  orvessa::toolkit_detail::CopyVec2(points, 0, Vector3(3, 4, 5));
  orvessa::toolkit_detail::CopyVec2(points, 1, Vector3(-1, 2, 0));
  EXPECT_THAT(points, ElementsAre(Vector2(3, 4), Vector2(-1, 2)));
  // One past the end, below zero, and far beyond the array.
  for (int index : {2, -1, 1 << 30}) {
    SCOPED_TRACE(index);
    try {
      orvessa::toolkit_detail::CopyVec2(points, index, Vector3(9, 9, 9));
      // Reached only if CopyVec2 returns normally; without it a missing exception would go
      // unnoticed.
      ADD_FAILURE() << "accepted";
    } catch (const std::invalid_argument& error) {
      EXPECT_THAT(error.what(), HasSubstr("bad argument #2 to 'CopyVec2'"));
    }
  }
  // Also compares the length, so a refused index has neither overwritten a point nor made the
  // vector grow.
  EXPECT_THAT(points, ElementsAre(Vector2(3, 4), Vector2(-1, 2)));
}

}  // namespace
}  // namespace orvessa_testing
