// The preview lines of the touch control: single previews on the guide line from the scripts
// and the dungeon drag, several previews on the extra lines, the guide line following a march,
// and the path updates of the expedition line.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "TroopsGuidePathFixture.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/render/Material.h"
#include "platform/engine/render/Shader.h"
#include "support/LogCapture.h"

namespace {

using engine::Vector3;
using orvessa::EnumGameEvent;
using orvessa::TroopsGuidePathAccess;
using troops_guide_test::TroopsGuidePathFixture;
using Points = std::vector<Vector3>;

class TroopsGuidePathPreviewTest : public TroopsGuidePathFixture {
 protected:
  bool LineShown() const { return line_->GetSceneObject()->ActiveSelf(); }
  // Five multi-selected marches dragged with march 1: five extra lines, each from its march to
  // the finger at (-2, 0, -6).
  void DragWithFiveMultiSelected() {
    AddMarch(1, {2, 0, 2});
    orvessa::TroopsMSOPEventArgs multi;
    for (int64_t id = 11; id <= 15; ++id) {
      AddMarch(id, {static_cast<float>(id - 10), 0, 4});
      auto record = std::make_shared<orvessa::TroopsOPEventArgs>();
      record->troopsID = id;
      multi.msopList.push_back(record);
    }
    orvessa::GameEventMgr::Call(EnumGameEvent::SetMultiSelectTroops, multi);
    DragMarch(1, {2, 0, 2}, {-2, 0, -6});
  }
};

// A script's preview of one route goes on the guide line; a table of one point, or the
// start-and-end-point form, leaves the line as it was; removing it hides the line, resets the
// selection and releases the camera.
TEST_F(TroopsGuidePathPreviewTest, OneRoutePreviewDrawsOnTheGuideLine) {
  Run("TroopsMgr.SetGuidePathWithPath(true, {{x = 1, y = 0, z = 1}, {x = 3, y = 0, z = 1}, "
      "{x = 3, y = 0, z = 5}})");
  EXPECT_TRUE(LineShown());
  EXPECT_EQ(line_->GetPositions(), (Points{{1, 0, 1}, {3, 0, 1}, {3, 0, 5}}));
  EXPECT_EQ(TroopsGuidePathAccess::EndPoint(Control()), Vector3(3, 0, 5));

  // The relay passes only lists of two points or more; a one-point table raised directly, and
  // the start-and-end-point form, show nothing.
  Run("onePoint = {{x = 9, y = 0, z = 9}}");
  orvessa::GameEventMgr::Call(EnumGameEvent::MapPreviewPathCreate,
                              orvessa::ObjectArray{Global("onePoint").AsTable()});
  Run("TroopsMgr.SetGuidePath(true, {x = 0, y = 0, z = 0}, {x = 8, y = 0, z = 8}, 0)");
  EXPECT_EQ(line_->GetPositions(), (Points{{1, 0, 1}, {3, 0, 1}, {3, 0, 5}}));
  EXPECT_TRUE(LineShown());

  dispatcher_->SetFrezonCamera(true);
  Run("TroopsMgr.SetGuidePathWithPath(false, nil)");
  EXPECT_FALSE(LineShown());
  EXPECT_FALSE(dispatcher_->FrezonCamera());
  EXPECT_EQ(TroopsGuidePathAccess::EndPoint(Control()), Vector3());
}

// A path entry that is not a point is refused with an error line and draws nothing.
TEST_F(TroopsGuidePathPreviewTest, ARouteWithAnEntryThatIsNoPointDrawsNothing) {
  line_->GetSceneObject()->SetActive(false);
  const testing_support::LogCapture log;
  Run("TroopsMgr.SetGuidePathWithPath(true, {{x = 1, y = 0, z = 1}, 7})");
  EXPECT_FALSE(LineShown());
  Run("TroopsMgr.SetGuidePathWithPaths(true, {{{x = 1, y = 0, z = 1}}, 'no path'})");
  EXPECT_TRUE(TroopsGuidePathAccess::ExtraLines(Control()).empty());
  const std::vector<std::string> errors = log.Errors();
  ASSERT_EQ(errors.size(), 2u);
  EXPECT_NE(errors[0].find("preview path not shown: "), std::string::npos) << errors[0];
  EXPECT_NE(errors[1].find("entry 2 is not a list of points"), std::string::npos) << errors[1];
}

// The dungeon's tutorial drag sends its line and its colour every frame.
TEST_F(TroopsGuidePathPreviewTest, TheDungeonDragSetsTheLineAndItsColour) {
  line_->SetSharedMaterial(engine::Material::Create(engine::Shader::Find("Sprites/Default")));
  orvessa::GameEventMgr::Call(EnumGameEvent::MapPreviewPathCreateForGuide,
                              orvessa::ObjectArray{Points{{0, 0, 0}, {4, 0, 2}}});
  orvessa::GameEventMgr::Call(EnumGameEvent::MapPreviewPathColor,
                              orvessa::ObjectArray{engine::Color::Red()});
  EXPECT_TRUE(LineShown());
  EXPECT_EQ(line_->GetPositions(), (Points{{0, 0, 0}, {4, 0, 2}}));
  EXPECT_EQ(line_->GetMaterial()->GetColor("_Color"), engine::Color::Red());

  // A one-point path leaves the line.
  orvessa::GameEventMgr::Call(EnumGameEvent::MapPreviewPathCreateForGuide,
                              orvessa::ObjectArray{Points{{7, 0, 7}}});
  EXPECT_EQ(line_->GetPositions(), (Points{{0, 0, 0}, {4, 0, 2}}));
}

// Three previews after five multi-selected lines redraw lines 1 to 3 (a path without points
// leaves its line empty and the end point as the path before set it) and keep lines 4 and 5;
// removing the previews hides every line.
TEST_F(TroopsGuidePathPreviewTest, SeveralPreviewsRedrawOnlyTheirLines) {
  DragWithFiveMultiSelected();
  const auto& lines = TroopsGuidePathAccess::ExtraLines(Control());
  ASSERT_EQ(lines.size(), 5u);
  FingerUp();  // the drag ends; its lines stay as drawn until the previews come
  for (const auto& line : lines) line->GetSceneObject()->SetActive(true);
  const Points fourth = lines[3]->GetPositions();
  ASSERT_EQ(fourth.size(), 2u);

  Run("TroopsMgr.SetGuidePathWithPaths(true, {"
      "{{x = 0, y = 0, z = 0}, {x = 1, y = 0, z = 0}},"
      "{{x = 0, y = 0, z = 1}, {x = 1, y = 0, z = 1}, {x = 2, y = 0, z = 9}},"
      "{}})");
  EXPECT_EQ(lines[0]->GetPositions(), (Points{{0, 0, 0}, {1, 0, 0}}));
  EXPECT_EQ(lines[1]->GetPositions(), (Points{{0, 0, 1}, {1, 0, 1}, {2, 0, 9}}));
  EXPECT_EQ(lines[2]->GetPositionCount(), 0);
  EXPECT_EQ(lines[3]->GetPositions(), fourth);
  EXPECT_EQ(TroopsGuidePathAccess::EndPoint(Control()), Vector3(2, 0, 9));
  for (const auto& line : lines) EXPECT_TRUE(line->GetSceneObject()->ActiveSelf());

  Run("TroopsMgr.SetGuidePathWithPaths(false, nil)");
  for (const auto& line : lines) EXPECT_FALSE(line->GetSceneObject()->ActiveSelf());
  EXPECT_FALSE(LineShown());
}

// Several previews without any extra line yet clone them from the guide line.
TEST_F(TroopsGuidePathPreviewTest, SeveralPreviewsMakeTheirExtraLines) {
  Run("paths = {{{x = 0, y = 0, z = 0}, {x = 1, y = 0, z = 0}}, "
      "{{x = 5, y = 0, z = 5}, {x = 6, y = 0, z = 6}}}");
  orvessa::GameEventMgr::Call(EnumGameEvent::MapPreviewPathsCreate,
                              orvessa::ObjectArray{Global("paths").AsTable()});
  const auto& lines = TroopsGuidePathAccess::ExtraLines(Control());
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[1]->GetSceneObject()->GetName(), "msLineRenderer");
  EXPECT_EQ(lines[1]->GetSceneObject()->GetTransform()->GetParent(),
            line_->GetSceneObject()->GetTransform()->GetParent());
  EXPECT_EQ(lines[1]->GetPositions(), (Points{{5, 0, 5}, {6, 0, 6}}));
}

