#include "engine/files.h"

#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <system_error>

namespace tv {
namespace {

using File = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

[[noreturn]] void fail(const std::string& path) {
  throw std::system_error(errno, std::generic_category(), path);
}

File openFile(const std::string& path, const char* mode) {
  File file(std::fopen(path.c_str(), mode), &std::fclose);
  if (!file) fail(path);
  return file;
}

}  // namespace

std::string readFile(const std::string& path) {
  const File file = openFile(path, "rb");
  std::string content;
  std::array<char, 16384> block{};
  while (const std::size_t count = std::fread(block.data(), 1, block.size(), file.get())) {
    content.append(block.data(), count);
  }
  if (std::ferror(file.get()) != 0) fail(path);
  return content;
}

void writeFileAtomically(const std::string& path, std::string_view content) {
  const auto folder = std::filesystem::path(path).parent_path();
  if (!folder.empty()) std::filesystem::create_directories(folder);

  const std::string draft = path + ".tmp";
  {
    const File file = openFile(draft, "wb");
    if (std::fwrite(content.data(), 1, content.size(), file.get()) != content.size() ||
        std::fflush(file.get()) != 0 || fsync(fileno(file.get())) != 0) {
      fail(draft);
    }
  }
  std::filesystem::rename(draft, path);
}

void moveAside(const std::string& path) { std::filesystem::rename(path, path + ".bad"); }

}  // namespace tv
