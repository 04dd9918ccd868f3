#pragma once

#include <map>
#include <nlohmann/json.hpp>
#include <string>

namespace tv {

// Named objects with blanks in them, which a scene fills in with {"use": name, ...}.
class SceneTemplates {
 public:
  // Both throw std::invalid_argument, or a JSON exception, for what is badly written.
  void add(const nlohmann::json& definitions);
  // The object that `use` stands for, with no "use" left at its top. `depth` is how many
  // objects it lies within.
  nlohmann::json expand(nlohmann::json use, int depth) const;

 private:
  std::map<std::string, nlohmann::json> templates_;
};

}  // namespace tv
