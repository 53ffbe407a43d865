#include "devserver/HttpFolderServer.h"

#include <algorithm>
#include <chrono>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

#include <httplib.h>

#include "devserver/ErrorReport.h"

namespace devserver {

namespace {

namespace fs = std::filesystem;

// Whether `path` is `root` or lies below it, compared component by component.
bool IsInside(const fs::path& root, const fs::path& path) {
  auto [rootEnd, pathAt] = std::mismatch(root.begin(), root.end(), path.begin(), path.end());
  return rootEnd == root.end();
}

bool ReadWhole(const fs::path& file, std::string& bytes) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return false;
  std::ostringstream text;
  text << in.rdbuf();
  if (in.bad()) return false;
  bytes = std::move(text).str();
  return true;
}

}  // namespace

ServedPath ResolveServedPath(const fs::path& root, const std::string& requestPath) {
  const auto refused = [] { return ServedPath{ServedPath::Kind::Refused, {}}; };
  if (requestPath.empty() || requestPath.front() != '/') return refused();
  if (requestPath.find('\0') != std::string::npos || requestPath.find('\\') != std::string::npos) {
    return refused();
  }
  fs::path relative;
  std::istringstream parts(requestPath.substr(1));
  std::string part;
  while (std::getline(parts, part, '/')) {
    if (part == "..") return refused();
    if (part.empty() || part == ".") continue;
    relative /= part;
  }
  std::error_code error;
  const fs::path resolved = fs::weakly_canonical(root / relative, error);
  if (error || !IsInside(root, resolved)) return refused();
  if (!fs::is_regular_file(resolved, error)) return {ServedPath::Kind::Missing, {}};
  return {ServedPath::Kind::File, resolved};
}

HttpFolderServer::HttpFolderServer(fs::path root, Log log)
    : root_(std::move(root)), log_(std::move(log)) {}

HttpFolderServer::~HttpFolderServer() {
  Stop();
}

uint16_t HttpFolderServer::Start() {
  std::lock_guard lock(stopMutex_);
  if (server_) return 0;  // started once already
  std::error_code error;
  const fs::path root = fs::canonical(root_, error);
  if (error || !fs::is_directory(root, error)) return 0;
  server_ = std::make_unique<httplib::Server>();
  const auto serve = [this, root](const httplib::Request& request, httplib::Response& response) {
    const ServedPath served = ResolveServedPath(root, request.path);
    std::string bytes;
    if (served.kind == ServedPath::Kind::File && ReadWhole(served.file, bytes)) {
      response.status = 200;
      response.set_content(bytes, "application/octet-stream");
    } else if (served.kind == ServedPath::Kind::Refused) {
      response.status = 403;
      response.set_content("refused", "text/plain");
    } else {
      response.status = 404;
      response.set_content("not found", "text/plain");
    }
    if (log_) {
      log_("http " + request.method + " " + request.path + " " + std::to_string(response.status));
    }
  };
  server_->Get(".*", serve);
  // Read through a content reader: the library's plain handler refuses form bodies above a
  // few KiB (413), and a batch of errors with their stacks is larger.
  server_->Post(".*", [this](const httplib::Request& request, httplib::Response& response,
                             const httplib::ContentReader& readContent) {
    std::string body;
    readContent([&body](const char* data, size_t size) {
      body.append(data, size);
      return true;
    });
    AnswerPost(request, body, response);
  });
  // The library answers a longer body with 413 before it reaches the handler.
  server_->set_payload_max_length(kMaxPostBytes);
  // One request per connection: no idle connection holds a worker when the server stops.
  server_->set_keep_alive_max_count(1);
  const int port = server_->bind_to_any_port("127.0.0.1");
  if (port <= 0) {
    server_.reset();
    return 0;
  }
  listenEnded_ = false;
  thread_ = std::thread([this, server = server_.get()] {
    server->listen_after_bind();
    listenEnded_ = true;
  });
  // A stop that came before the loop ran would not reach it: return once it runs.
  while (!server_->is_running() && !listenEnded_) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  if (listenEnded_) {
    thread_.join();
    server_.reset();
    return 0;
  }
  return static_cast<uint16_t>(port);
}

void HttpFolderServer::AnswerPost(const httplib::Request& request, const std::string& body,
                                  httplib::Response& response) const {
  std::string description;
  if (request.path != "/report") {
    response.status = 404;
    response.set_content("not found", "text/plain");
  } else {
    // The library keeps the headers by name, so they come in name order, not as sent; it also
    // adds the connection's addresses among them, which the client did not send.
    static constexpr std::string_view kAddedByTheLibrary[] = {"LOCAL_ADDR", "LOCAL_PORT",
                                                              "REMOTE_ADDR", "REMOTE_PORT"};
    std::vector<std::pair<std::string, std::string>> headers;
    for (const auto& header : request.headers) {
      if (std::find(std::begin(kAddedByTheLibrary), std::end(kAddedByTheLibrary), header.first) ==
          std::end(kAddedByTheLibrary)) {
        headers.emplace_back(header);
      }
    }
    const ReportSummary summary = SummariseReport(headers, body);
    switch (summary.verdict) {
      case ReportSummary::Verdict::Accepted:
        response.status = 200;
        break;
      case ReportSummary::Verdict::BadSign:
        response.status = 403;
        break;
      case ReportSummary::Verdict::Malformed:
        response.status = 400;
        break;
    }
    response.set_content(response.status == 200 ? "ok" : "refused", "text/plain");
    description = " " + DescribeReport(summary);
  }
  if (log_) {
    log_("http POST " + request.path + " " + std::to_string(response.status) + description);
  }
}

void HttpFolderServer::Stop() {
  std::lock_guard lock(stopMutex_);
  if (server_) server_->stop();
  if (thread_.joinable()) thread_.join();
}

}  // namespace devserver
