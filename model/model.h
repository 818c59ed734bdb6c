// The whole model library of Talvek.
#pragma once

#include "model/shared_state.h"
#include "model/site.h"
#include "model/weibull.h"
#include "model/taper.h"
#include "model/stand_completion.h"
#include "model/thinning.h"
#include "model/projection.h"
#include "model/class_stand.h"
