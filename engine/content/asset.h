#pragma once

#include <memory>
#include <string>
#include <type_traits>

#include "engine/core/ref.h"

namespace Engine {

/// The base of whatever is loaded by name and shared: sprites, sounds, templates, configuration.
///
/// A configuration asset has a `Describe`, and is the file "<name>.json", whose "type" is its class.
/// Any other has a `static std::shared_ptr<T> Load(const std::string& name)` that throws `ContentError`.
class AssetBase {
public:
    /// Empty for an asset that was made in code or written inline.
    const std::string& AssetName() const { return _assetName; }

private:
    friend class Assets;

    std::string _assetName;
};

/// Keeps an asset loaded. Using an empty one throws.
template <class T>
class Asset {
public:
    Asset() = default;
    Asset(std::nullptr_t) {}
    template <class U>
        requires std::is_convertible_v<U*, T*>
    Asset(std::shared_ptr<U> asset) : _asset(std::move(asset)) {}

    T* Get() const { return _asset.get(); }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!_asset) ThrowEmpty();
        return *_asset;
    }
    explicit operator bool() const { return _asset != nullptr; }
    bool operator==(const Asset&) const = default;

private:
    std::shared_ptr<T> _asset;
};

}  // namespace Engine
