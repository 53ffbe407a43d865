#pragma once

#include "platform/engine/core/Behaviour.h"

namespace engine::ui {

// Sizes an element asks of the layout group above it, overriding what its graphics and its own
// group would give. A value below 0 means "not set" (the default for all six); an element that
// ignores layout is left out of its parent's group entirely (neither measured nor placed).
// Only an enabled element on an active object counts.
// Scene fields: "ignoreLayout", "minWidth", "minHeight", "preferredWidth", "preferredHeight",
// "flexibleWidth", "flexibleHeight".
class LayoutElement : public Behaviour {
  ENGINE_COMPONENT(LayoutElement)

 public:
  bool GetIgnoreLayout() const { return ignoreLayout_; }
  void SetIgnoreLayout(bool ignore) { ignoreLayout_ = ignore; }
  // A value that is not a number is refused with a log line.
  float GetMinWidth() const { return minWidth_; }
  void SetMinWidth(float value);
  float GetMinHeight() const { return minHeight_; }
  void SetMinHeight(float value);
  float GetPreferredWidth() const { return preferredWidth_; }
  void SetPreferredWidth(float value);
  float GetPreferredHeight() const { return preferredHeight_; }
  void SetPreferredHeight(float value);
  float GetFlexibleWidth() const { return flexibleWidth_; }
  void SetFlexibleWidth(float value);
  float GetFlexibleHeight() const { return flexibleHeight_; }
  void SetFlexibleHeight(float value);

 private:
  bool Accepts(float value, const char* what) const;

  bool ignoreLayout_ = false;
  float minWidth_ = -1.0f;
  float minHeight_ = -1.0f;
  float preferredWidth_ = -1.0f;
  float preferredHeight_ = -1.0f;
  float flexibleWidth_ = -1.0f;
  float flexibleHeight_ = -1.0f;
};

}  // namespace engine::ui
