/*
 * Bakes a sheet's drawings to PNG files, repainting those whose fingerprint has changed or whose
 * picture is gone, and records their bounds in an index. The notes from the last run decide what
 * can be skipped; they are removed before the first picture is touched and written back once all
 * pictures are done.
 */
#include "bake/output.h"

#include <fmt/format.h>

#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>

#include "bake/png_writer.h"

namespace tv {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// [minX, minY, maxX, maxY] in world units, y up.
json worldBounds(const Area& area) {
  // There are 100 SVG units to a world unit, and four decimals are kept: 123.456 gives 12346 /
  // 10000 = 1.2346. Adding 0.0 turns a negative zero into a plain one.
  const auto world = [](double svg) { return std::round(svg * 100) / 10000 + 0.0; };
  return {world(area.x), world(-area.y - area.height), world(area.x + area.width), world(-area.y)};
}

// Changes with anything that shapes the picture, the baker itself included.
size_t fingerprint(const Document& document) {
  std::error_code unknown;
  const auto baker = fs::last_write_time("/proc/self/exe", unknown).time_since_epoch().count();
  // data-box, data-crop and data-detail affect the result but are absent from the content, so the
  // attributes are hashed as well.
  const json attributes = document.source.node->attributes;
  return std::hash<std::string>{}(
      fmt::format("{}{}{}", baker, attributes.dump(), document.content));
}

void writeText(const fs::path& path, const std::string& text) {
  fs::create_directories(path.parent_path());
  std::ofstream file(path);
  // std::endl flushes, so a write that fails late is noticed here.
  if (!(file << text << std::endl)) throw std::runtime_error(path.string() + ": cannot be written");
}

std::string escapedForMake(const fs::path& path) {
  std::string text;
  for (const char letter : path.string()) {
    if (letter == ' ' || letter == '#') text += '\\';
    text += letter;
  }
  return text;
}

}  // namespace

void bakeSheet(const Library& library, const fs::path& out, const fs::path& notes) {
  const fs::path indexPath = out.string() + ".json", notesPath = notes.string() + ".json";
  // With exceptions turned off, missing or malformed notes give a value that is no object, and
  // everything is baked afresh.
  json known = json::parse(std::ifstream(notesPath), nullptr, false);
  if (!known.is_object()) known = json::object();

  // Composing all drawings first means that a bad reference throws before any old output is
  // touched.
  std::vector<Document> documents;
  for (const XmlNode* drawing : library.sheet().drawings) {
    documents.push_back(compose(library, *drawing));
  }

  // Should this run stop half way, the notes would no longer describe the pictures.
  fs::remove(notesPath);
  fs::create_directories(out);
  json index = json::object();
  for (const Document& document : documents) {
    const std::string id = document.source.node->attribute("id");
    const fs::path png = out / (id + ".png");
    // A new drawing gets a null note, whose fingerprint matches nothing.
    json& note = known[id];
    if (note["fingerprint"] != fingerprint(document) || !fs::exists(png)) {
      const Picture picture = paint(document, kPixelsPerSvgUnit * document.detail);
      writePng(picture, png);
      note["fingerprint"] = fingerprint(document);
      // Replaces the whole entry, so a "solid" from an earlier run cannot linger.
      note["entry"] = {{"picture", worldBounds(picture.area)}, {"box", worldBounds(picture.box)}};
      if (const auto solid = opaqueArea(picture)) note["entry"]["solid"] = worldBounds(*solid);
    }
    index[id] = note["entry"];
  }
  for (const auto& file : fs::directory_iterator(out)) {
    const fs::path& path = file.path();
    if (path.extension() == ".png" && !index.contains(path.stem().string())) fs::remove(path);
  }

  std::string rule = escapedForMake(indexPath) + ":";
  for (const fs::path& file : library.files()) rule += " " + escapedForMake(file);
  writeText(notes.string() + ".d", rule);
  writeText(notesPath, known.dump());
  // The index is the target of the make rule, so it comes last: after a failure on the way, it
  // does not look newer than its sources.
  writeText(indexPath, index.dump());
}

}  // namespace tv
