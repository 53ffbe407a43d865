#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/math/Vector2.h"
#include "platform/ui/RectTransform.h"
#include "ui/components/LoopScrollGrid.h"

namespace orvessa {

// The favourite markers on the minimap: up to six markers inside the minimap frame. When the
// component wakes it copies its markers and frame into class-wide copies, so the static
// operations serve the last woken instance. At most one marker is enlarged at a time.
//
// The operations go over the markers that exist: with fewer than six, an index without a marker
// is refused with a warning.
class FavoriteMap : public engine::Behaviour {
  ENGINE_COMPONENT(FavoriteMap)

 public:
  // The favourites window's list; the scripts read and write it, nothing here uses it.
  engine::Ref<LoopScrollGrid> scrollGrid;
  // The markers (six expected) and the minimap frame they sit in.
  std::vector<engine::Ref<engine::ui::RectTransform>> children;
  engine::Ref<engine::ui::RectTransform> minmapRect;

  // The copies taken when the last instance woke.
  static inline std::vector<engine::Ref<engine::ui::RectTransform>> myChildren;
  static inline engine::Ref<engine::ui::RectTransform> minmap;

  // For 0 to 5: enlarges marker `index` to 1.2 and the others back to 1, or, when it is the
  // enlarged one, shrinks it back; any other index does nothing.
  static void Highlight(int index);
  // The markers back to scale 1.
  static void Restore();
  // Shows marker i at points[i] (given in a 1600 x 1600 frame, scaled to the minimap frame),
  // hides every later marker less than 100 units from a shown earlier one, and keeps the shown
  // markers inside the frame. Each hidden marker is reported as "<hidden>:<kept>".
  static std::vector<std::string> IsOverlapping(const std::vector<engine::Vector2>& points);

  // Test hook: no markers, no frame, nothing enlarged.
  static void ResetStatics();

 protected:
  void OnWake() override;

 private:
  static constexpr int kMarkerCount = 6;
  // The markers the six-marker operations go over: the first six of the list.
  static int SixOrFewer();

  // Per marker: true while highlighting it would enlarge it.
  static inline std::array<bool, kMarkerCount> isBig{true, true, true, true, true, true};
};

}  // namespace orvessa
