#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "platform/image.h"

namespace tv {

// The command line; docs/playtest.md explains each.
struct PlayOptions {
  std::filesystem::path assets;
  std::filesystem::path walkthroughFolder;

  int level = 0;
  bool game = false;
  std::string scene;
  std::vector<std::filesystem::path> walkthroughs;
  std::string until;
  std::map<std::string, int> preferences;
  Pixels screen{720, 1280};
  std::uint64_t seed = 1;

  int clumsyRuns = 0;
  int jobs = 1;
  int repeat = 1;
  bool leave = false;
  bool eye = false;
  bool strict = false;  // by eye, each place is reached in one move

  std::string shots;
  std::string shotsOf;
  double film = 0;
  std::string trace;
  std::string mix;
  bool bench = false;
  bool redraws = false;
  bool verbose = false;
};

// Throws FatalError naming the bad option.
PlayOptions readPlayOptions(const std::vector<std::string>& arguments);

}  // namespace tv
