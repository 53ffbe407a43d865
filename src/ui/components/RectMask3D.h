#pragma once

#include "platform/engine/core/Ref.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/render/Material.h"
#include "platform/ui/RectMask2D.h"

namespace orvessa {

// A rect mask that also lays a quad named "Mask3D" over its rectangle, drawn with the template's
// material, whose integer property "_ID" carries the mask's id (how the material masks 3D
// content is the material's business). The quad is made on wake while the application plays
// (layer "UI", not editable, under the mask) and set again whenever the id changes: local
// position 0, local scale (rect width, rect height, 0), "_ID" on the renderer's own material.
// Scene fields: "m_Material" (an asset reference), "m_ID" (1).
class RectMask3D : public engine::ui::RectMask2D {
  ENGINE_COMPONENT(RectMask3D)

 public:
  int id() const { return m_ID; }
  // Another value is stored and the quad set again; the same value does nothing.
  void Setid(int value);

 protected:
  void OnWake() override;

 private:
  void Refresh();

  engine::Ref<engine::SceneObject> m_Mask3D;
  engine::Ref<engine::Material> m_Material;
  int m_ID = 1;
};

}  // namespace orvessa
