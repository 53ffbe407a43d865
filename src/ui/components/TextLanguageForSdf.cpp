/*
 * Puts a translated string on the distance-field text of the same object. Waking with a key and
 * every outside call go through SetText, which fetches the string again each time.
 */
#include "ui/components/TextLanguageForSdf.h"

#include <memory>

#include "core/helper/TextFormat.h"
#include "core/settings/SceneObjectExtensions.h"
#include "platform/engine/app/Debug.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/serial/FieldBinding.h"
#include "platform/text/DistanceFieldText.h"
#include "ui/i18n/I18NModule.h"

namespace orvessa {

const engine::TypeInfo& TextLanguageForSdf::StaticType() {
  static const engine::TypeInfo type = [] {
    engine::TypeInfo info("TextLanguageForSdf", &engine::Behaviour::StaticType(),
                          [] { return std::make_unique<TextLanguageForSdf>(); });
    info.AddField(engine::MakeField("LanguageId", &TextLanguageForSdf::LanguageId));
    info.AddMessage("SetText", &TextLanguageForSdf::SetText);
    return info;
  }();
  return type;
}

void TextLanguageForSdf::OnWake() {
  // Without a key the text keeps what the template gave it.
  if (!LanguageId.empty()) SetText();
}

void TextLanguageForSdf::SetText() {
  auto* label = GetSceneObject()->GetComponent<engine::text::DistanceFieldText>();
  // The label is looked up on each call rather than kept, so one added after waking is found by
  // the next call. The warning names the object and the key to help find the template.
  if (!label) {
    engine::Debug::LogWarning(
        Format("TextLanguageForSdf.SetText: no DistanceFieldText beside {0}; key {1} not shown",
               SceneObjectExtensions::GetUri(GetSceneObject()), LanguageId));
    return;
  }
  label->SetText(I18NModule::Str(LanguageId));
}

}  // namespace orvessa
