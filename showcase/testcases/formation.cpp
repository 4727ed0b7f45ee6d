/*
 * Prepares the game for the formation screens and then shows one. It fills in a lineup if the
 * player has none, delivers cards to borrow as if they were a server's message, and sets the stage
 * to fight. The screens read all this from the game's own data, so it must be in place before
 * showState() switches to them.
 */
#include "replies/netclient.h"
#include "rules/common_fun.h"
#include "rules/records/item.h"
#include "rules/records/player.h"
#include "rules/records/reinforcement.h"
#include "screens/battle/ui_combatready.h"
#include "settings/item_tables.h"
#include "showcase/offline_link.h"
#include "showcase/testcases/cases.h"

namespace qz::showcase {
namespace {

constexpr int kFirstStage = 10101;
constexpr int kOwnHeroes = 5;
constexpr const char* kLenders[] = {"晨星", "夜航人", "青岚", "拾光者", "白鸦", "远山", "萤火"};

/// Heroes from all over the item table.
std::vector<const settings::ItemRow*> sampleHeroes(std::size_t count) {
    std::vector<const settings::ItemRow*> all;
    for (const auto& [id, item] : settings::Item) {
        if (item.itemClass == ItemType::Card)
            all.push_back(&item);
    }
    std::vector<const settings::ItemRow*> chosen;
    // Spreads the picks evenly: 7 out of 70 cards takes the indexes 0, 10, 20 and so on to 60.
    // With fewer cards than picks some repeat, as 3 cards for 5 picks give 0, 0, 1, 1, 2. With no
    // card at all, at() throws.
    for (std::size_t index = 0; index < count; ++index)
        chosen.push_back(all.at(index * all.size() / count));
    return chosen;
}

// Uses one number, from 1 up, as the card's key in the bag, its slot and its place in the lineup,
// so that each place refers to the card just filled in.
void supplyLineup() {
    int position = 0;
    for (const settings::ItemRow* hero : sampleHeroes(kOwnHeroes)) {
        const ItemView card = bag(ItemType::Card).at(++position);
        card.setTypeId(hero->id);
        card.setSlotIndex(position);
        player().lineupInfo().set(position, position);
    }
}

Value helpCards() {
    const RecordMap<ReinforcementView> cards(Value::table());
    for (const settings::ItemRow* hero : sampleHeroes(std::size(kLenders))) {
        // Read before append(), so that it starts at 0 and matches kLenders. There are as many
        // heroes as lenders, which keeps it in range.
        const int index = cards.size();
        const ReinforcementView card = cards.append();
        card.setTypeId(hero->id);
        card.setPlayerName(kLenders[index]);
        // Lenders' levels rise from 20 to 50 over the seven cards.
        card.setPlayerLv(20 + 5 * index);
        card.setLv(1);
        card.setGain(10);
        card.setSpeed(hero->speed);
        // The strength is computed from the hero's row by the game's own rule, so it agrees with
        // the stats of the table.
        card.setFight(common_fun::getCardFight(hero->hp, hero->defence, hero->attk, hero->critRate,
                                               hero->hit, hero->dodge));
    }
    return cards.value();
}

} // namespace

CaseScene showFormation(std::string_view state) {
    // First: the link, opening with no account to sign in with, returns to the login, and that ends
    // the battle of the game before it.
    openOfflineLink();
    // A lineup that is already there is left alone.
    if (!player().has(PlayerView::kLineupInfo))
        supplyLineup();
    netclient::instance().recvMsg("SyncHelpCard", helpCards());
    CUiCombatReady::prepare(CombatType::Duplicate, kFirstStage);
    return showState(state);
}

} // namespace qz::showcase
