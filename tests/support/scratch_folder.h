#pragma once

#include <filesystem>
#include <string_view>

namespace tv {

// A new, empty folder that is removed with all it holds.
class ScratchFolder {
 public:
  ScratchFolder();
  ~ScratchFolder();
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }
  // Makes the folders on the way, and returns the file's full path.
  std::filesystem::path write(const std::filesystem::path& file, std::string_view content) const;

 private:
  std::filesystem::path path_;
};

}  // namespace tv
