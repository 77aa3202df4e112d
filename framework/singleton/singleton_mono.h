#pragma once

#include "framework/prelude.h"

namespace Orbkit {

/// The base of a manager: `class Bank final : public SingletonMono<Bank>`. The first one to be created
/// is kept across scenes; the object of any later one is destroyed.
template <class T>
class SingletonMono : public Component {
public:
    /// The one instance: found in the scene, or else made on an object of its own.
    ///
    /// Managers stay within reach while the world is taken down, so any `OnDisable`, `OnDestroy` or scope
    /// guard may call this. C++ destructors come later, and must use `Existing`.
    static T& I() {
        Claim& claim = Service<Claim>();
        if (!claim.instance && !claim.isApplicationQuit) {
            claim.instance = FindInWorld<T>();
            if (!claim.instance) Object::Create("[" + TypeName(typeid(T)) + "]").Add<T>();
        }
        return *claim.instance;
    }

    /// The instance if there is one; nothing is searched or made.
    static T* Existing() { return Service<Claim>().instance.Get(); }

protected:
    /// An override calls this first.
    void OnCreate() override {
        Ref<T>& instance = Service<Claim>().instance;
        if (!instance) instance = static_cast<T*>(this);
        if (IsDuplicate()) {
            Self().Destroy();
        } else {
            Self().KeepAcrossScenes();
        }
    }

    void OnAppQuit() override { Service<Claim>().isApplicationQuit = true; }

    /// Another component is the instance, and this one goes at the end of the frame.
    bool IsDuplicate() const { return Existing() != this; }

private:
    struct Claim {
        Ref<T> instance;
        bool isApplicationQuit = false;
    };
};

}  // namespace Orbkit
