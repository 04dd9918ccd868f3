/*
 * Builds a scene from JSON in passes. The first creates the whole tree, following includes and
 * expanding templates; the next ones add masks, components, buttons and tweens, which may refer to
 * any object in it. Then leftover keys are rejected, and the new components are woken last. Errors
 * pick up the file's and the object's name on their way out.
 */
#include "engine/scene_loader.h"

#include <fmt/core.h>

#include <algorithm>
#include <deque>
#include <filesystem>

#include "engine/engine.h"
#include "engine/scene_parts.h"
#include "engine/scene_templates.h"

namespace tv {
namespace {

using nlohmann::json;

// Gives whatever goes wrong in `action` the file's and the object's name.
template <class Action>
void blaming(const Fields& fields, Action action) {
  try {
    action();
  } catch (const FatalError&) {
    // Already carries the name of the innermost object at fault; naming it again at each outer
    // level would bury that.
    throw;
  } catch (const std::exception& failure) {
    fields.fail(failure.what());
  }
}

class SceneReader {
 public:
  void read(const std::string& name) {
    Scene& scene = engine().scene;
    // Components kept from earlier scenes come before this index and must not be woken again.
    const std::size_t keptComponents = scene.components().size();

    readCommonTemplates();
    readFile(name, scene.root());
    // Each pass finishes for all objects before the next begins, so a button can use a handler
    // bound by a component further down the file.
    for (const auto pass : {readMasks, readComponents, readButton, readTweens}) {
      for (Entry& entry : entries_) blaming(entry.fields, [&] { pass(entry.fields, *entry.node); });
    }
    // Has to wait for the last pass, as every pass reads its own keys from the same fields.
    for (const Entry& entry : entries_) entry.fields.rejectUnread();

    // A copy, because awake() may attach components and so move the scene's own list.
    const auto components = scene.components();
    for (std::size_t i = keptComponents; i < components.size(); ++i) {
      engine().steps.run("a component's wake-up", [&] { components[i]->awake(); });
    }
  }

 private:
  struct Entry {
    Node* node;
    Fields fields;
  };

  void readCommonTemplates() {
    // With the error code a missing folder gives an empty loop; without it the iterator would
    // throw.
    std::error_code noFolder;
    for (const auto& file : std::filesystem::directory_iterator(folder_ + "templates", noFolder)) {
      if (file.path().extension() == ".json") readFile(file.path().string(), engine().scene.root());
    }
  }

  void readFile(const std::string& name, Node& parent) {
    SceneSource& source = sources_.emplace_back();
    source.file = name.ends_with(".json") ? name : folder_ + name + ".json";
    Fields file(documents_.emplace_back(readJsonAsset(source.file)), source, "");
    // Holds the files being read right now, not all that were read, so including one file twice in
    // a row is allowed while a circle is caught.
    if (std::find(open_.begin(), open_.end(), name) != open_.end()) file.fail("includes itself");

    open_.push_back(name);
    source.sheet = file.text("art", "");
    // Comes before the objects, which may use these templates at once.
    if (file.has("templates")) blaming(file, [&] { templates_.add(file.raw("templates")); });
    readObjects(file, "objects", source, parent);
    file.rejectUnread();
    open_.pop_back();
  }

  void readObjects(Fields& holder, const std::string& key, SceneSource& source, Node& parent) {
    if (!holder.has(key)) return;
    if (!holder.raw(key).is_array()) holder.fail(fmt::format("\"{}\" must be a list", key));
    // Counts across included files too, and lets expand() stop a template whose children use that
    // same template.
    ++depth_;
    for (const json& written : holder.raw(key)) {
      blaming(holder, [&] { readObject(written, source, parent); });
    }
    --depth_;
  }

  void readObject(const json& written, SceneSource& source, Node& parent) {
    const json* values = &written;
    Fields asWritten(written, source, written.is_object() ? written.value("name", "") : "");
    if (asWritten.has("include")) {
      // An include makes no node of its own: the file's objects go straight under this parent.
      readFile(asWritten.text("include"), parent);
      asWritten.rejectUnread();
      return;
    }
    if (asWritten.has("use")) {
      blaming(asWritten,
              [&] { values = &documents_.emplace_back(templates_.expand(written, depth_)); });
    }

    Fields fields(*values, source, values->value("name", parent.name));
    Node& node = engine().scene.create(parent, readNodeData(fields, parent));
    source.objects.emplace(node.name, Object(node.shared_from_this()));
    // `fields` is moved from here, so the code below works on the stored one. The deque keeps that
    // reference valid while the recursion adds more entries.
    entries_.push_back({&node, std::move(fields)});

    Fields& kept = entries_.back().fields;
    readSoundAndParticles(kept, node);
    readObjects(kept, "children", source, node);
    readObjects(kept, "siblings", source, parent);
  }

  const std::string folder_ = engine().assets.folder() + "/scenes/";
  SceneTemplates templates_;
  std::vector<std::string> open_;
  int depth_ = 0;
  // Deques, because what they hold is pointed at while they grow.
  std::deque<json> documents_;
  std::deque<SceneSource> sources_;
  std::deque<Entry> entries_;
};

}  // namespace

void readScene(const std::string& name) { SceneReader().read(name); }

}  // namespace tv
