#pragma once

/// The engine's core, which nearly every component needs. Drawing, tweens and the rest are included by name.

#include "engine/content/action_list.h"
#include "engine/content/assets.h"
#include "engine/content/object_template.h"
#include "engine/content/type.h"
#include "engine/core/log.h"
#include "engine/core/scope_guard.h"
#include "engine/scene/component.h"
#include "engine/scene/rect_transform.h"
#include "engine/scene/stage.h"
#include "engine/world/clock.h"
#include "engine/world/random.h"
#include "engine/world/screen.h"
#include "engine/world/world.h"
