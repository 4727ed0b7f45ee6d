/*
 * Puts short toasts and freshly built dialogs on the root scene. A toast removes itself through
 * its own action, while a dialog goes through present(), which records a handle so that
 * closeDialogs() can find it later. The price dialogs turn their three named answers into a
 * numbered list, and routeAnswers() makes from it the one function that a dialog calls with the
 * number of the pressed button.
 */
#include "interface/prompt.h"

#include "base/import.h"
#include "consts/egame.h"
#include "engine/action.h"
#include "interface/all_message_box.h"
#include "interface/scene.h"
#include "interface/sender.h"
#include "interface/ui_sell_prompt.h"
#include "interface/ui_title_prompt.h"
#include "interface/zorder.h"
#include "settings/player_tables.h"

namespace qz::prompt {
namespace {

constexpr double kToastRiseSeconds = 0.15;
constexpr double kPopInScale = 0.1;
constexpr double kPopInSeconds = 0.2;

struct State {
    // The scene owns the dialogs; these handles only observe them and turn false once a dialog is
    // gone.
    std::vector<engine::Handle<CWidget>> dialogs;
};
const Module<State> state("interface.prompt");

/// A toast. It is removed by an action of its own, which a logout cannot drop as it does timers.
class CUiPrompt : public CWidget {
public:
    CUiPrompt(std::string_view title, double time, engine::Vec2 start, engine::Vec2 rise)
        : CWidget("layouts/skill_prompt.json") {
        setZOrder(zorder::Notify);
        at("prompt").setText(title);
        setPosition(start);
        // The steps run one after another, so a toast with a time of 1 is destroyed after about
        // 1.15 seconds: 0.15 for the rise, then the delay.
        run(engine::sequence(engine::moveBy(kToastRiseSeconds, rise), engine::delay(time),
                             engine::call([this] { destroy(); })));
    }
};

// Wraps an answer so that the dialog closes after it in every case. An empty answer is allowed and
// just closes the dialog.
std::function<bool()> thenClose(std::function<void()> answer) {
    return [answer = std::move(answer)] {
        if (answer)
            answer();
        return true;
    };
}

void askPrice(CUiSellPrompt& dialog, std::string_view content, double price, const Holder* sender,
              PriceAnswers answers) {
    // The order must match the button numbers in CUiSellPrompt: 1 exit, 2 cancle, 3 enter.
    Answers byNumber{thenClose(std::move(answers.exit)), thenClose(std::move(answers.cancle)),
                     thenClose(std::move(answers.enter))};
    dialog.setup(content, price, routeAnswers(dialog, sender, std::move(byNumber)));
}

} // namespace

void show(std::string_view title, double time, std::optional<engine::Vec2> srcPos,
          std::optional<engine::Vec2> destPos) {
    const auto& [start, rise] = egame::promptPos;
    // Each default stands alone, so a caller may give a start and keep the usual rise. The second
    // value is an offset, not a target position.
    scene::instance().add<CUiPrompt>(title, time,
                                     srcPos.value_or(engine::Vec2{start.posX, start.posY}),
                                     destPos.value_or(engine::Vec2{rise.posX, rise.posY}));
}

void showSellPrompt(std::string_view content, double price, const Holder* sender,
                    PriceAnswers answers) {
    askPrice(openDialog<CUiSellPrompt>("layouts/message_02.json"), content, price, sender,
             std::move(answers));
}

void equipMakePrompt(std::string_view content, double price, const Holder* sender,
                     PriceAnswers answers) {
    askPrice(openDialog<CUiEquipMakePropmt>("layouts/message_04.json"), content, price, sender,
             std::move(answers));
}

void showTitlePrompt(const settings::TitleRow& info, int lv) {
    // The row is captured by value, because the popup may be built after the caller's reference
    // has ended.
    all_message_box::addMessageBox(msgType::Title,
                                   [info, lv]() -> CWidget& { return showTitle(info, lv); });
}

CWidget& showTitle(const settings::TitleRow& info, int lv) {
    auto& popup = openDialog<CUiTitlePrompt>("layouts/message_03.json", "title_info");
    popup.drawTitle(info, lv);
    return popup;
}

void present(engine::Owned<CWidget> dialog, std::string_view frame) {
    dialog->setZOrder(zorder::Notify);
    Widget& box = dialog->at(frame);
    box.setScale(kPopInScale);
    box.run(engine::scaleTo(kPopInSeconds, 1));
    // Handles of dialogs that have closed since are dropped here, which keeps the list from
    // growing with each dialog opened.
    std::erase_if(state->dialogs, [](const auto& earlier) { return !earlier; });
    state->dialogs.emplace_back(scene::instance().adopt(std::move(dialog)));
}

void closeDialogs() {
    // The list is emptied before the first dialog is destroyed, so the loop runs over its own copy
    // and not over one that present() could extend.
    for (const engine::Handle<CWidget>& dialog : std::exchange(state->dialogs, {}))
        if (dialog)
            dialog->destroy();
}

std::function<void(int)> routeAnswers(CWidget& dialog, const Holder* sender, Answers answers) {
    return [body = engine::Handle<CWidget>(dialog), asker = Sender(sender),
            answers = std::move(answers)](int number) {
        // Button 1 becomes index 0. A number of 0 wraps to a huge index, which fails the size test
        // below, so nothing is called.
        const auto index = static_cast<std::size_t>(number - 1);
        // The sender is tested first: once it is gone, the dialog closes without running an
        // answer. Entries are called untested, so each must hold a function.
        const bool closes = asker.isGone() || (index < answers.size() && answers[index]());
        if (closes && body)
            body->destroy();
    };
}

} // namespace qz::prompt
