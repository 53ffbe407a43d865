#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"
#include "platform/lua/LuaFunction.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/components/GuideGirl.h"

namespace engine::ui {
class Canvas;
}  // namespace engine::ui

namespace orvessa {

// The tutorial mask on the full-screen tutorial window. Scripts queue talks and step through
// them: each talk shows a translated line in the speech panel, may bring in a guide character
// with a talk animation, may offer a go-to button and may lift one interface element of another
// window above the mask (on a canvas of its own sorted 1024) with an arrow pointing at it.
class GuideMask : public engine::Behaviour {
  ENGINE_COMPONENT(GuideMask)

 public:
  // One queued talk.
  struct OneTalk {
    std::string content;          // text key of the line
    int32_t model = 0;            // guide character 1..n, 0 for none
    int32_t action = 0;           // talk animation number
    int32_t pos = 3;              // side of the dialog (GuideUI::GuidePos)
    std::string doButton;         // text key of the go-to caption
    lua::LuaFunction onDo;        // the go-to action; its presence shows the go-to button
    lua::LuaFunction onClickBG;   // run when the mask advances past this talk
    bool showShowAction = false;  // play the character's entrance first
    bool isBattleGuide = false;
    lua::LuaFunction soundCallback;  // run when shown, battle talks only
    std::vector<engine::Ref<engine::ui::RectTransform>> heightLights;  // none or one element
  };

  // The highlight of the talk on screen and the parent each element had before it was lifted.
  std::vector<engine::Ref<engine::ui::RectTransform>> heightLights;
  std::vector<engine::Ref<engine::Transform>> savedParents;
  std::vector<std::shared_ptr<OneTalk>> talks;
  float orgAlpha = 0.0f;
  // One past the talk on screen.
  int32_t currentIndexContent = 0;
  // The background-click function of the talk on screen and the go-to function.
  lua::LuaFunction onNext;
  lua::LuaFunction gotofunction;
  // Template references.
  engine::Ref<engine::ui::RectTransform> textArrow;
  engine::Ref<engine::ui::Text> arrowText;
  engine::Ref<engine::ui::RectTransform> center;
  engine::Ref<engine::ui::RectTransform> left;
  engine::Ref<engine::ui::RectTransform> right;
  engine::Ref<engine::ui::Text> txt;
  engine::Ref<engine::ui::RectTransform> talker;
  engine::Ref<engine::SceneObject> continueText;
  engine::Ref<engine::SceneObject> arrow;
  engine::Ref<engine::SceneObject> GOTO;
  std::vector<engine::Ref<GuideGirl>> girl;
  engine::Ref<engine::SceneObject> dialog;
  engine::Ref<engine::ui::Text> buttonText;
  engine::Ref<engine::ui::Image> talkBG;
  // Each guide character's local position and world Euler angles as first seen; none until a
  // talk with model 2 or 3 needs them.
  std::optional<std::vector<engine::Vector3>> srcPos;
  std::optional<std::vector<engine::Vector3>> srcRot;

  // Queues one talk; a given highlight becomes its one-element highlight list.
  void AddTalk(const std::string& content, int32_t model, int32_t action, int32_t pos,
               const std::string& dostring, const lua::LuaFunction& ondo,
               const lua::LuaFunction& onclickBG, const lua::LuaFunction& soundCallback,
               bool showAction, bool isBattleGuide, engine::ui::RectTransform* hightlight);
  // Shows the first talk.
  void StartTalk();
  // Runs the leaving talk's background function and shows the next talk; past the last one
  // it only puts the highlight back.
  void Next();
  // Whether currentIndexContent + 1 is below the number of talks.
  bool HaveNext() const;
  // Puts the highlight back and forgets it, hides the panel, the characters and both arrows,
  // and empties the queue.
  void ClearTalk();
  // Puts each highlighted element back under its saved parent and takes its lift canvas away.
  void ClearHightLight();
  // Runs the go-to function once.
  void OnClickGOTO();
  void AttachArrow(engine::ui::RectTransform* btn, const std::optional<std::string>& text);
  void AttachArrowWithTxt(engine::ui::RectTransform* btn, const std::string& txt);
  void AttachEffect(engine::ui::RectTransform* btn);
  void ShowArrow(engine::Vector2 pos, engine::Vector2 dir);
  void ShowArrowOnlyEffect(engine::Vector2 pos, engine::Vector2 dir);
  void ShowArrowWorld(engine::Vector3 pos, engine::Vector2 dir);
  // Does nothing.
  void goNext() {}

 private:
  // How a lifted element's canvas is to be put back: removed when the mask added it, else its
  // own sorting restored.
  struct LiftedCanvas {
    engine::Ref<engine::ui::RectTransform> element;
    engine::Ref<engine::ui::Canvas> canvas;
    bool added = false;
    bool overrideSorting = false;
    int sortingOrder = 0;
  };

  void ShowTalk(const OneTalk& talk);
  void ShowCharacter(const OneTalk& talk);
  void InitSrcPosAndRot();
  void SetModelCamer(int32_t model);
  void Lift(engine::ui::RectTransform& element);
  void HideCharacters();
  // The target's point in the mask's local space through the canvas above the mask; none
  // without that canvas.
  std::optional<engine::Vector2> MaskPoint(const engine::ui::RectTransform& btn) const;
  void PlaceArrow(engine::Vector2 pos, engine::Vector2 dir);

  std::vector<LiftedCanvas> lifted_;
};

}  // namespace orvessa
