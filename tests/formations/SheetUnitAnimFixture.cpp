/*
 * Builds a sprite-sheet unit in code and lets tests ask which frame it is drawing. MakeSheet gives
 * each frame a sprite of its own and records its place in known_, Install hands two such sheets to
 * the animator, and Shown turns a renderer's current sprite back into that place. Sprites are told
 * apart by pointer alone, since they all cover the same rectangle.
 */
#include "formations/SheetUnitAnimFixture.h"

#include "marches/MapBiologyMgr.h"
#include "marches/TroopsMgr.h"
#include "platform/engine/core/Random.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/math/Rect.h"
#include "platform/engine/math/Vector2.h"

namespace sheet_testing {

SheetUnitAnimFixture::SheetUnitAnimFixture() {
  orvessa::TroopsMgr::ResetStatics();
  // Set after the reset, which would otherwise put the default back.
  orvessa::TroopsMgr::BCloseRandomUpdate = true;
  engine::Random::InitState(2024);
  texture_ = engine::Texture2D::Create(64, 64);

  unit_ = engine::SceneObject::Create("Unit");
  body_ = unit_->AddComponent<engine::SpriteRenderer>();
  // The order of parenting fixes the child indices: shadow 0, label 1.
  engine::SceneObject* shadow = engine::SceneObject::Create("Shadow");
  shadow->GetTransform()->SetParent(unit_->GetTransform(), false);
  shadow_ = shadow->AddComponent<engine::SpriteRenderer>();
  engine::SceneObject* label = engine::SceneObject::Create("Label");
  label->GetTransform()->SetParent(unit_->GetTransform(), false);
  label_ = label->AddComponent<engine::TextMesh>();
  label->SetActive(false);
  animator_ = unit_->AddComponent<orvessa::TexSheetAnimBehaviour>();
}

SheetUnitAnimFixture::~SheetUnitAnimFixture() {
  orvessa::TroopsMgr::ResetStatics();
  // Attributes that a test adds here are shared state and would otherwise reach the next test.
  orvessa::MapBiologyMgr::biologyAttrs.clear();
}

Sheet SheetUnitAnimFixture::MakeSheet(const std::map<int, int>& framesPerKind,
                                      const std::vector<int>& orientations, bool shadow,
                                      engine::Texture2D* texture) {
  Sheet sheet;
  sheet.table = std::make_shared<orvessa::TexSheetSpriteTable>();
  for (const int orientation : orientations) {
    auto kinds = std::make_shared<orvessa::TexSheetKindMap>();
    for (const auto& [kind, count] : framesPerKind) {
      orvessa::TexSheetFrameList& frames = (*kinds)[kind];
      for (int i = 0; i < count; ++i) {
        engine::Sprite* sprite = engine::Sprite::Create(
            texture ? texture : texture_, engine::Rect(0, 0, 8, 8), engine::Vector2(0.5f, 0.5f));
        frames.emplace_back(sprite);
        // With kinds {0: 8, 1: 8} and five orientations this runs 80 times per sheet.
        sheet.where[sprite] = Frame{orientation, kind, i, shadow};
      }
    }
    (*sheet.table)[orientation] = kinds;
  }
  // Entries of earlier sheets stay, so after a Reinstall a renderer still holding an old sprite
  // reports its old place, not an empty Frame.
  known_.insert(sheet.where.begin(), sheet.where.end());
  return sheet;
}

void SheetUnitAnimFixture::Install(const std::map<int, int>& framesPerKind,
                                   const std::vector<int>& orientations) {
  bodySheet_ = MakeSheet(framesPerKind, orientations);
  shadowSheet_ = MakeSheet(framesPerKind, orientations, true);
  animator_->InitSprites(bodySheet_.table, shadowSheet_.table, orvessa::EnumTexSheetAnimType::Idle,
                         nullptr);
}

void SheetUnitAnimFixture::Reinstall(const std::map<int, int>& framesPerKind,
                                     const std::vector<int>& orientations) {
  animator_->Clear();
  Install(framesPerKind, orientations);
  // Switching off first makes the enabling a real change even if the animator was already on.
  animator_->SetEnabled(false);
  animator_->SetEnabled(true);
}

Frame SheetUnitAnimFixture::Shown(const engine::SpriteRenderer* renderer) const {
  if (!renderer || !renderer->GetSprite()) return {};
  const auto found = known_.find(renderer->GetSprite().Get());
  return found == known_.end() ? Frame{} : found->second;
}

int SheetUnitAnimFixture::FramesUntilBodyChanges(int limit) {
  // Compared with the sprite at the call, so a change of orientation or kind counts too; a change
  // in the first step returns 1.
  const engine::Sprite* before = body_->GetSprite().Get();
  for (int frames = 1; frames <= limit; ++frames) {
    Step();
    if (body_->GetSprite().Get() != before) return frames;
  }
  return -1;
}

}  // namespace sheet_testing
