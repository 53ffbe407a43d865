/*
 * Decides at start-up whether expansion files must be fetched, and runs the waiting screen while
 * they are. Check either marks the step done at once or starts the Monitor routine and the
 * platform's downloader; Monitor then polls the same bridge until a file is found, reloads the
 * configuration and sets isOK_. The two share obbDownloader_, isOK_ and the tip text in tipHead_.
 * OnWake has to run before Check for a message box to appear, since MsgBox does nothing while
 * msgBox_ is empty.
 */
#include "resources/obb/ObbDownloadHelper.h"

#include <exception>
#include <memory>
#include <optional>
#include <utility>

#include "core/entry/AppEngine.h"
#include "core/settings/SimpleConfig.h"
#include "platform/engine/app/Debug.h"
#include "platform/engine/app/FileQuery.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/routine/SecondsWait.h"
#include "platform/engine/routine/Yield.h"
#include "platform/engine/serial/FieldBinding.h"
#include "platform/engine/time/Time.h"
#include "resources/obb/GooglePlayObbDownloadManager.h"
#include "resources/obb/GooglePlayObbDownloader.h"

namespace orvessa {
namespace {

// A round that lacks a file waits kFileWaitSeconds and then kPollSeconds as well, so such rounds
// are about 3.5 seconds apart instead of 0.5.
constexpr float kPollSeconds = 0.5F;
constexpr float kFileWaitSeconds = 3.0F;
constexpr double kEllipsisSeconds = 2.0;

// A none path counts as a missing file, so the monitor keeps waiting when the storage cannot be
// used.
bool Exists(const std::optional<std::string>& path) {
  return path && engine::IsRegularFile(*path);
}

void SetLabel(const engine::Ref<engine::ui::Text>& label, const std::string& text) {
  if (label) label->SetText(text);
}

}  // namespace

// The type is built once, on the first call. The quoted names are the scene's field names and need
// not match the members' names.
const engine::TypeInfo& ObbDownloadHelper::StaticType() {
  static const engine::TypeInfo type = [] {
    engine::TypeInfo info("ObbDownloadHelper", &engine::Behaviour::StaticType(),
                          [] { return std::make_unique<ObbDownloadHelper>(); });
    info.AddField(engine::MakeField("_textTip", &ObbDownloadHelper::textTip_))
        .AddField(engine::MakeField("_textTip2", &ObbDownloadHelper::textTip2_))
        .AddField(engine::MakeField("_txtEllipsis", &ObbDownloadHelper::txtEllipsis_))
        .AddField(engine::MakeField("_verConfig", &ObbDownloadHelper::verConfig_))
        .AddField(engine::MakeField("_progressBar", &ObbDownloadHelper::progressBar_))
        .AddField(engine::MakeField("_msgBoxTransform", &ObbDownloadHelper::msgBoxTransform_))
        .AddField(engine::MakeField("imgBackground", &ObbDownloadHelper::imgBackground_))
        .AddField(engine::MakeField("holdInApkList", &ObbDownloadHelper::holdInApkList_));
    return info;
  }();
  return type;
}

ObbDownloadHelper* ObbDownloadHelper::FindMain() {
  engine::SceneObject* object = engine::SceneObject::Find("Root/ObbDownloadHelper");
  return object ? object->GetComponent<ObbDownloadHelper>() : nullptr;
}

void ObbDownloadHelper::OnWake() {
  needResume_ = false;
  msgBox_ = std::make_unique<ObbMsgboxHelper>(msgBoxTransform_.Get());
  msgBox_->Hide();
}

void ObbDownloadHelper::Show(bool show) {
  GetSceneObject()->SetActive(show);
}

void ObbDownloadHelper::ShowBackground() {
  if (imgBackground_) imgBackground_->GetSceneObject()->SetActive(true);
}

bool ObbDownloadHelper::ReadUseObb() {
  // Cleared first, so a missing or unreadable text also leaves ObbPatchFile empty.
  useObb_ = 0;
  if (!verConfig_) return false;
  SimpleConfig config;
  if (!config.LoadString(verConfig_->GetText(), verConfig_->GetName())) return false;
  useObb_ = config.GetInt("UseObb", 0);
  return useObb_ != 0;
}

// isOK_ becomes true here when expansion files are off, when no downloader can be had, or when
// both files exist. Without external storage it is left as it was and no monitor starts; the user
// sees the message box instead.
void ObbDownloadHelper::Check() {
  if (!ReadUseObb()) {
    isOK_ = true;
    return;
  }
  if (msgBox_) msgBox_->Hide();
  ShowTip("");
  try {
    if (!GooglePlayObbDownloadManager::IsDownloaderAvailable()) {
      engine::Debug::LogWarning("-- OBB Downloader is not availabe!\n");
      isOK_ = true;
      return;
    }
    obbDownloader_ = GooglePlayObbDownloadManager::GetGooglePlayObbDownloader();
    if (!obbDownloader_) {
      engine::Debug::LogWarning("--OBB Downloader helper not found!");
      isOK_ = true;
      return;
    }
    if (!obbDownloader_->GetExpansionFilePath()) {
      MsgBox("External storage is not available!");
      return;
    }
    if (obbDownloader_->CheckIsExistedObb()) {
      isOK_ = true;
      return;
    }
    // Tick 3 is the one-dot frame. The monitor counts on from 1, so the user sees 1, 3, 4, 1, then
    // 2 dots.
    ShowWattingTip(3);
    // Started before the fetch, so the monitor goes on polling even if FetchOBB throws.
    StartRoutine(Monitor());
    obbDownloader_->FetchOBB();
  } catch (const std::exception& failure) {
    engine::Debug::LogError(std::string("ObbDownloadHelper.Check: ") + failure.what());
  }
}

// Unless an earlier Check left a bridge, the monitor has no file to find and runs on with the
// slider at 0.
void ObbDownloadHelper::CheckTest() {
  isOK_ = false;
  ShowWattingTip(0);
  StartRoutine(Monitor());
}

void ObbDownloadHelper::Resume() {
  needResume_ = false;
  if (obbDownloader_ &&
      obbDownloader_->GetCurrentStateID() != GooglePlayObbDownloader::CompletedStateId) {
    obbDownloader_->ResumeOBB();
  }
}

std::string ObbDownloadHelper::ObbMainFile() const {
  if (!obbDownloader_) return std::string();
  return obbDownloader_->GetMainOBBPath().value_or("");
}

std::string ObbDownloadHelper::ObbPatchFile() const {
  if (useObb_ <= 0 || !obbDownloader_) return std::string();
  return obbDownloader_->GetPatchOBBPath().value_or("");
}

void ObbDownloadHelper::Close() {
  if (obbDownloader_) obbDownloader_->Close();
}

void ObbDownloadHelper::MsgBox(const std::string& text) {
  if (msgBox_) msgBox_->Show(text);
}

void ObbDownloadHelper::ShowTip(const std::string& text) {
  SetLabel(textTip_, text);
}

void ObbDownloadHelper::ShowTip2(const std::string& text) {
  SetLabel(textTip2_, text);
}

void ObbDownloadHelper::ShowStateTip(const std::string& text) {
  // Without the label tipHead_ keeps its old text as well.
  if (!textTip_) return;
  tipHead_ = text;
  textTip_->SetText(text);
}

// A tick of 5 gives frame 1; a tick of -1 has the remainder -1, becomes 3 and gives the last
// frame. Writing tipHead_ again replaces whatever ShowTip put in the same label, so such a text
// lasts only until the next ellipsis step.
void ObbDownloadHelper::ShowWattingTip(int tick) {
  // Counted round the frames also for a negative tick.
  const int frame = ((tick % 4) + 4) % 4;
  SetLabel(txtEllipsis_, ellipsis[static_cast<size_t>(frame)]);
  ShowTip(tipHead_);
}

void ObbDownloadHelper::SetDownProgress(bool visible, float fraction) {
  if (!progressBar_) return;
  progressBar_->GetSceneObject()->SetActive(visible);
  progressBar_->SetValue(fraction);
}

engine::Routine ObbDownloadHelper::Monitor() {
  bool mainFound = false;
  bool patchFound = false;
  int tick = 0;
  // The first ellipsis step comes at once.
  std::optional<double> nextTick;
  std::string lastState;

  SetDownProgress(true, 0.0F);
  {
    auto wait = engine::Yield::RealSeconds(kPollSeconds);
    co_yield std::move(wait);
  }
  for (;;) {
    // Held here so that a reset of the bridge between polls cannot pull it away mid-poll.
    const std::shared_ptr<IGooglePlayObbDownloader> downloader = obbDownloader_;
    bool waitForFiles = false;
    if (downloader &&
        downloader->GetCurrentStateID() == GooglePlayObbDownloader::CompletedStateId) {
      const std::string state = downloader->GetCurrentState();
      // Must come before the paths are asked for: it takes the main version from the download
      // list, and the main file's name contains that version.
      if (downloader->CheckObbFileInDownloadList()) {
        if (Exists(downloader->GetMainOBBPath())) mainFound = true;
        if (!patchFound) {
          if (Exists(downloader->GetPatchOBBPath())) {
            patchFound = true;
          } else {
            waitForFiles = true;
          }
        }
      } else {
        ShowTip(state);
        ShowTip2(downloader->GetVersionString());
        if (!patchFound) waitForFiles = true;
      }
      // One missing file is enough for the wait. With the patch found and the main file absent,
      // the round pauses three seconds and then finishes below without looking for the main file
      // again.
      if (!waitForFiles && !mainFound) waitForFiles = true;
    }
    if (waitForFiles) {
      auto wait = engine::Yield::RealSeconds(kFileWaitSeconds);
      co_yield std::move(wait);
    }
    SetDownProgress(true, downloader ? downloader->GetProgress() : 0.0F);

    const double now = engine::Time::RealtimeSinceStartupAsDouble();
    if (!nextTick || engine::seconds_wait::IsDue(now, *nextTick)) {
      ShowWattingTip(++tick);
      // Counted from now and not from the passed due time, so a long file wait is followed by one
      // step, not by several in quick succession.
      nextTick = now + kEllipsisSeconds;
    }
    // Read afresh, because the file wait may have passed since the state was read above. lastState
    // starts empty, so an empty first state leaves the tip alone.
    const std::string state = downloader ? downloader->GetCurrentState() : std::string();
    if (state != lastState) {
      lastState = state;
      ShowStateTip(state);
    }
    // Either file ends the step. The configuration is reloaded before isOK_ is set, so the
    // start-up sequence cannot go on while PreloadConfigs has still to run.
    if (mainFound || patchFound) {
      AppEngine::PreloadConfigs(true);
      isOK_ = true;
      co_return;
    }
    auto wait = engine::Yield::RealSeconds(kPollSeconds);
    co_yield std::move(wait);
  }
}

}  // namespace orvessa
