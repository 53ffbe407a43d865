#include "overlays/FavoriteMap.h"

#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/lua/ScriptFixture.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/math/Vector2.h"
#include "platform/ui/RectTransform.h"

namespace {

using engine::Vector2;
using orvessa::FavoriteMap;
using testing::ElementsAre;
using testing::IsEmpty;

// A minimap frame with `markers` favourite markers below it, and the FavoriteMap that names
// them (woken after its fields are set, as a template would have them). The scripts reach the
// class as `FavoriteMap`.
class FavoriteMapTest : public orvessa_testing::ScriptFixture {
 protected:
  ~FavoriteMapTest() override { FavoriteMap::ResetStatics(); }

  void MakeMap(int markers, Vector2 frameSize = {1600.0f, 1600.0f}) {
    engine::SceneObject* frame = Make("Frame");
    frame_ = frame->AddComponent<engine::ui::RectTransform>();
    frame_->SetSizeDelta(frameSize);
    engine::SceneObject* holder = Make("Favourites");
    holder->SetActive(false);
    auto* map = holder->AddComponent<FavoriteMap>();
    for (int i = 0; i < markers; ++i) {
      auto* marker =
          Make("Marker" + std::to_string(i), frame)->AddComponent<engine::ui::RectTransform>();
      map->children.emplace_back(marker);
      markers_.push_back(marker);
    }
    map->minmapRect = engine::Ref<engine::ui::RectTransform>(frame_);
    holder->SetActive(true);
  }

  std::vector<float> Scales() const {
    std::vector<float> scales;
    for (const engine::ui::RectTransform* marker : markers_) {
      scales.push_back(marker->GetTransform()->LocalScale().x);
    }
    return scales;
  }
  std::vector<bool> Shown() const {
    std::vector<bool> shown;
    for (const engine::ui::RectTransform* marker : markers_) {
      shown.push_back(marker->GetSceneObject()->ActiveInHierarchy());
    }
    return shown;
  }
  // The texts IsOverlapping returns for a script's points, joined by spaces.
  std::string Overlaps(const std::string& points) {
    return Run("return table.concat(FavoriteMap.IsOverlapping(" + points + "), ' ')")[0].AsString();
  }

