#pragma once

#include <cstddef>
#include <limits>
#include <string>
#include <string_view>

// Whole files. Each function throws std::system_error, naming the file, when it fails.
namespace tv {

// A file longer than `maxBytes` fails with EFBIG before more than that is read.
std::string readFile(const std::string& path,
                     std::size_t maxBytes = std::numeric_limits<std::size_t>::max());

// A kill at any moment leaves the old content or the new. Missing folders are made, and whatever
// an earlier kill left in place of the draft is cleared.
void writeFileAtomically(const std::string& path, std::string_view content);

// How many rescued copies of one file are kept; older ones are deleted.
constexpr int kRescuedCopies = 5;

// Renames a damaged file to `path`.bad.N, N one more than that of the newest copy so far, and
// gives the new name.
std::string moveAside(const std::string& path);

}  // namespace tv
