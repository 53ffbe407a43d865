#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>
#include "core/Internal.h"

#include "platform/engine/assets/TextAsset.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/routine/Routine.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "resources/obb/IGooglePlayObbDownloader.h"
#include "resources/obb/ObbMsgboxHelper.h"

namespace orvessa {

// The Android expansion-file step of start-up, on the child "ObbDownloadHelper" of the first
// scene's "Root" object. It reads from a built-in key=value text whether the build uses
// expansion files ("UseObb", an integer, 0 when absent: not used); when it does, it checks
// that the main and patch files are there, starts the platform's downloader when they are not
// and shows a waiting screen with the download's progress and the downloader's state until a
// file has arrived. The start-up sequence polls isOK.
//
// Scene fields: "_textTip", "_textTip2", "_txtEllipsis" (text labels: the state tip, a second
// tip with the version, the animated ellipsis), "_verConfig" (the built-in text),
// "_progressBar" (a slider), "_msgBoxTransform" (the message box's root, see ObbMsgboxHelper),
// "imgBackground" (the background image), "holdInApkList" (assets that must stay inside the
// package; not read here). Every one may be left out: what is missing is not shown.
class ObbDownloadHelper : public engine::Behaviour {
  ENGINE_COMPONENT(ObbDownloadHelper)

 public:
  // The four frames of the waiting ellipsis, four characters each.
  static constexpr std::array<const char*, 4> ellipsis = {"..  ", "... ", "....", ".   "};

  // The step component at "Root/ObbDownloadHelper" of the loaded scenes, or nullptr.
  static ObbDownloadHelper* FindMain();

  // Shows or hides the step's scene object.
  void Show(bool show);
  // Shows the background image's scene object.
  void ShowBackground();
  // Decides whether expansion files are used and whether they are there; starts the download
  // and its monitor when they are not. Called once, after Show(true) and ShowBackground().
  void Check();
  // Like Check's download branch without asking the downloader for anything: for trying
  // the waiting screen.
  void CheckTest();

  // The step is done: the start-up sequence may go on.
  ORVESSA_PROPERTY bool isOK() const { return isOK_; }
  // The application came back from a pause and the download must be resumed.
  ORVESSA_PROPERTY bool isNeedResume() const { return needResume_; }
  void SetNeedResume(bool needResume) { needResume_ = needResume; }
  // Clears isNeedResume; asks the downloader to resume unless its download has completed.
  void Resume();

  // The downloader's main-file path; empty without a downloader.
  ORVESSA_PROPERTY std::string ObbMainFile() const;
  // The patch-file path when expansion files are on ("UseObb" above 0) and there is a
  // downloader; empty otherwise.
  ORVESSA_PROPERTY std::string ObbPatchFile() const;
  // Lets the downloader go of its service.
  void Close();

  // Shows the message box with `text`.
  void MsgBox(const std::string& text);
  void ShowTip(const std::string& text);
  void ShowTip2(const std::string& text);
  // Remembers `text` as the state tip (tipHead) and shows it.
  void ShowStateTip(const std::string& text);
  // The ellipsis frame `tick` (counted round the four frames), and the state tip.
  void ShowWattingTip(int tick);
  // Shows or hides the slider and sets its value.
  void SetDownProgress(bool visible, float fraction);
  // The state tip shown last through ShowStateTip.
  ORVESSA_PROPERTY const std::string& tipHead() const { return tipHead_; }

 protected:
  void OnWake() override;

 private:
  // Polls the downloader until a file has arrived, then reloads the engine configuration and
  // marks the step done. All its waits are in real time.
  engine::Routine Monitor();
  // Reads "UseObb" from the built-in text; false when the text is missing or empty, or the
  // value is 0.
  bool ReadUseObb();

  std::shared_ptr<IGooglePlayObbDownloader> obbDownloader_;
  bool isOK_ = false;
  engine::Ref<engine::ui::Text> textTip_;
  engine::Ref<engine::ui::Text> textTip2_;
  engine::Ref<engine::ui::Text> txtEllipsis_;
  engine::Ref<engine::TextAsset> verConfig_;
  engine::Ref<engine::ui::Slider> progressBar_;
  engine::Ref<engine::Transform> msgBoxTransform_;
  std::unique_ptr<ObbMsgboxHelper> msgBox_;
  int useObb_ = 0;
  std::string tipHead_;
  engine::Ref<engine::ui::Image> imgBackground_;
  std::vector<engine::Ref<engine::Object>> holdInApkList_;
  bool needResume_ = false;
};

}  // namespace orvessa
