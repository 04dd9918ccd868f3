#include "engine/preferences.h"

#include <fmt/core.h>

#include <filesystem>
#include <nlohmann/json.hpp>

#include "engine/files.h"
#include "engine/log.h"
#include "engine/trace.h"

namespace tv {
namespace {

template <class T, class Map>
T valueOrDefault(const Map& values, const std::string& key) {
  const auto entry = values.find(key);
  const T* value = entry == values.end() ? nullptr : std::get_if<T>(&entry->second);
  return value ? *value : T{};
}

}  // namespace

Preferences::Preferences(const std::string& folder) {
  if (folder.empty()) return;
  file_ = (std::filesystem::path(folder) / "preferences.json").string();
  std::error_code error;
  if (!std::filesystem::exists(file_, error)) return;
  try {
    load();
  } catch (const std::exception& failure) {
    values_.clear();
    logWarning(fmt::format("{} is damaged; starting afresh ({})", file_, failure.what()));
    try {
      moveAside(file_);
    } catch (const std::system_error& stuck) {
      logWarning(stuck.what());
    }
  }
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

void Preferences::load() {
  const auto document = nlohmann::json::parse(readFile(file_));
  for (const auto& [key, value] : document.get_ref<const nlohmann::json::object_t&>()) {
    if (value.is_number_integer()) {
      values_[key] = value.get<int>();
    } else {
      values_[key] = value.get<std::string>();
    }
  }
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
    if (!warnedOfWriting_) logWarning(fmt::format("progress cannot be saved: {}", failure.what()));
    warnedOfWriting_ = true;
  }
}

}  // namespace tv
