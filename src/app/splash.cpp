/*
 * Builds the start-up screen from a background with the logo on it, a status line and the version.
 * The constructor makes the status label, which setStatus() then updates as the boot loader
 * reports progress.
 */
#include "app/splash.h"

#include "base/version.h"
#include "engine/sprite.h"
#include "platform/files.h"
#include "platform/window.h"

namespace qz {
namespace {

const std::string kBackground = "loadui/login/login_background_01.png";
const std::string kLogo = "loadui/login/login_logo_01.png";

} // namespace

Splash::Splash() {
    setSize({platform::kDesignWidth, platform::kDesignHeight});
    addPictures();
    mStatus = addLabel("游戏正在启动，请稍等...", 32, {320, 320});
    mStatus->setAlign(engine::Align::Centre, engine::VerticalAlign::Top);
    // The box reaches below the screen's edge, so its text keeps to the top.
    addLabel("Ver " + version::current().toString(), 20, {580, 10})
        .setAlign(engine::Align::Centre, engine::VerticalAlign::Top);
}

void Splash::addPictures() {
    // Only the pictures are skipped when the background is not found; the constructor goes on to
    // add the labels, so the status can still be read.
    if (!platform::files::assetExists(kBackground))
        return platform::showMessageBox(kBackground + " not found!", "assets not found");
    auto& background = add<engine::Sprite>(kBackground);
    background.setPosition(320, 480);
    // The logo is a child of the background, so it is placed within it and moves with it.
    background.add<engine::Sprite>(kLogo).setPosition(320, 780);
}

engine::Label& Splash::addLabel(std::string_view text, float size, engine::Vec2 position) {
    auto& label =
        add<engine::Label>(text, engine::TextStyle{.size = size, .bold = true, .outline = 2});
    label.setBox({640, 48});
    label.setPosition(position);
    return label;
}

void Splash::setStatus(std::string_view text) {
    // Client::boot() calls this every frame, mostly with the same text, so an unchanged label is
    // left alone.
    if (text != mStatus->text())
        mStatus->setText(text);
}

} // namespace qz
