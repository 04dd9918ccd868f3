#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace tv {

// An element, or a run of text when it has no tag.
struct XmlNode {
  std::string tag;
  std::string text;
  std::map<std::string, std::string> attributes;
  std::vector<XmlNode> children;
  int line = 0;

  // Empty when the element has no such attribute.
  std::string attribute(const std::string& name) const;
};

// The file's root element. Throws, naming the file and the line, if it is malformed.
XmlNode readXml(const std::filesystem::path& path);

std::string escapeXml(const std::string& text);

}  // namespace tv
