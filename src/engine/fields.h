#pragma once

#include <nlohmann/json_fwd.hpp>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/object.h"

namespace tv {

// Where a piece of a scene was written.
struct SceneSource {
  std::string file;
  std::string sheet;  // of the sprites that it names without one
  std::unordered_map<std::string, Object> objects;
};

// Reads one JSON object of a scene file. A missing or mistyped value, or a key that nobody read,
// is a FatalError that names the file and the object.
class Fields {
 public:
  Fields(const nlohmann::json& values, const SceneSource& source, std::string objectName);

  bool has(const std::string& key) const;
  bool isText(const std::string& key) const;
  std::vector<std::string> keys() const;

  bool flag(const std::string& key, bool otherwise);
  int integer(const std::string& key, int otherwise);
  float number(const std::string& key);
  float number(const std::string& key, float otherwise);
  std::string text(const std::string& key);
  std::string text(const std::string& key, const std::string& otherwise);
  // [x, y], or one number for both.
  Vec2 vec2(const std::string& key);
  Vec2 vec2(const std::string& key, Vec2 otherwise);
  std::vector<Vec2> vec2s(const std::string& key);
  // [width, height] about the pivot, or [width, height, centre x, centre y].
  Rect rect(const std::string& key);
  // "#rrggbb"
  Color color(const std::string& key);
  std::vector<Color> colors(const std::string& key);
  const Sprite& sprite(const std::string& key);
  std::vector<const Sprite*> sprites(const std::string& key);
  // By name, active or not. Without the key, it is the object that is named like the key.
  Object object(const std::string& key);
  std::vector<Object> objects(const std::string& key);

  const nlohmann::json& raw(const std::string& key);
  // Another JSON object of the same scene object, which needs its own rejectUnread.
  Fields nested(const nlohmann::json& values) const { return {values, *source_, objectName_}; }
  Object objectNamed(const std::string& name) const;

  void rejectUnread() const;
  [[noreturn]] void fail(const std::string& reason) const;

 private:
  template <class T>
  T as(const std::string& key, const char* expected);
  const Sprite& spriteNamed(const std::string& name) const;
  Color colorFrom(const std::string& hex) const;

  const nlohmann::json* values_;
  const SceneSource* source_;
  std::string objectName_;
  std::set<std::string> read_;
};

}  // namespace tv
