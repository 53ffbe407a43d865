/*
 * Types text by tweening a hidden text element and mirroring it into the visible label on each
 * update. A play uses contentText up: AddAnim may cut the kept text out of it, and completion
 * empties it, so it has to be set again before the next play. GetDuration measures contentText as
 * it stands at the call.
 */
#include "ui/components/Anim_TextInput.h"

#include <memory>
#include <utility>

#include "core/helper/TextUnits.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/serial/FieldBinding.h"
#include "platform/tween/Tweens.h"
#include "ui/components/PartTween.h"

namespace orvessa {

namespace {

// `text` without any occurrence of `removed` (not empty).
std::string WithoutEvery(std::string text, const std::string& removed) {
  // `removed` must not be empty, or the loop would never end. The search resumes at the cut, so a
  // match formed across it stays: taking "ab" out of "aabb" leaves "ab".
  for (size_t at = text.find(removed); at != std::string::npos; at = text.find(removed, at)) {
    text.erase(at, removed.size());
  }
  return text;
}

}  // namespace

const engine::TypeInfo& Anim_TextInput::StaticType() {
  static const engine::TypeInfo type = [] {
    engine::TypeInfo info("Anim_TextInput", &Anim_NBase::StaticType(),
                          [] { return std::make_unique<Anim_TextInput>(); });
    info.AddField(engine::MakeField("contentText", &Anim_TextInput::contentText))
        .AddField(engine::MakeField("interval", &Anim_TextInput::interval))
        .AddField(engine::MakeField("clearText", &Anim_TextInput::clearText))
        .AddField(engine::MakeField("hiddenText", &Anim_TextInput::hiddenText))
        .AddField(engine::MakeField("catchLastAdd", &Anim_TextInput::catchLastAdd));
    return info;
  }();
  return type;
}

float Anim_TextInput::GetDuration() const {
  if (contentText.empty()) return 0.0f;
  // A play with no interval runs for the base's Duration; a division by it would not.
  if (interval <= 0.0f) return Duration;
  // 50 characters at an interval of 100 give 0.5 seconds.
  return static_cast<float>(TextUnits::Length(contentText)) / interval;
}

void Anim_TextInput::AddAnim(engine::tween::Sequence& sequence, engine::Transform* target,
                             float duration, engine::tween::Ease ease) {
  // Timed by the whole content, before what the label keeps is taken out of it.
  if (interval > 0.0f) duration = static_cast<float>(TextUnits::Length(contentText)) / interval;
  label = target->GetComponent<engine::ui::Text>();
  engine::ui::Text* shown = label.Get();
  engine::ui::Text* hidden = hiddenText.Get();
  // Nothing is joined and contentText stays whole, though label has already been updated.
  if (!shown || !hidden) return;
  std::string oldText;
  // An empty label is skipped because WithoutEvery cannot take an empty string.
  if (catchLastAdd && !shown->GetText().empty()) {
    oldText = shown->GetText();
    contentText = WithoutEvery(std::move(contentText), oldText);
  }
  // Comes after oldText is taken, so with both flags set the label is blank only until the first
  // update brings the kept text back.
  if (clearText) shown->SetText(std::string());
  hidden->SetText(std::string());
  // The callbacks run after this method has returned, so they hold references that can be tested
  // rather than raw pointers.
  const engine::Ref<engine::ui::Text> shownRef(shown);
  const engine::Ref<engine::ui::Text> hiddenRef(hidden);
  const engine::Ref<Anim_TextInput> self(this);
  JoinPartTween<std::string>(
      sequence, hidden, &engine::ui::Text::GetText,
      [](engine::ui::Text& text, const std::string& value) { text.SetText(value); }, hidden, ease,
      [&](auto get, auto set) {
        auto typing = engine::tween::Tweens::Text(get, set, contentText, duration, true);
        // With "Hello" kept and " wo" typed so far, the label shows "Hello wo".
        typing->OnUpdate([shownRef, hiddenRef, oldText] {
          engine::ui::Text* into = shownRef.Get();
          const engine::ui::Text* typed = hiddenRef.Get();
          if (into && typed) into->SetText(oldText + typed->GetText());
        });
        typing->OnComplete([self] {
          if (Anim_TextInput* input = self.Get()) input->contentText.clear();
        });
        return typing;
      });
}

}  // namespace orvessa
