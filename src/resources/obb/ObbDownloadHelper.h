#pragma once

#include "platform/engine/core/Behaviour.h"

namespace orvessa {

// The Android expansion-file step of start-up, on the child "ObbDownloadHelper" of the first
// scene's "Root" object. Here: finding it and the resume request of the pause hook.
class ObbDownloadHelper : public engine::Behaviour {
  ENGINE_COMPONENT(ObbDownloadHelper)

 public:
  // The step component at "Root/ObbDownloadHelper" of the loaded scenes, or nullptr.
  static ObbDownloadHelper* FindMain();

  // The application came back from a pause and the download must be resumed.
  bool isNeedResume() const { return needResume_; }
  void SetNeedResume(bool needResume) { needResume_ = needResume; }

 protected:
  void OnWake() override;

 private:
  bool needResume_ = false;
};

}  // namespace orvessa
