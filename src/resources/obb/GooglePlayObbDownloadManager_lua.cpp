#include <memory>

#include "platform/lua/Lua.h"
#include "resources/ResourcesSubsystem.h"
#include "resources/obb/GooglePlayObbDownloadManager.h"
#include "resources/obb/GooglePlayObbDownloader_lua.h"

namespace orvessa {

// GooglePlayObbDownloadManager.IsDownloaderAvailable(), GetGooglePlayObbDownloader() (the
// bridge object, nil off Android).
void RegisterGooglePlayObbDownloadManager(lua::LuaState& state) {
  using Manager = GooglePlayObbDownloadManager;
  lua::ClassBinder<>(state, "GooglePlayObbDownloadManager")
      .Static("IsDownloaderAvailable", &Manager::IsDownloaderAvailable)
      .Static("GetGooglePlayObbDownloader", [] {
        return std::dynamic_pointer_cast<GooglePlayObbDownloader>(
            Manager::GetGooglePlayObbDownloader());
      });
}

}  // namespace orvessa
