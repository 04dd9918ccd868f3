/*
 * Copies parts of a window's back buffer to the screen through a GLX extension.
 * forCurrentContext() looks up the calls at run time and returns nothing if a check fails, so a
 * presenter that it returns has all that show() needs. The display and drawable are those current
 * at that time, and must still exist when show() runs.
 */
#include "platform/area_presenter.h"

#include <SDL.h>

#include <sstream>
#include <string>

namespace tv {
namespace {

// The display's own calls, as its OpenGL library hands them out.
using CurrentDisplay = void* (*)();
using CurrentDrawable = unsigned long (*)();
using CurrentContext = void* (*)();
using QueryContext = int (*)(void* display, void* context, int attribute, int* value);
using QueryExtensions = const char* (*)(void* display, int screen);

constexpr int kScreenAttribute = 0x800C;
constexpr const char* kCopiesParts = "GLX_MESA_copy_sub_buffer";

template <class Function>
Function lookUp(const char* name) {
  return reinterpret_cast<Function>(SDL_GL_GetProcAddress(name));
}

bool listed(const char* extensions, const std::string& wanted) {
  // Compares whole words, as a plain search would also accept a longer name that contains the
  // wanted one. A null list counts as empty.
  std::istringstream words(extensions != nullptr ? extensions : "");
  for (std::string word; words >> word;) {
    if (word == wanted) return true;
  }
  return false;
}

}  // namespace

std::optional<AreaPresenter> AreaPresenter::forCurrentContext() {
  const char* driver = SDL_GetCurrentVideoDriver();
  if (driver == nullptr || std::string(driver) != "x11") return std::nullopt;
  const auto currentDisplay = lookUp<CurrentDisplay>("glXGetCurrentDisplay");
  const auto currentDrawable = lookUp<CurrentDrawable>("glXGetCurrentDrawable");
  const auto currentContext = lookUp<CurrentContext>("glXGetCurrentContext");
  const auto queryContext = lookUp<QueryContext>("glXQueryContext");
  const auto queryExtensions = lookUp<QueryExtensions>("glXQueryExtensionsString");
  if (!currentDisplay || !currentDrawable || !currentContext || !queryContext || !queryExtensions) {
    return std::nullopt;
  }
  // A context of another kind, such as one through EGL, leaves these empty.
  AreaPresenter presenter;
  presenter.display_ = currentDisplay();
  presenter.drawable_ = currentDrawable();
  void* context = currentContext();
  int screen = 0;
  // The order matters: the null checks guard the query, and the query fills in `screen` before the
  // extensions of that screen are asked for.
  if (presenter.display_ == nullptr || presenter.drawable_ == 0 || context == nullptr ||
      queryContext(presenter.display_, context, kScreenAttribute, &screen) != 0 ||
      !listed(queryExtensions(presenter.display_, screen), kCopiesParts)) {
    return std::nullopt;
  }
  // An address alone proves nothing, as GLX may return one for a function that the display lacks;
  // hence the list is checked first.
  presenter.copy_ = lookUp<Copy>("glXCopySubBufferMESA");
  if (!presenter.copy_) return std::nullopt;
  return presenter;
}

void AreaPresenter::show(std::span<const PixelBox> areas, Pixels buffer) const {
  // Rows count from the bottom. The first copy waits for the drawing to finish.
  for (const PixelBox& area : areas) {
    const PixelBox shown = area.within({{0, 0}, buffer});
    if (shown.empty()) continue;
    // In a buffer 600 high, an area from y 100 to 150 is copied from 600 - 150 = 450, with a
    // height of 50.
    copy_(display_, drawable_, shown.min.x, buffer.y - shown.max.y, shown.max.x - shown.min.x,
          shown.max.y - shown.min.y);
  }
}

}  // namespace tv
