#pragma once

#include "core/Internal.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/render/Sprite.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/ICanvasRaycastFilter.h"
#include "platform/ui/ILayoutElement.h"

namespace engine {
class Camera;
class Texture;
}  // namespace engine

namespace orvessa {

// An interface graphic that carries a sprite and draws the plain quad of its rectangle; the base
// of the custom meshes. It answers the layout with the sprite's size and lets every point hit it.
// Scene fields: "m_Sprite" (an asset reference), besides the graphic's.
class UIImageBase : public engine::ui::Graphic,
                    public engine::ui::ILayoutElement,
                    public engine::ui::ICanvasRaycastFilter {
  ENGINE_COMPONENT(UIImageBase)

 public:
  // Setting another sprite runs GeneratedUVs; any set marks the graphic for a full rebuild.
  engine::Sprite* sprite() const { return m_Sprite.Get(); }
  void Setsprite(engine::Sprite* value);
  engine::Sprite* overrideSprite() const { return m_OverrideSprite.Get(); }
  void SetoverrideSprite(engine::Sprite* value);
  // The sprite's pixels per unit (100 without one) over the canvas's reference pixels per unit
  // (100 without a canvas).
  ORVESSA_PROPERTY float pixelsPerUnit() const;

  // The override sprite's texture, else the sprite's, else the shared white texture.
  engine::Texture* GetMainTexture() const override;

  // The serialisation hooks: nothing to do before a save or after a load.
  void OnBeforeSerialize() {}
  void OnAfterDeserialize() {}

  // Layout answers: the override sprite's (else the sprite's) pixel size over pixelsPerUnit as
  // the preferred size, 0 without a sprite; minimum sizes 0, flexible sizes -1, priority 0.
  void CalculateLayoutInputHorizontal() override {}
  void CalculateLayoutInputVertical() override {}
  float minWidth() const override { return 0.0f; }
  float preferredWidth() const override;
  float flexibleWidth() const override { return -1.0f; }
  float minHeight() const override { return 0.0f; }
  float preferredHeight() const override;
  float flexibleHeight() const override { return -1.0f; }
  int layoutPriority() const override { return 0; }

  // Every point hits.
  bool IsRaycastLocationValid(const engine::Vector2& screenPoint,
                              engine::Camera* eventCamera) override;

 protected:
  void OnStart() override {}
  // Remakes what a kind derives from the sprite; nothing here.
  virtual void GeneratedUVs() {}

  engine::Ref<engine::Sprite> m_Sprite;
  engine::Ref<engine::Sprite> m_OverrideSprite;

 private:
  // The override sprite, else the sprite; none without either.
  const engine::Sprite* ActiveSprite() const;
};

}  // namespace orvessa
