#pragma once

#include <cstdint>
#include <glm/vec2.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tv {

// The game's command line. An empty text stands for the default.
struct Options {
  glm::ivec2 screen{720, 1280};
  std::string scene;
  std::string assets;
  std::optional<std::uint64_t> seed;
  std::string trace;
  bool help = false;
};

std::string_view usage();

// These throw FatalError, naming the option that is wrong.
Options parseOptions(const std::vector<std::string_view>& arguments);
glm::ivec2 parseScreen(std::string_view text);
std::uint64_t parseSeed(std::string_view text);

}  // namespace tv
