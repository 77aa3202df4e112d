/*
 * Adds the shared framework's classes to the registry: sound, popups, pooling, saving, and small
 * helpers for widgets and animation. They live in two namespaces. The first part of the list is
 * found through the directive that opens Orbkit, while the second part is spelled out with
 * Qelta::Game. The calls don't depend on one another's results, so the split is one of naming and
 * not of stages.
 */
#include "app/types/types.h"
#include "framework/animation/anchored_position_animation.h"
#include "framework/animation/frame_by_frame_animation.h"
#include "framework/animation/rotate_animation.h"
#include "framework/animation/rotate_circle_animation.h"
#include "framework/animation/rotate_left_right_animation.h"
#include "framework/animation/scale_animation.h"
#include "framework/audio/play_sound.h"
#include "framework/audio/sound_manager.h"
#include "framework/audio/sound_wrapper.h"
#include "framework/audio/vibration_manager.h"
#include "framework/pool/pool.h"
#include "framework/pool/pooled_object.h"
#include "framework/save/save_manager.h"
#include "framework/ui/cheat_popup.h"
#include "framework/ui/fade_background.h"
#include "framework/ui/notice_popup.h"
#include "framework/ui/ui_manager.h"
#include "framework/ui/widgets/anchor_height_with_safe_area.h"
#include "framework/ui/widgets/cheat_panel.h"
#include "framework/ui/widgets/dropdown_active_object.h"
#include "framework/ui/widgets/hold_to_scale_button.h"
#include "framework/ui/widgets/localized_text_label.h"
#include "framework/ui/widgets/selectable_animation.h"
#include "framework/ui/widgets/setting_layout_size_fitter.h"
#include "framework/ui/widgets/toggle_active_object.h"
#include "framework/ui/widgets/toggle_scale.h"
#include "framework/ui/widgets/toggle_sfx.h"
#include "framework/ui/widgets/zoom.h"
#include "framework/util/components/adaptive_resolution.h"
#include "framework/util/components/auto_invoke_with_delay.h"
#include "framework/util/components/internet_checker.h"
#include "framework/util/components/particle_system_callback.h"
#include "framework/util/components/screenshot_handler.h"
#include "framework/util/components/selection_base.h"
#include "framework/util/game/event_triggers.h"
#include "framework/util/game/scene_tracker.h"
#include "framework/util/game/short_lived.h"
#include "framework/util/invoker.h"

namespace App {

using namespace Orbkit;

// TypeRegistry stands without Engine:: here, unlike in most of the sibling files, so the name has
// to be reachable from App, Orbkit or the global scope. Changing the using directive can therefore
// break the signature as well as the list.
void AddFrameworkTypes(TypeRegistry& types) {
    types.Add<SoundSO>();
    types.Add<SoundManager>();
    types.Add<PlaySound>();
    types.Add<SoundWrapper>();
    types.Add<VibrationManager>();
    types.Add<UIManager>();
    // BaseUIView and BasePopup are listed beside the popups as classes in their own right. Neither
    // has a header of its own name above.
    types.Add<BaseUIView>();
    types.Add<BasePopup>();
    types.Add<FadeBackground>();
    types.Add<NoticePopup>();
    types.Add<CheatPopup>();
    types.Add<Pool>();
    types.Add<PooledObject>();
    types.Add<SaveManager>();
    types.Add<Invoker>();
    types.Add<AdaptiveResolution>();
    types.Add<AutoInvokeWithDelay>();
    types.Add<InternetChecker>();
    types.Add<ParticleSystemCallback>();
    types.Add<ScreenshotHandler>();
    types.Add<SelectionBase>();
    types.Add<HoldToScaleButton>();
    // From this line on every class carries its full prefix, because this file opens Orbkit and
    // not Qelta::Game. A new class from Qelta::Game needs the prefix as well, even if its header
    // lies in the same folder as an Orbkit one.
    types.Add<Qelta::Game::SelectableAnimation>();
    types.Add<Qelta::Game::ToggleActiveObject>();
    types.Add<Qelta::Game::ToggleScale>();
    types.Add<Qelta::Game::ToggleSfx>();
    types.Add<Qelta::Game::DropdownActiveObject>();
    types.Add<Qelta::Game::LocalizedTextLabel>();
    types.Add<Qelta::Game::AnchorHeightWithSafeArea>();
    types.Add<Qelta::Game::SettingLayoutSizeFitter>();
    types.Add<Qelta::Game::Zoom>();
    types.Add<Qelta::Game::CheatPanel>();
    types.Add<Qelta::Game::FrameByFrameAnimation>();
    // This is a second class next to FrameByFrameAnimation, not another spelling of it. Only the
    // other one has a header of its own name.
    types.Add<Qelta::Game::FrameByFrameImageAnimation>();
    types.Add<Qelta::Game::RotateAnimation>();
    types.Add<Qelta::Game::RotateCircleAnimation>();
    types.Add<Qelta::Game::RotateLeftRightAnimation>();
    types.Add<Qelta::Game::ScaleAnimation>();
    types.Add<Qelta::Game::AnchoredPositionAnimation>();
    // The two event triggers come in with event_triggers.h or another header above, as no include
    // bears their names.
    types.Add<Qelta::Game::EventTriggerCollide2D>();
    types.Add<Qelta::Game::EventTriggerWhenEnable>();
    // DestroyMe and DisableMeAfterFrame are class names, not actions: the calls add them to the
    // registry and destroy or disable nothing.
    types.Add<Qelta::Game::DestroyMe>();
    types.Add<Qelta::Game::DisableMeAfterFrame>();
    types.Add<Qelta::Game::SceneTracker>();
}

}  // namespace App
