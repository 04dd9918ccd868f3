/*
 * Bakes small SVG sheets into a scratch folder and checks the pictures, the measurements and the
 * dependency notes that come out. The fixture first writes a shared materials sheet; bake() then
 * writes sheet.svg and runs bakeSheet on it, leaving pictures under out, bounds in out.json and
 * notes beside them. Tests read these back through png() and bounds(). A second bake() in the same
 * test works on the results of the first, which is how redrawing is tested.
 */
#include <gmock/gmock.h>
#include <png.h>

#include <array>
#include <fstream>
#include <nlohmann/json.hpp>

#include "bake/output.h"
#include "support/scratch_folder.h"

namespace tv {
namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::DoubleNear;
using testing::HasSubstr;
using testing::Pointwise;
using Rgba = std::array<uint8_t, 4>;

constexpr Rgba kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255};

struct Png {
  explicit Png(const fs::path& path) {
    png_image image{.version = PNG_IMAGE_VERSION};
    if (!png_image_begin_read_from_file(&image, path.c_str())) throw std::runtime_error(path);
    // The file's own format has to be read here, before it is replaced below by the RGBA layout
    // wanted for the pixels.
    hasAlpha = image.format & PNG_FORMAT_FLAG_ALPHA;
    width = image.width;
    height = image.height;
    pixels.resize(width * height);
    image.format = PNG_FORMAT_RGBA;
    png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr);
  }
  Rgba atMiddleRow(size_t x) const { return pixels[height / 2 * width + x]; }
  Rgba centre() const { return atMiddleRow(width / 2); }

  size_t width, height;
  bool hasAlpha;
  std::vector<Rgba> pixels;
};

class Bake : public testing::Test {
 protected:
  // "ball" takes its fill from the "paint" of this same sheet, a gradient with a single blue stop,
  // so it is plain blue wherever it is drawn correctly.
  Bake() {
    write("materials", R"svg(<defs>
      <linearGradient id="paint"><stop stop-color="#00f"/></linearGradient>
      <filter id="soft" x="-1" y="-1" width="3" height="3"><feGaussianBlur stdDeviation="9"/></filter>
      <circle id="ball" r="20" fill="url(#paint)"/></defs>)svg");
  }

  void write(const std::string& sheet, const std::string& content, const std::string& root = "") {
    folder_.write(sheet + ".svg", "<svg " + root + ">" + content + "</svg>");
  }
  void bake(const std::string& content, const std::string& root = "") {
    write("sheet", content, root);
    bakeSheet(Library(path("sheet.svg")), path("out"), path("notes"));
  }
  fs::path path(const std::string& name) const { return folder_.path() / name; }
  Png png(const std::string& id) const { return Png(path("out/" + id + ".png")); }
  // The four numbers are left, bottom, right and top.
  std::vector<double> bounds(const std::string& id, const std::string& which) const {
    return nlohmann::json::parse(std::ifstream(path("out.json"))).at(id).at(which);
  }

  ScratchFolder folder_;
};

auto isAbout(std::vector<double> bounds) { return Pointwise(DoubleNear(0.008), bounds); }

TEST_F(Bake, MeasuresInkInWorldUnitsWithYUp) {
  // A hundred sheet units make one world unit, and y is turned over. The lamp's second rectangle
  // spans y from -200 to -50, which becomes 0.5 to 2; the faint, blurred one must not widen the
  // box.
  bake(R"svg(
    <g id="lamp"><rect y="20" width="100" height="40" opacity=".3" filter="url(#soft)"/>
                 <rect x="10" y="-200" width="50" height="150"/></g>
    <g id="target" data-box="0 0 90 50"/>
    <rect id="wall" data-crop="-40 -70 80 90" x="-99" y="-99" width="198" height="198"/>)svg");

  EXPECT_THAT(bounds("lamp", "box"), isAbout({0.1, 0.5, 0.6, 2}));
  // The blurred rectangle ends at y = 60, or -0.6, so anything below -0.75 can only be blur.
  EXPECT_LT(bounds("lamp", "picture")[1], -0.75) << "the blur is part of the picture";
  EXPECT_THAT(bounds("target", "box"), isAbout({0, -0.5, 0.9, 0}));
  // The crop runs from y = -70 to 20, hence 0.7 down to -0.2. The wall is larger than its crop on
  // all sides, so the picture is opaque and needs no alpha.
  EXPECT_THAT(bounds("wall", "picture"), isAbout({-0.4, -0.2, 0.4, 0.7}));
  EXPECT_EQ(png("wall").width, 130u);
  EXPECT_FALSE(png("wall").hasAlpha);
}

