/*
 * Moves copies of one template between a waiting queue and a list of those in use. Handing out
 * takes from the front and appends to the active list, while a return goes the other way. Entries
 * can outlast their copies, so they are checked before use.
 */
#include "framework/pool/pool.h"

#include <algorithm>

namespace Orbkit {
namespace {

/// Takes the first copy off the list that isn't destroyed, or about to be.
PooledObject* TakeOldest(std::vector<Ref<PooledObject>>& copies) {
    while (!copies.empty()) {
        PooledObject* oldest = copies.front().Get();
        copies.erase(copies.begin());
        if (oldest && !oldest->Self().IsDoomed()) return oldest;
    }
    return nullptr;
}

}  // namespace

void Pool::Describe(Type<Pool>& type) {
    type.Field("_initializeAtAwake", &Pool::_initializeAtAwake);
    type.Field("_autoExpandPool", &Pool::_autoExpandPool);
    type.Field("_initPoolSize", &Pool::_initPoolSize);
    type.Field("_objectToPool", &Pool::_objectToPool).Required();
}

void Pool::OnCreate() {
    if (_initializeAtAwake) InitializePool();
}

void Pool::InitializePool() {
    // Going through ReturnToPool queues, deactivates and parents each new copy. A size of zero or
    // less adds none.
    for (int i = 0; i < _initPoolSize; ++i) ReturnToPool(CreateCopy());
}

PooledObject& Pool::CreateCopy() {
    PooledObject& copy = _objectToPool.Instantiate(&Self());
    // The claim must precede the first return, since ReturnToPool ignores a copy that belongs to
    // no pool.
    copy.SetPool(*this);
    return copy;
}

PooledObject* Pool::GetPooledObject() {
    PooledObject* copy = TakeOldest(_poolQueue);
    const bool isRecycled = !copy && !_autoExpandPool;
    // With growth off and A, B in use, A leaves the front and is appended again below, so the next
    // call gets B.
    if (!copy) copy = isRecycled ? TakeOldest(_activeObjects) : &CreateCopy();
    if (!copy) return nullptr;
    _activeObjects.emplace_back(copy);
    if (!isRecycled) copy->Self().SetActive(true);
    return copy;
}

// The lists are settled first, because a copy may return itself when it is disabled.
void Pool::ReturnToPool(PooledObject& copy) {
    if (copy.GetPool() != this || std::ranges::count(_poolQueue, Ref(copy)) > 0) return;
    Forget(copy);
    _poolQueue.emplace_back(copy);
    copy.Self().SetActive(false);
    copy.Self().SetParent(&Self());
}

void Pool::ReturnAllToPool() {
    // Walks a snapshot, because each return erases from _activeObjects.
    for (const Ref<PooledObject>& copy : Copies(_activeObjects)) {
        if (copy) ReturnToPool(*copy);
    }
}

void Pool::Forget(PooledObject& copy) {
    // A waiting copy's entry stays in _poolQueue until TakeOldest reaches and discards it.
    std::erase(_activeObjects, Ref(copy));
}

}  // namespace Orbkit
