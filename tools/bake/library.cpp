/*
 * Loads an art sheet with the sheets it borrows from and the shared ones, and indexes their
 * elements by kind and id. The constructor loads shared sheets first, and load keeps one entry per
 * path, so a sheet reached again is not read again. Sheets and elements refer to each other by
 * plain pointers, which hold because entries of sheets_ stay in place as the map grows and the
 * trees are not changed after indexing.
 */
#include "bake/library.h"

#include <fmt/format.h>

#include <iterator>
#include <set>
#include <sstream>

namespace tv {
namespace {

namespace fs = std::filesystem;

// The nearest folder above the sheet that holds the materials.
fs::path artFolder(const fs::path& sheet) {
  // The walk ends at the file system's root without testing it. The fallback depends on the
  // current directory.
  for (fs::path folder = sheet.parent_path(); folder != folder.root_path();
       folder = folder.parent_path()) {
    if (fs::exists(folder / "materials.svg")) return folder;
  }
  return fs::absolute("assets/art");
}

void collectIds(Sheet& sheet, const XmlNode& node) {
  const Element element{&sheet, &node};
  if (node.tag == "style") throw element.error("<style> is not baked: use attributes");
  const std::string id = node.attribute("id");
  // emplace fails only if both kind and id match, so a shape and a gradient in one sheet may share
  // an id.
  if (!id.empty() && !sheet.ids.emplace(std::pair{kindOf(node), id}, &node).second) {
    throw element.error("this id is used twice");
  }
  for (const XmlNode& child : node.children) collectIds(sheet, child);
}

}  // namespace

std::runtime_error Element::error(const std::string& reason) const {
  const std::string id = node->attribute("id");
  return std::runtime_error(fmt::format("{}:{}: {}: {}", sheet->path.string(), node->line,
                                        id.empty() ? "<" + node->tag + ">" : "#" + id, reason));
}

IdKind kindOf(const XmlNode& node) {
  static const std::set<std::string> kResources{
      "linearGradient", "radialGradient", "pattern", "filter", "clipPath", "mask", "marker"};
  return kResources.contains(node.tag) ? IdKind::Resource : IdKind::Shape;
}

std::vector<std::string> words(const std::string& list) {
  std::istringstream stream(list);
  return {std::istream_iterator<std::string>(stream), {}};
}

Library::Library(const fs::path& sheetPath) {
  // Gives one file one spelling, so that it meets its own entry in sheets_.
  const fs::path path = fs::absolute(sheetPath).lexically_normal();
  folder_ = artFolder(path);
  share(folder_ / "materials.svg");
  if (fs::exists(folder_ / "parts")) {
    for (const auto& part : fs::directory_iterator(folder_ / "parts")) {
      if (part.path().extension() == ".svg") share(part.path());
    }
  }
  // If the sheet is itself the materials or a part, this returns the entry that share has already
  // loaded.
  sheet_ = &load(path);
}

std::vector<fs::path> Library::files() const {
  std::vector<fs::path> paths;
  for (const auto& [path, sheet] : sheets_) paths.push_back(path);
  return paths;
}

std::vector<Element> Library::lookUp(const Sheet& from, IdKind kind, const std::string& id) const {
  std::vector<Element> found;
  // Borrowing is not passed on: the sheets that a borrowed sheet uses are not searched.
  for (const auto& scope : {std::vector{&from}, from.uses, shared_}) {
    for (const Sheet* sheet : scope) {
      const auto entry = sheet->ids.find({kind, id});
      if (entry != sheet->ids.end()) found.push_back({sheet, entry->second});
    }
  }
  return found;
}

const Sheet& Library::load(const fs::path& path) {
  const auto [entry, isNew] = sheets_.try_emplace(path);
  Sheet& sheet = entry->second;
  // The entry exists before its file is read, so two sheets that use each other end here instead
  // of recursing for ever. Such a sheet may still be partly filled.
  if (!isNew) return sheet;

  sheet.path = path;
  sheet.root = readXml(path);
  collectIds(sheet, sheet.root);
  for (const XmlNode& node : sheet.root.children) {
    // Drawings are direct children of the root. Shapes deeper down can be referred to but are not
    // baked by themselves.
    if (node.tag == "defs" || kindOf(node) == IdKind::Resource) continue;
    if (node.attribute("id").empty()) throw Element{&sheet, &node}.error("a drawing needs an id");
    sheet.drawings.push_back(&node);
  }
  for (const std::string& name : words(sheet.root.attribute("data-uses"))) {
    const fs::path other = folder_ / (name + ".svg");
    if (!fs::exists(other)) throw Element{&sheet, &sheet.root}.error("unknown sheet " + name);
    sheet.uses.push_back(&load(other));
  }
  return sheet;
}

void Library::share(const fs::path& path) {
  const Sheet& sheet = load(path);
  for (const auto& [key, node] : sheet.ids) {
    for (const Sheet* other : shared_) {
      // Folder entries come in no fixed order, so if two shared sheets had the same id, its
      // meaning could change from one machine to another.
      if (other->ids.contains(key)) {
        throw Element{&sheet, node}.error("already defined in " + other->path.string());
      }
    }
  }
  shared_.push_back(&sheet);
}

}  // namespace tv
