#pragma once

#include <string>
#include <vector>

#include "framework/prelude.h"

namespace Orbkit {

/// Picks camera sizes for the shape of the screen and announces them. It sets no camera itself.
class AdaptiveResolution final : public Component {
public:
    /// What holds for screens that are longer than `minAspect`.
    struct AdaptiveInfo {
        static void Describe(Type<AdaptiveInfo>& type);

        std::string name;
        float minAspect = 0;
        bool manualSetSize = false;
        float manualOrthoSize = 10;
        float manualPerspectiveSize = 60;
    };

    static void Describe(Type<AdaptiveResolution>& type);

    /// Does nothing if the shape is the same as last time.
    void Adapt() { AdaptTo(Screen().Size()); }
    void AdaptTo(Vec2 screen);

    float CurAspect() const { return _curAspect; }
    float AspectScale() const { return _aspectScale; }
    float CurOrthoSize() const { return _curOrthoSize; }
    float CurPerspectiveSize() const { return _curPerspectiveSize; }

    /// The orthographic size, then the perspective size.
    static inline Event<float, float> OnAdapt;
    ActionList OnAdaptOrthoSize;
    ActionList OnAdaptPerspectiveSize;

private:
    void OnCreate() override;

    float _baseAspect = 16.f / 9;
    float _baseOrthoSize = 10;
    float _basePerspectiveSize = 60;
    bool _isInvert = false;
    std::vector<AdaptiveInfo> _adaptiveInfos{{"IphoneX", 2.0f}, {"Iphone8", 1.7f}, {"Ipad", 1.3f}};
    float _curAspect = 0;
    float _aspectScale = 0;
    float _curOrthoSize = 0;
    float _curPerspectiveSize = 0;
};

}  // namespace Orbkit
