// Every number of the player record, at each extreme that a server can send, reaches the screens
// that show the record while they are built and drawn. Nothing that the client computes from a
// figure may overflow: the sanitiser of the dev build ends the run at the first that does.
#include "core/value.h"
#include "interface/all_message_box.h"
#include "interface/layout_mgr.h"
#include "rules/records/player.h"
#include "rules/sign_in.h"
#include "support/client_test.h"
#include "support/record_screens.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <span>
#include <string>
#include <vector>

namespace qz {
namespace {

constexpr double kTwoTo53 = 9007199254740992.0;
constexpr double kTwoTo63 = 9223372036854775808.0;

/// Each is a number that a message may carry: msgpack has int64, uint64 and float64.
const std::vector<double> kExtremes{
    -2147483648.0,
    2147483647.0,
    -kTwoTo63,
    kTwoTo63,
    -kTwoTo53,
    kTwoTo53,
    -1,
    std::numeric_limits<double>::quiet_NaN(),
    std::numeric_limits<double>::infinity(),
    -std::numeric_limits<double>::infinity(),
};

/// A field of the record: its top-level name and the keys below it.
struct Field {
    std::string name;
    std::vector<Value> below;

    std::string text() const {
        std::string path = name;
        for (const Value& key : below)
            path += "." + key.toString();
        return path;
    }
};

/// Leaves of deep tables (the campaign's stages, say) repeat their shape: a few of each table do.
constexpr int kLeavesPerTable = 2;

void collectLeaves(const Value& table, Field at, std::vector<Field>& fields, int& budget) {
    for (const auto& [key, value] : table.entries()) {
        if (budget <= 0)
            return;
        Field deeper = at;
        deeper.below.push_back(key);
        if (value.isNumber()) {
            fields.push_back(deeper);
            --budget;
        } else if (value.isTable()) {
            collectLeaves(value, deeper, fields, budget);
        }
    }
}

/// Every number of the veteran's record, and the counters that a record may have and a veteran's
/// lacks.
std::vector<Field> numericFields(const Value& record) {
    std::vector<Field> fields;
    for (const auto& [name, value] : record.entries()) {
        if (value.isNumber())
            fields.push_back({name.asString(), {}});
        int budget = kLeavesPerTable;
        if (value.isTable())
            collectLeaves(value, {name.asString(), {}}, fields, budget);
    }
    const auto add = [&fields](Field field) {
        const auto same = [&field](const Field& known) { return known.text() == field.text(); };
        if (std::ranges::none_of(fields, same))
            fields.push_back(std::move(field));
    };
    for (const char* name :
         {PlayerView::kStamina, PlayerView::kMaxStamina, PlayerView::kTimeStamina,
          PlayerView::kEnergy, PlayerView::kMaxEnergy, PlayerView::kTimeEnergy,
          PlayerView::kGoodMoneyTimes, PlayerView::kLotteryTimes, PlayerView::kMaxLotteryTimes,
          PlayerView::kGiveTimes})
        add({name, {}});
    const std::vector<Field> nested{
        {PlayerView::kSwipeInfo, {"stopTime"}},
        {PlayerView::kSignInfo, {"signAdd"}},
        {PlayerView::kSummonInfo, {"get_times"}},
        {PlayerView::kSummonInfo, {"friend_times"}},
        {PlayerView::kUseItemInfo, {1}},
        {PlayerView::kUseItemInfo, {2}},
        {PlayerView::kListen, {1, "slotIndex"}},
        {PlayerView::kListen, {1, "lastTime"}},
        {PlayerView::kListen, {1, "buyCount"}},
        {PlayerView::kListen, {1, "getExp"}},
        {PlayerView::kSlaveAbout, {PlayerView::kConquests}},
        {PlayerView::kTitleInfo, {1}},
        {PlayerView::kMatchChange, {1}},
        {PlayerView::kSkillInfo, {1, "lv"}},
        {PlayerView::kSkillInfo, {1, "exp"}},
    };
    for (const Field& field : nested)
        add(field);
    return fields;
}

/// The top-level field of the record with `number` at the field's place, as an update carries it.
Value withNumber(const Value& record, const Field& field, double number) {
    if (field.below.empty())
        return number;
    const Value top = record[field.name].isTable() ? record[field.name].clone() : Value::table();
    Value table = top;
    for (std::size_t index = 0; index + 1 < field.below.size(); ++index)
        table = table.child(field.below[index]);
    table.set(field.below.back(), number);
    return top;
}

class ExtremeFigures : public test::ClientTest, public testing::WithParamInterface<double> {
protected:
    void SetUp() override {
        ClientTest::SetUp();
        play("include veteran");
        // Figures like these may well be refused with a logged error; what matters is that none
        // overflows.
        mJourney.allowError("");
        mVeteran = player().value().clone();
    }

    void push(const std::string& name, const Value& field) {
        mGame.link().push({"UpdatePlrInfo", Value::table({{name, field}})});
        mGame.step();
    }

    /// Each screen that shows the player's record, entered and drawn; the slowest only when `all`.
    void drawScreens(bool all) {
        for (const test::RecordScreen& screen :
             all ? std::span(test::kRecordScreens) : test::kQuickRecordScreens)
            drawRecordScreen(mGame, screen);
        layout_mgr::switchState("home");
        mGame.step();
        all_message_box::dropWaiting();
    }

    Value mVeteran;
};

INSTANTIATE_TEST_SUITE_P(, ExtremeFigures, testing::ValuesIn(kExtremes),
                         [](const auto& info) { return "Case" + std::to_string(info.index); });

TEST_P(ExtremeFigures, NoFigureOfThePlayerRecordOverflowsTheScreensThatShowIt) {
    const double extreme = GetParam();
    const std::vector<Field> fields = numericFields(mVeteran);
    for (const Field& field : fields) {
        SCOPED_TRACE(field.text() + " = " + Value(extreme).toString());
        push(field.name, withNumber(mVeteran, field, extreme));
        drawScreens(false);
        player().value().set(field.name, mVeteran[field.name].clone());
    }
    SCOPED_TRACE("every field = " + Value(extreme).toString());
    const Value update = Value::table();
    for (const Field& field : fields)
        update.set(field.name, withNumber(update, field, extreme));
    mGame.link().push({"UpdatePlrInfo", update});
    drawScreens(true);
}

using ExtremeCounts = test::ClientTest;

// Counts that the client itself takes one further, at the top of their range.
TEST_F(ExtremeCounts, StayAtTheTopOfTheirRange) {
    constexpr int kTop = std::numeric_limits<int>::max();
    play("include veteran");
    mJourney.allowError("");

    // The last pick of the login lottery reveals the other cards from the row past the count.
    play(R"(push UpdatePlrInfo maxLotteryTimes=2147483647
            push SC_LoadLotteryRet result=@Ok count=0 id=1
            wait 3)");

    const SignInfoView signs(Value::table());
    signs.setSignAdd(kTop);
    sign_in::makeUp(signs, 3, 1);
    EXPECT_EQ(signs.signAdd(), kTop);
}

} // namespace
} // namespace qz
