#pragma once

#include <vector>

#include "framework/pool/pooled_object.h"

namespace Orbkit {

/// Reuses copies of one template. Those that wait are inactive children of the pool's object.
class Pool final : public Component {
public:
    static void Describe(Type<Pool>& type);

    const TemplateOf<PooledObject>& ObjectToPool() const { return _objectToPool; }

    /// Adds `_initPoolSize` waiting copies.
    void InitializePool();

    /// The copy that has waited longest, activated; or else a new one. A pool that may not grow hands out
    /// again, just as it is, the copy that has been out longest, and gives null if it has none at all.
    PooledObject* GetPooledObject();

    /// The same, as the template's own class. Throws where that gives null.
    template <std::derived_from<PooledObject> T>
    T& Get() {
        return *Ref(dynamic_cast<T*>(GetPooledObject()));
    }

    /// Ignores a copy that is another pool's, or is waiting already.
    void ReturnToPool(PooledObject& copy);
    void ReturnAllToPool();
    /// For a copy that is being destroyed.
    void Forget(PooledObject& copy);

private:
    using Copies = std::vector<Ref<PooledObject>>;  // oldest first

    void OnCreate() override;
    PooledObject& CreateCopy();

    bool _initializeAtAwake = true;
    bool _autoExpandPool = true;
    int _initPoolSize = 5;
    TemplateOf<PooledObject> _objectToPool;
    Copies _poolQueue;
    Copies _activeObjects;
};

}  // namespace Orbkit
