#pragma once

#include <vector>

#include "engine/tween/tween.h"
#include "framework/prelude.h"

namespace Engine {
class Sprite;
}

namespace Qelta::Template::Organization {

/// Gives each item that its tool collects one of some sprites, at random.
class DragToCollectItem_DeformItem final : public Component {
public:
    static void Describe(Type<DragToCollectItem_DeformItem>& type);

private:
    void OnEnable() override;

    std::vector<Asset<Sprite>> _sprites;
};

/// Hides each item when it has arrived in its tool.
class DragToCollectItem_DisableItem final : public Component {
public:
    static void Describe(Type<DragToCollectItem_DisableItem>& type);

private:
    void OnEnable() override;
};

/// Wobbles its tool at each item that it collects.
class DragToCollectItem_RotateAnimation final : public Component {
public:
    static void Describe(Type<DragToCollectItem_RotateAnimation>& type);

private:
    void OnCreate() override { _defaultAngles = Self().EulerAngles(); }
    void OnEnable() override;

    void Wobble();

    Vec3 _fromAngles{0, 0, 10};
    float _duration1 = 0.2f;
    Vec3 _toAngles{0, 0, -10};
    float _duration2 = 0.4f;
    float _duration3 = 0.2f;
    Vec3 _defaultAngles{0};
    Tween _sequence;
};

}  // namespace Qelta::Template::Organization
