/*
 * Keeps one quad per mask in step with the mask's rectangle and id. Wake during play and a changed
 * id both lead to Refresh, which creates the quad the first time and afterwards only places it and
 * writes the id again. Nothing else here calls Refresh, so a rectangle resized in between is
 * picked up at the next of those two moments.
 */
#include "ui/components/RectMask3D.h"

#include <memory>

#include "platform/engine/app/Application.h"
#include "platform/engine/core/HideFlags.h"
#include "platform/engine/core/LayerMask.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/render/MeshRenderer.h"
#include "platform/engine/render/Primitive.h"
#include "platform/engine/serial/FieldBinding.h"
#include "platform/ui/RectTransform.h"

namespace orvessa {

const engine::TypeInfo& RectMask3D::StaticType() {
  static const engine::TypeInfo type = [] {
    engine::TypeInfo info("RectMask3D", &engine::ui::RectMask2D::StaticType(),
                          [] { return std::make_unique<RectMask3D>(); });
    info.AddField(engine::MakeField("m_Material", &RectMask3D::m_Material))
        .AddField(engine::MakeField("m_ID", &RectMask3D::m_ID));
    return info;
  }();
  return type;
}

void RectMask3D::OnWake() {
  RectMask2D::OnWake();
  if (engine::Application::IsPlaying()) Refresh();
}

void RectMask3D::Setid(int value) {
  // Must compare before storing: an equal id costs no refresh, and so does not update the size
  // either.
  if (value == m_ID) return;
  m_ID = value;
  Refresh();
}

void RectMask3D::Refresh() {
  if (!m_Mask3D) {
    engine::SceneObject* quad = engine::CreatePrimitive(engine::PrimitiveType::Quad);
    quad->SetLayer(engine::LayerMask::NameToLayer("UI"));
    quad->SetName("Mask3D");
    quad->SetHideFlags(engine::HideFlags::ReadOnly);
    quad->GetComponent<engine::MeshRenderer>()->SetSharedMaterial(m_Material);
    // The parent is set once, at creation; the local position and scale written below replace
    // whatever re-parenting left in them.
    quad->GetTransform()->SetParent(GetTransform(), true);
    m_Mask3D = engine::Ref<engine::SceneObject>(quad);
  }
  engine::Transform* place = m_Mask3D->GetTransform();
  place->SetLocalPosition(engine::Vector3(0.0f, 0.0f, 0.0f));
  const engine::ui::RectTransform* rect = GetRectTransform();
  // Without a rect transform the size is zero and the quad collapses. A 200 by 80 rectangle gives
  // the scale (200, 80, 0).
  const engine::Vector2 size = rect ? rect->GetRectSize() : engine::Vector2::Zero();
  place->SetLocalScale(engine::Vector3(size.x, size.y, 0.0f));
  // The id goes to the renderer's material rather than to m_Material, so masks sharing one
  // template can hold different ids. With no material the step is skipped.
  if (engine::Material* material = m_Mask3D->GetComponent<engine::MeshRenderer>()->GetMaterial()) {
    material->SetInt("_ID", m_ID);
  }
}

}  // namespace orvessa