  engine::ui::RectTransform* frame_ = nullptr;
  std::vector<engine::ui::RectTransform*> markers_;
};

// At most one marker is enlarged: highlighting it again shrinks it, highlighting another moves
// the enlargement, an index outside 0 to 5 changes nothing.
TEST_F(FavoriteMapTest, HighlightEnlargesOneMarkerAtATime) {
  struct Case {
    const char* calls;
    std::vector<float> scales;
  };
  const float b = 1.2f;
  for (const Case& c : {
           Case{"FavoriteMap.Highlight(2)", {1, 1, b, 1, 1, 1}},
           Case{"FavoriteMap.Highlight(2) FavoriteMap.Highlight(2)", {1, 1, 1, 1, 1, 1}},
           Case{"FavoriteMap.Highlight(2) FavoriteMap.Highlight(4)", {1, 1, 1, 1, b, 1}},
           Case{"FavoriteMap.Highlight(2) FavoriteMap.Highlight(4) FavoriteMap.Highlight(2)",
                {1, 1, b, 1, 1, 1}},
           Case{"FavoriteMap.Highlight(3) FavoriteMap.Highlight(6) FavoriteMap.Highlight(-1)",
                {1, 1, 1, b, 1, 1}},
           Case{"FavoriteMap.Highlight(5) FavoriteMap.Restore()", {1, 1, 1, 1, 1, 1}},
       }) {
    FavoriteMap::ResetStatics();
    markers_.clear();
    MakeMap(6);
    Run(c.calls);
    EXPECT_THAT(Scales(), testing::Pointwise(testing::FloatEq(), c.scales)) << c.calls;
  }
}

// With fewer than six markers, an index without a marker is refused with a warning and
// changes nothing; the markers that exist still highlight and restore.
TEST_F(FavoriteMapTest, FewerThanSixMarkersGuardTheIndex) {
  MakeMap(3);
  Run("FavoriteMap.Highlight(1)");
  Run("FavoriteMap.Highlight(4)");
  EXPECT_THAT(Scales(), testing::Pointwise(testing::FloatEq(), std::vector<float>{1, 1.2f, 1}));
  EXPECT_TRUE(log_.Contains("FavoriteMap.Highlight: there is no marker 4"));
  Run("FavoriteMap.Highlight(1)");
  EXPECT_THAT(Scales(), testing::Pointwise(testing::FloatEq(), std::vector<float>{1, 1, 1}));
  EXPECT_THAT(Overlaps("{{x = 100, y = 100}, {x = 500, y = 100}, {x = 900, y = 100}, "
                       "{x = 1300, y = 100}}"),
              IsEmpty());
}

// Points are scaled from a 1600 x 1600 frame to the minimap frame; a marker less than 100 units
// from an earlier shown one is hidden and reported as "<hidden>:<kept>", at 100 both stay.
TEST_F(FavoriteMapTest, OverlappingMarkersAreHiddenBelow100Units) {
  struct Case {
    Vector2 frame;
    const char* points;
    const char* hidden;
    std::vector<bool> shown;
  };
  for (const Case& c : {
           Case{{1600, 1600}, "{{x = 800, y = 800}, {x = 899, y = 800}}", "1:0", {true, false}},
           Case{{1600, 1600}, "{{x = 800, y = 800}, {x = 900, y = 800}}", "", {true, true}},
           // 198 apart in the points' frame is 99 in a frame half as big.
           Case{{800, 800}, "{{x = 400, y = 400}, {x = 598, y = 400}}", "1:0", {true, false}},
           Case{{800, 800}, "{{x = 400, y = 400}, {x = 600, y = 400}}", "", {true, true}},
           // Every later marker near a shown one goes; a hidden marker hides nothing.
           Case{{1600, 1600},
                "{{x = 800, y = 800}, {x = 850, y = 800}, {x = 860, y = 860}}",
                "1:0 2:0",
                {true, false, false}},
           Case{{1600, 1600}, "{{800, 800}, {850, 800}, {930, 800}}", "1:0", {true, false, true}},
       }) {
    FavoriteMap::ResetStatics();
    markers_.clear();
    MakeMap(static_cast<int>(c.shown.size()), c.frame);
    EXPECT_EQ(Overlaps(c.points), c.hidden) << c.points;
    EXPECT_EQ(Shown(), c.shown) << c.points;
  }
}

// A shown marker is kept inside the frame: left of 45 it goes to 45, past the width to the
// width less 45 (just inside the width it stays), above the height less 110 to that height.
TEST_F(FavoriteMapTest, ShownMarkersAreKeptInsideTheFrame) {
  struct Case {
    Vector2 point;
    Vector2 placed;
  };
  MakeMap(1, {1600.0f, 1000.0f});
  for (const Case& c : {
           Case{{1590, 500}, {1590, 312.5f}},
           Case{{1601, 500}, {1555, 312.5f}},
           Case{{10, 1600}, {45, 890}},
           Case{{800, 10}, {800, 6.25f}},
       }) {
    Run("FavoriteMap.IsOverlapping({{x = " + std::to_string(c.point.x) +
        ", y = " + std::to_string(c.point.y) + "}})");
    const Vector2 at = markers_[0]->GetAnchoredPosition();
    EXPECT_FLOAT_EQ(at.x, c.placed.x) << c.point.ToString();
    EXPECT_FLOAT_EQ(at.y, c.placed.y) << c.point.ToString();
  }
  // More points than markers: the extra ones are not placed.
  EXPECT_EQ(Overlaps("{{x = 800, y = 800}, {x = 800, y = 800}}"), "");
}

// The scripts reach the copies taken at wake and the instance's fields as values.
TEST_F(FavoriteMapTest, ScriptsReadTheMarkersAsValues) {
  MakeMap(2);
  state_.SetGlobal("frame", lua::Value(frame_));
  EXPECT_THAT(Run("return #FavoriteMap.myChildren, FavoriteMap.minmap == frame"),
              ElementsAre(lua::Value(int64_t{2}), lua::Value(true)));
  Run("FavoriteMap.myChildren = {FavoriteMap.myChildren[2]}");
  Run("FavoriteMap.Highlight(0)");
  EXPECT_FLOAT_EQ(markers_[1]->GetTransform()->LocalScale().x, 1.2f);
  EXPECT_NE(ErrorOf("FavoriteMap.myChildren = {42}"), "");
}

}  // namespace
