#pragma once

// Everything that a file of server/features needs.

#include <fmt/format.h>

#include <algorithm>

#include "server/account/Heroes.h"
#include "server/account/Mail.h"
#include "server/account/Progress.h"
#include "server/account/Rewards.h"
#include "server/core/Request.h"
#include "server/core/Routes.h"
#include "server/core/Tables.h"
#include "server/core/World.h"
