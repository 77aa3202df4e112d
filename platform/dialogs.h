#pragma once

#include <string>

#include "engine/task/task.h"

namespace Platform {

struct Dialog {
    std::string title;
    std::string message;
    std::string yes;
    std::string no;  ///< empty for a dialog with one button
};

/// The system's own message boxes.
class Dialogs {
public:
    virtual ~Dialogs() = default;

    /// Ends on a later frame: true for the `yes` button.
    virtual Engine::Task<bool> Show(Dialog dialog) = 0;
};

}  // namespace Platform
