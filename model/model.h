// The whole model library of Talvek.
#pragma once

#include "model/class_stand.h"
#include "model/projection.h"
#include "model/shared_state.h"
#include "model/site.h"
#include "model/stand_completion.h"
#include "model/taper.h"
#include "model/thinning.h"
#include "model/weibull.h"
