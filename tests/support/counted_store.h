#pragma once

#include <string>

#include "framework/save/saveable.h"
#include "framework/singleton/singleton_mono.h"

namespace Testing {

/// The record of a `CountedStore`.
struct Amount {
    static void Describe(Engine::Type<Amount>& type) { type.Field("count", &Amount::count); }

    int count = 0;
};

/// A manager whose saved record is one count: `class Coins final : public CountedStore<Coins> {};`.
template <class T>
class CountedStore : public Orbkit::SingletonMono<T>, public Orbkit::Saveable<Amount> {
public:
    std::string SaveKey() const override { return Engine::TypeName(typeid(T)); }
    int Count() const { return Data().count; }
    void Add(int amount) { EditData().count += amount; }
};

}  // namespace Testing
