#pragma once

namespace tarno {

/// Where a fight comes from, which also decides where it leads back to.
enum class FightKind { CatchDemons = 1, Campaign, Prologue, Arena, FriendDuel, ChatDuel, WorldBoss, Escort };

}  // namespace tarno
