#pragma once

// What nearly every component needs. Other modules are included by name.
#include "engine/content/fields.h"
#include "engine/core/clock.h"
#include "engine/core/event.h"
#include "engine/core/log.h"
#include "engine/scene/container.h"
#include "engine/scene/transform.h"
