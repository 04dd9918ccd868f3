/*
 * Saves screenshots of the running game and gathers them into contact sheets. Each shot composes a
 * frame, draws it offscreen, marks the finger if there is one, and goes to the task's folder as a
 * PNG; a shrunken copy waits in memory. The waiting copies become a sheet when there are enough
 * for one, when the task changes, or when the album is destroyed. The sheet is named after the
 * current task, so it has to be written before the task changes.
 */
#include "playtest/album.h"

#include <cairo.h>
#include <fmt/core.h>
#include <png.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <memory>
#include <numbers>
#include <regex>

#include "engine/engine.h"

namespace tv {
namespace {

namespace fs = std::filesystem;
using Pen = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;

constexpr int kColumns = 6;
constexpr std::size_t kPerSheet = 12;
constexpr int kThumbnailWidth = 326;
constexpr int kGap = 6;
constexpr int kCaptionHeight = 24;

// The pen draws straight into the image's memory, so the image must outlive it. The pen holds its
// own reference to the surface, which is why the local one can be dropped at once.
Pen penOn(Image& image) {
  cairo_surface_t* surface = cairo_image_surface_create_for_data(
      reinterpret_cast<unsigned char*>(image.row(0)), CAIRO_FORMAT_RGB24, image.size().x,
      image.size().y, image.pitch());
  Pen pen(cairo_create(surface), cairo_destroy);
  cairo_surface_destroy(surface);
  return pen;
}

// Lightly compressed: a run takes hundreds of pictures.
void saveQuickly(const Image& image, const fs::path& file) {
  const std::unique_ptr<FILE, int (*)(FILE*)> out(std::fopen(file.c_str(), "wb"), std::fclose);
  if (!out) throw FatalError("cannot write picture " + file.string());
  // libpng requires that its error function does not return, hence the throw.
  const auto fail = [](png_structp, png_const_charp why) {
    throw FatalError(fmt::format("cannot write a picture: {}", why));
  };
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, fail, nullptr);
  png_infop info = png_create_info_struct(png);
  png_init_io(png, out.get());
  png_set_compression_level(png, 1);
  // One fixed filter spares libpng from trying several on every row.
  png_set_filter(png, 0, PNG_FILTER_UP);
  png_set_IHDR(png, info, image.size().x, image.size().y, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  // The image has four bytes a pixel but the file three, so the fourth is skipped as filler. In
  // memory blue comes first, and the next call swaps it with red.
  png_set_filler(png, 0, PNG_FILLER_AFTER);
  png_set_bgr(png);
  for (int y = 0; y < image.size().y; ++y) {
    png_write_row(png, reinterpret_cast<png_const_bytep>(image.row(y)));
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
}

void markFinger(Image& image, Vec2 finger) {
  const Camera& camera = engine().camera;
  const Vec2 at = camera.toScreen(finger);
  const Pen pen = penOn(image);
  // Cairo's y grows downwards and the camera's upwards: on a screen 720 high, a finger at 700 is
  // drawn 20 pixels from the top.
  cairo_arc(pen.get(), at.x, camera.screen.y - at.y, camera.pixelsPerUnit() * 0.11, 0,
            2 * std::numbers::pi);
  cairo_set_source_rgba(pen.get(), 0, 0.9, 0.3, 0.7);
  cairo_fill_preserve(pen.get());
  cairo_set_source_rgb(pen.get(), 0, 0, 0);
  cairo_stroke(pen.get());
}

// Makes a caption fit for a file name: "tap: jar" becomes "tap__jar". The cast to unsigned matters
// because isalnum is undefined for negative values, which bytes beyond ASCII can have.
std::string fileNameOf(std::string caption) {
  std::ranges::replace_if(
      caption, [](unsigned char letter) { return std::isalnum(letter) == 0; }, '_');
  return caption.substr(0, 60);
}

// The prefix is compared literally and only the rest is a pattern, so a task's name may contain
// characters that are special in a regex. Clearing the sheets of "soak" spares "soak2-1.png",
// whose rest "2-1.png" does not match.
void removeMatching(const fs::path& folder, const std::string& prefix, const char* rest) {
  const std::regex pattern(rest);
  for (const auto& entry : fs::directory_iterator(folder)) {
    const std::string name = entry.path().filename();
    if (name.starts_with(prefix) && std::regex_match(name.substr(prefix.size()), pattern)) {
      fs::remove(entry.path());
    }
  }
}

}  // namespace

Album::Album(fs::path folder, Pixels screen) : folder_(std::move(folder)), canvas_(screen) {}

Album::~Album() {
  // An exception that left the destructor would end the process, so a sheet that cannot be written
  // is just reported.
  try {
    writeSheet();
  } catch (const FatalError& error) {
    fmt::print(stderr, "playtest: {}\n", error.what());
  }
}

void Album::shoot(const std::string& task, const std::string& caption, std::optional<Vec2> finger) {
  if (task != task_) beginTask(task);
  engine().compose(frame_);
  Image image = canvas_.shoot(frame_);
  if (finger) markFinger(image, *finger);
  // The count runs on across tasks, and the same number appears in the file name and in the
  // sheet's caption.
  ++shots_;
  saveQuickly(image, folder_ / task_ / fmt::format("{:03}_{}.png", shots_, fileNameOf(caption)));

  // The height follows the screen's proportions, rounded down: 1280 by 720 gives 326 by 183.
  const Pixels size{kThumbnailWidth, kThumbnailWidth * image.size().y / image.size().x};
  thumbnails_.push_back({image.shrunk(size), fmt::format("{} {}", shots_, caption)});
  if (thumbnails_.size() == kPerSheet) writeSheet();
}

// An earlier run's pictures of the task go, or they would pass for new ones.
void Album::beginTask(const std::string& task) {
  writeSheet();
  task_ = task;
  // A task that is taken up again in the same run keeps the pictures it already has.
  if (std::ranges::count(tasksBegun_, task) > 0) return;
  tasksBegun_.push_back(task);
  fs::create_directories(folder_ / task);
  removeMatching(folder_ / task, "", R"(\d{3,}_\w*\.png)");
  removeMatching(folder_, task, R"(-\d+\.png)");
}

void Album::writeSheet() {
  if (thumbnails_.empty()) return;
  const int count = static_cast<int>(thumbnails_.size());
  const Pixels cell = thumbnails_.front().image.size() + Pixels{kGap, kCaptionHeight};
  // The rows are rounded up: 7 thumbnails take 6 columns and (7 + 5) / 6 = 2 rows, while 3 take 3
  // columns and 1 row.
  Image sheet(cell * Pixels{std::min(count, kColumns), (count + kColumns - 1) / kColumns},
              0xFF282028);
  for (int i = 0; i < count; ++i) {
    const Pixels corner = cell * Pixels{i % kColumns, i / kColumns};
    sheet.paste(thumbnails_[i].image, corner + Pixels{0, kCaptionHeight});
    // A new pen for each caption starts without the last one's clip. The clip stops a long caption
    // from running into its neighbour.
    const Pen pen = penOn(sheet);
    cairo_rectangle(pen.get(), corner.x, corner.y, kThumbnailWidth, kCaptionHeight);
    cairo_clip(pen.get());
    cairo_select_font_face(pen.get(), "Comic Neue", CAIRO_FONT_SLANT_NORMAL,
                           CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(pen.get(), 17);
    cairo_set_source_rgb(pen.get(), 1, 1, 1);
    cairo_move_to(pen.get(), corner.x + 2, corner.y + kCaptionHeight - 6);
    cairo_show_text(pen.get(), thumbnails_[i].caption.c_str());
  }
  // Cleared before saving, so that a sheet that fails to save is not tried again by the
  // destructor.
  thumbnails_.clear();

  int number = 0;
  fs::path file;
  // Takes the first free number, so a task that is resumed adds sheets after its earlier ones.
  do {
    file = folder_ / fmt::format("{}-{}.png", task_, ++number);
  } while (fs::exists(file));
  saveQuickly(sheet, file);
  fmt::print("sheet {}\n", file.string());
}

}  // namespace tv
