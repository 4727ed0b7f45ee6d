/*
 * Fills a hidden panel with one fixed rich-text notice and reports when the player closes it. The
 * constructor draws the text once, so showing the board later needs nothing but making it visible.
 * Closing does not destroy it, and the same text is there the next time.
 */
#include "screens/shell/home_board.h"

#include "interface/controls/rich_text_view.h"
#include "interface/zorder.h"
#include "rules/global_resources.h"

namespace qz {
namespace {

constexpr double kDefaultFontSize = 18;
constexpr float kLineSpacing = 6;

// Each run carries its own colour and size, so the defaults set in the constructor matter just for
// characters outside a run, such as the line breaks between them. The numbered list is one run
// over several lines.
constexpr std::string_view kNotice =
    "</{color:0,255,0,255;size:30}亲爱的玩家：/>\n"
    "</{color:255,214,119,255;size:24}欢迎来到《雾港棋谭》！删档封测已于5月4日开启，"
    "出发之前，请留意以下几点：/>\n"
    "</{color:199,214,241,255;size:20}"
    "1. 测试版本难免出错，欢迎把问题和建议告诉我们，客服电话0550-31415926。\n"
    "2. 测试期间不开放付费充值，星元通过福利界面发放。\n"
    "3. 测试结束后，所有数据都会清除。\n"
    "4. 测试预计于5月18日24点结束，如有调整另行通知。/>\n"
    "</{color:255,214,119,255;size:24}愿《雾港棋谭》的星光伴您一路同行！/>\n"
    "</{color:0,255,0,255;size:24}开服活动/>\n"
    "</{color:255,0,255,255;size:22}活动时间：/>\n"
    "</{color:199,214,221,255;size:20}5月4日10点至5月18日24点/>\n"
    "</{color:255,0,255,255;size:22}活动内容：/>\n"
    "</{color:126,63,253,255;size:22}活动一：每日登录送星元/>\n"
    "</{color:199,214,221,255;size:20}　　每天登录游戏，即可在福利界面领取星元。/>\n"
    "</{color:126,63,253,255;size:22}活动二：创建角色送VIP/>\n"
    "</{color:199,214,221,255;size:20}　　活动期间创建的角色都能获得VIP特权。/>\n"
    "</{color:126,63,253,255;size:22}活动三：副本双倍掉落/>\n"
    "</{color:199,214,221,255;size:20}　　活动期间挑战副本，掉落的物品加倍。/>";

} // namespace

HomeBoard::HomeBoard(std::function<void()> onClosed)
    : CWidget("layouts/game_board.json"), mOnClosed(std::move(onClosed)) {
    setZOrder(zorder::Notify);
    setVisible(false);
    at("close_image").setImage(global::SureButtonImage.Normal);
    onTap("board_panel.close", &HomeBoard::onCloseGameBoard);

    CRichTextView text(at("board_text"), {.line_spacing = kLineSpacing});
    text.setDefalutFontSize(kDefaultFontSize);
    text.setDefalutFontColor(engine::kWhite);
    text.setRTFString(kNotice);
}

// The board is hidden before the callback runs, so the callback already finds it closed. The
// callback must hold a target, since calling an empty std::function throws.
void HomeBoard::onCloseGameBoard() {
    setVisible(false);
    mOnClosed();
}

} // namespace qz
