/*
 * Turns a written object tree into one without templates, by putting a template's own expansion
 * where it is used and laying the user's changes over it. `Expand` handles one object and is
 * called again for its children; a template leads through `Include` to `ExpandFile`, which fills
 * in the arguments and starts at the other file's root. Files and finished expansions are kept for
 * one `ExpandTemplates` call.
 */
#include "engine/content/template_expansion.h"

#include <algorithm>
#include <filesystem>

#include <nlohmann/json.hpp>

#include "engine/content/assets.h"

namespace Engine {
namespace {

// Nodes keep a text "name" and a list "children" from here on, which `FindNode` relies on;
// `ApplyMember` handles both keys before it comes to the branch that erases.
Json EmptyNode(const std::string& name) {
    return {{"name", name}, {"children", Json::array()}};
}

Json* FindNode(Json& node, std::string_view path) {
    const size_t slash = path.find('/');
    for (Json& child : node["children"]) {
        // The first child of that name decides: for "arm/hand", only the first "arm" is searched
        // for "hand".
        if (child["name"].get_ref<const std::string&>() != path.substr(0, slash)) continue;
        return slash == std::string_view::npos ? &child : FindNode(child, path.substr(slash + 1));
    }
    return nullptr;
}

/// Replaces each text "$name" with the argument of that name.
void Substitute(Json& value, const Json& arguments) {
    if (value.is_structured()) {
        for (Json& part : value) Substitute(part, arguments);
    } else if (const auto* text = value.get_ptr<const std::string*>(); text && text->starts_with('$')) {
        // The whole value is replaced, so "$size" with the argument 3 becomes a number. What is
        // put in isn't searched again, and an unknown name stays as written.
        if (const auto found = arguments.find(text->substr(1)); found != arguments.end()) value = *found;
    }
}

/// The parameters that a template declares, with what a use of it gives in place of their defaults.
Json ArgumentsFor(const Json& tree, const Source& use) {
    Json arguments = tree.contains("parameters") ? tree["parameters"] : Json::object();
    if (use.Has("with")) {
        use.Member("with").ForEachMember([&](const std::string& name, const Source& value) {
            if (!arguments.contains(name)) value.Fail("the template has no such parameter");
            arguments[name] = value.Raw();
        });
    }
    for (const auto& [name, value] : arguments.items()) {
        // A null default thus marks a parameter that must be given, and giving null fails as well.
        if (value.is_null()) use.FailAt("with", "the template needs \"" + name + "\"");
    }
    return arguments;
}

class Expander {
public:
    Json ExpandFile(Json tree, const std::string& file, const Json& arguments) {
        if (!arguments.empty()) Substitute(tree, arguments);
        _files.push_back(file);
        Json node = Expand(tree, "", std::filesystem::path(file).stem());
        _files.pop_back();
        return node;
    }

private:
    Json Expand(const Json& written, const std::string& parentPath, std::string name) {
        const bool isNamed = written.contains("name") && written["name"].is_string();
        if (isNamed) name = written["name"];
        const std::string path = parentPath.empty() ? name : parentPath + "/" + name;
        const ReadContext context{.place = _files.back() + ": " + path};
        const Source source(written, context);

        Json node = EmptyNode(name);
        source.Attempt([&] {
            if (source.Has("template")) source.Attempt([&] { node = Include(source); });
            // A child without a name of its own keeps that of its template's root, not the
            // "Object" passed in. The root of a file takes its own name or the file's stem
            // instead.
            if (isNamed || parentPath.empty()) node["name"] = name;
            Apply(source, node, path);
        });
        return node;
    }

    Json Include(const Source& use) {
        const Source path = use.Member("template");
        const std::string file = path.Text() + ".json";
        if (std::ranges::count(_files, file) > 0) path.Fail(file + " includes itself");
        // Nested expansions add to `_written`, but a std::map keeps references to its entries
        // valid. `ExpandFile` takes a copy, so substitution leaves the kept file as written.
        const Json& tree = Read(file, path);
        const Json arguments = ArgumentsFor(tree, use);
        // The key holds the arguments with defaults filled in, so a use that spells out a default
        // shares the entry of one that omits it.
        const std::string key = file + arguments.dump();
        if (!_expanded.contains(key)) _expanded[key] = ExpandFile(tree, file, arguments);
        return _expanded[key];
    }

    const Json& Read(const std::string& file, const Source& path) {
        try {
            if (!_written.contains(file)) _written[file] = Service<Assets>().ReadJson(file);
        } catch (const ContentError& error) {
            path.Fail(error.what());
        }
        return _written[file];
    }

    /// Lays what `changes` says over `node`: fields replace fields, and children are added.
    void Apply(const Source& changes, Json& node, const std::string& path) {
        changes.ForEachMember([&](const std::string& key, const Source& value) {
            if (key == "with" && changes.Has("template")) return;
            value.Attempt([&] { ApplyMember(key, value, node, path); });
        });
    }

    void ApplyMember(const std::string& key, const Source& value, Json& node, const std::string& path) {
        if (key == "template" || key == "partial" || key == "note" || key == "parameters") return;
        if (key == "name") {
            node[key] = value.Text();
        } else if (key == "children") {
            for (size_t i = 0; i < value.Size(); ++i)
                node[key].push_back(Expand(value.At(i).Raw(), path, "Object"));
        } else if (key == "overrides") {
            value.ForEachMember([&](const std::string& childPath, const Source& changes) {
                changes.Attempt([&] {
                    Json* child = FindNode(node, childPath);
                    if (!child) changes.Fail("the template has no such object");
                    if (changes.Has("template")) changes.FailAt("template", "an override can't change it");
                    Apply(changes, *child, path + "/" + childPath);
                });
            });
        } else if (value.IsNull()) {
            node.erase(key);
        } else if (value.IsMap() && node.contains(key) && node[key].is_object()) {
            // The merge is one level deep: {"a": 1, "b": 2} changed by {"b": 3} gives {"a": 1,
            // "b": 3}, while a map inside is replaced whole.
            node[key].update(value.Raw());
        } else {
            node[key] = value.Raw();
        }
    }

    std::vector<std::string> _files;        // those being expanded, outermost first
    std::map<std::string, Json> _written;   // by file
    std::map<std::string, Json> _expanded;  // by file and arguments
};

}  // namespace

Json ExpandTemplates(const Json& tree, const std::string& file) {
    // A tree expanded by itself takes its declared defaults as arguments. Without any, the null
    // passed here counts as empty and substitution is skipped.
    return Expander().ExpandFile(tree, file, tree.contains("parameters") ? tree["parameters"] : Json());
}

}  // namespace Engine
