#pragma once

#include <stdexcept>
#include <utility>

#include "bake/xml.h"

namespace tv {

// Shapes are reached by <use>, and resources (paints, filters, clips) by url(). They are named
// apart, so that a drawing called "glass" does not hide the material of that name.
enum class IdKind { Shape, Resource };

struct Sheet {
  std::filesystem::path path;
  XmlNode root;
  std::vector<const XmlNode*> drawings;
  std::map<std::pair<IdKind, std::string>, const XmlNode*> ids;
  std::vector<const Sheet*> uses;
};

// An element, and the sheet in which its references are looked up.
struct Element {
  const Sheet* sheet = nullptr;
  const XmlNode* node = nullptr;

  // An error that names the file, the line and the element's id.
  std::runtime_error error(const std::string& reason) const;
};

IdKind kindOf(const XmlNode& node);

// The words of a list-valued attribute.
std::vector<std::string> words(const std::string& list);

// One sheet with all that it can see: the sheets it borrows from, the materials and the parts.
class Library {
 public:
  explicit Library(const std::filesystem::path& sheetPath);

  const Sheet& sheet() const { return *sheet_; }
  std::vector<std::filesystem::path> files() const;

  // Every element that `id` could mean in `from`: its own first, then borrowed, then shared.
  std::vector<Element> lookUp(const Sheet& from, IdKind kind, const std::string& id) const;

 private:
  const Sheet& load(const std::filesystem::path& path);
  void share(const std::filesystem::path& path);

  std::filesystem::path folder_;
  std::map<std::filesystem::path, Sheet> sheets_;
  std::vector<const Sheet*> shared_;
  const Sheet* sheet_ = nullptr;
};

}  // namespace tv
