/*
 * Turns a JSON tree into a detached tree of objects with their components. Templates are expanded
 * first; then `Build` walks the nodes, creating objects, setting their own fields and adding
 * components whose fields it leaves for later. Once the whole tree stands, `Read` fills the
 * components and finally validates them. References are resolved by `Find` through the callback in
 * each object's context, so the contexts and the name index must last as long as the reading does.
 */
#include "engine/content/object_reader.h"

#include <cctype>
#include <deque>
#include <limits>

#include <nlohmann/json.hpp>

#include "engine/content/template_expansion.h"
#include "engine/content/type_registry.h"
#include "engine/scene/rect_transform.h"

namespace Engine {
namespace {

/// Follows ".", ".." and the names of children.
Object* Follow(Object* object, std::string_view path) {
    // A step that leads nowhere gives null and ends the walk. "../Lamp/Bulb" goes to the parent,
    // its child Lamp, then that one's child Bulb; an empty path gives the starting object.
    while (object && !path.empty()) {
        const std::string_view step = path.substr(0, path.find('/'));
        // The last step has no slash after it, so the extra 1 is capped at what is left.
        path.remove_prefix(std::min(path.size(), step.size() + 1));
        if (step != ".") object = step == ".." ? object->Parent() : object->FindChild(step);
    }
    return object;
}

/// How many steps up from `from` the first object lies that has `target` within it.
int Remoteness(const Object& from, const Object& target) {
    // 0 for something below `from`, 1 for a sibling. Both must belong to one tree, for the climb
    // ends only at an ancestor they share.
    return target.IsWithin(from) ? 0 : 1 + Remoteness(*from.Parent(), target);
}

/// Builds all objects and components first, so that a field can refer to any of them.
class TreeReader {
public:
    explicit TreeReader(std::string file) : _file(std::move(file)) {}

    std::unique_ptr<Object> Read(const Json& tree) {
        std::unique_ptr<Object> root = Object::CreateDetached(tree["name"]);
        Build(tree, *root);
        for (const auto& [source, component] : _components) {
            source.Attempt([&] { component.type->Read(source, component.instance); });
        }
        // A separate pass, so that a component is validated only after the fields of all the
        // others have been read.
        for (const auto& [source, component] : _components)
            component.type->Validate(source, component.instance);
        return root;
    }

private:
    void Build(const Json& node, Object& object) {
        // Names needn't be unique; `Find` chooses among objects that share one.
        _objects.emplace(object.Name(), &object);
        // A deque leaves its elements in place as it grows at the end, so contexts handed out
        // earlier stay valid while children add theirs.
        const ReadContext& context = _contexts.emplace_back(ReadContext{
            .place = _file + ": " + object.Path(),
            .findObject = [this, &object](const std::string& reference, ReadContext::Filter fits) {
                return Find(object, reference, fits);
            }});

        const Source source(node, context);
        // Comes before the other members, whatever their order in the file, because `ReadMember`
        // refuses a "position" on an object that has a rect.
        if (source.Has("rect")) AddComponent(object, TypeOf<RectTransform>(), source.Member("rect"));
        source.ForEachMember([&](const std::string& key, const Source& value) {
            if (key == "name" || key == "children" || key == "rect") return;
            value.Attempt([&] { ReadMember(object, key, value); });
        });
        // Looking up a key in a const `Json` doesn't add it, so every node must have "children",
        // if only an empty list, and a "name".
        for (const Json& child : node["children"]) Build(child, object.AddDormantChild(child["name"], true));
    }

    void ReadMember(Object& object, const std::string& key, const Source& value) {
        // A capital marks a component, anything else a field of the object. What follows a '#' is
        // dropped, so "Light" and "Light#2" are distinct keys that name the same class.
        if (std::isupper(static_cast<unsigned char>(key[0]))) {
            const TypeInfo* type = Service<Assets>().Types().FindComponent(key.substr(0, key.find('#')));
            if (!type || !type->makeComponent) value.Fail("there is no such component");
            AddComponent(object, *type, value);
            return;
        }
        const FieldInfo* field = TypeOf<Object>().FindField(key);
        if (!field) value.Fail("an object has no such field");
        if (key == "position" && object.FindRect())
            value.Fail("an interface element is placed by its \"rect\"");
        // Read at once, unlike a component's fields, so a reference here could only find objects
        // built so far.
        field->Edit(&object, [&](void* target) { field->type->read(value, target); });
    }

    // The component exists from here on, so others can refer to it, but its fields wait for the
    // loop in `Read`.
    void AddComponent(Object& object, const TypeInfo& type, const Source& fields) {
        _components.emplace_back(fields, Described(object.Add(type)));
    }

    Object* Find(Object& from, std::string_view reference, ReadContext::Filter fits) const {
        // A path from the referring object itself names one place, so there is nothing to choose
        // between.
        if (reference.starts_with('.')) {
            Object* found = Follow(&from, reference);
            return found && fits(*found) ? found : nullptr;
        }
        // Only the first step is looked up by name: "Frog/Eye" finds every Frog, then follows
        // "Eye" from each. A plain "Frog" leaves an empty rest.
        const std::string_view name = reference.substr(0, reference.find('/'));
        const std::string_view rest = reference.substr(std::min(reference.size(), name.size() + 1));
        Object* nearest = nullptr;
        Object* rival = nullptr;
        int least = std::numeric_limits<int>::max();
        for (auto [entry, end] = _objects.equal_range(name); entry != end; ++entry) {
            Object* candidate = Follow(entry->second, rest);
            if (!candidate || !fits(*candidate)) continue;
            // Measured to the object that bears the first name, not to the end of the path.
            const int remoteness = Remoteness(from, *entry->second);
            if (remoteness > least) continue;
            // A tie makes the earlier one a rival, and a closer candidate clears it: distances 2,
            // 2, 1 give the last without complaint, while 2, 1, 1 are ambiguous.
            rival = remoteness == least ? nearest : nullptr;
            nearest = candidate;
            least = remoteness;
        }
        if (rival)
            throw ContentError(
                fmt::format("\"{}\" could be {} or {}", reference, rival->Path(), nearest->Path()));
        // Null if no object of that name fits.
        return nearest;
    }

    std::string _file;
    std::multimap<std::string, Object*, std::less<>> _objects;
    std::deque<ReadContext> _contexts;  // the sources point into it
    std::vector<std::pair<Source, Described>> _components;
};

}  // namespace

std::unique_ptr<Object> ReadObjectTree(const std::string& name) {
    return ReadObjectTree(Service<Assets>().ReadJson(name + ".json"), name + ".json");
}

std::unique_ptr<Object> ReadObjectTree(const Json& tree, const std::string& file) {
    // The reader and the expanded tree are temporaries that live until `Read` returns, which
    // covers all use of the sources and contexts.
    return TreeReader(file).Read(ExpandTemplates(tree, file));
}

}  // namespace Engine
