#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/Internal.h"
#include "platform/engine/core/Ref.h"
#include "platform/ui/Text.h"
#include "resources/cache/GenericPool.h"
#include "ui/components/Anim_NBase.h"

namespace orvessa {

namespace fadeall_detail {

// A rich text seen by a play: the label, the text it showed and that text without its colour
// tags.
struct RichTextRecord {
  engine::Ref<engine::ui::Text> text;
  std::string original;
  std::string stripped;
};
using RichTextRecordPtr = std::shared_ptr<RichTextRecord>;

// The records' pool, shared by every fade-all component: ten made up front, a new one when it
// is empty, no upper bound; a record comes back emptied.
GenericPool<RichTextRecordPtr>& ListPool();

}  // namespace fadeall_detail

// Fades the alpha (colour channels kept) of everything visible under the target: the canvas
// groups, then, unless onlyUseCanvasGroup, the images, the texts (unless excludeText), the
// other interface graphics, the outline effects, the sprite renderers and the main colour
// "_Color" of the mesh renderers' materials, from StartValue to EndValue. Lookups take the
// target and its active descendants, inactive ones too with includeInactived.
//
// A rich text whose colour tags would show through a fade loses them for it: while a fade-in
// (to 1) or a fade-out runs, such texts show their words without the tags; once a fade-in has
// completed the tags are back, after a fade-out they stay off.
class Anim_NFadeAll : public Anim_NBase {
  ENGINE_COMPONENT(Anim_NFadeAll)

 public:
  float StartValue = 0.0f;
  float EndValue = 1.0f;
  // Every part fades from the alpha it has; the start alpha is put on the active parts when
  // the play is asked for (PlayAnim), before any timed start.
  bool StartByCurrentAlpha = false;
  bool includeInactived = false;
  bool excludeText = false;
  bool onlyUseCanvasGroup = false;

  void PlayAnim() override;
  ORVESSA_PROPERTY TweenHelper::ETweenType TweenType() const override {
    return TweenHelper::ETweenType::ETT_Color;
  }
  // Puts every part the fade reaches at EndValue (true) or StartValue (false) at once; without
  // a target the warning "Missing Target in ResetValue." and nothing else.
  void ResetValue(bool isEnd) override;

 protected:
  void AddAnim(engine::tween::Sequence& sequence, engine::Transform* target, float duration,
               engine::tween::Ease ease) override;
  void OnAnim_Begin() override;
  void OnAnim_Complete() override;
  void OnDestroy() override;

 private:
  bool StripsTags() const;
  bool RestoresTags() const;
  void RecordRichTexts(const engine::SceneObject& root);
  void ReturnRecords();

  // The rich texts recorded by the plays, in recording order; they go back to the pool when
  // restored and when the component is destroyed.
  std::vector<fadeall_detail::RichTextRecordPtr> listRichTexts_;
};

}  // namespace orvessa
