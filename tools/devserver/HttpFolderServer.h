#pragma once

// The development server's HTTP mode: the files of one folder (an update folder: version
// files, bundles, archives) served over HTTP on 127.0.0.1, so that the client's downloads and
// short requests can be run against it; it also takes the client's error reports (POST
// /report, see ErrorReport.h).

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace httplib {
class Server;
struct Request;
struct Response;
}  // namespace httplib

namespace devserver {

// Where a request path leads inside the served folder.
struct ServedPath {
  enum class Kind { File, Missing, Refused };
  Kind kind = Kind::Missing;
  std::filesystem::path file;  // the file to send (symbolic links followed), for File
};

// `requestPath` is the decoded path of a request ("/bundles/a.ab"). It is refused when it is
// not a plain path below the folder: no "..", '\' or NUL, and, with symbolic links followed
// as far as it exists, it must stay inside `root`. A path that stays inside but names no
// regular file is missing. `root` must be canonical (symbolic links resolved).
ServedPath ResolveServedPath(const std::filesystem::path& root, const std::string& requestPath);

class HttpFolderServer {
 public:
  using Log = std::function<void(const std::string&)>;

  // `log` receives one line per request; it is called from the server's threads.
  HttpFolderServer(std::filesystem::path root, Log log);
  ~HttpFolderServer();  // Stop()
  HttpFolderServer(const HttpFolderServer&) = delete;
  HttpFolderServer& operator=(const HttpFolderServer&) = delete;

  // Listens on 127.0.0.1 with a port the system picks and serves GET (and HEAD) requests from
  // its own threads: 200 with the file's bytes, 404 for a missing file, 403 for a refused
  // path. A POST to "/report" is an error report: 200 when accepted, 403 for a wrong
  // signature, 400 for a malformed one; a POST anywhere else is 404. Returns the port; 0 when
  // the folder is not a directory, nothing can listen, or it was started before.
  uint16_t Start();
  // Stops listening and joins the server's threads. Also from another thread.
  void Stop();

  // The most bytes a POST body may have; a longer one is refused by the library (413).
  static constexpr size_t kMaxPostBytes = size_t{1} << 20U;

 private:
  // Answers a POST and logs "http POST <path> <status>", for a report followed by its
  // summary.
  void AnswerPost(const httplib::Request& request, const std::string& body,
                  httplib::Response& response) const;

  std::filesystem::path root_;
  Log log_;
  std::mutex stopMutex_;  // Start and Stop may come from a signal's thread and the main thread
  std::unique_ptr<httplib::Server> server_;
  std::thread thread_;
  std::atomic<bool> listenEnded_{false};
};

}  // namespace devserver
