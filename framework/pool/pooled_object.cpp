/*
 * Ties an object to its pool: returning goes through that pool, and destruction removes it from
 * the active list.
 */
#include "framework/pool/pooled_object.h"

#include "framework/pool/pool.h"

namespace Orbkit {

void PooledObject::SetPool(Pool& pool) {
    if (!_pool) _pool = pool;
}

void PooledObject::ReturnToPool() {
    if (_pool) {
        _pool->ReturnToPool(*this);
    } else {
        Self().Destroy();
    }
}

void PooledObject::OnDestroy() {
    if (_pool) _pool->Forget(*this);
}

}  // namespace Orbkit
