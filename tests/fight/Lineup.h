#pragma once

#include "data/ConfigUtils.h"
#include "fight/rules/Fighter.h"
#include "message/FightMessages.h"

namespace support {

/// Adds a fighter of 1000 health to a set-up, on the team and station that its key names.
inline tarno::AutoFightHeroReceiveInfo& enlist(tarno::AutoFightReceiveInfo& setup, int key, int heroId) {
    const auto entry = setup.getHeroArr().emplace_back(engine::makeRef<tarno::AutoFightHeroReceiveInfo>());
    entry->setHeroKey(key);
    entry->setTeamId(key / 10);
    entry->setPosition(key % 10);
    entry->setHeroId(heroId);
    entry->setHp(1000);
    return *entry;
}

}  // namespace support
