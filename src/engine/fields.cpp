/*
 * Turns the JSON values of one scene object into typed engine values. The typed readers go through
 * raw(), which checks that the key exists and records it as read. Once the caller has read all
 * that it knows, rejectUnread() compares that record with the keys present, so a misspelt key is
 * reported instead of ignored. Sprites and objects are looked up by name in the running engine,
 * which must therefore exist by then. Errors end in fail(), which adds the file and the object to
 * the reason.
 */
#include "engine/fields.h"

#include <fmt/core.h>

#include <array>
#include <charconv>
#include <nlohmann/json.hpp>

#include "engine/engine.h"
#include "engine/json_reading.h"
#include "engine/log.h"

namespace tv {

using Names = std::vector<std::string>;

// Keeps only the addresses of `values` and `source`, so both must outlive this reader. The readers
// below rely on `values` being an object, hence the check here.
Fields::Fields(const nlohmann::json& values, const SceneSource& source, std::string objectName)
    : values_(&values), source_(&source), objectName_(std::move(objectName)) {
  if (!values.is_object()) fail(fmt::format("expected {{...}} in place of {}", excerpt(values)));
}

void Fields::fail(const std::string& reason) const {
  // A name or a value in the reason may be as long as the file.
  const std::string why = printable(reason, 300);
  throw FatalError(objectName_.empty() ? fmt::format("{}: {}", source_->file, why)
                                       : fmt::format("{}: \"{}\": {}", source_->file,
                                                     printable(objectName_, 60), why));
}

// Asking does not count as reading: a key that is only tested here is still rejected as unknown.
bool Fields::has(const std::string& key) const { return values_->contains(key); }
bool Fields::isText(const std::string& key) const {
  return has(key) && values_->at(key).is_string();
}

Names Fields::keys() const {
  Names result;
  for (const auto& entry : values_->items()) result.push_back(entry.key());
  return result;
}

// Call it after the last read, as a key read later would still count as unknown. For a nested
// object, only the outer key is covered here.
void Fields::rejectUnread() const {
  for (const auto& key : keys()) {
    if (!read_.contains(key)) fail(fmt::format("unknown key \"{}\"", key));
  }
}

const nlohmann::json& Fields::raw(const std::string& key) {
  // Checked before at(), whose own exception would make as() report a missing key as one of the
  // wrong type.
  if (!has(key)) fail(fmt::format("\"{}\" is missing", key));
  read_.insert(key);
  return values_->at(key);
}

template <class T>
T Fields::as(const std::string& key, const char* expected) {
  try {
    // The library throws both for a wrong type and for a list too short for a fixed-size array, so
    // [3] read as [x, y] ends in the message below.
    return raw(key).get<T>();
  } catch (const nlohmann::json::exception&) {
    fail(fmt::format("\"{}\" must be {}", key, expected));
  }
}

// The default stands in for an absent key only. A key that is present with a wrong value, null
// included, still fails; the other readers with a default do the same.
bool Fields::flag(const std::string& key, bool otherwise) {
  return has(key) ? as<bool>(key, "true or false") : otherwise;
}

int Fields::integer(const std::string& key, int otherwise) {
  return has(key) ? as<int>(key, "a number") : otherwise;
}

float Fields::number(const std::string& key) { return as<float>(key, "a number"); }
float Fields::number(const std::string& key, float otherwise) {
  return has(key) ? number(key) : otherwise;
}

std::string Fields::text(const std::string& key) { return as<std::string>(key, "a text"); }
std::string Fields::text(const std::string& key, const std::string& otherwise) {
  return has(key) ? text(key) : otherwise;
}

Vec2 Fields::vec2(const std::string& key) {
  if (raw(key).is_number()) return Vec2(number(key));
  const auto pair = as<std::array<float, 2>>(key, "[x, y]");
  return {pair[0], pair[1]};
}

Vec2 Fields::vec2(const std::string& key, Vec2 otherwise) {
  return has(key) ? vec2(key) : otherwise;
}

std::vector<Vec2> Fields::vec2s(const std::string& key) {
  std::vector<Vec2> result;
  for (const auto& pair : as<std::vector<std::array<float, 2>>>(key, "a list of [x, y]")) {
    result.emplace_back(pair[0], pair[1]);
  }
  return result;
}

Rect Fields::rect(const std::string& key) {
  auto numbers = as<std::vector<float>>(key, "a list of numbers");
  // The added numbers are zeros, which puts the centre on the pivot: [4, 2] becomes [4, 2, 0, 0]
  // and spans (-2, -1) to (2, 1).
  if (numbers.size() == 2) numbers.resize(4);
  if (numbers.size() != 4) fail(fmt::format("\"{}\" must be [w, h] or [w, h, x, y]", key));
  return Rect::around({numbers[2], numbers[3]}, {numbers[0], numbers[1]});
}

Color Fields::colorFrom(const std::string& hex) const {
  unsigned rgb = 0;
  // The length is tested first, so that parsing stays within the text. Parsing must then reach the
  // very end, which makes all six characters hex digits: "#ff6fg5" stops at the g and fails.
  if (hex.size() != 7 || hex[0] != '#' ||
      std::from_chars(hex.data() + 1, hex.data() + 7, rgb, 16).ptr != hex.data() + 7) {
    fail(fmt::format("\"{}\" is not a colour such as #ff6fa5", hex));
  }
  const auto channel = [rgb](unsigned shift) {
    return static_cast<float>((rgb >> shift) & 255U) / 255;
  };
  // Always opaque. "#ff6fa5" gives 255, 111 and 165, so about 1, 0.435 and 0.647.
  return {channel(16), channel(8), channel(0), 1};
}

Color Fields::color(const std::string& key) { return colorFrom(text(key)); }

std::vector<Color> Fields::colors(const std::string& key) {
  std::vector<Color> result;
  for (const auto& hex : as<Names>(key, "a list of colours")) result.push_back(colorFrom(hex));
  return result;
}

const Sprite& Fields::spriteNamed(const std::string& name) const {
  // A name without a slash belongs to the sheet of the source: "star" with the sheet "items"
  // becomes "items/star". A name with a slash is used as it is.
  const bool bare = name.find('/') == std::string::npos;
  const std::string fullName = bare ? fmt::format("{}/{}", source_->sheet, name) : name;
  const Sprite* found = engine().assets.sprite(fullName);
  if (!found) fail(fmt::format("unknown sprite \"{}\"", fullName));
  return *found;
}

const Sprite& Fields::sprite(const std::string& key) { return spriteNamed(text(key)); }

std::vector<const Sprite*> Fields::sprites(const std::string& key) {
  std::vector<const Sprite*> result;
  for (const auto& name : as<Names>(key, "a list of sprites")) result.push_back(&spriteNamed(name));
  return result;
}

Object Fields::objectNamed(const std::string& name) const {
  // Names may repeat, so a file's own objects come first.
  if (const auto own = source_->objects.find(name); own != source_->objects.end()) {
    return own->second;
  }
  const auto& candidates = engine().scene.named(name);
  if (candidates.empty()) fail(fmt::format("unknown object \"{}\"", name));
  // An ambiguous name is an error, so that the result never depends on the order of the
  // candidates.
  if (candidates.size() > 1) fail(fmt::format("several objects are named \"{}\"", name));
  return Object(candidates.front()->shared_from_this());
}

Object Fields::object(const std::string& key) { return objectNamed(text(key, key)); }

std::vector<Object> Fields::objects(const std::string& key) {
  std::vector<Object> result;
  for (const auto& name : as<Names>(key, "a list of names")) result.push_back(objectNamed(name));
  return result;
}

}  // namespace tv
