/*
 * Stores JSON patterns by name and expands the objects that use them. Expanding takes parameter
 * values out of the use, fills them into a copy of the pattern and lays the remaining keys on top,
 * again and again while the result itself uses a template. Just the top object is expanded; its
 * children come back through the caller, one level deeper.
 */
#include "engine/scene_templates.h"

#include <fmt/core.h>

#include <stdexcept>

#include "engine/log.h"

namespace tv {
namespace {

using nlohmann::json;

// Only a template that leads back to itself gets this deep.
constexpr int kDeepest = 64;

const json& parameter(const json& parameters, const std::string& name) {
  if (!parameters.contains(name)) {
    throw std::invalid_argument(fmt::format("the template has no parameter \"{}\"", name));
  }
  return parameters.at(name);
}

// "$x" is the parameter x, of any type; "${x}" inside a text is its text. Keys whose value comes
// out null are dropped.
// `depth` counts the parameters that stand for parameters, which only a loop makes deep.
json filledIn(const json& pattern, const json& parameters, int depth = 0) {
  if (pattern.is_structured()) {
    json result = pattern.is_array() ? json::array() : json::object();
    for (const auto& entry : pattern.items()) {
      json value = filledIn(entry.value(), parameters, depth);
      if (pattern.is_array()) {
        // Nulls stay in lists, so the other elements keep their positions: with c null, ["$c"]
        // gives [null] but {"tint": "$c"} gives {}.
        result.push_back(std::move(value));
      } else if (!value.is_null()) {
        result[entry.key()] = std::move(value);
      }
    }
    return result;
  }
  if (!pattern.is_string()) return pattern;

  auto text = pattern.get<std::string>();
  if (text.starts_with('$') && !text.starts_with("${")) {
    if (depth > kDeepest) {
      throw std::invalid_argument(
          fmt::format("the parameter \"{}\" stands for itself", printable(text.substr(1), 40)));
    }
    // The value is filled in again, since it may name another parameter. If a is "$b" and b is
    // "$a", depth climbs past kDeepest and the check above throws.
    return filledIn(parameter(parameters, text.substr(1)), parameters, depth + 1);
  }
  for (auto open = text.find("${"); open != std::string::npos; open = text.find("${")) {
    const auto close = text.find('}', open);
    // In "Coin${n}" open is 4 and close is 7, so the name is the one character at 6, and the four
    // characters from 4 on are replaced. With n = 3 the text becomes "Coin3".
    const json& value = parameter(parameters, text.substr(open + 2, close - open - 2));
    text.replace(open, close - open + 1,
                 value.is_string() ? value.get<std::string>() : value.dump());
  }
  return text;
}

}  // namespace

void SceneTemplates::add(const json& definitions) {
  for (const auto& [name, definition] : definitions.get_ref<const json::object_t&>()) {
    const auto [known, isNew] = templates_.emplace(name, definition);
    // emplace leaves a known template as it was. An identical definition is accepted, so a file
    // that defines templates can be read more than once.
    if (!isNew && known->second != definition) {
      throw std::invalid_argument(fmt::format("there is already a template \"{}\"", name));
    }
  }
}

json SceneTemplates::expand(json use, int depth) const {
  if (!use.is_object() || !use.contains("use")) return use;
  const auto name = use.at("use").get<std::string>();
  const auto found = templates_.find(name);
  if (found == templates_.end()) {
    throw std::invalid_argument(fmt::format("unknown template \"{}\"", name));
  }
  if (depth > kDeepest) {
    throw std::invalid_argument(fmt::format("the template \"{}\" is used without end", name));
  }
  use.erase("use");

  json pattern = found->second;
  json parameters = pattern.value("params", json::object());
  pattern.erase("params");
  for (const auto& entry : parameters.items()) {
    // The default from "params" stands. Keys of the use that are not parameters stay in it and
    // override the object below.
    if (!use.contains(entry.key())) continue;
    entry.value() = use.at(entry.key());
    use.erase(entry.key());
  }
  // Lets a pattern write "${name}" without declaring it.
  if (use.contains("name")) parameters["name"] = use.at("name");

  json object = filledIn(pattern, parameters);
  if (use.contains("children") && object.contains("children")) {
    // Appended and then erased from the use, because merge_patch would replace the template's
    // children with the new list.
    for (const json& child : use.at("children")) object.at("children").push_back(child);
    use.erase("children");
  }
  // A null in the use removes that key from the object, and nested objects are merged key by key.
  object.merge_patch(use);
  return expand(std::move(object), depth + 1);
}

}  // namespace tv
