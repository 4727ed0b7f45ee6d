/*
 * Loads the shop gift, VIP, exchange and summon card tables. VIP cells hold free text, which
 * linesOfTokens cuts into lines and parts and numbersAndTexts turns into numbers where possible;
 * giftItems later reads the gift lines back as items with counts. The other tables can stop with a
 * Refusal or be tested by a check after loading, while the VIP loader replaces an unreadable
 * integer with kEmptyCell.
 */
#include "core/strings.h"
#include "core/value.h"
#include "settings/check_rules.h"
#include "settings/item_tables.h"
#include "settings/loader.h"
#include "settings/shop_tables.h"

namespace qz::settings {
namespace {

constexpr int kGoodsColumns = 12;
constexpr int kDailyPrices = 20;

void loadShopGifts(const Cells& cells, decltype(ShopGifts)::Rows& rows) {
    ShopGiftRow& entry = addById(rows, cells, "重复配置id为%d的礼包数据！");
    entry.name = cells.text("Name");
    entry.group = cells.text("Group");
    entry.desc = cells.text("Desc");
    entry.icon = cells.text("Icon");
    entry.price = cells.integer("Price");
    entry.sale = cells.integer("Sale");
    entry.limit = cells.integer("Limit");
    // Walks all twelve columns instead of stopping at a gap: with Good1 and Good3 filled, two
    // entries are stored, the second with Count3. Any id other than kEmptyCell is kept, and
    // checkShopGifts looks it up later.
    for (int index = 1; index <= kGoodsColumns; ++index) {
        if (const int id = cells.integer(nth("Good", index)); id != kEmptyCell)
            entry.goods.push_back({id, cells.integer(nth("Count", index))});
    }
    entry.rmb = cells.positives("Rmb", kDailyPrices);
    // Has to follow the loop that fills goods. Outside the gift pack group one item or none
    // passes, and two are refused.
    if (entry.group != kGiftPackGroup && entry.goods.size() > 1) {
        throw Refusal(
            qz::format("非礼包商店数据%s - %d，不要配置多个售卖物品！", entry.group, entry.id));
    }
}

void checkShopGifts(const decltype(ShopGifts)::Rows& rows) {
    for (const auto& [id, entry] : rows) {
        for (const ItemCount& good : entry.goods) {
            // Looks into the Item table, so that table must be filled before this check runs.
            if (!Item.contains(good.id))
                throw Refusal(qz::format("商城礼包%d - 道具%d不存在", id, good.id));
        }
    }
}

/// The lines of a cell that are not blank, each cut at "#".
std::vector<std::vector<std::string>> tokenise(std::string_view cell) {
    std::vector<std::vector<std::string>> lines;
    for (const std::string& line : core::split(cell, "\n")) {
        // Trimming applies to the whole line, not to its parts: " 5 # 2 " is cut into "5 " and "
        // 2".
        if (!core::trim(line).empty())
            lines.push_back(core::split(core::trim(line), "#"));
    }
    return lines;
}

std::vector<VipRightsRow::Token> numbersAndTexts(const std::vector<std::string>& tokens) {
    std::vector<VipRightsRow::Token> line;
    for (const std::string& token : tokens) {
        // The variant records which kind a part was: "101#5#gold" becomes the numbers 101 and 5
        // and the text "gold". giftItems relies on numbers being held as double.
        if (const std::optional<double> number = core::parseNumber(token))
            line.emplace_back(*number);
        else
            line.emplace_back(token);
    }
    return line;
}

std::vector<std::vector<VipRightsRow::Token>> linesOfTokens(std::string_view cell) {
    std::vector<std::vector<VipRightsRow::Token>> lines;
    for (const std::vector<std::string>& tokens : tokenise(cell))
        lines.push_back(numbersAndTexts(tokens));
    return lines;
}

/// The VIP table never refuses its file: a number that does not read as one counts as empty.
int leniently(const Cells& cells, std::string_view column) {
    return parseInteger(cells.text(column)).value_or(kEmptyCell);
}

void loadVipRights(const Cells& cells, decltype(VipRights)::Rows& rows) {
    VipRightsRow row{.level = leniently(cells, "Level"),
                     .cost = leniently(cells, "Cost"),
                     .desc = cells.text("Desc"),
                     .money = leniently(cells, "Money"),
                     .gift = linesOfTokens(cells.text("Gift")),
                     .right = linesOfTokens(cells.text("Right"))};
    // Assigns instead of inserting, so the last row for a level wins. Rows whose Level does not
    // read as a number share the key kEmptyCell and replace each other too.
    rows[row.level] = row;
}

void loadMatchChange(const Cells& cells, decltype(MatchChange)::Rows& rows) {
    MatchChangeRow& offer = addById(rows, cells);
    offer.typeId = cells.integer("TypeId");
    offer.num = cells.integer("Num");
    offer.point = cells.integer("Point");
    offer.limit = cells.integer("Limit");
    // Can be decided from this row alone, so it is tested while loading: 1 passes, 0 and -3 are
    // refused. The typeId is left to checkMatchChange.
    if (offer.point < 1)
        throw Refusal("MatchChange.csv表的兑换物品个数不能小于1");
}

void checkMatchChange(const decltype(MatchChange)::Rows& rows) {
    for (const auto& [id, offer] : rows)
        checkKeyError("竞技场兑换物品表(MatchChange.csv)", id, "match", offer.typeId);
}

void loadSummonCard(const Cells& cells, decltype(SummonCard)::Rows& rows) {
    SummonCardRow& card = addById(rows, cells);
    card.name = cells.text("Name");
    card.quality = cells.member<Quality>("Quality");
    card.summon = cells.integer("Summon");
    card.get = cells.integer("get");
}

void checkSummonCard(const decltype(SummonCard)::Rows& rows) {
    // The card's own id is the value under test here, not a field of the row.
    for (const auto& [id, card] : rows)
        checkKeyError("召唤卡牌表(SummonCard.csv)", id, "match", id);
}

const Routines routines{
    "load_shop",
    {
        {"loadShopGifts", loadShopGifts},
        {"loadVipRights", loadVipRights},
        {"loadMatchChange", loadMatchChange},
        {"loadSummonCard", loadSummonCard},
    },
    {
        {"checkShopGifts", checkShopGifts},
        {"checkMatchChange", checkMatchChange},
        {"checkSummonCard", checkSummonCard},
    },
};

} // namespace

// Takes the first part of a gift line as the item id and the second as the count, and ignores
// further parts. "101#5" gives item 101 five times; "101" alone or "gold#5" gives nothing, without
// an error.
std::vector<ItemCount> VipRightsRow::giftItems() const {
    std::vector<ItemCount> items;
    for (const std::vector<Token>& line : gift) {
        // The size is tested before indexing, and get_if returns null when the part is text, so
        // one test of both pointers below covers short lines and wrong kinds.
        const double* id = line.empty() ? nullptr : std::get_if<double>(&line[0]);
        const double* count = line.size() < 2 ? nullptr : std::get_if<double>(&line[1]);
        if (id && count)
            items.push_back({Value(*id).asInt(), Value(*count).asInt()});
    }
    return items;
}

} // namespace qz::settings
