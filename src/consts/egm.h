// The constants of the game masters' tool. The client does not use them.
#pragma once

#include <string_view>

namespace qz::egm {

enum class GMOpType { Login = 1, Leave, AddGm, ChangeInfo, AddItem, GMBroad };

/// The attribute that `GM_CS_ChangeAttr` sets.
enum class ChangeAttrType {
    Vip = 1,
    Rmb,
    Money,
    Lv,
    Exp,
    GoodMoneyTimes,
    Stamina,
    Energy,
    WormTimes,
};

/// The label of an attribute in the tool.
constexpr std::string_view ChangeAttrString(ChangeAttrType type) {
    switch (type) {
    case ChangeAttrType::Vip:
        return "设置VIP等级";
    case ChangeAttrType::Rmb:
        return "设置星元";
    case ChangeAttrType::Money:
        return "设置银币";
    case ChangeAttrType::Lv:
        return "设置等级";
    case ChangeAttrType::Exp:
        return "增加经验";
    case ChangeAttrType::GoodMoneyTimes:
        return "设置已用摇钱树次数";
    case ChangeAttrType::Stamina:
        return "设置体力";
    case ChangeAttrType::Energy:
        return "设置精力";
    case ChangeAttrType::WormTimes:
        return "设置已用虫洞次数";
    }
    return {};
}

} // namespace qz::egm
