#pragma once

// The whole art kit, for content.

#include "content/kit/Effects.h"
#include "content/kit/Widgets.h"
#include "content/kit/people/Cast.h"
#include "content/kit/people/Clips.h"
#include "content/kit/people/Person.h"
#include "content/kit/places/Plan.h"
#include "content/kit/places/Rooms.h"
#include "content/kit/places/Stage.h"
#include "content/kit/places/Ward.h"
