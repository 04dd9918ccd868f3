#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/offscreen_canvas.h"

namespace tv {

// Pictures of the running game: numbered PNGs in a folder for each task, and contact sheets.
class Album {
 public:
  Album(std::filesystem::path folder, Pixels screen);
  ~Album();

  // A dot marks the finger, if it is down.
  void shoot(const std::string& task, const std::string& caption, std::optional<Vec2> finger);

 private:
  struct Thumbnail {
    Image image;
    std::string caption;
  };

  void beginTask(const std::string& task);
  void writeSheet();

  std::filesystem::path folder_;
  OffscreenCanvas canvas_;
  Frame frame_;
  std::string task_;
  std::vector<std::string> tasksBegun_;
  int shots_ = 0;
  std::vector<Thumbnail> thumbnails_;
};

}  // namespace tv
