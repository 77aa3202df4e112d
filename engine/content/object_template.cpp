/*
 * Copies an object tree in two passes. The first makes the objects with their components and notes
 * which copy belongs to which original. The second copies the components' fields, and can by then
 * redirect references to objects that come later in the tree too. The copy stays dormant through
 * both passes and is woken last.
 */
#include "engine/content/object_template.h"

#include <unordered_map>

#include "engine/content/object_reader.h"
#include "engine/scene/stage.h"

namespace Engine {
namespace {

class TreeCopier {
public:
    /// Makes the objects and components, without their fields.
    Object& CopyShape(const Object& original, Object& parent) {
        const std::vector<Object*> children = original.Children();  // the parent may be the original
        Object& copy = parent.AddDormantChild(original.Name(), original.IsActive());
        _root = _root ? _root : &copy;
        _copies[&original] = &copy;
        copy.SetLayer(original.GetLayer());
        copy.SetLocalPosition(original.LocalPosition());
        copy.SetLocalEulerAngles({Vec2(original.LocalEulerAngles()), original.LocalAngle()});
        copy.SetLocalScale(original.LocalScale());
        for (int i = 0; i < original.ComponentCount(); ++i) {
            Component& component = original.ComponentAt(i);
            _copies[&component] = &copy.Add(component.GetType());
            _components.push_back(&component);
        }
        for (const Object* child : children) {
            // When the parent lies below the original, the walk comes upon the new copy among that
            // parent's children. Without this test it would copy the copy, and go on without end.
            if (child != _root) CopyShape(*child, copy);
        }
        return copy;
    }

    void CopyFields() {
        // A target outside the copied tree, or a null one, isn't in the map and stays as it is.
        const auto remap = [this](Tracked* target) {
            const auto found = _copies.find(target);
            return found == _copies.end() ? target : found->second;
        };
        for (Component* component : _components) {
            const Described from(*component);
            from.type->Copy(Described(*remap(component)).instance, from.instance, remap);
        }
    }

private:
    Object* _root = nullptr;
    std::unordered_map<const Tracked*, Tracked*> _copies;
    std::vector<Component*> _components;  // the originals, in tree order
};

}  // namespace

Object& Instantiate(const Object& original, Object* parent) {
    TreeCopier copier;
    Object& copy = copier.CopyShape(original, parent ? *parent : Service<Stage>().Root());
    copier.CopyFields();
    copy.Wake();
    return copy;
}

std::shared_ptr<ObjectTemplate> ObjectTemplate::Load(const std::string& name) {
    auto loaded = std::make_shared<ObjectTemplate>();
    loaded->_root = ReadObjectTree(name);
    return loaded;
}

}  // namespace Engine
