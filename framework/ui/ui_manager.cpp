/*
 * Makes views from templates, keeps closed ones for reuse and sends the back key to the view in
 * front. A new view waits inactive in the cache list of its identifier; `Show` moves it to the
 * open list of its layer, and `Close` puts it back or destroys it. Each open list is in order of
 * opening, newest last, and the searches rely on that. `OnCreate` has to run first, since it makes
 * the layer containers that views are put under and the canvas group that blocks input.
 */
#include "framework/ui/ui_manager.h"

#include <algorithm>

#include "engine/draw/renderer.h"
#include "engine/input/input.h"
#include "engine/text/font.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/event_system.h"
#include "engine/ui/text.h"
#include "framework/util/objects/tranform_extension.h"
#include "platform/dialogs.h"

namespace Orbkit {
namespace {

constexpr double KeyRepeatGap = 0.15;  // seconds of real time

size_t IndexOf(EUILayer layer) {
    return static_cast<size_t>(layer);
}

/// Empty if there is no such file; one that is there and is no view is also logged.
Asset<ObjectTemplate> LoadViewTemplate(const std::string& path) {
    if (!Service<Assets>().Locate(path + ".json")) return {};
    Asset<ObjectTemplate> asset = LoadAsset<ObjectTemplate>(path);
    // A load that gave nothing is passed on as it is; the message below is for a template that
    // loaded but lacks the component.
    if (!asset || asset->Root().Find<BaseUIView>()) return asset;
    Log::Error("{}.json: the root has no view component", path);
    return {};
}

// Both parameters are taken by value, because the coroutine must own them while it waits for the
// player's answer.
Task<> Ask(Platform::Dialog dialog, std::function<void(bool)> callback) {
    const bool isYes = co_await Service<Platform::Dialogs>().Show(std::move(dialog));
    if (callback) callback(isYes);
}

}  // namespace

void UIManager::Describe(Type<UIManager>& type) {
    type.Field("_uiRootPath", &UIManager::_uiRootPath).Required();
    type.Requires<Canvas>();
}

void UIManager::OnCreate() {
    SingletonMono::OnCreate();
    Self().GetOrAdd<RectTransform>();
    Self().GetOrAdd<Canvas>();
    // The slot in `_layerRectTfDict` is the layer's number: `Background` gets 0 and `AlwaysOnTop`
    // gets 3. `IndexOf` relies on the same numbers.
    for (const auto& [name, index] : EnumeratorsOf<EUILayer>()) {
        Object& container = Object::Create(std::string(name), &Self());
        RectTransform& rect = container.Add<RectTransform>();
        container.Add<Canvas>();
        StretchFullParent(rect);
        _layerRectTfDict[static_cast<size_t>(index)] = rect;
    }
    _canvasGroup = Self().Add<CanvasGroup>();
    // Comes after the loop so that the new containers are covered too.
    SetLayerRecursively(Self(), Self().GetLayer());
    Input().OnKey.Add(*this, &UIManager::HandleKey);
    RunTask(RasteriseViewsAhead());
}

Task<> UIManager::RasteriseViewsAhead() {
    if (!CanRasteriseAhead()) co_return;
    for (const std::string& path : Service<Assets>().List(_uiRootPath, ".json")) {
        // Waiting here in each round means that at most one template is loaded in a frame.
        co_await NextFrame();
        // Views, and the parts that views are made of.
        const auto& shown = _rasterisedAhead.emplace_back(LoadAsset<ObjectTemplate>(path));
        RasteriseAhead(shown->Root(), Rasteriser::Urgency::Spare);
        MakeGlyphsAhead(shown->Root());
    }
}

Canvas& UIManager::RootCanvas() const {
    return Sibling<Canvas>();
}

void UIManager::HandleKey(Key key) {
    const double now = Time().RealNow();
    // While input is blocked, as during a load that controls it, the back key is ignored too.
    if (!CanInteract() || !World::Current().IsFocused() || now <= _nextCheckTime) return;
    // Any key that gets this far starts the gap, not just the back key: after one at 10.00 s, a
    // key at 10.10 s is ignored and one at 10.20 s passes.
    _nextCheckTime = now + KeyRepeatGap;
    if (BaseUIView* view = GetCurrentView(); view && key == Key::Back) view->HandleOnKeyBack();
}

UIManager::ViewRefs& UIManager::CacheOf(std::string_view identifier) {
    ViewRefs& cache = _cachedView[std::string(identifier)];
    // A view that is to be destroyed can still exist until the end of the frame, so a check for
    // null alone would hand it out again. An unknown identifier gets an empty list.
    std::erase_if(cache, [](const Ref<BaseUIView>& view) { return !view || view->Self().IsDoomed(); });
    return cache;
}

bool UIManager::TryCacheView(std::string_view identifier, bool forceCacheMultiple) {
    // False means that nothing was added, either because a view is ready or because there is no
    // usable template. To know whether a view can be shown, look into the cache, as `Show` does.
    if (!CacheOf(identifier).empty() && !forceCacheMultiple) return false;
    const Asset<ObjectTemplate> asset = LoadViewTemplate(_uiRootPath + "/" + std::string(identifier));
    if (!asset) return false;

    const auto& model = asset->Root().Get<BaseUIView>();
    BaseUIView& view = Instantiate(model, &_layerRectTfDict[IndexOf(model.UILayer())]->Self());
    view._identifier = identifier;
    view.Self().SetActive(false);
    CacheOf(identifier).emplace_back(view);
    return true;
}

Task<bool> UIManager::TryCacheViewAsync(std::string identifier, bool forceCacheMultiple) {
    if (!CacheOf(identifier).empty() && !forceCacheMultiple) co_return false;
    const Ref self(*this);
    // `TryCacheView` checks the cache again after this wait, so a view cached by another request
    // in the meantime isn't doubled unless that is forced.
    co_await NextFrame();
    co_return self->TryCacheView(identifier, forceCacheMultiple);
}

Task<> UIManager::LoadForOpening(std::string identifier, bool controlInteract) {
    if (controlInteract) DisableInteract(this);
    // Lifts the block however the coroutine ends. Two loads at once register the manager twice,
    // and each guard takes out one entry, so input returns with the end of the second.
    const ScopeGuard unlock([self = Ref(*this), controlInteract] {
        if (self && controlInteract) self->EnableInteract(self.Get());
    });
    co_await TryCacheViewAsync(identifier);
}

BaseUIView* UIManager::Show(std::string_view identifier, const ViewParam& param,
                            FunctionRef<void(BaseUIView&)> onOpened) {
    ViewRefs& cache = CacheOf(identifier);
    if (cache.empty()) return nullptr;
    BaseUIView& view = *cache.back();
    // The view leaves the cache before anything else is called, because an `OnClose` set off below
    // may itself show a view and must not be given this one.
    cache.pop_back();

    if (view.UILayer() == EUILayer::Menu) CloseAllInLayer(EUILayer::Popup);
    view.Self().SetActive(true);
    view.Self().SetAsLastSibling();
    // A view whose opening fails is on the screen all the same, so it must be possible to close it.
    Guarded(view.GetHandle(), [&] { view.OnOpen(param); });
    // The view counts as open only from here, so a `Close` from inside its own `OnOpen` returns
    // false.
    _openedView[IndexOf(view.UILayer())].emplace_back(view);
    // The caller's function runs before the event, so listeners see the view as the caller has set
    // it up.
    onOpened(view);
    OnOpenedView.Raise(view);
    return &view;
}

bool UIManager::Close(BaseUIView& view, bool destroy) {
    ViewRefs& opened = _openedView[IndexOf(view.UILayer())];
    // What OnClose sets off may ask to close the view again, as opening a menu does.
    if (view._isClosing || std::ranges::count(opened, Ref(view)) == 0) return false;
    view._isClosing = true;
    Guarded(view.GetHandle(), [&] { view.OnClose(); });
    view._isClosing = false;
    // Removed by value, as `OnClose` may have opened or closed other views of this layer and so
    // moved its position.
    std::erase(opened, Ref(view));

    if (destroy) {
        view.Self().Destroy();
    } else {
        view.Self().SetActive(false);
        // Goes to the end of the list, where `Show` takes from, so the view closed last is reused
        // first.
        CacheOf(view.Identifier()).emplace_back(view);
    }
    OnClosedView.Raise(view);
    return true;
}

bool UIManager::Close(std::string_view identifier, bool destroy) {
    // If several views with this identifier are open, only the oldest is closed.
    BaseUIView* view = IsSpecificViewShown(identifier);
    return view && Close(*view, destroy);
}

void UIManager::CloseCurrentInLayer(EUILayer layer, bool destroy) {
    if (BaseUIView* view = GetCurrentViewInLayer(layer)) Close(*view, destroy);
}

void UIManager::CloseAllInLayer(EUILayer layer, bool destroy, const Views& ignoreList) {
    CloseEach(GetOpenedViewsInLayer(layer), destroy, ignoreList);
}

void UIManager::CloseAll(std::string_view identifier, bool destroy, const Views& ignoreList) {
    CloseEach(GetOpenedViewsWithIdentifier(identifier), destroy, ignoreList);
}

void UIManager::CloseEach(const Views& views, bool destroy, const Views& ignoreList) {
    // The list is a copy, so closing views doesn't disturb the loop. A view that an earlier one's
    // `OnClose` has already closed is turned away by `Close`.
    for (BaseUIView* view : views) {
        if (std::ranges::count(ignoreList, view) == 0) Close(*view, destroy);
    }
}

void UIManager::DestroyAllViewCanDestroy(bool includeOpened, bool includeCached) {
    if (includeOpened) {
        for (BaseUIView* view : GetAllOpenedViews()) {
            if (view->CanDestroy()) Close(*view, true);
        }
    }
    if (!includeCached) return;
    for (const auto& entry : _cachedView) {
        // The key is already in the map, so this call inserts nothing and the loop over the map
        // stays valid.
        ViewRefs& cache = CacheOf(entry.first);
        // The view cached last decides for all those with the same identifier.
        if (cache.empty() || !cache.back()->CanDestroy()) continue;
        for (const Ref<BaseUIView>& view : std::exchange(cache, {})) view->Self().Destroy();
    }
}

BaseUIView* UIManager::IsSpecificViewShown(std::string_view identifier) const {
    for (const ViewRefs& opened : _openedView) {
        for (const Ref<BaseUIView>& view : opened) {
            if (view && view->Identifier() == identifier) return view.Get();
        }
    }
    return nullptr;
}

BaseUIView* UIManager::GetCurrentView(EUILayer topLayer) const {
    // Starting from `Popup` (2) it looks at 2, 1 and 0 and leaves out `AlwaysOnTop`. The counter
    // is signed so that it can drop below 0 and end the loop.
    for (int layer = static_cast<int>(topLayer); layer >= 0; --layer) {
        if (BaseUIView* view = GetCurrentViewInLayer(static_cast<EUILayer>(layer))) return view;
    }
    return nullptr;
}

BaseUIView* UIManager::GetCurrentViewInLayer(EUILayer layer) const {
    BaseUIView* newest = nullptr;
    for (const Ref<BaseUIView>& view : _openedView[IndexOf(layer)]) {
        // Overwritten by each living view, so the last one in opening order wins, and references
        // to destroyed ones are passed over.
        if (view) newest = view.Get();
    }
    return newest;
}

UIManager::Views UIManager::GetOpenedViewsInLayer(EUILayer layer) const {
    Views views = GetAllOpenedViews();
    std::erase_if(views, [&](const BaseUIView* view) { return view->UILayer() != layer; });
    return views;
}

UIManager::Views UIManager::GetOpenedViewsWithIdentifier(std::string_view identifier) const {
    Views views = GetAllOpenedViews();
    std::erase_if(views, [&](const BaseUIView* view) { return view->Identifier() != identifier; });
    return views;
}

// Ordered from the lowest layer up, and by opening within a layer. Unlike the references, these
// pointers don't turn null when a view is destroyed, so use them at once.
UIManager::Views UIManager::GetAllOpenedViews() const {
    Views views;
    for (const ViewRefs& opened : _openedView) {
        for (const Ref<BaseUIView>& view : opened) {
            if (view) views.push_back(view.Get());
        }
    }
    return views;
}

bool UIManager::CanInteract() const {
    return _canvasGroup->IsInteractable();
}

void UIManager::DisableInteract(const Tracked* holder) {
    // Without a holder nothing is registered, and the next `EnableInteract` that finds no holders
    // left ends the block.
    if (holder) _disableInteractRegisters.push_back(holder->GetHandle());
    _canvasGroup->SetInteractable(false);
}

void UIManager::EnableInteract(const Tracked* holder, bool force) {
    std::vector<Handle>& holders = _disableInteractRegisters;
    if (force) holders.clear();
    const auto held = holder ? std::ranges::find(holders, holder->GetHandle()) : holders.end();
    // One call takes out one entry, so a holder that blocked twice must release twice. From A, A,
    // B, a release by A leaves A, B, and input stays off.
    if (held != holders.end()) holders.erase(held);
    if (holders.empty()) _canvasGroup->SetInteractable(true);
}

bool UIManager::IsPointerOverUIObject() const {
    return Service<EventSystem>().IsOverInterface(Input().PointerPosition());
}

void UIManager::OpenSystemPopupInfo(std::string title, std::string message, std::string ok,
                                    std::function<void()> callback) {
    // The answer is dropped, so the callback runs whichever way the dialog ends.
    OpenSystemPopupConfirm(std::move(title), std::move(message), std::move(ok), "",
                           [callback = std::move(callback)](bool) {
                               if (callback) callback();
                           });
}

void UIManager::OpenSystemPopupConfirm(std::string title, std::string message, std::string yes,
                                       std::string no, std::function<void(bool)> callback) {
    // The caller doesn't wait for the answer; it arrives through the callback.
    RunTask(Ask({std::move(title), std::move(message), std::move(yes), std::move(no)}, std::move(callback)));
}

}  // namespace Orbkit
