// Training, inheritance, hero souls, skill upgrades and war souls. The changed records have
// arrived before each of these replies, which only lets the screen that asked show the result.

#include "interface/layout_mgr.h"
#include "replies/netclient.h"
#include "replies/op_results.h"
#include "screens/heroes/ui_develop.h"
#include "screens/heroes/ui_develop_view.h"
#include "screens/heroes/ui_inherit_view.h"
#include "screens/heroes/ui_spirit_all_powerful.h"
#include "screens/heroes/ui_spirit_break.h"
#include "screens/heroes/ui_spirit_list.h"
#include "screens/items/ui_skill_up_grade.h"

namespace qz::netclient {
namespace {

using layout_mgr::get;

// The type in the reply tells which of the two screens sent the request. An accepted reply of
// another type reaches neither.
void onChipToCardRet(const Value& msg) {
    if (!accepted(msg))
        return;
    const auto type = msg["type"].asEnum<growth::RecruitType>();
    if (type == growth::RecruitType::OwnChips)
        get<CUiSpiritList>().onChipToCardRet();
    else if (type == growth::RecruitType::WithUniversalChips)
        get<CUiSpiritAllPowerful>().onChipToCardRet();
}

// No result is checked here, so the screen is called for a refusal as well. The same holds for the
// handlers below.
void onHidePointAdvanceRet(const Value& msg) {
    get<CUiSpiritBreak>().onBreakHeroRet(msg);
}

// One message id answers two steps. With "preview" set, CUiDevelop gets the message with the
// values to show; without it, CUiDevelopView gets the bare call that its step is done.
void onCardDevelopRet(const Value& msg) {
    if (msg["preview"].truthy())
        get<CUiDevelop>().onDevelopViewRet(msg);
    else
        get<CUiDevelopView>().onDevelopViewRet();
}

void onCardWashPointRet(const Value& msg) {
    get<CUiDevelop>().onCardWashPointRet(msg);
}

void onCardInheritRet(const Value& msg) {
    get<CUiInheritView>().onInheritRet(msg);
}

// Shares its screen with onGiftSkillLvUpRet, but each calls a method of its own, so the two ids
// must not be swapped.
void onSkillLvUpRet(const Value& msg) {
    get<CUiSkillUpGrade>().onSkillUpGradeRet(msg);
}

void onGiftSkillLvUpRet(const Value& msg) {
    get<CUiSkillUpGrade>().onGiftSkillUpGradeRet(msg);
}

/// Carries nothing but its result.
constexpr auto onPlayerBufferLvUpRet = onOpResult;

// Some ids begin with "SC_" and others don't. They are keys for incoming messages, so evening them
// out would leave handlers uncalled.
const Replies kReplies{
    {"SC_ChipToCardRet", onChipToCardRet},    {"HidePointAdvanceRet", onHidePointAdvanceRet},
    {"CardDevelopRet", onCardDevelopRet},     {"SC_CardWashPointRet", onCardWashPointRet},
    {"CardInheritRet", onCardInheritRet},     {"SkillLvUpRet", onSkillLvUpRet},
    {"GiftSkillLvUpRet", onGiftSkillLvUpRet}, {"SC_PlayerBufferLvUpRet", onPlayerBufferLvUpRet},
};

} // namespace
} // namespace qz::netclient
