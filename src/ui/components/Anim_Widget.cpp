#include "ui/components/Anim_Widget.h"

#include <memory>
#include <utility>

namespace orvessa {

const engine::TypeInfo& Anim_Widget::StaticType() {
  static const engine::TypeInfo type = [] {
    engine::TypeInfo info("Anim_Widget", &engine::Behaviour::StaticType(),
                          [] { return std::make_unique<Anim_Widget>(); });
    info.AddMessage("PlayOnAnimComplete", &Anim_Widget::PlayOnAnimComplete);
    return info;
  }();
  return type;
}

void Anim_Widget::FadeOut() {
  lastPlayOpt_ = 2;
}

void Anim_Widget::PlayOnAnimComplete() {
  // Taken out first: the action may set a new one.
  if (Action action = std::move(onAnimComplete_)) {
    onAnimComplete_ = nullptr;
    action();
  }
  lastPlayOpt_ = 0;
}

void Anim_Widget::OnDestroy() {
  onAnimComplete_ = nullptr;
}

}  // namespace orvessa
