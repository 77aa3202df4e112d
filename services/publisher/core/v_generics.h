#pragma once

#include <vector>

#include "services/publisher/core/v_game_obj.h"
#include "services/publisher/core/v_sdk_exception.h"

namespace Vessa::VGenerics {

/// A component of the host object, or else the world's one `T`; made if it is missing.
template <class T>
T& GetInstance() {
    try {
        if constexpr (std::is_base_of_v<Engine::Component, T>) {
            return VGameObj::Instance().AddIfNotExist<T>();
        } else {
            return Engine::Service<T>();
        }
    } catch (const std::exception&) {
        throw VSdkException("Failed to created instance of type: " + Engine::TypeName(typeid(T)));
    }
}

/// The instances of an interface's implementations, in the order given, less those that can't be made.
template <class Interface, class... Implementations>
std::vector<Interface*> GetInstances() {
    std::vector<Interface*> all;
    (Engine::Guarded({}, [&] { all.push_back(&GetInstance<Implementations>()); }), ...);
    return all;
}

}  // namespace Vessa::VGenerics
