/*
 * Keeps the tree of scene objects: ownership, order, activity and components. A parent owns its
 * children through unique pointers, and objects at the top hang under the stage's hidden root,
 * from which being live passes down. Attach and Detach leave activity alone, so a move takes
 * effect on components only once RefreshActivity or SpreadActivity has run. Destroy merely queues
 * the object with the stage.
 */
#include "engine/scene/object.h"

#include <algorithm>
#include <stdexcept>

#include "engine/content/type.h"
#include "engine/scene/component.h"
#include "engine/scene/rect_transform.h"
#include "engine/scene/stage.h"
#include "engine/world/world.h"

namespace Engine {

void Object::Describe(Type<Object>& type) {
    using SetVector = void (Object::*)(Vec3);
    type.Property("active", &Object::IsActive, &Object::SetActive);
    type.Property("layer", &Object::GetLayer, &Object::SetLayer);
    // The cast picks the Vec3 overload; the bare name would be ambiguous beside the Vec2 one.
    type.Property("position", &Object::LocalPosition, static_cast<SetVector>(&Object::SetLocalPosition));
    type.Property("angles", &Object::LocalEulerAngles, &Object::SetLocalEulerAngles);
    // Reads z as it was set, while "angles" reads it wrapped: after setting 450, this gives 450
    // and "angles" gives 90.
    type.Property("rotation", &Object::LocalAngle, &Object::SetLocalAngle);
    type.Property("scale", &Object::LocalScale, static_cast<SetVector>(&Object::SetLocalScale));
    type.Operation("SetActive", &Object::SetActive);
    type.Operation("SetScale", static_cast<void (Object::*)(float)>(&Object::SetLocalScale));
    type.Operation("Destroy", &Object::Destroy);
}

Object::Object(std::string name) : _name(std::move(name)) {}

Object::~Object() = default;

Object& Object::Create(std::string name, Object* parent) {
    Object& object = (parent ? *parent : Service<Stage>().Root()).AddDormantChild(std::move(name), true);
    object.Wake();
    return object;
}

std::unique_ptr<Object> Object::CreateDetached(std::string name) {
    return std::unique_ptr<Object>(new Object(std::move(name)));
}

Object& Object::AddDormantChild(std::string name, bool isActive) {
    Attach(CreateDetached(std::move(name)));
    // Sets only the object's own flag. _isActiveInHierarchy stays false until a refresh reaches
    // the child, which keeps it dormant.
    _children.back()->_isActive = isActive;
    return *_children.back();
}

void Object::Destroy() {
    if (!std::exchange(_isDoomed, true)) Service<Stage>().Doom(*this);
}

bool Object::IsDoomed() const {
    return _isDoomed || _isDying || (_parent && _parent->IsDoomed());
}

void Object::KeepAcrossScenes() {
    // Must end up directly under the stage's root, because ReplaceScene looks at _isKept on the
    // root's own children only.
    SetParent(nullptr);
    _isKept = true;
}

std::string Object::Path() const {
    return Parent() ? Parent()->Path() + "/" + _name : _name;
}

void Object::SetActive(bool isActive) {
    if (std::exchange(_isActive, isActive) != isActive) RefreshActivity();
}

// All flags are settled before any component is told, and telling one does only what is still due, so a
// callback may activate or deactivate anything, this object included.
void Object::RefreshActivity() {
    // The list is shared by nested calls, each using the part above its own start. If an outer
    // call holds entries 0 to 2 and a callback adds two, the inner call works on 3 and 4, then
    // cuts back to 3. Indices are used because growth may move the storage.
    std::vector<Component*>& concerned = Service<Stage>()._concerned;
    const size_t first = concerned.size();
    SpreadActivity(concerned);
    const size_t end = concerned.size();
    for (size_t i = first; i < end; ++i) concerned[i]->CreateIfDue();
    for (size_t i = first; i < end; ++i) concerned[i]->EnableOrDisableIfDue();
    concerned.resize(first);
}

void Object::SpreadActivity(std::vector<Component*>& concerned) {
    const bool isLive = _isActive && !_isDying && _parent && _parent->_isActiveInHierarchy;
    // An unchanged object ends the walk, since nothing below it can change either. The new value
    // must be stored before the children are visited, because they read it from their parent. A
    // detached root has no parent and so is never live.
    if (std::exchange(_isActiveInHierarchy, isLive) == isLive) return;
    for (const auto& component : _components) concerned.push_back(component.get());
    for (const auto& child : _children) child->SpreadActivity(concerned);
}

Object* Object::Parent() const {
    return _parent && !_parent->_isStageRoot ? _parent : nullptr;
}

void Object::SetParent(Object* parent, Keep keep) {
    Object& adopter = parent ? *parent : Service<Stage>().Root();
    if (&adopter == _parent || _isDying) return;
    // Refuses the root of a detached tree, which no parent owns, and any move that would make a
    // cycle.
    if (!_parent || adopter.IsWithin(*this))
        throw std::logic_error(Path() + " can't go under " + adopter.Path());

    // World values are taken before the move, as they depend on the old parent.
    const Vec3 position = Position();
    const Vec3 angles = EulerAngles();
    const Vec3 scale = WorldScale();
    adopter.Attach(Detach());
    if (_rect) _rect->Place();
    if (keep == Keep::WorldPlace) {
        const Vec3 inherited = adopter.WorldScale();
        for (int axis = 0; axis < 3; ++axis) {
            // A world scale of 6 under an inherited 2 gives 3. Where the inherited scale is 0, the
            // local one stays.
            if (inherited[axis] != 0) _scale[axis] = scale[axis] / inherited[axis];
        }
        SetEulerAngles(angles);
        SetPosition(position);
    }
    RefreshActivity();
}

std::unique_ptr<Object> Object::Detach() {
    const auto place = _parent->_children.begin() + SiblingIndex();
    // Ownership is taken out first; erasing the full slot would destroy the object.
    std::unique_ptr<Object> self = std::move(*place);
    _parent->_children.erase(place);
    _parent = nullptr;
    return self;
}

void Object::Attach(std::unique_ptr<Object> child) {
    child->_parent = this;
    child->MarkWorldStale();
    _children.push_back(std::move(child));
}

bool Object::IsWithin(const Object& ancestor) const {
    return this == &ancestor || (_parent && _parent->IsWithin(ancestor));
}

std::vector<Object*> Object::Children() const {
    std::vector<Object*> children;
    children.reserve(_children.size());
    for (const auto& child : _children) children.push_back(child.get());
    return children;
}

Object* Object::FindChild(std::string_view path) const {
    const size_t slash = path.find('/');
    for (const auto& child : _children) {
        if (child->_name != path.substr(0, slash)) continue;
        return slash == std::string_view::npos ? child.get() : child->FindChild(path.substr(slash + 1));
    }
    return nullptr;
}

int Object::SiblingIndex() const {
    if (!_parent) return 0;
    const auto& siblings = _parent->_children;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Object>::get) -
                            siblings.begin());
}

