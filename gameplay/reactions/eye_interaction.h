#pragma once

#include <vector>

#include "framework/prelude.h"

namespace Qelta::Game {
class StateMachine;
}

namespace Qelta::Template::Organization {

class ItemDrag;

/// A character that opens or shuts its eyes when chosen items are picked up or dropped, during chosen steps.
class EyeInteraction final : public Component {
public:
    enum class EyeStatus { Open, Close };
    BOOST_DESCRIBE_NESTED_ENUM(EyeStatus, Open, Close)
    enum class ItemDragStatus { BeginDrag, Drop };
    BOOST_DESCRIBE_NESTED_ENUM(ItemDragStatus, BeginDrag, Drop)

    struct EyeStatusWithDragStatus {
        static void Describe(Type<EyeStatusWithDragStatus>& type);

        EyeInteraction::EyeStatus EyeStatus = EyeInteraction::EyeStatus::Open;
        Ref<Organization::ItemDrag> ItemDrag;
        EyeInteraction::ItemDragStatus ItemDragStatus = EyeInteraction::ItemDragStatus::BeginDrag;
    };

    struct EyeStatusWithState {
        static void Describe(Type<EyeStatusWithState>& type);

        Ref<Object> State;
        std::vector<EyeStatusWithDragStatus> EyeWithDrags;
    };

    static void Describe(Type<EyeInteraction>& type);

private:
    /// A handler that was added, so that it can be taken away.
    struct ItemDragWithAction {
        Ref<Organization::ItemDrag> ItemDrag;
        ListenerId Action = ListenerId::None;
        EyeInteraction::ItemDragStatus ItemDragStatus = EyeInteraction::ItemDragStatus::BeginDrag;
    };

    void OnCreate() override;
    void Enter(Object& state);
    void ForgetHandlers();
    void Apply(EyeStatus status) const;

    Ref<Game::StateMachine> _stateMachine;
    Ref<Object> _eyeOpen;
    Ref<Object> _eyeClose;
    std::vector<EyeStatusWithState> _eyeWithStates;
    std::vector<ItemDragWithAction> _handlers;
};

}  // namespace Qelta::Template::Organization
