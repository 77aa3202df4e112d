#pragma once

#include <utility>

#include "platform/device.h"

namespace Testing {

/// A device that says what it is given, and ignores what it is asked to do.
class FixedDevice final : public Platform::Device {
public:
    explicit FixedDevice(Platform::DeviceFacts facts) : _facts(std::move(facts)) {}

    const Platform::DeviceFacts& Facts() const override { return _facts; }
    void SetFrameRate(int) override {}
    void SetKeepAwake(bool) override {}
    void RequestQuit() override {}

private:
    Platform::DeviceFacts _facts;
};

}  // namespace Testing
