/*
 * Draws small frames on an offscreen canvas and checks single pixels of the result: position and
 * order, bars, blending at edges, reduction, and when pictures are loaded and freed. Tests make
 * their pictures as PNG files in a scratch folder, add them to the frame as batches, and then
 * shoot it. The arithmetic in the tests rests on the 200 x 200 screen and the default view of 10 x
 * 10 units.
 */
#include <gmock/gmock.h>
#include <png.h>

#include <chrono>
#include <deque>
#include <functional>
#include <thread>

#include "platform/offscreen_canvas.h"
#include "support/scratch_folder.h"

namespace tv {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// Pixels are 0xAARRGGBB, with alpha in the top byte.
constexpr std::uint32_t kWhite = 0xFFFFFFFF;
constexpr std::uint32_t kBlack = 0xFF000000;
constexpr std::uint32_t kRed = 0xFFFF0000;
constexpr std::uint32_t kBlue = 0xFF0000FF;

// 4 x 1 pixels: opaque white on the left, transparent black on the right.
constexpr char kHalfClearPng[] =
    "\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00\x00\x04\x00\x00\x00"
    "\x01\x08\x06\x00\x00\x00\xf9\x3c\x0f\xcd\x00\x00\x00\x0e\x49\x44\x41\x54\x78\x9c\x63\xf8\x0f"
    "\x05\x0c\x50\x00\x00\x63\xad\x07\xf9\x08\xf0\x04\xce\x00\x00\x00\x00\x49\x45\x4e\x44\xae\x42"
    "\x60\x82";

// Compares blue, green and red one by one and leaves alpha out, so an expected colour may be
// written without it, as in 0x008080.
MATCHER_P2(IsNear, color, tolerance, "") {
  for (const unsigned shift : {0, 8, 16}) {
    const auto channel = [&](std::uint32_t pixel) {
      return static_cast<int>(pixel >> shift & 255);
    };
    if (std::abs(channel(arg) - channel(color)) > tolerance) return false;
  }
  return true;
}

// Returns void because the fatal assertion inside needs it. The zero row stride tells libpng that
// the rows are tightly packed.
void savePng(const Image& image, const std::string& file) {
  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  png.width = static_cast<png_uint_32>(image.size().x);
  png.height = static_cast<png_uint_32>(image.size().y);
  png.format = PNG_FORMAT_BGRA;
  ASSERT_TRUE(png_image_write_to_file(&png, file.c_str(), 0, image.row(0), 0, nullptr))
      << png.message;
}

// The screen is 200 x 200 pixels, at 20 to a world unit.
class CanvasTest : public testing::Test {
 protected:
  // The sprites are in a deque, so references handed out earlier, and the pointers in the batches,
  // stay valid as more are added.
  const Sprite& sprite(const std::string& file, Vec2 size) {
    return sprites.emplace_back(Sprite{.file = file, .picture = Rect::around({0, 0}, size)});
  }
  const Sprite& sprite(const Image& image, Vec2 size) {
    // The count of sprites so far makes the name unique, as each saved picture adds one.
    const std::string file = folder.path() / (std::to_string(sprites.size()) + ".png");
    savePng(image, file);
    return sprite(file, size);
  }
  // Thin black and white lines, which show at once when a picture is reduced badly.
  const Sprite& stripes() {
    Image image({800, 800}, kWhite);
    for (int x = 0; x < 800; x += 40) image.paste(Image({20, 800}, kBlack), {x, 0});
    return sprite(image, {10, 10});
  }

  void add(const Sprite& shown, float scale = 1, Color color = {}) {
    // The batch has to be pushed before its six vertices, since it takes the present vertex count
    // as its start.
    frame.batches.push_back({&shown, color, scale, frame.vertices.size(), 6});
    for (const Vec2 uv : {Vec2{0, 0}, {1, 0}, {1, 1}, {0, 0}, {1, 1}, {0, 1}}) {
      // Turns texture coordinates, which run down from the top left, into world ones, which run
      // up: for a 10 x 10 picture, {0, 0} gives (-5, 5) and {1, 1} gives (5, -5).
      frame.vertices.push_back({Vec2{uv.x - 0.5F, 0.5F - uv.y} * shown.picture.size() * scale, uv});
    }
  }

