#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/function_ref.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/layer.h"

namespace Engine {

class Component;
class RectTransform;
struct TypeInfo;
template <class T>
class Type;
template <class T>
const TypeInfo& TypeOf();

/// Whether a search looks at inactive objects.
enum class Inactive { Skip, Include };

/// What stays the same when an object gets a new parent.
enum class Keep { WorldPlace, LocalPlace };

/// A node of the scene: a name, a transform, an active flag, a layer, components and children.
///
/// The game is flat. Depth only adds up from parent to child, and a turn about x or y shows as the
/// foreshortening that it would cause. Angles are degrees, counter-clockwise.
class Object final : public Tracked {
public:
    static void Describe(Type<Object>& type);

    /// A new active object, at the top of the scene if it has no parent.
    static Object& Create(std::string name, Object* parent = nullptr);
    ~Object() override;

    /// Destroys this object and all below it at the end of the frame.
    void Destroy();
    /// Whether that has been asked for it or for an object above it.
    bool IsDoomed() const;
    /// Moves this object to the top of the scene and keeps it when the scene changes.
    void KeepAcrossScenes();

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    std::string Path() const override;
    Layer GetLayer() const { return _layer; }
    void SetLayer(Layer layer) { _layer = layer; }

    bool IsActive() const { return _isActive; }
    bool IsActiveInHierarchy() const { return _isActiveInHierarchy; }
    /// Creates, enables or disables the components concerned before it returns.
    void SetActive(bool isActive);

    // The tree.

    /// Null at the top of the scene.
    Object* Parent() const;
    void SetParent(Object* parent, Keep keep = Keep::WorldPlace);
    /// True also for the object itself.
    bool IsWithin(const Object& ancestor) const;
    int ChildCount() const { return static_cast<int>(_children.size()); }
    Object& Child(int index) const { return *_children.at(static_cast<size_t>(index)); }
    /// A copy of the list, which is safe to walk while the tree changes.
    std::vector<Object*> Children() const;
    /// By a name, or by names joined with "/".
    Object* FindChild(std::string_view path) const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    /// Visits this object and those below it in tree order. The visitor must leave the tree as it is.
    void Visit(Inactive inactive, FunctionRef<void(Object&)> visit);

    // The transform.

    Vec3 LocalPosition() const { return _position; }
    Vec3 LocalEulerAngles() const;  ///< each in [0, 360)
    Vec3 LocalScale() const { return _scale; }
    void SetLocalPosition(Vec3 position);
    void SetLocalPosition(Vec2 position) { SetLocalPosition(Vec3(position, _position.z)); }
    void SetLocalEulerAngles(Vec3 angles);
    void SetLocalScale(Vec3 scale);
    void SetLocalScale(float scale) { SetLocalScale(Vec3(scale)); }

    Vec3 Position() const;
    Vec3 EulerAngles() const;  ///< each in [0, 360)
    Vec3 WorldScale() const;
    void SetPosition(Vec3 position);
    void SetPosition(Vec2 position) { SetPosition(Vec3(position, Position().z)); }
    void SetEulerAngles(Vec3 angles);

    /// The turn about z alone, as it was set: not wrapped.
    float LocalAngle() const { return _angles.z; }
    void SetLocalAngle(float degrees) { SetLocalEulerAngles({_angles.x, _angles.y, degrees}); }

    const Affine& LocalToWorld() const {
        if (_isWorldStale) RefreshWorld();
        return _world;
    }
    Vec3 ToWorld(Vec3 local) const;
    Vec3 ToLocal(Vec3 world) const;

    /// The rectangle of an interface element; null for other objects.
    RectTransform* FindRect() const { return _rect; }
    RectTransform& GetRect() const;

    // Components. `T` may be a base class or an interface.

    /// Adds a component; on an active object it is created and enabled before this returns.
    /// Needs "engine/content/type.h".
    template <class T>
    T& Add() {
        return static_cast<T&>(Add(TypeOf<T>()));
    }
    Component& Add(const TypeInfo& type);

    int ComponentCount() const { return static_cast<int>(_components.size()); }
    Component& ComponentAt(int index) const { return *_components.at(static_cast<size_t>(index)); }

    template <class T>
    T* Find() const;
    template <class T>
    std::vector<T*> FindAll() const;

    /// Throws if there is none.
    template <class T>
    T& Get() const {
        T* found = Find<T>();
        if (!found) ThrowEmpty();
        return *found;
    }

    template <class T>
    T& GetOrAdd() {
        T* found = Find<T>();
        return found ? *found : Add<T>();
    }

    /// On this object or the nearest above it, active or not.
    template <class T>
    T* FindInParents() const {
        if (T* found = Find<T>()) return found;
        return _parent ? _parent->FindInParents<T>() : nullptr;
    }

    /// On this object and below it, in tree order.
    template <class T>
    std::vector<T*> FindAllInChildren(Inactive inactive = Inactive::Skip) {
        std::vector<T*> all;
        Visit(inactive, [&](Object& object) {
            for (T* found : object.FindAll<T>()) all.push_back(found);
        });
        return all;
    }

    template <class T>
    T* FindInChildren(Inactive inactive = Inactive::Skip) {
        T* first = nullptr;
        Visit(inactive, [&](Object& object) { first = first ? first : object.Find<T>(); });
        return first;
    }

    // For loaders and copiers, which build a whole tree before any of it comes to life.

    /// The root of a tree that is no part of the scene, and whose components are never created.
    static std::unique_ptr<Object> CreateDetached(std::string name);
    /// A child that counts as inactive until `Wake` is called on it or above it.
    Object& AddDormantChild(std::string name, bool isActive);
    void Wake() { RefreshActivity(); }

private:
    friend class RectTransform;
    friend class Stage;

    explicit Object(std::string name);

    std::unique_ptr<Object> Detach();
    void Attach(std::unique_ptr<Object> child);
    void RefreshActivity();
    void SpreadActivity(std::vector<Component*>& concerned);
    void MarkWorldStale();
    void RefreshWorld() const;
    Vec3 InheritedAngles() const;
    Vec3 TurnSigns() const;

    std::string _name;
    Object* _parent = nullptr;  // the stage's root, for an object at the top of the scene
    std::vector<std::unique_ptr<Object>> _children;
    std::vector<std::unique_ptr<Component>> _components;
    RectTransform* _rect = nullptr;

    Vec3 _position{0};
    Vec3 _angles{0};
    Vec3 _scale{1};
    mutable Affine _world;
    mutable float _worldDepth = 0;
    mutable bool _isWorldStale = true;

    Layer _layer = Layer::Default;
    bool _isActive = true;
    bool _isActiveInHierarchy = false;
    bool _isStageRoot = false;
    bool _isKept = false;
    bool _isDoomed = false;
    bool _isDying = false;  // its destruction has begun
};

}  // namespace Engine
