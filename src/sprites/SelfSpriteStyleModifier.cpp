/*
 * Picks a sprite from the style table and puts it on the image and the sprite renderer.
 * ChangeStyle, OnStart and OnEnable all end in UpdateSprite, which turns the selected name into a
 * position, checks it and sets the targets only on a change.
 */
#include "sprites/SelfSpriteStyleModifier.h"

#include <algorithm>
#include <memory>

#include "core/helper/TextFormat.h"
#include "platform/engine/app/Debug.h"
#include "platform/engine/serial/FieldBinding.h"

namespace orvessa {

const engine::TypeInfo& SelfSpriteStyleModifier::StaticType() {
  static const engine::TypeInfo type = [] {
    using Modifier = SelfSpriteStyleModifier;
    engine::TypeInfo info("SelfSpriteStyleModifier", &engine::Behaviour::StaticType(),
                          [] { return std::make_unique<Modifier>(); });
    info.AddField(engine::MakeField("define", &Modifier::define))
        .AddField(engine::MakeField("target", &Modifier::target))
        .AddField(engine::MakeField("target3D", &Modifier::target3D))
        .AddField(engine::MakeField("current", &Modifier::current))
        .AddField(engine::MakeField("defulatId", &Modifier::defulatId));
    return info;
  }();
  return type;
}

void SelfSpriteStyleModifier::ChangeStyle(const std::string& newStyle) {
  current = newStyle;
  UpdateSprite();
}

void SelfSpriteStyleModifier::OnEnable() {
  // An enabling before the first tick draws nothing; OnStart makes the first draw and then sets
  // isStarted.
  if (isStarted) UpdateSprite();
}

void SelfSpriteStyleModifier::OnStart() {
  UpdateSprite();
  isStarted = true;
}

void SelfSpriteStyleModifier::UpdateSprite() {
  const SelfSpriteStyleDefine* table = define.Get();
  if (!table) {
    engine::Debug::LogWarning(Format("SelfSpriteStyleModifier on {0}: no style table", GetName()));
    return;
  }
  if (table->sytleNames.empty() || table->sprites.empty()) return;
  engine::Sprite* shown = nullptr;
  if (target3D) shown = target3D->GetSprite().Get();
  if (target) shown = target->GetSprite().Get();
  // With names {a, b}, current "b" gives 1, an unknown "x" gives 0, and an empty current gives
  // defulatId. The signed 64-bit type holds a negative defulatId as well as a list position.
  int64_t index = defulatId;
  if (!current.empty()) {
    const auto& names = table->sytleNames;
    const auto match = std::find(names.begin(), names.end(), current);
    index = match == names.end() ? 0 : match - names.begin();
  }
  // The two lists may differ in length: the third of three names gives 2, which is refused when
  // there are only two sprites.
  if (index < 0 || index >= static_cast<int64_t>(table->sprites.size())) {
    engine::Debug::LogWarning(
        Format("SelfSpriteStyleModifier on {0}: style {1} is outside the {2} sprites of its table",
               GetName(), index, table->sprites.size()));
    return;
  }
  engine::Sprite* chosen = table->sprites[static_cast<size_t>(index)].Get();
  // An empty sprite slot leaves the targets as they are instead of blanking them.
  if (!chosen || chosen == shown) return;
  if (target3D) target3D->SetSprite(engine::Ref<engine::Sprite>(chosen));
  if (target) target->SetSprite(engine::Ref<engine::Sprite>(chosen));
}

}  // namespace orvessa
