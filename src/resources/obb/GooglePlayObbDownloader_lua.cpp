/*
 * Puts the Android expansion-file bridge in front of the scripts as the Lua class
 * GooglePlayObbDownloader. The constants become static fields and the operations become methods
 * bound straight to the C++ members, so a call from Lua runs the same code as a call from the
 * start-up step. No constructor is bound here: a script works on a bridge that was handed to it.
 */
#include <optional>
#include <string>

#include "platform/lua/Lua.h"
#include "resources/ResourcesSubsystem.h"
#include "resources/obb/GooglePlayObbDownloader_lua.h"

namespace orvessa {

// The downloader bridge (an object from GooglePlayObbDownloadManager); paths are nil when the
// external storage cannot be used.
void RegisterGooglePlayObbDownloader(lua::LuaState& state) {
  using Bridge = GooglePlayObbDownloader;
  // The constants go through getters that read the C++ class, so a changed value needs no edit
  // here. The quoted names are what scripts look up, so renaming one breaks the scripts that use
  // it.
  lua::SharedClassBinder<Bridge>(state, "GooglePlayObbDownloader")
      .StaticField("DownloaderActivityClass", [] { return Bridge::DownloaderActivityClass; })
      .StaticField("DownloaderServiceClass", [] { return Bridge::DownloaderServiceClass; })
      .StaticField("ReturnActivityExtra", [] { return Bridge::ReturnActivityExtra; })
      .StaticField("PlayerActivityName", [] { return Bridge::PlayerActivityName; })
      .StaticField("NoAnimationFlag", [] { return Bridge::NoAnimationFlag; })
      .StaticField("CompletedStateId", [] { return Bridge::CompletedStateId; })
      .StaticField("OlderMainVersions", [] { return Bridge::OlderMainVersions; })
      .Method("GetExpansionFilePath", &Bridge::GetExpansionFilePath)
      .Method("GetMainOBBPath", &Bridge::GetMainOBBPath)
      .Method("GetPatchOBBPath", &Bridge::GetPatchOBBPath)
      .Method("FetchOBB", &Bridge::FetchOBB)
      .Method("ResumeOBB", &Bridge::ResumeOBB)
      .Method("GetProgress", &Bridge::GetProgress)
      .Method("GetCurrentState", &Bridge::GetCurrentState)
      .Method("GetCurrentStateID", &Bridge::GetCurrentStateID)
      .Method("CheckIsExistedObb", &Bridge::CheckIsExistedObb)
      .Method("Close", &Bridge::Close)
      .Method("CheckObbFileInDownloadList", &Bridge::CheckObbFileInDownloadList)
      .Method("GetVersionString", &Bridge::GetVersionString);
}

}  // namespace orvessa
