#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/math/Vector2.h"
#include "platform/ui/RectTransform.h"
#include "ui/components/UIFollowObject.h"

namespace orvessa {

// Places a popup panel beside a follower: the side is chosen from where the follower stands in a
// bounds rect, the panel is kept inside that rect, and the one of four arrows that points back at
// the follower is shown. Refreshes at the first frame after each enable, every frame while
// `_updateEveyFrame` is set, and whenever Refresh is called.
class UIPopupLayout : public engine::Behaviour {
  ENGINE_COMPONENT(UIPopupLayout)

 public:
  // The side the arrow points to; entry i of `_arrows` is the arrow of mode i.
  enum class LayoutMode : int32_t { ToLeft = 0, ToRight = 1, ToTop = 2, ToBottom = 3 };

  // The follower beside which the popup stands, and the panel that is moved.
  engine::Ref<UIFollowObject> _followNode;
  engine::Ref<engine::ui::RectTransform> _attachUI;
  // Gaps between the follow node and the popup's near edge, in canvas units.
  int32_t _offsetX = 100;
  int32_t _offsetY = 85;
  std::vector<engine::Ref<engine::ui::RectTransform>> _arrows;
  // Resized to the popup's size before placement when set.
  engine::Ref<engine::ui::RectTransform> _arrowRoot;
  bool _updateEveyFrame = false;
  // The follow node lives under another parent: its position goes through screen space.
  bool _useChildFollowNode = false;
  // The bounds rect's centre in the panel parent's coordinates and its size; a size of 0 is the
  // screen's in canvas units, computed by the first refresh and stored back.
  float RectX = 0.0F;
  float RectY = 0.0F;
  float RectWitch = 0.0F;
  float RectHeight = 0.0F;

  // Places the popup now; nothing without a follow node or panel.
  void Refresh();

 protected:
  void OnEnable() override;
  void OnTick() override;

 private:
  engine::Vector2 PopupSize() const;

  bool _update = false;
};

}  // namespace orvessa
