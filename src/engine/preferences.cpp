/*
 * Holds ints and strings by key in memory and mirrors them into preferences.json. The constructor
 * fills the map from the file; after that the getters read memory alone, while the setters change
 * the map and then rewrite the whole file. A damaged file is moved aside and its sound entries go
 * into a new one. A failed write is logged, not thrown, so the values in memory stay usable.
 */
#include "engine/preferences.h"

#include <fmt/core.h>

#include <cstdint>
#include <filesystem>
#include <limits>
#include <optional>

#include "engine/files.h"
#include "engine/json_reading.h"
#include "engine/log.h"
#include "engine/trace.h"

namespace tv {
namespace {

// A missing key and a key that holds the other type both give T{}: getInt on a key stored by
// setString returns 0.
template <class T, class Map>
T valueOrDefault(const Map& values, const std::string& key) {
  const auto entry = values.find(key);
  const T* value = entry == values.end() ? nullptr : std::get_if<T>(&entry->second);
  return value ? *value : T{};
}

// A stored number that an int cannot hold is damaged, never wrapped.
std::optional<int> intFrom(const nlohmann::json& value) {
  using Limits = std::numeric_limits<int>;
  // Tested first because is_number_integer is true for unsigned numbers too, and a huge one would
  // wrap in an int64. 2147483648 is one too many and gives nullopt; 1.5 enters neither branch and
  // does the same.
  if (value.is_number_unsigned()) {
    const auto number = value.get<std::uint64_t>();
    if (number <= static_cast<std::uint64_t>(Limits::max())) return static_cast<int>(number);
  } else if (value.is_number_integer()) {
    const auto number = value.get<std::int64_t>();
    if (number >= Limits::min() && number <= Limits::max()) return static_cast<int>(number);
  }
  return std::nullopt;
}

}  // namespace

Preferences::Preferences(const std::string& folder) {
  if (folder.empty()) return;
  file_ = (std::filesystem::path(folder) / "preferences.json").string();
  std::error_code error;
  if (!std::filesystem::exists(file_, error)) return;
  std::string damage;
  try {
    damage = load();
  } catch (const std::exception& failure) {
    values_.clear();
    damage = failure.what();
  }
  if (damage.empty()) return;
  logWarning(fmt::format("{} is damaged; going on with what is sound ({})", file_, damage));
  try {
    moveAside(file_);
  } catch (const std::system_error& stuck) {
    // The damaged file is still in place, so returning here keeps the save below from overwriting
    // it.
    logWarning(stuck.what());
    return;
  }
  // Otherwise what was sound is lost if nothing is written before the game ends.
  if (!values_.empty()) save();
}

int Preferences::getInt(const std::string& key) const { return valueOrDefault<int>(values_, key); }

std::string Preferences::getString(const std::string& key) const {
  return valueOrDefault<std::string>(values_, key);
}

void Preferences::setInt(const std::string& key, int value) {
  trace("preference", key, std::to_string(value));
  values_[key] = value;
  save();
}

void Preferences::setString(const std::string& key, const std::string& value) {
  trace("preference", key, value);
  values_[key] = value;
  save();
}

std::string Preferences::load() {
  const auto document = parseJson(readFile(file_, kMaxFileBytes));
  if (!document.is_object()) return "it does not hold a JSON object";
  std::string damage;
  for (const auto& [key, value] : document.items()) {
    if (value.is_string()) {
      values_[key] = value.get<std::string>();
    } else if (const auto number = intFrom(value)) {
      values_[key] = *number;
    } else if (damage.empty()) {
      // Floats, booleans, nulls, lists and objects end here and are dropped; the first one alone
      // is reported.
      damage = fmt::format("\"{}\" is {}", printable(key, 40), excerpt(value));
    }
  }
  return damage;
}

void Preferences::save() {
  if (file_.empty()) return;
  auto document = nlohmann::json::object();
  for (const auto& entry : values_) {
    std::visit([&](const auto& value) { document[entry.first] = value; }, entry.second);
  }
  try {
    writeFileAtomically(file_, document.dump(2) + "\n");
  } catch (const std::system_error& failure) {
    // Since every set saves, a full disk would otherwise repeat this line at each change.
    if (!warnedOfWriting_) logWarning(fmt::format("progress cannot be saved: {}", failure.what()));
    warnedOfWriting_ = true;
  }
}

}  // namespace tv
