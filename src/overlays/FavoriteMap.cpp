/*
 * Places the favourite markers on the minimap, hides those that overlap and enlarges a chosen one.
 * OnWake copies the scene's fields into myChildren and minmap, which the other methods work on, so
 * it has to run before them. ResetStatics empties that state again.
 */
#include "overlays/FavoriteMap.h"

#include <algorithm>
#include <memory>

#include "core/helper/TextFormat.h"
#include "platform/engine/app/Debug.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/serial/FieldBinding.h"

namespace orvessa {

namespace {

// The favourite points are given in a frame of this size; the minimap frame scales them.
constexpr float kPointFrame = 1600.0f;
// Two markers closer than this (in the frame's units) overlap.
constexpr float kOverlapDistance = 100.0f;
// What a shown marker keeps from the frame's edges: its left edge and, because the marker hangs
// below its anchor, the top.
constexpr float kEdgeMargin = 45.0f;
constexpr float kTopMargin = 110.0f;
constexpr float kHighlightScale = 1.2f;

// The index must be below myChildren.size(), as it is not checked here; callers bound it with
// SixOrFewer. An empty entry is skipped.
void ScaleMarker(int index, float scale) {
  if (engine::ui::RectTransform* marker = FavoriteMap::myChildren[index].Get()) {
    marker->GetTransform()->SetLocalScale({scale, scale, scale});
  }
}

// The marker's anchored position held inside the frame of `size`.
void KeepInside(engine::ui::RectTransform& marker, const engine::Vector2& size) {
  engine::Vector2 p = marker.GetAnchoredPosition();
  if (p.x < kEdgeMargin) {
    p.x = kEdgeMargin;
  } else if (p.x > size.x) {
    p.x = size.x - kEdgeMargin;
  }
  // In a frame 800 high, a marker at 750 is moved down to 690.
  if (p.y > size.y - kTopMargin) p.y = size.y - kTopMargin;
  marker.SetAnchoredPosition(p);
}

}  // namespace

const engine::TypeInfo& FavoriteMap::StaticType() {
  static const engine::TypeInfo type = [] {
    engine::TypeInfo info("FavoriteMap", &engine::Behaviour::StaticType(),
                          [] { return std::make_unique<FavoriteMap>(); });
    info.AddField(engine::MakeField("scrollGrid", &FavoriteMap::scrollGrid))
        .AddField(engine::MakeField("children", &FavoriteMap::children))
        .AddField(engine::MakeField("minmapRect", &FavoriteMap::minmapRect));
    return info;
  }();
  return type;
}

// The list comes from scene data and may be shorter than kMarkerCount, so loops over markers stop
// at the smaller number.
int FavoriteMap::SixOrFewer() {
  return std::min(kMarkerCount, static_cast<int>(myChildren.size()));
}

void FavoriteMap::OnWake() {
  myChildren = children;
  minmap = minmapRect;
}

void FavoriteMap::Highlight(int index) {
  if (index < 0 || index >= kMarkerCount) return;
  const int count = SixOrFewer();
  if (index >= count) {
    engine::Debug::LogWarning(Format(
        "FavoriteMap.Highlight: there is no marker {0} (the favourites have {1}).", index, count));
    return;
  }
  // isBig[i] being true means that the next Highlight(i) enlarges the marker. Highlight(2)
  // enlarges marker 2, and a second Highlight(2) shrinks it; a Highlight(3) in between resets 2,
  // so that it would be enlarged again.
  for (int i = 0; i < kMarkerCount; ++i) {
    if (i != index) isBig[i] = true;
  }
  const bool enlarge = isBig[index];
  for (int i = 0; i < count; ++i) ScaleMarker(i, 1.0f);
  if (enlarge) ScaleMarker(index, kHighlightScale);
  isBig[index] = !enlarge;
}

void FavoriteMap::Restore() {
  for (int i = 0, count = SixOrFewer(); i < count; ++i) ScaleMarker(i, 1.0f);
}

std::vector<std::string> FavoriteMap::IsOverlapping(const std::vector<engine::Vector2>& points) {
  std::vector<std::string> hidden;
  const engine::ui::RectTransform* frame = minmap.Get();
  if (!frame) {
    engine::Debug::LogWarning("FavoriteMap.IsOverlapping: there is no minimap frame.");
    return hidden;
  }
  const engine::Vector2 size = frame->GetRectSize();
  const size_t n = std::min(points.size(), myChildren.size());
  std::vector<engine::Vector2> placed(n);
  // All markers are shown and placed before any is compared, which undoes the hiding of an earlier
  // call. In a frame 800 wide, a point at x = 400 lands at 200.
  for (size_t i = 0; i < n; ++i) {
    placed[i] = {size.x * points[i].x / kPointFrame, size.y * points[i].y / kPointFrame};
    if (engine::ui::RectTransform* marker = myChildren[i].Get()) {
      marker->GetSceneObject()->SetActive(true);
      marker->SetAnchoredPosition(placed[i]);
    }
  }
  for (size_t i = 0; i < n; ++i) {
    engine::ui::RectTransform* marker = myChildren[i].Get();
    for (size_t j = i + 1; j < n; ++j) {
      // A hidden marker hides no others. With markers in a row at x = 200, 280 and 360, the first
      // hides the second, but the third stays although it is only 80 from the second.
      if (engine::Vector2::Distance(placed[i], placed[j]) < kOverlapDistance && marker &&
          marker->GetSceneObject()->ActiveInHierarchy()) {
        if (engine::ui::RectTransform* later = myChildren[j].Get()) {
          later->GetSceneObject()->SetActive(false);
        }
        // The hidden marker's index comes first: "1:0" says that marker 1 gave way to marker 0.
        hidden.push_back(std::to_string(j) + ":" + std::to_string(i));
      }
    }
    // Done after this marker's comparisons, which use the unclamped positions in `placed`.
    if (marker) KeepInside(*marker, size);
  }
  return hidden;
}

void FavoriteMap::ResetStatics() {
  myChildren.clear();
  minmap = engine::Ref<engine::ui::RectTransform>();
  // True for every marker, so the first Highlight of any of them enlarges it.
  isBig.fill(true);
}

}  // namespace orvessa
