#pragma once

#include "framework/prelude.h"
#include "framework/save/saveable.h"
#include "framework/singleton/singleton_mono.h"

namespace Orbkit {

struct VibrationSettings {
    static void Describe(Type<VibrationSettings>& type);

    bool status = true;
};

/// Plays the device's haptic presets while the player's switch is on, never in quick succession.
class VibrationManager final : public SingletonMono<VibrationManager>, public Saveable<VibrationSettings> {
public:
    /// The numbers are those of the device's presets.
    enum class EHapticType {
        None = -1,
        Selection,
        Success,
        Warning,
        Failure,
        LightImpact,
        MediumImpact,
        HeavyImpact,
        RigidImpact,
        SoftImpact,
    };
    BOOST_DESCRIBE_NESTED_ENUM(EHapticType, None, Selection, Success, Warning, Failure, LightImpact,
                               MediumImpact, HeavyImpact, RigidImpact, SoftImpact)

    using SaveData = VibrationSettings;

    /// Also raised when the record has been loaded.
    static inline Event<bool> OnStatusChanged;

    bool Status() const { return Data().status; }
    void SetStatus(bool isOn);

    /// One pulse, or with `loop` a repeat until `StopLoopPlay`, in place of any that runs.
    void Play(bool loop = false, EHapticType type = EHapticType::SoftImpact);
    void StopLoopPlay() { crLoopPlay.Cancel(); }
    /// One pulse, whatever the switch says, unless the last one was too recent.
    void CallHapticPlay(EHapticType type);
    /// Only presets are played: this does nothing.
    void TransientHaptic(float /*intensity*/, float /*sharpness*/, bool /*alsoRumble*/ = false,
                         Component* /*host*/ = nullptr, int /*controllerID*/ = -1) {}

    std::string SaveKey() const override { return "VibrationManager"; }
    void SetData(const std::string& data) override;

private:
    Task<> Repeat(EHapticType type);

    Job crLoopPlay;
    double timeHapticPlay = 0;  // real time of the last pulse
};

}  // namespace Orbkit