void Object::SetSiblingIndex(int index) {
    if (!_parent) return;
    const auto from = _parent->_children.begin() + SiblingIndex();
    const auto to = _parent->_children.begin() + std::clamp(index, 0, _parent->ChildCount() - 1);
    if (from < to) {
        // Only the objects between the two places shift. Moving A to index 2 in A B C D gives B C
        // A D. The clamp above lets SetAsLastSibling pass the child count itself.
        std::rotate(from, from + 1, to + 1);
    } else {
        std::rotate(to, from, from + 1);
    }
}

void Object::SetAsLastSibling() {
    if (_parent) SetSiblingIndex(_parent->ChildCount());
}

void Object::Visit(Inactive inactive, FunctionRef<void(Object&)> visit) {
    if (inactive == Inactive::Skip && !_isActiveInHierarchy) return;
    visit(*this);
    for (const auto& child : _children) child->Visit(inactive, visit);
}

RectTransform& Object::GetRect() const {
    if (!_rect) throw std::logic_error(Path() + " has no rectangle");
    return *_rect;
}

Component& Object::Add(const TypeInfo& type) {
    Component& component = *_components.emplace_back(type.makeComponent());
    component._object = this;
    component._type = &type;
    if (auto* rect = dynamic_cast<RectTransform*>(&component)) {
        // The rectangle is known and placed before the component is created, so its callbacks
        // already find a valid size.
        _rect = rect;
        rect->Place();
    }
    component.CreateIfDue();
    component.EnableOrDisableIfDue();
    return component;
}

}  // namespace Engine
