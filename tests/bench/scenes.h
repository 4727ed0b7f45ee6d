#pragma once

#include "driver/headless_client.h"
#include "server/role.h"

#include <functional>

/// The scenes that several benchmarks play.
namespace qz::bench {

/// Gives the role pieces of equipment of every kind, at every forge level, up to 2000 in all.
/// Pass it to MemoryLink::editRole.
void fillEquipmentBag(server::Role& role);

/// Signs a veteran in, plays a battle heavier than any of the local server (three full waves,
/// each side striking the whole other side with its costliest skills) and calls `frame` once a
/// frame until the battle is over. Throws if an error is logged.
void playHeaviestBattle(driver::HeadlessClient& game, const std::function<void()>& frame);

} // namespace qz::bench
