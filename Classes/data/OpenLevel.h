#pragma once

/// The role level at which each feature opens.
namespace tarno::OpenLevel {

enum : int { Lottery = 9, MoneyTree = 11, Escort = 12, CatchDemons = 14, Arena = 15, WorldBoss = 25 };

}  // namespace tarno::OpenLevel
