#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <variant>

namespace tv {

// The key-value store that outlives the process. Every write reaches the disk before it returns.
class Preferences {
 public:
  // With no folder nothing is stored.
  explicit Preferences(const std::string& folder);

  int getInt(const std::string& key) const;
  std::string getString(const std::string& key) const;
  void setInt(const std::string& key, int value);
  void setString(const std::string& key, const std::string& value);

 private:
  // Keeps every sound value, and says what was damaged, if anything.
  std::string load();
  void save();

  // A real file holds a few hundred bytes; a longer one is damaged, and is not read.
  static constexpr std::size_t kMaxFileBytes = 64 * std::size_t{1024};

  std::string file_;
  std::map<std::string, std::variant<int, std::string>> values_;
  bool warnedOfWriting_ = false;
};

}  // namespace tv
