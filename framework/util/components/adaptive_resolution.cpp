/*
 * Derives an orthographic and a perspective size from the screen's aspect, then announces them by
 * a shared event and by the component's own action lists. Creation sorts the entries before the
 * first adapting, and the choice of an entry relies on that order.
 */
#include "framework/util/components/adaptive_resolution.h"

#include <algorithm>

#include "framework/util/device_info.h"

namespace Orbkit {

void AdaptiveResolution::AdaptiveInfo::Describe(Type<AdaptiveInfo>& type) {
    type.Field("name", &AdaptiveInfo::name);
    type.Field("minAspect", &AdaptiveInfo::minAspect);
    type.Field("manualSetSize", &AdaptiveInfo::manualSetSize);
    type.Field("manualOrthoSize", &AdaptiveInfo::manualOrthoSize);
    type.Field("manualPerspectiveSize", &AdaptiveInfo::manualPerspectiveSize);
}

void AdaptiveResolution::Describe(Type<AdaptiveResolution>& type) {
    type.Field("_baseAspect", &AdaptiveResolution::_baseAspect).Positive();
    type.Field("_baseOrthoSize", &AdaptiveResolution::_baseOrthoSize);
    type.Field("_basePerspectiveSize", &AdaptiveResolution::_basePerspectiveSize);
    type.Field("_isInvert", &AdaptiveResolution::_isInvert);
    type.Field("_adaptiveInfos", &AdaptiveResolution::_adaptiveInfos);
    type.Field("OnAdaptOrthoSize", &AdaptiveResolution::OnAdaptOrthoSize);
    type.Field("OnAdaptPerspectiveSize", &AdaptiveResolution::OnAdaptPerspectiveSize);
    type.Operation("Adapt", &AdaptiveResolution::Adapt);
}

void AdaptiveResolution::OnCreate() {
    // The largest limit goes first, so that the first one below the aspect is the closest: with
    // 2.0, 1.7 and 1.3, an aspect of 1.78 gets 1.7. In rising order it would get 1.3.
    std::ranges::sort(_adaptiveInfos, std::greater(), &AdaptiveInfo::minAspect);
    Adapt();
}

void AdaptiveResolution::AdaptTo(Vec2 screen) {
    const float aspect = DeviceInfo::Aspect(screen);
    if (std::exchange(_curAspect, aspect) == aspect) return;
    // At a base of 16:9, an aspect of 2.0 gives 1.125, which turns a base size of 10 into 11.25.
    // Inverted, it gives about 0.89 and a size of about 8.9.
    _aspectScale = _isInvert ? _baseAspect / aspect : aspect / _baseAspect;

    const auto chosen = std::ranges::find_if(
        _adaptiveInfos, [&](const AdaptiveInfo& info) { return info.minAspect < aspect; });
    // An aspect at or below the lowest limit has no entry: both sizes keep their values and
    // nothing is announced.
    if (chosen == _adaptiveInfos.end()) return;
    _curOrthoSize = chosen->manualSetSize ? chosen->manualOrthoSize : _baseOrthoSize * _aspectScale;
    _curPerspectiveSize =
        chosen->manualSetSize ? chosen->manualPerspectiveSize : _basePerspectiveSize * _aspectScale;

    // All results are stored by now, so listeners can also read them from the component.
    OnAdapt.Raise(_curOrthoSize, _curPerspectiveSize);
    OnAdaptOrthoSize.Invoke(_curOrthoSize);
    OnAdaptPerspectiveSize.Invoke(_curPerspectiveSize);
}

}  // namespace Orbkit
