#pragma once

#include <optional>
#include <string>

namespace orvessa {

// The bridge to the platform's expansion-file downloader: where the expansion files lie,
// whether they are there, and the downloader's activity and service. A path is none when the
// external storage cannot be used.
class IGooglePlayObbDownloader {
 public:
  virtual ~IGooglePlayObbDownloader() = default;

  // The folder of the package's expansion files.
  virtual std::optional<std::string> GetExpansionFilePath() = 0;
  virtual std::optional<std::string> GetMainOBBPath() = 0;
  virtual std::optional<std::string> GetPatchOBBPath() = 0;
  // Starts the downloader's activity.
  virtual void FetchOBB() = 0;
  // Starts the downloader's activity again after a pause, when the player's activity is current.
  virtual void ResumeOBB() = 0;
  // The fraction of the download done, 0 to 1.
  virtual float GetProgress() = 0;
  // The downloader's state as a text for the user, and as a number (5: completed).
  virtual std::string GetCurrentState() = 0;
  virtual int GetCurrentStateID() = 0;
  // Whether both the main and the patch file exist.
  virtual bool CheckIsExistedObb() = 0;
  // Lets go of the downloader's service.
  virtual void Close() = 0;
  // Takes the versions from the downloader's list of files; false when the listed patch file
  // differs from the one expected.
  virtual bool CheckObbFileInDownloadList() = 0;
  // "<version name>.<version code>" of the package.
  virtual std::string GetVersionString() = 0;
};

}  // namespace orvessa
