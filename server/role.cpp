/*
 * Wraps the document of one role and holds the rules for changing it: gains, payments, items,
 * levels and fitting. The player record, bags, collection and memory are children of that
 * document, and the views returned here write into it. Payments check before they change anything
 * and refuse by throwing. After changes, the sync methods refresh the derived state and send an
 * online player what differs from the client copy.
 */
#include "server/role.h"

#include "consts/game_set.h"
#include "server/area.h"
#include "server/cards.h"
#include "server/client_copy.h"
#include "server/world.h"
#include "settings/item_tables.h"
#include "settings/player_tables.h"

namespace qz::server {
namespace {

// These types keep one item per type id with a count; of the others, each copy is an item with its
// own slot.
bool stacks(ItemType type) {
    return type == ItemType::Chip || type == ItemType::Prop || type == ItemType::SkillChip;
}

std::optional<HasItemType> collectionKind(ItemType type) {
    switch (type) {
    case ItemType::Card:
        return HasItemType::Card;
    case ItemType::Equip:
        return HasItemType::Equip;
    case ItemType::Skill:
        return HasItemType::Skill;
    default:
        return std::nullopt;
    }
}

void expectEnough(std::int64_t owned, std::int64_t amount, std::string_view refusal) {
    // Without this, paying -5 would hand out 5.
    expect(amount >= 0);
    expect(owned >= amount, refusal);
}

} // namespace

Role::Role(World& world, int id, Value document)
    : mWorld(world), mId(id), mDocument(std::move(document)) {}

Role::~Role() = default;

bool Role::isBot() const {
    return World::isBot(mId);
}

bool Role::online() const {
    return mWorld.isOnline(mId);
}

Value Role::record() const {
    return mDocument.child("player");
}

PlayerView Role::player() const {
    return PlayerView(record());
}

BagsView Role::bags() const {
    return BagsView(mDocument.child("bags"));
}

BagView Role::bag(ItemType type) const {
    return bags().at(type);
}

CollectionView Role::collection() const {
    return CollectionView(mDocument.child("collection"));
}

Value Role::memory(std::string_view area) const {
    return mDocument.child("memory").child(area);
}

std::int64_t Role::loginTime() const {
    return memory("presence")["loginTime"].asInt64();
}

// 0 while online. Otherwise later than the login in any case: login at 100 and last seen at 90
// gives 101.
std::int64_t Role::leaveTime() const {
    if (online())
        return 0;
    // The last moment that was accounted for, so a server that was killed knows it as well.
    return std::max(memory("presence")["seenAt"].asInt64(), loginTime() + 1);
}

ItemView Role::item(ItemType type, int slotIndex) const {
    const ItemView found = bag(type).at(slotIndex);
    expect(found.exists(), "ItemNotFound");
    return found;
}

// Positions whose slot holds no card are left out.
std::map<int, ItemView> Role::lineup() const {
    std::map<int, ItemView> cards;
    for (const auto& [position, slotIndex] : player().lineupInfo().entries())
        if (const ItemView card = bag(ItemType::Card).at(slotIndex))
            cards.emplace(position, card);
    return cards;
}

ItemView Role::addItem(int typeId) {
    const settings::ItemRow& row = settings::Item.at(typeId);
    // Slots are never used twice, so a stale request can't hit a newer item.
    const NumberMap lastSlots(memory("lastSlots"));
    // One counter per item class numbers the slots, and one shared by all classes numbers the ids.
    // Both are raised before they are read below.
    lastSlots.add(row.itemClass, 1);
    lastSlots.add("id", 1);

    const ItemView item = makeItem(row);
    item.setId(lastSlots.get("id"));
    item.setSlotIndex(lastSlots.get(row.itemClass));
    // A new stack starts empty because give adds the whole count afterwards.
    if (stacks(row.itemClass))
        item.setCount(0);
    bag(row.itemClass).set(item.slotIndex(), item);
    // Marks the type as once owned; remove leaves the mark.
    if (const auto kind = collectionKind(row.itemClass))
        collection().at(*kind).set(typeId);
    return item;
}

// Returns the stack, or the last of several single items. The view is empty for a currency or a
// count that isn't positive.
ItemView Role::give(int typeId, int count) {
    ItemView item;
    if (count <= 0)
        return item;
    const ItemType type = settings::Item.at(typeId).itemClass;
    if (typeId == GameSet.MoneyId) {
        addMoney(count);
    } else if (typeId == GameSet.GoldId) {
        addRmb(count);
    } else if (stacks(type)) {
        item = bag(type).findType(typeId);
        if (!item)
            item = addItem(typeId);
        item.setCount(item.count() + count);
        item.setIsNew(true);
    } else {
        for (int given = 0; given < count; ++given)
            item = addItem(typeId);
    }
    return item;
}

void Role::give(const Prize& prize) {
    addMoney(prize.money);
    addRmb(prize.rmb);
    for (const auto& [typeId, count] : prize.items)
        give(typeId, count);
}

// An empty table cell reads -1, so the gains ignore what is not positive.

void Role::addMoney(std::int64_t amount) {
    player().setMoney(player().money() + std::max<std::int64_t>(amount, 0));
}

void Role::addRmb(std::int64_t amount) {
    player().setRmb(player().rmb() + std::max<std::int64_t>(amount, 0));
}

void Role::addStamina(int amount) {
    player().setStamina(player().stamina() + std::max(amount, 0));
}

void Role::addEnergy(int amount) {
    player().setEnergy(player().energy() + std::max(amount, 0));
}

// Carries the surplus through several levels. If level 1 needs 100 and level 2 needs 150, a
// level-1 role with 80 that gains 200 goes from 280 to 180 to 30, at level 3.
void Role::addExp(int amount) {
    const PlayerView self = player();
    int exp = self.exp() + std::max(amount, 0);
    while (exp >= settings::PlayerInfo.at(self.lv()).exp &&
           settings::PlayerInfo.contains(self.lv() + 1)) {
        exp -= settings::PlayerInfo.at(self.lv()).exp;
        self.setLv(self.lv() + 1);
        // Refills to the maximum but takes nothing away: 45 of 30 stays 45.
        self.setStamina(std::max(self.stamina(), self.maxStamina()));
        self.setEnergy(std::max(self.energy(), self.maxEnergy()));
    }
    // At the top level the loop stops with any surplus left, so it is cut to that row's
    // requirement.
    self.setExp(std::min(exp, settings::PlayerInfo.at(self.lv()).exp));
}

void Role::payMoney(std::int64_t amount) {
    expectEnough(player().money(), amount, "NotEnoughMoney");
    player().setMoney(player().money() - amount);
}

void Role::payRmb(std::int64_t amount) {
    expectEnough(player().rmb(), amount, "NotEnoughRmb");
    player().setRmb(player().rmb() - amount);
}

void Role::payStamina(int amount) {
    expectEnough(player().stamina(), amount, "NotEnoughStamina");
    player().setStamina(player().stamina() - amount);
}

void Role::payEnergy(int amount) {
    expectEnough(player().energy(), amount, "NotEnoughEnergy");
    player().setEnergy(player().energy() - amount);
}

void Role::payItem(int typeId, int count) {
    const ItemType type = settings::Item.at(typeId).itemClass;
    const ItemView stack = bag(type).findType(typeId);
    expectEnough(stack.count(), count, "NotEnoughItem");
    // Paying nothing is allowed without owning the item, so there may be no stack to touch.
    if (count == 0)
        return;
    stack.setCount(stack.count() - count);
    // An emptied stack leaves the bag; the next gain of the type opens a new slot.
    if (stack.count() == 0)
        remove(type, stack.slotIndex());
}

void Role::expectLevel(int level) const {
    expect(player().lv() >= level, "LevelTooLow");
}

// A card in the lineup is refused before anything changes. What a removed card wears is taken off
// and stays in its bag; any other item is first taken off its wearer.
void Role::remove(ItemType type, int slotIndex) {
    const ItemView removed = item(type, slotIndex);
    if (type == ItemType::Card) {
        expect(!removed.isFit(), "CardInLineup");
        for (const auto& [position, wornSlot] : removed.equipInfo().entries()) {
            const ItemType wornType = classFittedAt(position);
            unfit(wornType, item(wornType, wornSlot));
        }
    } else {
        unfit(type, removed);
    }
    bag(type).erase(slotIndex);
}

// The item's fit index is the slot of the card that wears it. Class and slot must both match,
// since slots are numbered per class and an equip and a skill can share a number.
void Role::unfit(ItemType type, const ItemView& item) {
    const NumberMap worn = bag(ItemType::Card).at(item.fitIndex()).equipInfo();
    for (const auto& [position, slotIndex] : worn.entries())
        if (classFittedAt(position) == type && slotIndex == item.slotIndex())
            worn.erase(position);
    item.setIsFit(false);
    item.setFitIndex(ItemView::kNotFitted);
}

void Role::refresh() {
    // A hook that syncs or refreshes the role comes back here and returns at once, instead of
    // recursing without end.
    if (std::exchange(mRefreshing, true))
        return;
    // The hooks go first, so that the attributes take in what they change.
    runHooks(&Area::onChange, *this);
    refreshAttributes(*this);
    mRefreshing = false;
}

void Role::send(std::string_view name, const Value& payload) {
    mWorld.sendToRole(mId, name, payload);
}

void Role::pushAll(const std::vector<std::pair<std::string, Value>>& messages) {
    for (const auto& [name, payload] : messages)
        send(name, payload);
}

// Items go out ahead of the player fields, which can refer to them by slot, as the lineup does.
// With no client copy, or offline, the role is still refreshed.
void Role::sync() {
    refresh();
    if (mClientCopy && online()) {
        pushAll(mClientCopy->itemChanges(*this));
        pushAll(mClientCopy->playerChanges(*this));
    }
}

void Role::syncItems() {
    refresh();
    if (mClientCopy && online())
        pushAll(mClientCopy->itemChanges(*this));
}

void Role::syncPlayer() {
    refresh();
    if (mClientCopy && online())
        pushAll(mClientCopy->playerChanges(*this));
}

void Role::resend(std::string_view field) {
    // Nulling the remembered value makes it differ from the record, so the next sync sends the
    // field though it hasn't changed.
    if (mClientCopy)
        mClientCopy->setField(field, nullptr);
}

void Role::resend(ItemType type, int slotIndex) {
    if (mClientCopy)
        mClientCopy->spoilItem(type, slotIndex);
}

// The reverse of resend: notes the present value as known to the client, so the next sync doesn't
// send it.
void Role::assumeKnown(std::string_view field) {
    if (mClientCopy && online())
        mClientCopy->setField(field, record()[field]);
}

} // namespace qz::server
