#pragma once

#include "gameplay/fades/target_fader.h"
#include "gameplay/items/item_status.h"

namespace Qelta::Template::Organization {

class ItemDrag;

/// Completes when all its targets have faded and its item, if it names one, is at rest: let go, and at home
/// if it goes there. It says so again at each later release.
class FadeStatus : public TargetFader, public IItemStatus {
public:
    static void Describe(Type<FadeStatus>& type);

    /// Fades start only while this holds.
    bool IsEnableFadeOther() const { return _isEnableFadeOther; }
    void SetEnableToFadeOther(bool isEnabled) { _isEnableFadeOther = isEnabled; }
    void CheckAllCompleted();

protected:
    /// An override calls this first.
    void OnCreate() override;

private:
    bool CanFade() const final { return _isEnableFadeOther && !IsCompleted(); }
    void OnTargetFinished() final { CheckAllCompleted(); }

    void FadeAll() { DoFadeTarget(); }
    bool IsItemAtRest() const;

    Ref<ItemDrag> _itemDrag;
    bool _isEnableFadeOther = false;
};

// Two lines of statuses, each with its own steps. Their subclasses say what starts the fades.

class ItemFadeOther : public FadeStatus {};
class ItemFadeOtherWithMultiTaget : public FadeStatus {};

}  // namespace Qelta::Template::Organization
