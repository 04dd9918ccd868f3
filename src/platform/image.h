#pragma once

#include <cstddef>
#include <cstdint>
#include <glm/vec2.hpp>
#include <string>
#include <vector>

namespace tv {

// A size or a position in whole pixels.
using Pixels = glm::ivec2;

// A picture in memory: rows from the top, each pixel 0xAARRGGBB with premultiplied alpha, so that
// filtering never drags in the colour of a transparent neighbour.
class Image {
 public:
  Image() = default;
  explicit Image(Pixels size, std::uint32_t fill = 0);

  // Reduced, if need be, to fit `atMost` along each axis. Throws FatalError naming the file.
  static Image loadPng(const std::string& file, Pixels atMost = {1 << 16, 1 << 16});

  // Each pixel of the result is the average of the area it covers.
  Image shrunk(Pixels size) const;
  // Replaces pixels; what falls outside this image is left out.
  void paste(const Image& image, Pixels topLeft);

  bool opaque() const;
  // Whether all of it is one colour.
  bool plain() const;
  Pixels size() const { return size_; }
  std::size_t bytes() const { return pixels_.size() * sizeof(std::uint32_t); }
  int pitch() const { return size_.x * static_cast<int>(sizeof(std::uint32_t)); }
  std::uint32_t at(Pixels position) const { return row(position.y)[position.x]; }
  const std::uint32_t* row(int y) const { return pixels_.data() + std::ptrdiff_t{y} * size_.x; }
  std::uint32_t* row(int y) { return pixels_.data() + std::ptrdiff_t{y} * size_.x; }

 private:
  Pixels size_{0, 0};
  std::vector<std::uint32_t> pixels_;
};

}  // namespace tv
