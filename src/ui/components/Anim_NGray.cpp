/*
 * Swaps the materials of images, sprite renderers and raw images for a grey one and later puts the
 * recorded ones back. DoAnim and RevertAnim settle the target, then run a pass at once or by name
 * after a delay, on the target alone or on its whole subtree when includeChild is set. The passes
 * share m_DicMaterials, which maps a component's hash code to its earlier material: grey passes
 * fill it, revert passes read and then clear it.
 */
#include "ui/components/Anim_NGray.h"

#include <memory>

#include "platform/engine/core/SceneObject.h"
#include "platform/engine/render/SpriteRenderer.h"
#include "platform/engine/serial/FieldBinding.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "sprites/materials/PreloadMaterialDict.h"

namespace orvessa {

using grey_detail::Recorded;
using grey_detail::ShowsGrey;

const engine::TypeInfo& Anim_NGray::StaticType() {
  static const engine::TypeInfo type = [] {
    engine::TypeInfo info("Anim_NGray", &engine::Behaviour::StaticType(),
                          [] { return std::make_unique<Anim_NGray>(); });
    info.AddField(engine::MakeField("ChangeDelay", &Anim_NGray::ChangeDelay))
        .AddField(engine::MakeField("RevertDelay", &Anim_NGray::RevertDelay))
        .AddField(engine::MakeField("m_ImageMaterial", &Anim_NGray::m_ImageMaterial))
        .AddField(engine::MakeField("TargetTransform", &Anim_NGray::TargetTransform))
        .AddField(engine::MakeField("includeChild", &Anim_NGray::includeChild));
    info.AddMessage("DoAnim", &Anim_NGray::DoAnim);
    info.AddMessage("RevertAnim", &Anim_NGray::RevertAnim);
    // The delayed passes are found by these names.
    info.AddMessage("ChangeMaterial", &Anim_NGray::ChangeMaterial);
    // Each name must match the string given to Invoke in DoAnim or RevertAnim; a rename on one
    // side only would break the delayed pass.
    info.AddMessage("ChangeMaterialAll", &Anim_NGray::ChangeMaterialAll);
    info.AddMessage("RevertMaterial", &Anim_NGray::RevertMaterial);
    info.AddMessage("RevertMaterialAll", &Anim_NGray::RevertMaterialAll);
    return info;
  }();
  return type;
}

void Anim_NGray::UpdateTarget() {
  // A target that is set, by hand or by an earlier call, is kept, so the choice below is made only
  // while there is none.
  if (TargetTransform) return;
  engine::Transform* own = GetTransform();
  const engine::SceneObject* object = GetSceneObject();
  const bool hasGraphic = object->GetComponent<engine::ui::Image>() ||
                          object->GetComponent<engine::SpriteRenderer>() ||
                          object->GetComponent<engine::ui::RawImage>();
  // An object with no image, sprite renderer or raw image of its own acts on its parent. At the
  // top of the hierarchy there may be no parent, which is why the passes check the target for
  // null.
  TargetTransform = hasGraphic ? own : own->GetParent();
}

void Anim_NGray::DoAnim() {
  UpdateTarget();
  // Zero or a negative delay runs the pass within this call. With a delay of 0.5 it runs later,
  // but includeChild is read now, so changing it while waiting does not change which pass runs.
  if (ChangeDelay <= 0.0f) {
    if (includeChild) {
      ChangeMaterialAll();
    } else {
      ChangeMaterial();
    }
    return;
  }
  Invoke(includeChild ? "ChangeMaterialAll" : "ChangeMaterial", ChangeDelay);
}

void Anim_NGray::RevertAnim() {
  UpdateTarget();
  // Has its own delay, separate from ChangeDelay, so greying can be immediate and the revert late,
  // or the other way round.
  if (RevertDelay <= 0.0f) {
    if (includeChild) {
      RevertMaterialAll();
    } else {
      RevertMaterial();
    }
    return;
  }
  Invoke(includeChild ? "RevertMaterialAll" : "RevertMaterial", RevertDelay);
}

void Anim_NGray::ChangeMaterial() {
  if (!TargetTransform) return;
  engine::SceneObject* object = TargetTransform->GetSceneObject();
  engine::Material* grey = m_ImageMaterial.Get();
  auto* image = object->GetComponent<engine::ui::Image>();
  auto* renderer = object->GetComponent<engine::SpriteRenderer>();
  auto* raw = object->GetComponent<engine::ui::RawImage>();
  // Any graphic already showing the grey means the object is grey: nothing changes and the
  // records of the pass that greyed it stay.
  if (image && ShowsGrey(image->GetMaterial().Get(), grey)) return;
  // The shared material throughout: reading a renderer's own material would give it a copy.
  if (renderer && ShowsGrey(renderer->GetSharedMaterial().Get(), grey)) return;
  if (raw && ShowsGrey(raw->GetMaterial().Get(), grey)) return;

  // Cleared only after the three checks above: clearing earlier would lose the original materials
  // of an object that is already grey. From here the records describe this pass alone.
  m_DicMaterials.clear();
  if (image) {
    // Recorded before the swap; the other way round, the record would hold the grey material and a
    // revert would change nothing.
    m_DicMaterials[image->GetHashCode()] = image->GetMaterial();
    PreloadMaterialDict::ChangeMaterial2Grey(image, grey);
  }
  if (renderer) {
    m_DicMaterials[renderer->GetHashCode()] = renderer->GetSharedMaterial();
    PreloadMaterialDict::ChangeMaterial2Grey(renderer, grey);
  }
  if (raw) {
    m_DicMaterials[raw->GetHashCode()] = raw->GetMaterial();
    raw->SetMaterial(m_ImageMaterial);
  }
}

// Greys the target and all its descendants, inactive ones too. Unlike ChangeMaterial it does not
// stop at a part that is already grey, since the others may not be, and it does not clear the
// records first.
void Anim_NGray::ChangeMaterialAll() {
  if (!TargetTransform) return;
  engine::SceneObject* root = TargetTransform->GetSceneObject();
  engine::Material* grey = m_ImageMaterial.Get();
  // A record made by an earlier pass stays, so a second grey pass keeps the materials from
  // before the first.
  for (engine::ui::Image* image : root->GetComponentsInChildren<engine::ui::Image>(true)) {
    grey_detail::GreyImage(*image, grey, m_DicMaterials);
  }
  for (engine::SpriteRenderer* renderer :
       root->GetComponentsInChildren<engine::SpriteRenderer>(true)) {
    // A renderer already showing grey is not recorded, as that would store grey as its original.
    // If it showed A before the first pass and was given B since, try_emplace still keeps A.
    if (!ShowsGrey(renderer->GetSharedMaterial().Get(), grey)) {
      m_DicMaterials.try_emplace(renderer->GetHashCode(), renderer->GetSharedMaterial());
    }
    PreloadMaterialDict::ChangeMaterial2Grey(renderer, grey);
  }
  for (engine::ui::RawImage* raw : root->GetComponentsInChildren<engine::ui::RawImage>(true)) {
    if (!ShowsGrey(raw->GetMaterial().Get(), grey)) {
      m_DicMaterials.try_emplace(raw->GetHashCode(), raw->GetMaterial());
    }
    raw->SetMaterial(m_ImageMaterial);
  }
}

// Restores the target object only, but clears all the records. Greying and reverting should
// therefore run with the same includeChild: after ChangeMaterialAll, this pass would drop the
// children's records without restoring them.
void Anim_NGray::RevertMaterial() {
  if (TargetTransform) {
    engine::SceneObject* object = TargetTransform->GetSceneObject();
    if (auto* image = object->GetComponent<engine::ui::Image>()) {
      PreloadMaterialDict::ChangeMaterialNormal(image,
                                                Recorded(m_DicMaterials, image->GetHashCode()));
    }
    if (auto* renderer = object->GetComponent<engine::SpriteRenderer>()) {
      PreloadMaterialDict::ChangeMaterialNormal(renderer,
                                                Recorded(m_DicMaterials, renderer->GetHashCode()));
    }
    if (auto* raw = object->GetComponent<engine::ui::RawImage>()) {
      raw->SetMaterial(engine::Ref(Recorded(m_DicMaterials, raw->GetHashCode())));
    }
  }
  // Runs even without a target, so old records do not reach the next grey pass.
  m_DicMaterials.clear();
}

void Anim_NGray::RevertMaterialAll() {
  if (TargetTransform) {
    engine::SceneObject* root = TargetTransform->GetSceneObject();
    // The lookups include inactive objects, as in ChangeMaterialAll, so a part hidden since it was
    // greyed is restored too.
    for (engine::ui::Image* image : root->GetComponentsInChildren<engine::ui::Image>(true)) {
      grey_detail::RestoreImage(*image, m_DicMaterials);
    }
    for (engine::SpriteRenderer* renderer :
         root->GetComponentsInChildren<engine::SpriteRenderer>(true)) {
      PreloadMaterialDict::ChangeMaterialNormal(renderer,
                                                Recorded(m_DicMaterials, renderer->GetHashCode()));
    }
    for (engine::ui::RawImage* raw : root->GetComponentsInChildren<engine::ui::RawImage>(true)) {
      raw->SetMaterial(engine::Ref(Recorded(m_DicMaterials, raw->GetHashCode())));
    }
  }
  // Must come after the loops, which still read the records. Once it is empty, the next
  // ChangeMaterialAll can record the current materials afresh.
  m_DicMaterials.clear();
}

}  // namespace orvessa
