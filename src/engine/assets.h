#pragma once

#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <set>
#include <string>

#include "engine/devices.h"

namespace tv {

// The assets folder: what is in it, without decoding any picture or sound.
// A file that is there but malformed is a FatalError.
class Assets {
 public:
  explicit Assets(std::string folder);

  const std::string& folder() const { return folder_; }
  // "sheet/drawing"; null if there is none.
  const Sprite* sprite(const std::string& name);
  const Clip* clip(const std::string& name);
  const nlohmann::json& settings();

 private:
  void readSheet(const std::string& sheet);

  std::string folder_;
  std::set<std::string> sheetsRead_;
  std::map<std::string, Sprite> sprites_;
  std::map<std::string, Clip> clips_;
  std::shared_ptr<nlohmann::json> settings_;
};

// JSON, with // comments allowed. A missing or malformed file is a FatalError.
nlohmann::json readJsonAsset(const std::string& path);

}  // namespace tv
