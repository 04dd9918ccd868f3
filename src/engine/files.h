#pragma once

#include <string>
#include <string_view>

// Whole files. Each function throws std::system_error, naming the file, when it fails.
namespace tv {

std::string readFile(const std::string& path);

// A kill at any moment leaves the old content or the new. Missing folders are made.
void writeFileAtomically(const std::string& path, std::string_view content);

// Renames a damaged file to `path`.bad.
void moveAside(const std::string& path);

}  // namespace tv
