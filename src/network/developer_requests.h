#pragma once

#include "consts/egame.h"

#include <vector>

/// Ready-made requests for trying a server out from a debugger or a test. The game calls none.
///
/// The developer's settings come from the environment: MOONQUILL_DEV_USER and
/// MOONQUILL_DEV_PASSWORD (with 1 or 2 appended for login1 and login2), MOONQUILL_DEV_PLAYER_NAME
/// and MOONQUILL_DEV_PLAYER_ID.
namespace qz::network_mgr::developer {

void test();
void login1();
void login2();
/// `Login` with an empty name and password.
void test1();
/// The older `LoginMsg`.
void test2();
/// An `OpResult` with five long texts.
void test3();

void fitcard(int srcIdx, int tarIdx);
void fitequip(int srcIdx, int tarIdx, ItemType bagIdx, CardEquipPos pos);
void startbattle();
void questHelp();
void hidePointAdvance(int idx);
void cardDevelop(int idx, bool useRmb, int times, bool preview);
void equipForge(int idx);
void skillLvUp(int idx, const std::vector<int>& feeds);
void makeequip(int idx, MakeEquipType type);
void lvupequip(int idx, LvUpEquipType type);

void addFriend();
void agree();
void refuse();
void del();
void addTimes();
void QuestPlayer();
/// Sends a bare name, which the template check refuses.
void QuestPlrAllInfo();

/// Plays the opening battle as though the server had sent it.
void initBattle();

} // namespace qz::network_mgr::developer
