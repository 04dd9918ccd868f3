/*
 * Creates a uniquely named folder under the system's temporary directory, writes test files into
 * it, and deletes the whole tree on destruction.
 */
#include "support/scratch_folder.h"

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <string>

namespace tv {

namespace fs = std::filesystem;

ScratchFolder::ScratchFolder() {
  std::string name = fs::temp_directory_path() / "tidy-vanity-XXXXXX";
  // mkdtemp replaces the X's in name in place, so path_ can be set only afterwards.
  if (mkdtemp(name.data()) == nullptr) throw std::system_error(errno, std::generic_category());
  path_ = name;
}

ScratchFolder::~ScratchFolder() {
  std::error_code ignored;
  fs::remove_all(path_, ignored);
}

fs::path ScratchFolder::write(const fs::path& file, std::string_view content) const {
  fs::path full = path_ / file;
  fs::create_directories(full.parent_path());
  std::ofstream(full, std::ios::binary) << content;
  return full;
}

}  // namespace tv
