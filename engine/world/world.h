#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/ref.h"

namespace Engine {

class TypeRegistry;

struct WorldSettings {
    const TypeRegistry* types = nullptr;      ///< what content can name; outlives the world
    std::vector<std::string> contentFolders;  ///< searched in order
    uint64_t seed = 0;
    std::optional<int64_t> wallStartMs;  ///< see `Clock`
};

/// The places in a frame where the engine's systems do their work, in order.
enum class Phase {
    Input,     ///< touches and keys
    Contacts,  ///< after each fixed step; then come the starts, updates and coroutines
    Tweens,
    Animation,  ///< then come the late updates
    Layout,
    Draw,  ///< then come the end-of-frame waits, destruction and the change of scene
    FrameEnd,
};

/// One run of the game, from launch to quit. It owns all state, and there is one at a time.
class World {
public:
    explicit World(const WorldSettings& settings);
    World(const World&) = delete;
    World& operator=(const World&) = delete;
    /// Ends the coroutines, destroys the scene, then the objects that outlive scenes, and ends the
    /// services, newest first.
    ~World();

    static World& Current();

    void RunFrame(double realSeconds);
    Event<>& On(Phase phase) { return _phases[static_cast<size_t>(phase)]; }

    /// The app's life, which each created component on an active object is told.
    void SetPaused(bool isPaused);
    void SetFocused(bool isFocused);
    void Quit();

    /// Raised when every component has been told of a pause, a change of focus or the quit.
    Event<> OnAllTold;
    /// The last word: every scope guard and `OnDestroy` has run, but the objects that outlive scenes can
    /// still be read.
    Event<> OnEnding;

    bool IsPaused() const { return _isPaused; }
    bool IsFocused() const { return _isFocused; }
    bool IsQuitting() const { return _isQuitting; }

    /// The world's one `T`, or null if it has none yet.
    template <class T>
    T* Find() const {
        const size_t key = KeyOf<T>();
        return key < _servicesByKey.size() ? static_cast<T*>(_servicesByKey[key]) : nullptr;
    }

    /// Makes the world's one `T`, for a service that needs arguments or implements an interface.
    template <class T, class Implementation = T, class... Args>
    Implementation& Install(Args&&... args) {
        auto* service = new Implementation(std::forward<Args>(args)...);
        Adopt(KeyOf<T>(), static_cast<T*>(service),
              {service, [](void* erased) { delete static_cast<Implementation*>(erased); }});
        return *service;
    }

private:
    using ErasedPointer = std::unique_ptr<void, void (*)(void*)>;
    struct OwnedService {
        size_t key;
        ErasedPointer instance;
    };

    static size_t NewKey();
    template <class T>
    static size_t KeyOf() {
        static const size_t key = NewKey();
        return key;
    }

    void Adopt(size_t key, void* service, ErasedPointer owner);
    void RunFixedSteps();

    std::array<Event<>, static_cast<size_t>(Phase::FrameEnd) + 1> _phases;
    std::vector<void*> _servicesByKey;
    std::vector<OwnedService> _services;  // oldest first
    double _fixedTime = 0;
    bool _isPaused = false;
    bool _isFocused = true;
    bool _isQuitting = false;
};

/// The world's one `T`, made on first use if it can be. This is where state that would otherwise be
/// static lives, so that it ends with the world. Main thread only.
template <class T>
T& Service() {
    World& world = World::Current();
    if (T* service = world.Find<T>()) return *service;
    if constexpr (std::is_default_constructible_v<T>) {
        return world.Install<T>();
    } else {
        ThrowEmpty();
    }
}

}  // namespace Engine
