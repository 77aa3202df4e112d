#include "engine/content/template_expansion.h"

#include <algorithm>
#include <filesystem>

#include <nlohmann/json.hpp>

#include "engine/content/assets.h"

namespace Engine {
namespace {

Json EmptyNode(const std::string& name) {
    return {{"name", name}, {"children", Json::array()}};
}

Json* FindNode(Json& node, std::string_view path) {
    const size_t slash = path.find('/');
    for (Json& child : node["children"]) {
        if (child["name"].get_ref<const std::string&>() != path.substr(0, slash)) continue;
        return slash == std::string_view::npos ? &child : FindNode(child, path.substr(slash + 1));
    }
    return nullptr;
}

class Expander {
public:
    Json ExpandFile(const Json& tree, const std::string& file) {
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
            if (source.Has("template")) source.Attempt([&] { node = Include(source.Member("template")); });
            if (isNamed || parentPath.empty()) node["name"] = name;
            Apply(source, node, path);
        });
        return node;
    }

    const Json& Include(const Source& use) {
        const std::string file = use.Text() + ".json";
        if (std::ranges::count(_files, file) > 0) use.Fail(file + " includes itself");
        if (!_templates.contains(file)) {
            try {
                _templates[file] = ExpandFile(Service<Assets>().ReadJson(file), file);
            } catch (const ContentError& error) {
                use.Fail(error.what());
            }
        }
        return _templates[file];
    }

    /// Lays what `changes` says over `node`: fields replace fields, and children are added.
    void Apply(const Source& changes, Json& node, const std::string& path) {
        changes.ForEachMember([&](const std::string& key, const Source& value) {
            value.Attempt([&] { ApplyMember(key, value, node, path); });
        });
    }

    void ApplyMember(const std::string& key, const Source& value, Json& node, const std::string& path) {
        if (key == "template" || key == "partial" || key == "note") return;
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
            node[key].update(value.Raw());
        } else {
            node[key] = value.Raw();
        }
    }

    std::vector<std::string> _files;  // those being expanded, outermost first
    std::map<std::string, Json> _templates;
};

}  // namespace

Json ExpandTemplates(const Json& tree, const std::string& file) {
    return Expander().ExpandFile(tree, file);
}

}  // namespace Engine
