#pragma once

#include <vector>

#include "gameplay/items/item_status.h"

namespace Engine {
class ChangeCounter;
class PaintableSprite;
class PaintableTexture;
}  // namespace Engine

namespace Orbkit {
class SoundSO;
}

namespace Qelta::Template::Organization {

class PaintControl;

/// An item that is wiped away or painted back. Whenever painting ends it judges how much of its picture has
/// changed, and finishes a picture that is nearly gone or nearly whole.
class ItemPaintableController final : public Component {
public:
    enum class PaintStatus { Original, Erased, Painting };
    BOOST_DESCRIBE_NESTED_ENUM(PaintStatus, Original, Erased, Painting)

    struct SoundWhenStatusChanged {
        static void Describe(Type<SoundWhenStatusChanged>& type);

        Asset<SoundSO> SoundFx;
        PaintStatus Status = PaintStatus::Original;
    };

    static void Describe(Type<ItemPaintableController>& type);

    PaintStatus Status() const { return _status; }
    void SetStatus(PaintStatus status) { _status = status; }
    /// The status that the picture would get if painting ended now.
    PaintStatus MeasuredStatus() const;
    bool ErasedWhenAwake() const { return _erasedWhenAwake; }
    /// The share of its seen pixels that no longer match its picture, from 0 to 1.
    float Ratio() const;

    PaintableTexture* GetPaintableTexture() const { return _paintableTexture.Get(); }
    ChangeCounter* GetChangeCounter() const { return _changeCounter.Get(); }

    /// Whether it takes paint.
    bool IsPaintEnable() const;
    void SetPaintEnable(bool isEnable);

    /// Wipes the picture away without an event or a sound, as soon as there is one to wipe.
    void SetErased();
    /// Readies the picture to be brought to `mode` once more: whole for `Erased`, gone for `Original`.
    void Reset(PaintStatus mode);
    /// Makes the picture look as it does in that status. The status follows at the next judgement.
    void ShowAs(PaintStatus status);

    Event<PaintStatus> OnStatusChanged;
    /// With `Erased`, in the frame in which enough is gone, even while the brush is still held.
    Event<PaintStatus> OnStatusChangedInUpdate;

private:
    static constexpr float DefaultPaintRatio = 0.95f;

    void OnCreate() override;
    void OnEnable() override;
    void OnLateUpdate() override;

    void Init();
    void Erase();
    void Evaluate();
    void OnCounterUpdated();
    void PlayStatusSound() const;

    bool _erasedWhenAwake = false;
    bool _erasedWhenEnable = false;
    bool _disablePaintableWhenAwake = false;
    bool _deactiveGameObjectWhenErased = false;
    Ref<Object> _vfxStar;
    float _paintRatio = DefaultPaintRatio;
    std::vector<SoundWhenStatusChanged> _soundWhenStatusChangeds;

    Ref<PaintControl> _paintControl;
    Ref<PaintableSprite> _paintableSprite;
    Ref<PaintableTexture> _paintableTexture;
    Ref<ChangeCounter> _changeCounter;
    PaintStatus _status = PaintStatus::Original;
    bool _isPaintableSpriteActivated = false;
    bool _isInit = false;
    bool _isEraseDue = false;  // waiting for the picture to be built
    double _lastEndPaintTime = 0;
    float _oldRatio = 0;
};

/// Completes when the paintable beside it reaches a status.
class ItemPaintableController_StatusComplete final : public Component, public IItemStatus {
public:
    static void Describe(Type<ItemPaintableController_StatusComplete>& type);

    ItemPaintableController::PaintStatus TargetStatus() const { return _paintStatus; }
    bool IsCompleted() const override;

private:
    void OnCreate() override;
    void OnStart() override;

    Ref<ItemPaintableController> _itemPaintable;
    ItemPaintableController::PaintStatus _paintStatus = ItemPaintableController::PaintStatus::Original;
};

}  // namespace Qelta::Template::Organization
