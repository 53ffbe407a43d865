/*
 * Shows a number on the label and starts the fade of its group.
 */
#include "ui/components/InfoObj.h"

#include <memory>
#include <string>

#include "platform/engine/serial/FieldBinding.h"
#include "platform/ui/Text.h"
#include "ui/components/Anim_Widget.h"

namespace orvessa {

const engine::TypeInfo& InfoObj::StaticType() {
  static const engine::TypeInfo type = [] {
    engine::TypeInfo info("InfoObj", &engine::Behaviour::StaticType(),
                          [] { return std::make_unique<InfoObj>(); });
    info.AddField(engine::MakeField("txt", &InfoObj::txt))
        .AddField(engine::MakeField("anim", &InfoObj::anim));
    return info;
  }();
  return type;
}

void InfoObj::SetNum(int32_t num) {
  // Label and group are checked separately, so either may be unset and the other still works. A
  // negative number keeps its sign: -15 shows as "-15".
  if (engine::ui::Text* label = txt.Get()) label->SetText(std::to_string(num));
  if (Anim_Widget* group = anim.Get()) group->FadeIn();
}

}  // namespace orvessa
