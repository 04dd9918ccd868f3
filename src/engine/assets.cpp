/*
 * Looks things up in the assets folder when they are first asked for, and keeps what it finds. A
 * sprite's name leads to its sheet, whose JSON index is read once and supplies all the sheet's
 * drawings; a clip is found by its own file, and its length comes from a few bytes of the Ogg. The
 * pointers handed out lead into maps that are never erased from, so they hold as long as the
 * Assets object lives.
 */
#include "engine/assets.h"

#include <fmt/core.h>

#include <cstdint>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "engine/files.h"
#include "engine/json_reading.h"

namespace tv {
namespace {

Rect rectFrom(const nlohmann::json& sides) {
  return {{sides.at(0).get<float>(), sides.at(1).get<float>()},
          {sides.at(2).get<float>(), sides.at(3).get<float>()}};
}

std::uint32_t littleEndian(const std::string& bytes, std::size_t at) {
  std::uint32_t value = 0;
  // Goes from the last byte to the first, so the last ends up highest: 0x44 0xAC 0 0 gives 0xAC44,
  // which is 44100. The cast keeps bytes above 127 from turning negative where char is signed.
  for (std::size_t i = 4; i-- > 0;) value = value << 8U | static_cast<unsigned char>(bytes[at + i]);
  return value;
}

// The first header holds the sample rate and the last page the number of samples. Game logic asks
// whether a sound still plays, and the answer must not depend on an audio device.
float oggSeconds(const std::string& path) {
  const std::string bytes = readFile(path);
  const std::size_t header = bytes.find("\x01vorbis");
  const std::size_t lastPage = bytes.rfind("OggS");
  // The rate lies 12 bytes into the header, after 7 of signature, 4 of version and 1 of channels;
  // the sample count lies 6 bytes into the page. The size checks keep both four-byte reads inside
  // the file, and a rate of 0 must not reach the division. 88200 samples at 44100 give 2 seconds.
  if (header == std::string::npos || lastPage == std::string::npos || header + 16 > bytes.size() ||
      lastPage + 10 > bytes.size() || littleEndian(bytes, header + 12) == 0) {
    throw FatalError(fmt::format("{} is not an Ogg Vorbis file", path));
  }
  return static_cast<float>(littleEndian(bytes, lastPage + 6)) /
         static_cast<float>(littleEndian(bytes, header + 12));
}

}  // namespace

nlohmann::json readJsonAsset(const std::string& path) {
  try {
    return parseJson(readFile(path), {.comments = true});
  } catch (const std::system_error& failure) {
    throw FatalError(fmt::format("cannot read {}", failure.what()));
  } catch (const JsonError& failure) {
    throw FatalError(fmt::format("{}: {}", path, failure.what()));
  }
}

Assets::Assets(std::string folder) : folder_(std::move(folder)) {}

const Sprite* Assets::sprite(const std::string& name) {
  // Splits at the last slash: "ui/shop/door" is the drawing "door" of the sheet "ui/shop".
  const std::string sheet = name.substr(0, name.rfind('/'));
  // A sheet is noted even if it has no index, so asking again for a missing sprite does not go
  // back to the disk.
  if (sheetsRead_.insert(sheet).second) readSheet(sheet);
  const auto found = sprites_.find(name);
  return found == sprites_.end() ? nullptr : &found->second;
}

void Assets::readSheet(const std::string& sheet) {
  const std::string index = fmt::format("{}/art/{}.json", folder_, sheet);
  if (!std::filesystem::exists(index)) return;
  const nlohmann::json drawings = readJsonAsset(index);
  try {
    for (const auto& [id, drawing] : drawings.items()) {
      const std::string name = fmt::format("{}/{}", sheet, id);
      sprites_[name] = {name, fmt::format("{}/art/{}.png", folder_, name),
                        rectFrom(drawing.at("picture")), rectFrom(drawing.at("box"))};
      if (drawing.contains("solid")) sprites_[name].solid = rectFrom(drawing.at("solid"));
    }
  } catch (const nlohmann::json::exception& failure) {
    throw FatalError(fmt::format("{}: {}", index, failure.what()));
  }
}

const Clip* Assets::clip(const std::string& name) {
  if (const auto known = clips_.find(name); known != clips_.end()) return &known->second;
  const std::string file = fmt::format("{}/audio/{}.ogg", folder_, name);
  if (!std::filesystem::is_regular_file(file)) return nullptr;
  return &clips_.emplace(name, Clip{name, file, oggSeconds(file)}).first->second;
}

const nlohmann::json& Assets::settings() {
  if (!settings_) {
    // The header only declares the JSON type; shared_ptr picks up its deleter here, where the type
    // is complete.
    settings_ = std::make_shared<nlohmann::json>(readJsonAsset(folder_ + "/settings.json"));
  }
  return *settings_;
}

}  // namespace tv
