#include "ui/components/StateSpriteComp.h"

#include <memory>

#include "platform/engine/core/SceneObject.h"
#include "platform/engine/serial/FieldBinding.h"
#include "ui/components/StateKinds.h"

namespace orvessa {

const engine::TypeInfo& StateSpriteComp::StaticType() {
  static const engine::TypeInfo type = [] {
    engine::TypeInfo info("StateSpriteComp", &StateChangeBaseComp::StaticType(),
                          [] { return std::make_unique<StateSpriteComp>(); });
    info.AddField(engine::MakeField("states", &StateSpriteComp::states))
        .AddField(engine::MakeField("sprenderer", &StateSpriteComp::sprenderer))
        .AddField(engine::MakeField("image", &StateSpriteComp::image));
    return info;
  }();
  return type;
}

void StateSpriteComp::OnStart() {
  if (!sprenderer) sprenderer = GetComponent<engine::SpriteRenderer>();
  if (!image) image = GetComponent<engine::ui::Image>();
}

void StateSpriteComp::ChangeState(int32_t state) {
  if (!state_kinds::HasState(state, states.size())) return;
  const engine::Ref<engine::Sprite>& sprite = states[static_cast<size_t>(state)];
  if (engine::SpriteRenderer* renderer = sprenderer.Get()) {
    renderer->SetSprite(sprite);
  } else if (engine::ui::Image* target = image.Get()) {
    target->SetSprite(sprite);
  } else {
    state_kinds::Warn("missing SpriteRenderer " + GetName());
  }
}

}  // namespace orvessa
