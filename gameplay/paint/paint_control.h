#pragma once

#include "framework/prelude.h"

namespace Engine {
class PenDecal;
class ScreenHitInput;
class Sprite;
}  // namespace Engine

namespace Qelta::Template::Organization {

class CustomPointer;

/// The scene's one pen. Brushes switch it on, and tell it how to paint and where their tip is.
/// Below it lie a `ScreenHitInput`, a `CustomPointer` and, on an object of its own, a `PenDecal`.
class PaintControl final : public Component {
public:
    enum class PaintMode { Erase, ReplaceOriginal };
    BOOST_DESCRIBE_NESTED_ENUM(PaintMode, Erase, ReplaceOriginal)

    static void Describe(Type<PaintControl>& type);

    bool IsPaintEnable() const { return _isPaintEnable; }
    /// Raises its event even if the pen was so already.
    void SetPenEnable(bool isEnable);

    PaintMode GetPaintMode() const;
    void SetPaintMode(PaintMode mode);
    /// In world units.
    void SetPaintRadius(float radius);
    /// Without one, the pen has its default shape.
    void SetPenShape(const Asset<Sprite>& shape);
    void SetPenOpacity(float opacity);

    /// While this holds the finger paints nothing, and only `PaintAt` does.
    void SetManualPaintByScript(bool isManual);
    void PaintAt(Vec3 worldPosition);

    /// The finger's paint lands at this object instead of under the finger.
    void SetPaintPoint(Object* point);
    void ClearPaintPoint() { SetPaintPoint(nullptr); }

    Event<> OnBeginPaint;
    /// The last stroke has landed and is counted.
    Event<> OnEndPaint;

private:
    void OnCreate() override;
    void OnDisable() override;

    Asset<Sprite> _defaultPaintShape;  // left out, a disc

    Ref<ScreenHitInput> _screenHitInput;
    Ref<CustomPointer> _customPointer;
    Ref<PenDecal> _penDecal;
    Ref<Object> _penObject;
    PaintMode _mode = PaintMode::Erase;
    bool _isPaintEnable = false;
};

}  // namespace Qelta::Template::Organization