  // Pictures may take several frames to load or to be freed, so it draws with a short sleep
  // between, and gives up after 10000 frames.
  bool drawUntil(const std::function<bool()>& done) {
    for (int frames = 0; frames < 10000 && !done(); ++frames) {
      canvas.draw(frame);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return done();
  }

  ScratchFolder folder;
  std::deque<Sprite> sprites;
  OffscreenCanvas canvas{{200, 200}};
  Frame frame{.halfView = {5, 5}};
};

TEST_F(CanvasTest, DrawsUprightAndInOrderBetweenSideBars) {
  // The view is now 8 units wide, or 160 pixels, which leaves bars of 20 at either side: columns
  // 20 to 179 show the picture.
  frame.halfView.x = 4;
  Image corner({20, 20}, kBlue);
  corner.paste(Image({20, 20}, kRed), {-10, -10});
  add(sprite(corner, {10, 10}));
  add(sprite(Image({4, 4}, kWhite), {2, 10}), 1, {0, 1, 0, 0.5F});

  const Image shot = canvas.shoot(frame);
  EXPECT_EQ(shot.at({20, 30}), kRed);
  EXPECT_EQ(shot.at({20, 170}), kBlue);
  EXPECT_EQ(shot.at({179, 30}), kBlue);
  // Half-opaque green over blue leaves half of each.
  EXPECT_THAT(shot.at({100, 170}), IsNear(0x008080, 2));
  EXPECT_THAT(shot.at({19, 30}), IsNear(kWhite, 64));
  EXPECT_EQ(shot.at({180, 170}), shot.at({19, 30}));
}

TEST_F(CanvasTest, AViewWiderThanTheScreenHasBarsAboveAndBelow) {
  frame.halfView = {5, 2.5F};
  // The view is 5 units high, so it fills rows 50 to 149, and the larger picture must be cut off
  // there.
  add(sprite(Image({4, 4}, kRed), {12, 12}));

  const Image shot = canvas.shoot(frame);
  EXPECT_EQ(shot.at({0, 50}), kRed);
  EXPECT_EQ(shot.at({199, 149}), kRed);
  for (const int y : {0, 49, 150, 199}) EXPECT_THAT(shot.at({100, y}), IsNear(kWhite, 64)) << y;
}

TEST_F(CanvasTest, AnEdgeFadesSmoothlyAndWithoutADarkFringe) {
  add(sprite(Image({4, 4}, kRed), {10, 10}));
  // The minus one drops the zero that ends the string literal.
  add(sprite(folder.write("edge.png", {kHalfClearPng, sizeof kHalfClearPng - 1}), {10, 10}));

  const Image shot = canvas.shoot(frame);
  EXPECT_EQ(shot.at({10, 100}), kWhite);
  // Halfway across the fade, half white over red gives FF8080; black leaking in from the clear
  // side would make it darker.
  EXPECT_THAT(shot.at({100, 100}), IsNear(0xFF8080, 5));
  EXPECT_EQ(shot.at({190, 100}), kRed);
}

TEST_F(CanvasTest, ASpriteShownSmallIsAveragedRatherThanSampled) {
  // The 800 pixels shrink to 10 * 0.04 * 20 = 8, so one screen pixel covers 100 of the picture, or
  // two and a half pairs of lines, and must come out near grey.
  add(stripes(), 0.04F);
  const Image shot = canvas.shoot(frame);
  for (int x = 97; x < 103; ++x) EXPECT_THAT(shot.at({x, 100}), IsNear(0x808080, 45)) << x;
}

TEST_F(CanvasTest, StandbyPicturesLoadAheadAtTheScreensSizeAndIdleOnesAreFreed) {
  const Sprite& picture = stripes();
  frame.standby = {&picture};
  ASSERT_TRUE(drawUntil([&] { return canvas.textureBytes() > 0; }));
  // The 800 x 800 picture is held at the 200 x 200 that it covers on the screen, at 4 bytes a
  // pixel.
  EXPECT_EQ(canvas.textureBytes(), 200 * 200 * 4);
  for (int i = 0; i < 300; ++i) canvas.draw(frame);

  // With the file gone, the picture can come only from the texture loaded ahead, which being on
  // standby must have kept through 300 frames.
  std::filesystem::remove(picture.file);
  frame.standby.clear();
  add(picture);
  EXPECT_EQ(canvas.shoot(frame).at({2, 100}), kBlack);

  frame.batches.clear();
  EXPECT_TRUE(drawUntil([&] { return canvas.textureBytes() == 0; }));
}

TEST_F(CanvasTest, APictureThatCannotBeReadIsNamed) {
  for (const std::string file :
       {folder.path() / "missing.png", folder.write("cut.png", {kHalfClearPng, 45})}) {
    frame.batches.clear();
    add(sprite(file, {1, 1}));
    EXPECT_THAT([&] { canvas.draw(frame); }, ThrowsMessage<FatalError>(HasSubstr(file)));
  }
}

}  // namespace
}  // namespace tv