TEST_F(Bake, WritesStraightAlphaAndAClearMargin) {
  bake(R"(<circle id="tint" r="20" fill="red" opacity=".5"/>)");

  // With premultiplied colour, red would be halved to about 128 as well.
  EXPECT_EQ(png("tint").centre(), (Rgba{255, 0, 0, 128}));
  EXPECT_EQ(png("tint").atMiddleRow(0)[3], 0);
}

TEST_F(Bake, LightsAShapeUnderItsOutline) {
  bake(R"(<circle id="lit" r="20" fill="red" stroke="#0f0" stroke-width="20" data-light="paint"/>
          <circle id="shaded" r="20" fill="red" stroke="shade" stroke-width="20"/>)");

  EXPECT_EQ(png("lit").centre(), kBlue);
  // The outline covers 10 to 30 units from the centre, so the light shows in the middle while this
  // column must still be pure green.
  EXPECT_EQ(png("lit").atMiddleRow(26), kGreen);
  EXPECT_EQ(png("shaded").centre(), kRed);
  EXPECT_THAT(png("shaded").atMiddleRow(8)[0], AllOf(testing::Gt(120), testing::Lt(200)));
}

TEST_F(Bake, LooksIdsUpFromTheFileThatWritesThem) {
  // The circle has no fill of its own and inherits green from the root of its file, which has to
  // come along when it is borrowed.
  write("other", R"(<circle id="lent" r="20"/>)", R"(fill="#0f0")");
  // Both sheets have a "paint" and a "ball". The sheet's own circle must find the red gradient,
  // while the ball borrowed from the materials keeps their blue one. A "ball" that refers to #ball
  // must reach the materials rather than itself.
  bake(R"svg(<defs><linearGradient id="paint"><stop stop-color="red"/></linearGradient></defs>
             <circle id="paint" r="20" fill="url(#paint)"/>
             <use id="ball" href="#ball"/>
             <use id="borrowed" href="#lent"/>)svg",
       R"(data-uses="other")");

  EXPECT_EQ(png("paint").centre(), kRed);
  EXPECT_EQ(png("ball").centre(), kBlue);
  EXPECT_EQ(png("borrowed").centre(), kGreen);
  std::string rule;
  std::getline(std::ifstream(path("notes.d")), rule);
  EXPECT_THAT(rule, AllOf(HasSubstr("other.svg"), HasSubstr("materials.svg")));
}

TEST_F(Bake, RedrawsOnlyWhatChangedAndRemovesWhatIsGone) {
  const std::string kept = R"(<circle id="same" r="9"/><use id="user" href="#ball"/>)";
  bake(kept + R"(<circle id="gone" r="9"/>)");
  // Setting the time back an hour makes any redraw visible, however coarse the file times are.
  const auto longAgo = fs::last_write_time(path("out/same.png")) - std::chrono::hours(1);
  fs::last_write_time(path("out/same.png"), longAgo);

  // Only the ball changes. "user" draws it and must turn red; "same" does not, so its file stays
  // untouched while its bounds are still reported.
  write("materials", R"(<defs><circle id="ball" r="20" fill="red"/></defs>)");
  bake(kept);

  EXPECT_EQ(fs::last_write_time(path("out/same.png")), longAgo);
  EXPECT_THAT(bounds("same", "box"), isAbout({-0.09, -0.09, 0.09, 0.09}));
  EXPECT_EQ(png("user").centre(), kRed);
  EXPECT_FALSE(fs::exists(path("out/gone.png")));
}

TEST_F(Bake, NamesTheFileAndTheIdOfAMistake) {
  const std::pair<const char*, const char*> kMistakes[] = {
      {R"(<use id="jar" href="#nothing"/>)", "#nothing"},
      {R"svg(<circle id="jar" r="9" fill="url(#nothing)"/>)svg", "#nothing"},
      {R"(<g id="jar"><circle r="9"></g>)", "malformed"},
      {R"(<circle id="jar" r="9" r="8"/>)", "twice"},
      {R"(<circle id="jar" r="9"/><circle id="jar" r="8"/>)", "twice"},
      {R"(<circle id="jar" r="9" data-box="1 2 3"/>)", "data-box"},
      {R"(<circle id="jar" r="9" data-ligth="paint"/>)", "data-ligth"},
      {R"(<g id="jar"/>)", "no ink"},
      {R"(<use id="jar" href="#lid"/><use id="lid" href="#jar"/>)", "refers back"},
  };
  for (const auto& mistake : kMistakes) {
    // The message must give the sheet, the id and the cause together.
    EXPECT_THAT([&] { bake(mistake.first); },
                testing::ThrowsMessage<std::runtime_error>(
                    AllOf(HasSubstr("sheet.svg"), HasSubstr("#jar"), HasSubstr(mistake.second))))
        << mistake.first;
  }
}

}  // namespace
}  // namespace tv
