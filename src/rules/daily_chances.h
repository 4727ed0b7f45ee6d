#pragma once

/// What is waiting for the signed-in player right now. Badges and prompts are drawn from these.
namespace qz::daily_chances {

/// The money tree is open to the player, and today's free and paid draws are not all used.
bool canShakeMoneyTree();
bool canSummonForFree();
bool hasSignedToday();
bool canLootSlave();
int slaveCount();

} // namespace qz::daily_chances
