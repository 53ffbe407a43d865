#pragma once

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_set>
#include "core/Internal.h"

namespace orvessa {

// A small persistent set of text lines: one entry a line, each ended by a line feed, appended
// as entries are added. The file stays open from construction to Dispose.
//
// In MD5 mode (the default) the entries are the short MD5 keys of the texts (KTool.MD5_16bit),
// else the texts themselves. Lines are read back one character per byte, so a plain entry
// with bytes outside ASCII reads back as other text than it was added as.
//
// The file must lie in the persistent data folder (persistent_files::Confine). Without an open
// file (a refused path, a file that cannot be opened, a disposed list) the entries read so far
// stay, and Add writes an error line and adds nothing.
class KFileCacheList {
 public:
  using Set = std::unordered_set<std::string>;

  // Opens the list with a set of its own. A trailing line without its line feed is an
  // incomplete write: it is cut from the file and not read.
  explicit KFileCacheList(const std::string& filePath, bool isMD5 = true);
  // Opens the list filling, and from then on using, the caller's set.
  KFileCacheList(const std::string& filePath, std::shared_ptr<Set> set, bool isMD5 = true);
  ~KFileCacheList();

  KFileCacheList(const KFileCacheList&) = delete;
  KFileCacheList& operator=(const KFileCacheList&) = delete;

  // True when the entry (the text trimmed of ASCII white space, or the text's short MD5) was
  // new and has been appended to the file. A line that cannot be written is an error line; the
  // entry is still in the set.
  bool Add(std::string_view text);
  // Whether the set holds the text as given (not trimmed), or its short MD5 in MD5 mode.
  bool Contains(std::string_view text) const;
  ORVESSA_PROPERTY int32_t Count() const;
  void Flush();
  // Closes the file; the set stays readable.
  void Dispose();

 private:
  void Open(const std::string& filePath);
  // Reads the complete lines into the set and cuts a trailing partial line from the file.
  bool ReadLines(const std::string& fullPath);

  std::string path_;
  FILE* appendStream_ = nullptr;
  std::shared_ptr<Set> hashSet_;
  bool isMD5_ = true;
};

}  // namespace orvessa
