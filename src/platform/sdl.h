#pragma once

#include <memory>

// Owners for SDL's objects, so that no header has to include SDL itself.
struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Window;

namespace tv {

struct SdlDeleter {
  void operator()(SDL_Renderer* renderer) const;
  void operator()(SDL_Surface* surface) const;
  void operator()(SDL_Texture* texture) const;
  void operator()(SDL_Window* window) const;
};

template <class T>
using SdlPointer = std::unique_ptr<T, SdlDeleter>;

// Keeps SDL's video running while it lives. Throws FatalError if it cannot start.
class SdlVideo {
 public:
  enum class Target { Desktop, Offscreen };
  explicit SdlVideo(Target target);
  ~SdlVideo();
  SdlVideo(const SdlVideo&) = delete;
  SdlVideo& operator=(const SdlVideo&) = delete;
};

}  // namespace tv
