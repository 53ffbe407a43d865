/*
 * Swaps the materials of a UI subtree for highlight ones and later puts them back. DoAnim and
 * RevertAnim merely schedule the two passes. ChangeMaterial records what each graphic shows in
 * m_DicMaterials, keyed by hash code, before replacing it; RevertMaterial walks the subtree again
 * and picks the final material from the component's settings, the grey mark or that record. The
 * records therefore have to survive from one pass to the other, and the second pass empties them.
 */
#include "ui/components/Anim_HighLight.h"

#include <algorithm>
#include <memory>
#include <string>

#include "platform/engine/app/Debug.h"
#include "platform/engine/assets/Resources.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/serial/FieldBinding.h"
#include "platform/ui/Text.h"

namespace orvessa {

namespace {

constexpr const char* kHighlightMatPath = "Resource/Materials/UI/ImageMat";
constexpr const char* kHighlightBrightGreyPath = "Resource/Materials/UI/ImageMatGrey";
constexpr const char* kHighlightGreyPath = "Resource/Materials/UI/ImageGrey";

// A material counts as marked grey when its float "_BGrey" is exactly 1.
bool MarkedGreyForHighlight(const engine::Material* material) {
  // HasProperty comes first so that GetFloat is asked only of materials that have the float. No
  // material at all counts as not grey.
  return material && material->HasProperty("_BGrey") && material->GetFloat("_BGrey") == 1.0f;
}

}  // namespace

const engine::TypeInfo& Anim_HighLight::StaticType() {
  static const engine::TypeInfo type = [] {
    using Light = Anim_HighLight;
    engine::TypeInfo info("Anim_HighLight", &engine::Behaviour::StaticType(),
                          [] { return std::make_unique<Light>(); });
    info.AddField(engine::MakeField("ChangeDelay", &Light::ChangeDelay))
        .AddField(engine::MakeField("RevertDelay", &Light::RevertDelay))
        .AddField(engine::MakeField("m_ImageMaterial", &Light::m_ImageMaterial))
        .AddField(engine::MakeField("m_ImageBrightGrey", &Light::m_ImageBrightGrey))
        .AddField(engine::MakeField("m_ImageGrey", &Light::m_ImageGrey))
        .AddField(engine::MakeField("TargetTransform", &Light::TargetTransform))
        .AddField(engine::MakeField("UseDefaultMat", &Light::UseDefaultMat))
        .AddField(engine::MakeField("otherGOS", &Light::otherGOS))
        .AddField(engine::MakeField("listDefaultMat", &Light::listDefaultMat));
    info.AddMessage("DoAnim", &Light::DoAnim);
    info.AddMessage("RevertAnim", &Light::RevertAnim);
    // The delayed passes are found by these names.
    info.AddMessage("ChangeMaterial", &Light::ChangeMaterial);
    info.AddMessage("RevertMaterial", &Light::RevertMaterial);
    return info;
  }();
  return type;
}

void Anim_HighLight::OnWake() {
  if (!TargetTransform) TargetTransform = GetTransform();
  m_ImageMaterial = engine::Resources::Load<engine::Material>(kHighlightMatPath);
  m_ImageBrightGrey = engine::Resources::Load<engine::Material>(kHighlightBrightGreyPath);
  m_ImageGrey = engine::Resources::Load<engine::Material>(kHighlightGreyPath);
}

void Anim_HighLight::DoAnim() {
  // Looked up by name when the delay is over, so the string has to match the message registered in
  // StaticType.
  Invoke("ChangeMaterial", ChangeDelay);
}

void Anim_HighLight::RevertAnim() {
  Invoke("RevertMaterial", RevertDelay);
}

engine::Material* Anim_HighLight::HighlightFor(const engine::Material* current) const {
  // With "_BGrey" at 1 the result is the bright grey; with 0.5, without the float or without a
  // material it is the ordinary highlight.
  return MarkedGreyForHighlight(current) ? m_ImageBrightGrey.Get() : m_ImageMaterial.Get();
}

bool Anim_HighLight::EndsWithoutMaterial(const engine::Transform* transform) const {
  // UseDefaultMat overrides the list, which then is not looked at.
  if (UseDefaultMat) return true;
  // Compares the transform itself, so listing a parent does not cover the graphics on its
  // children.
  return std::any_of(listDefaultMat.begin(), listDefaultMat.end(),
                     [transform](const auto& entry) { return entry.Get() == transform; });
}

void Anim_HighLight::ChangeMaterial() {
  if (!TargetTransform) return;
  engine::SceneObject* root = TargetTransform->GetSceneObject();
  // The records describe a single pass; entries from an earlier one are dropped before the subtree
  // is walked.
  m_DicMaterials.clear();
  for (engine::ui::Image* image : root->GetComponentsInChildren<engine::ui::Image>(false)) {
    // Must come before SetMaterial below, or the record would hold the highlight instead of the
    // material to restore. Images in otherGOS are recorded too, so the revert pass handles them
    // like the others.
    m_DicMaterials[image->GetHashCode()] = image->GetMaterial();
    bool leftAlone = false;
    // There is no break after a match, so an image listed twice is logged twice; the result is the
    // same.
    for (const engine::Ref<engine::ui::Image>& other : otherGOS) {
      if (other.Get() != image) continue;
      engine::Debug::Log("image hachcode=" + std::to_string(image->GetHashCode()));
      leftAlone = true;
    }
    if (!leftAlone) image->SetMaterial(engine::Ref(HighlightFor(image->GetMaterial().Get())));
  }
  // Texts have no exception list, since otherGOS holds images: every active text found here is
  // highlighted.
  for (engine::ui::Text* text : root->GetComponentsInChildren<engine::ui::Text>(false)) {
    m_DicMaterials[text->GetHashCode()] = text->GetMaterial();
    text->SetMaterial(engine::Ref(HighlightFor(text->GetMaterial().Get())));
  }
}

void Anim_HighLight::RevertMaterial() {
  if (TargetTransform) {
    engine::SceneObject* root = TargetTransform->GetSceneObject();
    for (engine::ui::Image* image : root->GetComponentsInChildren<engine::ui::Image>(false)) {
      // The order of these cases matters: the wish for no material beats the grey mark, and the
      // grey mark beats the record.
      if (EndsWithoutMaterial(image->GetTransform())) {
        image->SetMaterial(nullptr);
      } else if (MarkedGreyForHighlight(image->GetMaterial().Get())) {
        // The mark is read from the material shown now, not from the recorded one. A graphic on
        // the bright grey ends up here as long as that material itself has "_BGrey" at 1.
        image->SetMaterial(m_ImageGrey);
      } else if (const auto found = m_DicMaterials.find(image->GetHashCode());
                 found != m_DicMaterials.end()) {
        image->SetMaterial(found->second);
      }
      // Without a record the image keeps what it shows.
    }
    for (engine::ui::Text* text : root->GetComponentsInChildren<engine::ui::Text>(false)) {
      if (EndsWithoutMaterial(text->GetTransform())) {
        text->SetMaterial(nullptr);
      } else if (MarkedGreyForHighlight(text->GetMaterial().Get())) {
        text->SetMaterial(m_ImageGrey);
      } else {
        text->SetMaterial(engine::Ref(grey_detail::Recorded(m_DicMaterials, text->GetHashCode())));
      }
    }
  }
  // Outside the target check, so the records and the material references in them are let go even
  // when the target is gone.
  m_DicMaterials.clear();
}

}  // namespace orvessa
