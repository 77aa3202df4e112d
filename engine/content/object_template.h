#pragma once

#include <memory>
#include <string>

#include "engine/content/assets.h"
#include "engine/scene/component.h"

namespace Engine {

/// Copies an object and all below it, field by field; references among them lead to the copies. The copy
/// keeps the original's local place and active flag, and is created and enabled before this returns.
Object& Instantiate(const Object& original, Object* parent = nullptr);

/// Copies a component's object, and returns the same component of the copy.
template <std::derived_from<Component> T>
T& Instantiate(const T& original, Object* parent = nullptr) {
    return Instantiate(original.Self(), parent).template Get<T>();
}

/// An object tree from a file, kept as a model that can be read and copied but never comes to life.
class ObjectTemplate : public AssetBase {
public:
    static std::shared_ptr<ObjectTemplate> Load(const std::string& name);

    const Object& Root() const { return *_root; }

private:
    std::unique_ptr<Object> _root;
};

/// A field that names a template whose root has a `T`; any template, for `Object`.
template <class T>
class TemplateOf {
public:
    TemplateOf() = default;
    explicit TemplateOf(Asset<ObjectTemplate> asset) : _asset(std::move(asset)) {}

    T& Instantiate(Object* parent = nullptr) const { return Engine::Instantiate(Model(), parent); }

    const T& Model() const {
        if constexpr (std::is_same_v<T, Object>) {
            return _asset->Root();
        } else {
            return _asset->Root().template Get<T>();
        }
    }

    const Asset<ObjectTemplate>& GetAsset() const { return _asset; }
    explicit operator bool() const { return static_cast<bool>(_asset); }

private:
    Asset<ObjectTemplate> _asset;
};

template <class T>
struct Codec<TemplateOf<T>> {
    static void Read(const Source& source, TemplateOf<T>& value) {
        auto asset = source.As<Asset<ObjectTemplate>>();
        if constexpr (!std::is_same_v<T, Object>) {
            if (asset && !asset->Root().template Find<T>()) {
                source.Fail("the root of " + source.Text() + " has no " + TypeName(typeid(T)));
            }
        }
        value = TemplateOf<T>(std::move(asset));
    }
    static void Write(const Sink& sink, const TemplateOf<T>& value) { sink.Put(value.GetAsset()); }
};

}  // namespace Engine
