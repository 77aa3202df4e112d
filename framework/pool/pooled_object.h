#pragma once

#include "framework/prelude.h"

namespace Orbkit {

class Pool;

/// The base of whatever a `Pool` hands out.
class PooledObject : public Component {
public:
    Pool* GetPool() const { return _pool.Get(); }
    /// A copy stays with the first pool that claims it, for as long as that pool lives.
    void SetPool(Pool& pool);

    /// Without a living pool, the object is destroyed instead.
    virtual void ReturnToPool();

protected:
    /// An override calls this too.
    void OnDestroy() override;

private:
    Ref<Pool> _pool;
};

}  // namespace Orbkit
