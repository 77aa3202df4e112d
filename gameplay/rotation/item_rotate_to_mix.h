#pragma once

#include <vector>

#include "gameplay/tools/completable.h"

namespace Engine {
class SpriteRenderer;
}

namespace Qelta::Template::Organization {

/// A spoon: as it is turned, either way, ingredients fade out and results fade in.
class ItemRotateToMix final : public Component, public Completable {
public:
    using SpriteList = std::vector<Ref<SpriteRenderer>>;

    static void Describe(Type<ItemRotateToMix>& type);

    /// Starts over with other sprites.
    void Init(SpriteList ingredients, SpriteList results);
    float Ratio() const { return ProgressRatio(_currentTotalDegrees, _totalDegrees); }

    /// When the finger lifts after `OnCompleted`.
    Event<> OnCompletedAtEndDrag;

private:
    void OnEnable() override;

    void Stir(float degrees);

    float _totalDegrees = 720;
    bool _disableIngredientsWhenComplete = true;
    SpriteList _ingredients;
    SpriteList _results;
    float _currentTotalDegrees = 0;
    bool _raiseCompletedAtEndDragEvent = false;
};

/// Gives a mix other sprites each time that it is enabled, so that one spoon serves several steps.
class ItemRotateToMixSetter final : public Component {
public:
    static void Describe(Type<ItemRotateToMixSetter>& type);

private:
    void OnEnable() override { _item->Init(_ingredients, _results); }

    Ref<ItemRotateToMix> _item;
    ItemRotateToMix::SpriteList _ingredients;
    ItemRotateToMix::SpriteList _results;
};

}  // namespace Qelta::Template::Organization
