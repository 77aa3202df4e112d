#pragma once

#include <array>
#include <functional>
#include <map>
#include <string_view>
#include <vector>

#include "framework/singleton/singleton_mono.h"
#include "framework/ui/base_ui_view.h"

namespace Engine {
class Canvas;
enum class Key;
}  // namespace Engine

namespace Orbkit {

/// Opens views by their paths onto four layers of the root canvas, and keeps closed ones for the next time.
class UIManager final : public SingletonMono<UIManager> {
public:
    using Views = std::vector<BaseUIView*>;
    template <class T>
    using OnOpened = std::type_identity_t<std::function<void(T&)>>;

    static inline Event<BaseUIView&> OnOpenedView;
    static inline Event<BaseUIView&> OnClosedView;

    static void Describe(Type<UIManager>& type);

    Canvas& RootCanvas() const;

    // Opening.

    /// Opens a view in front of the others of its layer, a second instance if one is open already. A menu
    /// first closes all popups. Null if there is no such template, or if the view is no `T`.
    template <class T = BaseUIView>
    T* Open(std::string_view identifier, const ViewParam& param = {}, const OnOpened<T>& onOpened = {}) {
        TryCacheView(identifier);
        return OpenCached<T>(identifier, param, onOpened);
    }

    /// The same on a later frame. With `controlInteract`, input is locked until the template has loaded.
    template <class T = BaseUIView>
    Task<Ref<T>> OpenAsync(std::string identifier, ViewParam param = {}, OnOpened<T> onOpened = {},
                           bool controlInteract = true) {
        const Ref self(*this);
        co_await LoadForOpening(identifier, controlInteract);
        co_return self->template OpenCached<T>(identifier, param, onOpened);
    }
    /// Makes an inactive instance ahead of its opening. False if there is no such template, or if one is
    /// waiting already and no further one is forced.
    bool TryCacheView(std::string_view identifier, bool forceCacheMultiple = false);
    Task<bool> TryCacheViewAsync(std::string identifier, bool forceCacheMultiple = false);

    // Closing. A view goes back into the cache unless it is destroyed.

    /// False if the view isn't open.
    bool Close(BaseUIView& view, bool destroy = false);
    bool Close(std::string_view identifier, bool destroy = false);
    void CloseCurrentInLayer(EUILayer layer, bool destroy = false);
    void CloseAllInLayer(EUILayer layer, bool destroy = false, const Views& ignoreList = {});
    void CloseAll(std::string_view identifier, bool destroy = false, const Views& ignoreList = {});
    void DestroyAllViewCanDestroy(bool includeOpened = true, bool includeCached = true);

    // What is open. Lists go from back to front.

    bool IsPopupShown() const { return GetCurrentViewInLayer(EUILayer::Popup) != nullptr; }
    /// The hindmost open view of that identifier, or null.
    BaseUIView* IsSpecificViewShown(std::string_view identifier) const;
    /// The front-most view that is on `topLayer` or below.
    BaseUIView* GetCurrentView(EUILayer topLayer = EUILayer::AlwaysOnTop) const;
    BaseUIView* GetCurrentViewInLayer(EUILayer layer) const;
    Views GetOpenedViewsInLayer(EUILayer layer) const;
    Views GetOpenedViewsWithIdentifier(std::string_view identifier) const;
    Views GetAllOpenedViews() const;

    // The input lock.

    bool CanInteract() const;
    /// Locks all views. Each call with a holder needs its own `EnableInteract`.
    void DisableInteract(const Tracked* holder = nullptr);
    /// Unlocks them if no holder is left; `force` forgets all holders.
    void EnableInteract(const Tracked* holder = nullptr, bool force = false);
    bool IsPointerOverUIObject() const;

    // The device's own dialogs.

    void OpenSystemPopupInfo(std::string title, std::string message, std::string ok,
                             std::function<void()> callback);
    void OpenSystemPopupConfirm(std::string title, std::string message, std::string yes, std::string no,
                                std::function<void(bool)> callback);

private:
    static constexpr size_t LayerCount = static_cast<size_t>(EUILayer::AlwaysOnTop) + 1;
    using ViewRefs = std::vector<Ref<BaseUIView>>;

    void OnCreate() override;
    void HandleKey(Key key);
    /// Rasterises the drawings of every view off the main thread, one view a frame, so that no view's first
    /// picture waits for them. It keeps the views' templates, which keep the drawings, and opens the fonts of
    /// their texts.
    Task<> RasteriseViewsAhead();

    template <class T>
    T* OpenCached(std::string_view identifier, const ViewParam& param, const OnOpened<T>& onOpened) {
        return dynamic_cast<T*>(Show(identifier, param, [&](BaseUIView& view) {
            if (auto* typed = dynamic_cast<T*>(&view); typed && onOpened) onOpened(*typed);
        }));
    }
    BaseUIView* Show(std::string_view identifier, const ViewParam& param,
                     FunctionRef<void(BaseUIView&)> onOpened);
    Task<> LoadForOpening(std::string identifier, bool controlInteract);
    void CloseEach(const Views& views, bool destroy, const Views& ignoreList);
    /// The waiting instances of a view, the next to be opened last.
    ViewRefs& CacheOf(std::string_view identifier);

    std::string _uiRootPath = "UI";
    Ref<CanvasGroup> _canvasGroup;
    std::map<std::string, ViewRefs, std::less<>> _cachedView;
    std::array<ViewRefs, LayerCount> _openedView;  // oldest first
    std::array<Ref<RectTransform>, LayerCount> _layerRectTfDict;
    double _nextCheckTime = 0;  // real time
    std::vector<Handle> _disableInteractRegisters;
    std::vector<Asset<ObjectTemplate>> _rasterisedAhead;
};

}  // namespace Orbkit
