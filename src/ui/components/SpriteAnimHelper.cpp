/*
 * Plays a set of numbered sprites by picking the frame from the game clock at each tick. OnPlay
 * loads the frames and sets the playing flag; OnTick works out an index while the flag is set, and
 * SetSprite hands that frame to the image or the sprite renderer. No position is stored, so Play
 * after Pause continues at the clock's current frame, not at the one last shown.
 */
#include "ui/components/SpriteAnimHelper.h"

#include <cmath>
#include <cstdint>
#include <memory>

#include "core/helper/TextFormat.h"
#include "platform/engine/serial/FieldBinding.h"
#include "platform/engine/time/Time.h"
#include "ui/toolkit/KEGUIToolsSprites.h"

namespace orvessa {

const engine::TypeInfo& SpriteAnimHelper::StaticType() {
  static const engine::TypeInfo type = [] {
    using Helper = SpriteAnimHelper;
    engine::TypeInfo info("SpriteAnimHelper", &engine::Behaviour::StaticType(),
                          [] { return std::make_unique<Helper>(); });
    info.AddField(engine::MakeField("m_resName", &Helper::m_resName))
        .AddField(engine::MakeField("m_playing", &Helper::m_playing))
        .AddField(engine::MakeField("m_isImageMode", &Helper::m_isImageMode))
        .AddField(engine::MakeField("m_sprender", &Helper::m_sprender))
        .AddField(engine::MakeField("m_image", &Helper::m_image))
        .AddField(engine::MakeField("m_sprites", &Helper::m_sprites))
        .AddField(engine::MakeField("m_interval", &Helper::m_interval))
        .AddField(engine::MakeField("m_playOnStart", &Helper::m_playOnStart));
    info.AddMessage("Play", &Helper::Play)
        .AddMessage("Pause", &Helper::Pause)
        .AddMessage("Over", &Helper::Over)
        .AddMessage("Destroy", &Helper::Destroy);
    return info;
  }();
  return type;
}

void SpriteAnimHelper::OnPlay(const std::string& resName, int32_t count) {
  // Destroy empties the frames but keeps the name, so the second test makes a later play of the
  // same name load them again.
  if (resName != m_resName || m_sprites.empty()) {
    std::vector<engine::Ref<engine::Sprite>> frames;
    // A negative count would turn into a huge size_t, so it reserves nothing; the loop then adds
    // no frames either.
    frames.reserve(count > 0 ? static_cast<size_t>(count) : 0);
    for (int32_t i = 0; i < count; ++i) {
      frames.emplace_back(KEGUIToolsSprites::GetSprite(Format("{0}_{1}", resName, i)));
    }
    // Name and frames change together, after the lookups: if one throws, the old set stays whole.
    m_resName = resName;
    m_sprites = std::move(frames);
  }
  m_playing = true;
}

void SpriteAnimHelper::Play() {
  m_playing = true;
}

void SpriteAnimHelper::Pause() {
  m_playing = false;
}

void SpriteAnimHelper::Over() {
  m_playing = false;
}

void SpriteAnimHelper::Destroy() {
  m_playing = false;
  m_sprites.clear();
}

void SpriteAnimHelper::OnStart() {
  if (m_playOnStart) m_playing = true;
}

void SpriteAnimHelper::OnDestroy() {
  Destroy();
}

void SpriteAnimHelper::OnTick() {
  if (!m_playing || m_sprites.empty()) return;
  // A frame time of 0 or less (or not a number) has no frame count to divide by: the first
  // frame stands.
  // In single precision, as the game clock is read: 0.1 s at 0.05 s per frame is frame 2.
  size_t index = 0;
  if (m_interval > 0.0f) {
    // With 8 frames at 0.05 s, a clock of 1.27 s gives floor(25.4) = 25, and 25 % 8 shows frame 1.
    const auto frames = static_cast<uint64_t>(std::floor(engine::Time::TimeSeconds() / m_interval));
    index = static_cast<size_t>(frames % m_sprites.size());
  }
  SetSprite(index);
}

void SpriteAnimHelper::SetSprite(size_t index) {
  // The index must be below the size; OnTick ensures it by returning on an empty list and taking
  // the remainder.
  const engine::Ref<engine::Sprite>& frame = m_sprites[index];
  if (m_isImageMode) {
    // While nothing is found the reference stays empty, so the lookup runs again at the next tick.
    if (!m_image) m_image = GetComponent<engine::ui::Image>();
    if (engine::ui::Image* image = m_image.Get()) image->SetSprite(frame);
    return;
  }
  if (!m_sprender) m_sprender = GetComponent<engine::SpriteRenderer>();
  if (engine::SpriteRenderer* renderer = m_sprender.Get()) renderer->SetSprite(frame);
}

}  // namespace orvessa
