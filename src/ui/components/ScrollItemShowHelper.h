#pragma once

#include <cstdint>

#include "core/Internal.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/math/Vector2.h"
#include "ui/components/LoopScrollGrid.h"

namespace engine {
class SceneObject;
namespace ui {
class RectTransform;
class ScrollRect;
}  // namespace ui
}  // namespace engine

namespace orvessa {

// On a scroll view whose content holds one ordinary child per entry (no pooling): as the view
// scrolls, the contents (first child) of the entries out of sight are switched off and those in
// sight on, one entry a line, using the loop grid's geometry.
class ScrollItemShowHelper : public engine::Behaviour {
  ENGINE_COMPONENT(ScrollItemShowHelper)

 public:
  enum class Arrangement : int32_t { Horizontal = 0, Vertical = 1 };

  Arrangement arrangement = Arrangement::Vertical;
  float rowSpace = 0.0f;
  float columuSpace = 0.0f;
  LoopScrollGrid::HorizontalAlign horizontalAlign = LoopScrollGrid::HorizontalAlign::Left;
  LoopScrollGrid::VerticalAlign verticalAlign = LoopScrollGrid::VerticalAlign::Top;
  float marginTop = 0.0f;
  float marginBottom = 0.0f;
  float marginLeft = 0.0f;
  float marginRight = 0.0f;
  engine::Vector2 itemSize;
  // The scroll view's content, taken at start.
  engine::Ref<engine::ui::RectTransform> content;

  ORVESSA_PROPERTY int MaxPerLine() const { return maxPerLine_; }
  // How many entries stay shown past the first visible line: the lines in sight plus two, from
  // the scroll view's direction (horizontal first); 0 for a view that scrolls neither way.
  void SetCanShowCount();
  // The first visible line, from 0.
  int GetCurLineIndex() const;

 protected:
  void OnStart() override;

 private:
  void OnValueChanged(engine::Vector2 value);

  engine::Ref<engine::SceneObject> item_;
  int maxPerLine_ = 1;
  engine::Ref<engine::ui::ScrollRect> scrollView_;
  engine::Vector2 viewPort_;
  int totalCanShowCount_ = 0;
  int scrollLineIndex_ = 0;
};

}  // namespace orvessa
