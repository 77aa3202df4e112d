#pragma once

#include <string>

#include "platform/device.h"
#include "platform/dialogs.h"

namespace Platform::Desktop {

/// What the platform asks of the place where the game is shown. This base is no place at all, as in tests:
/// it shows nothing, and says yes to every dialog.
class Display {
public:
    virtual ~Display() = default;

    /// Fills in the screen's size and density, and the graphics device.
    virtual void Describe(DeviceFacts& facts) const;
    virtual void SetFrameRate(int /*framesPerSecond*/) {}
    virtual void SetKeepAwake(bool /*keepsAwake*/) {}
    /// Blocks until the dialog is answered.
    virtual bool Ask(const Dialog& /*dialog*/) { return true; }
    virtual bool OpenLink(const std::string& /*url*/) { return true; }

    bool isQuitRequested = false;
};

}  // namespace Platform::Desktop
