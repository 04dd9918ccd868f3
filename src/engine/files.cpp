/*
 * Reads whole files, replaces them by way of a draft, and keeps numbered copies of damaged ones.
 * Failures surface as std::system_error, from which the errors of std::filesystem derive too.
 */
#include "engine/files.h"

#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <system_error>
#include <vector>

namespace tv {
namespace {

namespace fs = std::filesystem;
using File = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

// The default is evaluated at the call, so call this before anything else can change errno.
[[noreturn]] void fail(const std::string& path, int error = errno) {
  throw std::system_error(error, std::generic_category(), path);
}

File openFile(const std::string& path, const char* mode) {
  File file(std::fopen(path.c_str(), mode), &std::fclose);
  if (!file) fail(path);
  return file;
}

// The numbers of the rescued copies of `path`, oldest first.
std::vector<unsigned> rescuedCopies(const fs::path& path) {
  const std::string prefix = path.filename().string() + ".bad.";
  std::vector<unsigned> numbers;
  std::error_code noFolder;
  for (const auto& entry : fs::directory_iterator(path.parent_path(), noFolder)) {
    const std::string name = entry.path().filename().string();
    unsigned number = 0;
    const char* end = name.data() + name.size();
    if (name.starts_with(prefix) &&
        std::from_chars(name.data() + prefix.size(), end, number).ptr == end) {
      numbers.push_back(number);
    }
  }
  // Folders are listed in no particular order, and moveAside() takes the last number as the
  // newest.
  std::ranges::sort(numbers);
  return numbers;
}

}  // namespace

std::string readFile(const std::string& path, std::size_t maxBytes) {
  const File file = openFile(path, "rb");
  std::string content;
  std::array<char, 16384> block{};
  while (const std::size_t count = std::fread(block.data(), 1, block.size(), file.get())) {
    // The content never exceeds `maxBytes`, so the subtraction cannot wrap. A file of exactly
    // `maxBytes` passes.
    if (count > maxBytes - content.size()) fail(path, EFBIG);
    content.append(block.data(), count);
  }
  // A count of 0 ends the loop at the end of the file and on an error alike; only this tells them
  // apart.
  if (std::ferror(file.get()) != 0) fail(path);
  return content;
}

void writeFileAtomically(const std::string& path, std::string_view content) {
  const auto folder = fs::path(path).parent_path();
  if (!folder.empty()) fs::create_directories(folder);

  const std::string draft = path + ".tmp";
  fs::remove_all(draft);
  {
    const File file = openFile(draft, "wb");
    // The content must reach the disk before the rename gives it the real name. Errors have to
    // show here, because the result of closing the file is dropped.
    if (std::fwrite(content.data(), 1, content.size(), file.get()) != content.size() ||
        std::fflush(file.get()) != 0 || fsync(fileno(file.get())) != 0) {
      fail(draft);
    }
  }
  fs::rename(draft, path);
}

std::string moveAside(const std::string& path) {
  const std::vector<unsigned> older = rescuedCopies(path);
  const auto copyName = [&](unsigned number) { return path + ".bad." + std::to_string(number); };
  std::string copy = copyName(older.empty() ? 1 : older.back() + 1);
  fs::rename(path, copy);
  const std::size_t kept = kRescuedCopies - 1;
  // With copies 3 to 7, the new one is 8 and only 3 goes, which leaves five. Adding `kept` instead
  // of subtracting it avoids wrapping below zero when there are few copies.
  for (std::size_t i = 0; i + kept < older.size(); ++i) {
    std::error_code alreadyGone;
    fs::remove_all(copyName(older[i]), alreadyGone);
  }
  return copy;
}

}  // namespace tv
