#pragma once

#include <zlib.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <httplib.h>

namespace web_picture_testing {

// One RGBA pixel as 0xRRGGBBAA.
using Rgba = uint32_t;

namespace detail {

inline void AppendBigEndian(std::string& out, uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) out += static_cast<char>((value >> shift) & 0xFF);
}

inline void AppendChunk(std::string& out, const char* type, const std::string& data) {
  AppendBigEndian(out, static_cast<uint32_t>(data.size()));
  const std::string typed = std::string(type, 4) + data;
  out += typed;
  const auto* bytes = reinterpret_cast<const Bytef*>(typed.data());
  AppendBigEndian(out, static_cast<uint32_t>(crc32(0L, bytes, static_cast<uInt>(typed.size()))));
}

}  // namespace detail

// A PNG file (8-bit RGBA, no interlace) of the pixels, given row by row from the top.
inline std::string MakePng(int width, int height, const std::vector<Rgba>& pixelsTopDown) {
  std::string rows;
  for (int y = 0; y < height; ++y) {
    rows += '\0';  // filter: none
    for (int x = 0; x < width; ++x) {
      const Rgba pixel = pixelsTopDown[static_cast<size_t>(y) * width + x];
      detail::AppendBigEndian(rows, pixel);
    }
  }
  uLongf packedSize = compressBound(static_cast<uLong>(rows.size()));
  std::string packed(packedSize, '\0');
  if (compress(reinterpret_cast<Bytef*>(packed.data()), &packedSize,
               reinterpret_cast<const Bytef*>(rows.data()),
               static_cast<uLong>(rows.size())) != Z_OK) {
    throw std::runtime_error("zlib could not pack the picture");
  }
  packed.resize(packedSize);

  std::string header;
  detail::AppendBigEndian(header, static_cast<uint32_t>(width));
  detail::AppendBigEndian(header, static_cast<uint32_t>(height));
  header += std::string("\x08\x06\x00\x00\x00", 5);  // depth 8, RGBA, deflate, filter, no interlace

  std::string png("\x89PNG\r\n\x1a\n", 8);
  detail::AppendChunk(png, "IHDR", header);
  detail::AppendChunk(png, "IDAT", packed);
  detail::AppendChunk(png, "IEND", "");
  return png;
}

// A picture of one colour.
inline std::string PlainPng(int width, int height, Rgba colour) {
  return MakePng(width, height, std::vector<Rgba>(static_cast<size_t>(width * height), colour));
}

// A real HTTP server on 127.0.0.1 that answers GET requests for the paths given to Serve with
// their bodies (status 200) and every other path with 404. It counts the requests per path.
class PictureServer {
 public:
  PictureServer() {
    server_.set_keep_alive_max_count(1);
    server_.Get(".*", [this](const httplib::Request& request, httplib::Response& response) {
      std::lock_guard lock(mutex_);
      ++counts_[request.path];
      const auto found = bodies_.find(request.path);
      if (found == bodies_.end()) {
        response.status = 404;
        response.set_content("missing", "text/plain");
        return;
      }
      response.set_content(found->second, "application/octet-stream");
    });
    port_ = server_.bind_to_any_port("127.0.0.1");
    if (port_ <= 0) throw std::runtime_error("the picture server could not bind 127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ~PictureServer() {
    server_.stop();
    thread_.join();
  }
  PictureServer(const PictureServer&) = delete;
  PictureServer& operator=(const PictureServer&) = delete;

  void Serve(const std::string& path, std::string body) {
    std::lock_guard lock(mutex_);
    bodies_[path] = std::move(body);
  }
  std::string Url(const std::string& pathAndQuery) const {
    return "http://127.0.0.1:" + std::to_string(port_) + pathAndQuery;
  }
  int RequestsFor(const std::string& path) const {
    std::lock_guard lock(mutex_);
    const auto found = counts_.find(path);
    return found == counts_.end() ? 0 : found->second;
  }

 private:
  httplib::Server server_;
  std::thread thread_;
  int port_ = 0;
  mutable std::mutex mutex_;
  std::map<std::string, std::string> bodies_;
  std::map<std::string, int> counts_;
};

}  // namespace web_picture_testing
