#pragma once

#include <functional>

#include "framework/ui/base_popup.h"

namespace Engine {
class Button;
class Image;
class Sprite;
class Text;
}  // namespace Engine

namespace Orbkit {

struct NoticePopupModel {
    std::string NoticeText{};  ///< already in the player's language
    Asset<Sprite> ItemSprite{};
    bool IsEnableCloseButton = true;
    /// Gets `NoticePopup::YES` or `NO`, once, however the popup closes.
    std::function<void(int)> OnClosePopup{};
};

/// A short message, or a question that the confirm button answers with yes. Open it, then call `Init`.
class NoticePopup : public BasePopup {
public:
    static constexpr int YES = 1;
    static constexpr int NO = 0;

    static void Describe(Type<NoticePopup>& type);

    virtual void Init(NoticePopupModel model);
    void OnOpen(const ViewParam& param) override;
    void OnClose() override;

private:
    void OnCreate() override;
    void Answer(int answer, std::string_view sound);

    bool _isMRec = false;
    Ref<Button> _confirmButton;
    Ref<Button> _closeButton;
    Ref<Text> _txtNotice;
    Ref<Image> _itemImage;
    int _confirm = NO;
    NoticePopupModel _model;
};

}  // namespace Orbkit
