/*
 * Plays a reward effect: a flash at the start point, then icons that fly one after another to the
 * target. Callers first queue sprites in pairs, a picture and its border, and then start a routine
 * that launches one icon per pair and empties the queue. Flashes and icons come from two pools of
 * idle objects and return there through the callbacks that end their animations. Those callbacks
 * hold Refs, because the component or the object may be destroyed while an animation runs.
 */
#include "ui/components/AchieveRewardEffect.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "platform/engine/core/ObjectStore.h"
#include "platform/engine/routine/Yield.h"
#include "platform/engine/serial/FieldBinding.h"
#include "platform/engine/serial/Instantiate.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/RectTransform.h"
#include "ui/components/Anim_IconEffectCurve.h"
#include "ui/components/Anim_Widget.h"

namespace orvessa {

namespace reward_pools {

// Idle objects a pool keeps; the ones beyond are destroyed.
constexpr size_t kKept = 20;

// Takes the first idle object of the pool out of it (entries destroyed meanwhile are passed
// over and dropped); none when the pool has no live entry.
engine::SceneObject* TakeFirst(std::vector<engine::Ref<engine::SceneObject>>& pool) {
  // Each entry is removed before it is tested, which is how dead ones disappear. A pool of a
  // destroyed object, A and B returns A and keeps B.
  while (!pool.empty()) {
    engine::SceneObject* object = pool.front().Get();
    pool.erase(pool.begin());
    if (object) return object;
  }
  return nullptr;
}

// Deactivates a finished object and keeps it idle in the pool, or destroys it when the pool
// is full or gone with its component.
void GiveBack(const engine::Ref<AchieveRewardEffect>& owner,
              std::vector<engine::Ref<engine::SceneObject>> AchieveRewardEffect::*pool,
              engine::SceneObject* object) {
  // Null when the object was destroyed before its animation ended; there is nothing left to keep.
  if (!object) return;
  object->SetActive(false);
  AchieveRewardEffect* effect = owner.Get();
  if (!effect) {
    engine::Destroy(object);
    return;
  }
  // The pool arrives as a pointer to member and is resolved only now that the owner is known to
  // live; a reference to the vector would dangle once the component had gone.
  auto& idle = effect->*pool;
  // Dead entries must not take up places. With 20 entries of which 3 are destroyed, 17 remain and
  // the object is kept as the 18th; with 20 live ones it is destroyed.
  std::erase_if(idle, [](const engine::Ref<engine::SceneObject>& entry) { return !entry; });
  if (idle.size() < kKept) {
    idle.emplace_back(object);
  } else {
    engine::Destroy(object);
  }
}

}  // namespace reward_pools

// Builds the type description once, on the first call. The field names are strings independent of
// the members, so a renamed member must keep its string for stored data to match.
const engine::TypeInfo& AchieveRewardEffect::StaticType() {
  static const engine::TypeInfo type = [] {
    using Effect = AchieveRewardEffect;
    // Within this lambda `Effect` is the class, so `&Effect::Effect` below names its flash image
    // field.
    engine::TypeInfo info("AchieveRewardEffect", &engine::Behaviour::StaticType(),
                          [] { return std::make_unique<Effect>(); });
    info.AddField(engine::MakeField("IconPrefab", &Effect::IconPrefab))
        .AddField(engine::MakeField("parent", &Effect::parent))
        .AddField(engine::MakeField("end", &Effect::end))
        .AddField(engine::MakeField("bornDelay", &Effect::bornDelay))
        .AddField(engine::MakeField("count", &Effect::count))
        .AddField(engine::MakeField("sprites", &Effect::sprites))
        .AddField(engine::MakeField("Effect", &Effect::Effect))
        .AddField(engine::MakeField("EffectTime", &Effect::EffectTime))
        .AddField(engine::MakeField("cachePoolEffect", &Effect::cachePoolEffect))
        .AddField(engine::MakeField("cachePoolIconPrefab", &Effect::cachePoolIconPrefab));
    info.AddMessage("Test", &Effect::Test);
    return info;
  }();
  return type;
}

// Pushes two entries even when one is null, because the launch loop steps by two: pictures sit at
// even indexes, borders at odd ones. A null border means an icon without border and background.
void AchieveRewardEffect::AddSprite(engine::Ref<engine::Sprite> sp,
                                    engine::Ref<engine::Sprite> spBorder) {
  sprites.push_back(std::move(sp));
  sprites.push_back(std::move(spBorder));
}

// Sprites have to be queued before this call, as the routine takes their number once at its start
// and clears the whole list at its end. The arguments go in by value because the routine outlives
// this call.
void AchieveRewardEffect::Play(engine::Vector2 start, engine::Vector2 target, bool isChangeScale,
                               engine::Vector3 startScale) {
  StartRoutine(RealBorn(start, target, isChangeScale, startScale));
}

void AchieveRewardEffect::Test() {
  AddSprite({}, {});
  Play(engine::Vector2(0.0f, 0.0f), engine::Vector2(900.0f, -600.0f), false, engine::Vector3());
}

engine::Routine AchieveRewardEffect::RealBorn(engine::Vector2 start, engine::Vector2 target,
                                              bool isChangeScale, engine::Vector3 startScale) {
  // Counts sprites, not icons, and overwrites whatever the field held. Three pairs give 6, and the
  // loop launches icons at 0, 2 and 4.
  count = static_cast<int32_t>(sprites.size());
  Flash(start);
  for (int32_t i = 0; i < count; i += 2) {
    LaunchIcon(i, start, target, isChangeScale, startScale);
    // A single pair needs no spacing, so the routine ends without waiting. With more, a wait
    // follows the last icon too: 6 sprites mean three waits before the list is cleared.
    if (count != 2) {
      engine::Yield wait = engine::Yield::Seconds(bornDelay);
      co_yield std::move(wait);
    }
  }
  sprites.clear();
}

// Without a pooled flash or an `Effect` image to copy, only the flash is left out; the icons still
// fly.
void AchieveRewardEffect::Flash(engine::Vector2 start) {
  engine::SceneObject* flash = reward_pools::TakeFirst(cachePoolEffect);
  if (!flash) {
    engine::ui::Image* source = Effect.Get();
    if (!source) return;
    flash = engine::Instantiate(source->GetSceneObject(), GetTransform());
    if (!flash) return;
  }
  flash->SetActive(true);
  engine::Ref<engine::ui::Image> image(flash->GetComponent<engine::ui::Image>());
  const engine::Ref<engine::SceneObject> held(flash);
  const engine::Ref<AchieveRewardEffect> owner(this);
  // Copied because the second fade starts in a callback that may run after the component has gone.
  // Each fade lasts this long, so an EffectTime of 0.5 gives a flash of one second.
  const float fade = EffectTime;
  if (image) {
    const auto get = [image] { return image ? image->GetColor() : engine::Color(); };
    const auto set = [image](engine::Color color) {
      if (image) image->SetColor(color);
    };
    // Fades in from the image's present alpha. A flash from the pool was left at 0 by its last
    // fade-out, so it needs no reset here.
    engine::tween::Tweens::ToAlpha(get, set, 1.0f, fade)
        ->SetTarget(image.Get())
        .OnComplete([get, set, image, held, owner, fade] {
          engine::tween::Tweens::ToAlpha(get, set, 0.0f, fade)
              ->SetTarget(image.Get())
              .OnComplete([held, owner] {
                reward_pools::GiveBack(owner, &AchieveRewardEffect::cachePoolEffect, held.Get());
              });
        });
  }
  if (auto* rect = flash->GetComponent<engine::ui::RectTransform>())
    rect->SetAnchoredPosition(start);
}

// Prefers an idle icon to a new copy of the prefab. Null when neither is to be had, and the launch
// then skips this pair.
engine::SceneObject* AchieveRewardEffect::TakeIcon() {
  if (engine::SceneObject* idle = reward_pools::TakeFirst(cachePoolIconPrefab)) return idle;
  engine::SceneObject* prefab = IconPrefab.Get();
  if (!prefab) return nullptr;
  return engine::Instantiate(prefab, parent.Get());
}

// `index` is the position of the picture in `sprites`, with its border right after it. An icon
// from the pool still carries the look of its last flight, so scale, position, sprites, border and
// background are set anew each time.
void AchieveRewardEffect::LaunchIcon(int32_t index, engine::Vector2 start, engine::Vector2 target,
                                     bool isChangeScale, engine::Vector3 startScale) {
  engine::SceneObject* icon = TakeIcon();
  if (!icon) return;
  icon->SetActive(true);
  engine::Transform* transform = icon->GetTransform();
  // Only x decides: (0, 2, 2) is replaced by (1, 1, 1), so a caller with no wish for a scale can
  // pass zeros.
  transform->SetLocalScale(startScale.x > 0.0f ? startScale : engine::Vector3(1.0f, 1.0f, 1.0f));
  transform->SetLocalPosition(engine::Vector3());
  if (isChangeScale) {
    if (auto* widget = icon->GetComponent<Anim_Widget>()) widget->FadeIn();
  }
  auto* flight = icon->GetComponent<Anim_IconEffectCurve>();
  if (!flight) return;
  const engine::Ref<AchieveRewardEffect> owner(this);
  flight->DoAnim(start, target, EffectTime, [owner](engine::SceneObject* done) {
    reward_pools::GiveBack(owner, &AchieveRewardEffect::cachePoolIconPrefab, done);
  });

  const auto at = static_cast<size_t>(index);
  if (engine::ui::RectTransform* node = flight->subNodeSprite.Get()) {
    if (auto* image = node->GetComponent<engine::ui::Image>()) {
      // The index is checked because another run may have cleared the list while this one waited;
      // the icon then gets an empty sprite.
      image->SetSprite(at < sprites.size() ? sprites[at] : engine::Ref<engine::Sprite>());
    }
  }
  const bool bordered = at + 1 < sprites.size() && sprites[at + 1];
  engine::ui::Image* border = nullptr;
  if (engine::ui::RectTransform* node = flight->subNodeBorder.Get()) {
    border = node->GetComponent<engine::ui::Image>();
  }
  engine::SceneObject* background = flight->subBG ? flight->subBG->GetSceneObject() : nullptr;
  if (bordered) {
    if (border) {
      border->SetEnabled(true);
      border->SetSprite(sprites[at + 1]);
    }
    if (background) background->SetActive(true);
  } else {
    // Needed for reused icons, whose previous flight may have left the border and background
    // switched on.
    if (background) background->SetActive(false);
    if (border) border->SetEnabled(false);
  }
}

}  // namespace orvessa
