#pragma once

#include "framework/prelude.h"
#include "framework/ui/view_param.h"

namespace Engine {
class CanvasGroup;
}

namespace Orbkit {

/// A later layer is drawn over an earlier one.
BOOST_DEFINE_ENUM_CLASS(EUILayer, Background, Menu, Popup, AlwaysOnTop)

/// The base of every menu, popup and transition that `UIManager` opens. An instance is reused, so whatever
/// belongs to one showing is set in `OnOpen`.
class BaseUIView : public Component {
public:
    static void Describe(Type<BaseUIView>& type);

    EUILayer UILayer() const { return _uiLayer; }
    bool IsUnique() const { return _isUnique; }
    bool CanDestroy() const { return _canDestroy; }
    /// The path that it was loaded by.
    const std::string& Identifier() const { return _identifier; }
    /// Fades the whole view and switches its input; added on first use.
    CanvasGroup& GetCanvasGroup();

    virtual void CloseSelf(bool destroy = false);
    /// The back key was pressed while this view was in front.
    virtual void HandleOnKeyBack() {}
    /// At each opening, once the view is active. An override calls this one.
    virtual void OnOpen(const ViewParam& param) { _param = param; }
    /// At each closing, while the view is still active and counts as open.
    virtual void OnClose() {}

protected:
    ViewParam _param;

private:
    friend class UIManager;

    void CloseIntoCache() { CloseSelf(); }

    EUILayer _uiLayer = EUILayer::Background;
    bool _isUnique = true;
    bool _canDestroy = false;
    bool _isClosing = false;
    std::string _identifier;
};

}  // namespace Orbkit
