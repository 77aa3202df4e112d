#pragma once

#include <vector>

#include "engine/core/event.h"
#include "engine/task/task.h"
#include "services/publisher/core/exec_state.h"

namespace Vessa {

/// A start-up hook. The next begins when this one has ended.
class IVInit {
public:
    virtual ~IVInit() = default;
    virtual Engine::Task<> Init() = 0;
};

/// The start-up of the publisher's SDK. Like all of the SDK that doesn't say otherwise: main thread only.
class VessaMain {
public:
    // The launch calls these two around the loading of the first scene.

    static void BeforeFirstScene();
    static void AfterFirstScene();

    /// Runs the SDK's hooks, or these, unless a start-up is under way or has succeeded.
    static void Init();
    static void Init(std::vector<IVInit*> hooks);

    static ExecState InitState();
    /// The configuration fetch has ended by then, successfully or not.
    static bool InitComplete() { return InitState() == ExecState::Succeed; }

    static inline Engine::Event<> OnInitComplete;
};

}  // namespace Vessa
