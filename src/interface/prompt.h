#pragma once

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "interface/widget.h"

namespace qz::settings {
struct TitleRow;
}

/// Toasts, and the dialogs that are built anew for each use. All lie above every screen and outlast
/// state switches.
namespace qz::prompt {

/// A toast: it rises by `destPos` from `srcPos`, and stays for `time` seconds.
void show(std::string_view title, double time = 1, std::optional<engine::Vec2> srcPos = {},
          std::optional<engine::Vec2> destPos = {});

/// What the buttons of a price dialog do before it closes. None runs once its sender is gone.
struct PriceAnswers {
    std::function<void()> exit = {};
    std::function<void()> cancle = {};
    std::function<void()> enter = {};
};

/// Asks whether to sell for `price` in silver: `showSellPrompt(text, total, this, {.enter = ...})`.
void showSellPrompt(std::string_view content, double price, const Holder* sender,
                    PriceAnswers answers);
/// Asks whether to make equipment for `price` in the premium currency.
void equipMakePrompt(std::string_view content, double price, const Holder* sender,
                     PriceAnswers answers);

/// Queues the popup that announces a title.
void showTitlePrompt(const settings::TitleRow& info, int lv);
/// Opens it at once.
CWidget& showTitle(const settings::TitleRow& info, int lv);

// For dialogs whose bodies live with their screens

/// Adds a dialog to the root scene above every screen, and grows its control `frame` to full size.
void present(engine::Owned<CWidget> dialog, std::string_view frame);
/// Closes all of those, unanswered.
void closeDialogs();

template <class Body>
Body& openDialog(const std::string& layout, std::string_view frame = "message_box") {
    engine::Owned<Body> dialog = engine::make<Body>(layout);
    Body& body = *dialog;
    present(std::move(dialog), frame);
    return body;
}

/// One for each button, in the order of their numbers. True closes the dialog.
using Answers = std::vector<std::function<bool()>>;

/// The routine for a body's `setup`: given a button's number (from 1), it calls that answer and
/// closes the dialog if the answer says so, or if the sender is gone.
///
///     auto& dialog = openDialog<CUiStaminaPrompt>("layouts/message_08.json");
///     dialog.setup(routeAnswers(dialog, sender, std::move(answers)));
std::function<void(int)> routeAnswers(CWidget& dialog, const Holder* sender, Answers answers);

} // namespace qz::prompt