// A line to a march follows it each frame; once the march is gone its end stays where it
// was. An id that nothing has draws to the given end and follows nothing.
TEST_F(TroopsGuidePathPreviewTest, ALineToAMarchFollowsItUntilItIsGone) {
  const std::shared_ptr<troops_guide_test::FakeMarch> march = AddMarch(7, {4, 0, 4});
  Run("TroopsMgr.Instance.troopsGuidePath:Create({x = 0, y = 0, z = 0}, {x = 9, y = 0, z = 9}, 7)");
  EXPECT_TRUE(LineShown());
  EXPECT_EQ(line_->GetPositions(), (Points{{0, 0, 0}, {4, 0, 4}}));
  EXPECT_EQ(TroopsGuidePathAccess::PreviewEndID(Control()), 7);

  march->StandAt({6, 0, 2});
  Step();
  EXPECT_EQ(line_->GetPosition(1), Vector3(6, 0, 2));

  manager_->RemoveFromDict(7);
  Step();
  EXPECT_EQ(line_->GetPosition(1), Vector3(6, 0, 2));

  Control().Clear();
  EXPECT_EQ(TroopsGuidePathAccess::PreviewEndID(Control()), 0);
  Control().Create({1, 0, 1}, {3, 0, 3}, 99);
  EXPECT_EQ(line_->GetPositions(), (Points{{1, 0, 1}, {3, 0, 3}}));
  EXPECT_EQ(TroopsGuidePathAccess::PreviewEndID(Control()), 0);
}

// The scripts' path calls on the guide line: a path of another length than the line does
// not update it, a path of one point does not show.
TEST_F(TroopsGuidePathPreviewTest, PathCallsKeepTheLinesLength) {
  Run("guide = TroopsMgr.Instance.troopsGuidePath");
  Run("guide:CreateWithPath({{x = 0, y = 0, z = 0}, {x = 2, y = 0, z = 0}})");
  Run("guide:UpdateWithPath({{x = 0, y = 0, z = 0}, {x = 2, y = 0, z = 0}, {x = 2, y = 0, z = "
      "2}})");
  EXPECT_EQ(line_->GetPositions(), (Points{{0, 0, 0}, {2, 0, 0}}));
  Run("guide:UpdateWithPath({{x = 1, y = 0, z = 0}, {x = 5, y = 0, z = 5}})");
  EXPECT_EQ(line_->GetPositions(), (Points{{1, 0, 0}, {5, 0, 5}}));
  EXPECT_EQ(TroopsGuidePathAccess::EndPoint(Control()), Vector3(5, 0, 5));
  line_->GetSceneObject()->SetActive(false);
  Run("guide:CreateWithPath({{x = 8, y = 0, z = 8}})");
  EXPECT_FALSE(LineShown());
  EXPECT_EQ(line_->GetPositions(), (Points{{1, 0, 0}, {5, 0, 5}}));
}

}  // namespace
