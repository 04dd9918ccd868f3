#pragma once

#include <chrono>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

// JSON from files and the network, read within bounds that a damaged or hostile text cannot push.
namespace tv {

struct JsonLimits {
  // Levels of arrays and objects. Our scenes use about 16; every level costs memory and stack.
  int depth = 64;
  bool comments = false;
  // Reading stops with JsonTooSlow once this has passed.
  std::optional<std::chrono::steady_clock::time_point> deadline;
};

// Its message quotes no more than a short, printable excerpt of the text.
class JsonError : public std::runtime_error {
 public:
  explicit JsonError(const std::string& what, std::size_t at = 0)
      : std::runtime_error(what), byte(at) {}
  std::size_t byte;  // where reading stopped, counted from 1; 0 if unknown
};

class JsonTooDeep : public JsonError {
 public:
  explicit JsonTooDeep(int depth)
      : JsonError("the JSON is nested more than " + std::to_string(depth) + " deep") {}
};

class JsonTooSlow : public JsonError {
 public:
  JsonTooSlow() : JsonError("the JSON took too long to read") {}
};

nlohmann::json parseJson(std::string_view text, const JsonLimits& limits = {});

// A value as an error message may quote it: short, one line, and never the whole of a deep value.
std::string excerpt(const nlohmann::json& value);

}  // namespace tv
