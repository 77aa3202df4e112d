#pragma once

#include <string>

#include "framework/ui/base_popup.h"

namespace Engine {
class Button;
class Text;
}  // namespace Engine

namespace Qelta::Game {

/// A small note on how a locked piece of the pet's equipment is won. Open it, then call `Init`.
class ItemNoticePopup : public BasePopup {
public:
    static void Describe(Type<ItemNoticePopup>& type);

    virtual void Init(std::string message);

private:
    void OnCreate() override;

    Ref<Button> _closeButton;
    Ref<Text> _messageText;
};

}  // namespace Qelta::Game
