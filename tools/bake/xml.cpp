/*
 * Reads an XML file into a tree of nodes, and escapes text for XML. GLib's parser calls back on
 * start tags, end tags and runs of text; the callbacks share a Reader, whose stack holds the
 * elements not yet closed. A closed element moves into the one beneath it, so the root ends up in
 * the bottom node. Errors of the parser and of the callbacks surface as one exception after
 * parsing has stopped.
 */
#include "bake/xml.h"

#include <fmt/format.h>
#include <glib.h>

#include <fstream>
#include <stdexcept>

namespace tv {
namespace {

struct Reader {
  // Starts with one nameless node, so that the root too has a parent to move into when it closes.
  std::vector<XmlNode> open{1};
  std::string lastId;
};

void onStart(GMarkupParseContext* context, const char* tag, const char** names, const char** values,
             void* data, GError** error) {
  auto& reader = *static_cast<Reader*>(data);
  XmlNode node{.tag = tag};
  g_markup_parse_context_get_position(context, &node.line, nullptr);
  for (; *names; ++names, ++values) {
    const std::string name = g_str_equal(*names, "xlink:href") ? "href" : *names;
    if (name == "id") reader.lastId = *values;
    // As xlink:href is stored as href, an element with both counts as giving it twice. An error
    // that is already set is kept, since GLib does not allow setting one over another.
    if (!node.attributes.emplace(name, *values).second && !*error) {
      g_set_error(error, G_MARKUP_ERROR, G_MARKUP_ERROR_PARSE, "line %d: %s is given twice",
                  node.line, *names);
    }
  }
  reader.open.push_back(std::move(node));
}

void onEnd(GMarkupParseContext*, const char*, void* data, GError**) {
  auto& open = static_cast<Reader*>(data)->open;
  XmlNode node = std::move(open.back());
  open.pop_back();
  open.back().children.push_back(std::move(node));
}

void onText(GMarkupParseContext*, const char* text, gsize length, void* data, GError**) {
  XmlNode& parent = static_cast<Reader*>(data)->open.back();
  // Other text, such as the indentation between shapes, is dropped. Text before and after a tspan
  // becomes separate children, which keeps the reading order.
  if (parent.tag == "text" || parent.tag == "tspan") {
    parent.children.push_back({.text = {text, length}});
  }
}

}  // namespace

std::string XmlNode::attribute(const std::string& name) const {
  const auto found = attributes.find(name);
  return found == attributes.end() ? "" : found->second;
}

XmlNode readXml(const std::filesystem::path& path) {
  std::ifstream file(path);
  if (!file) throw std::runtime_error(fmt::format("{}: cannot be read", path.string()));
  const std::string text(std::istreambuf_iterator<char>(file), {});

  Reader reader;
  const GMarkupParser parser{onStart, onEnd, onText};
  GMarkupParseContext* context = g_markup_parse_context_new(&parser, {}, &reader, nullptr);
  GError* error = nullptr;
  if (g_markup_parse_context_parse(context, text.data(), std::ssize(text), &error)) {
    // Finds elements that are still open when the text ends. It is skipped after a failed parse,
    // which has set the error already.
    g_markup_parse_context_end_parse(context, &error);
  }
  g_markup_parse_context_free(context);

  if (error) {
    const std::string reason = error->message;
    g_error_free(error);
    throw std::runtime_error(fmt::format("{}: malformed XML{}: {}", path.string(),
                                         reader.lastId.empty() ? "" : " near #" + reader.lastId,
                                         reason));
  }
  auto& roots = reader.open.front().children;
  if (roots.size() != 1) {
    throw std::runtime_error(fmt::format("{}: needs exactly one root element", path.string()));
  }
  return std::move(roots.front());
}

std::string escapeXml(const std::string& text) {
  char* escaped = g_markup_escape_text(text.data(), std::ssize(text));
  std::string result = escaped;
  g_free(escaped);
  return result;
}

}  // namespace tv
