/*
 * Keeps one waiting spinner and the request it serves. show() makes the widget on first use and
 * hands it a new request; process() then turns its picture each frame, sends the callback a tick,
 * and hides the widget on a false answer, a timeout or a vanished sender. Hiding leaves the widget
 * in place, so a later show() reuses it.
 */
#include "interface/mum.h"

#include <cmath>

#include "base/frame_clock.h"
#include "base/import.h"
#include "core/trap.h"
#include "interface/scene.h"
#include "interface/sender.h"
#include "interface/widget.h"
#include "interface/zorder.h"

namespace qz::mum {
namespace {

constexpr std::string_view kDefaultNotice = "正在连接服务器,请稍等...";
constexpr double kDegreesPerSecond = 500;

struct Request {
    Sender sender;
    Callback callback;
    double timeout = 0;
    double invokeTime = 0;

    /// A callback that fails, or whose sender is gone, answers false.
    bool tell(Notice what, double nowTick) const {
        if (sender.isGone())
            return false;
        // A request without a callback counts as still wanted, so only its timeout, the end of its
        // sender or hide() closes it.
        if (!callback)
            return true;
        bool answer = false;
        trap([&] { answer = callback(nowTick - invokeTime, what); });
        return answer;
    }
};

class CUiMum : public CWidget {
public:
    CUiMum() : CWidget("layouts/mum.json") { setZOrder(zorder::Notify); }

    void start(std::string_view notice, Request request) {
        at("notice").setText(notice);
        mInfo = std::make_shared<const Request>(std::move(request));
        setVisible(true);
    }

    void tellChanged() const {
        const auto request = mInfo;
        request->tell(Notice::Changed, main_frame::nowTick());
    }

    void process(double nowTick) override {
        // A full turn takes 0.72 seconds. At tick 1 the product is 500, which fmod brings down to
        // 140 degrees.
        at("mum").setRotation(std::fmod(nowTick * kDegreesPerSecond, 360));

        // This copy of the pointer keeps the request alive while its callback runs, even if the
        // callback calls show() and so replaces mInfo.
        const auto request = mInfo;
        const bool wanted = request->tell(Notice::Tick, nowTick);
        // With an invokeTime of 10 and a timeout of 5, the request is late from tick 15 on. A
        // timeout of 0 is never late.
        const bool late = request->timeout > 0 && nowTick - request->invokeTime >= request->timeout;
        if (late)
            request->tell(Notice::Timeout, nowTick);
        // The callback may have shown the spinner for a new request.
        if ((late || !wanted) && mInfo == request)
            setVisible(false);
    }

private:
    std::shared_ptr<const Request> mInfo;
};

struct State {
    engine::Handle<CUiMum> spinner;
};

const Module<State> state("interface.mum");

} // namespace

void show(std::string_view notice, double timeout, const Holder* sender, Callback callback) {
    require(timeout > 0 || callback, "Must set timeout or callback");
    if (!state->spinner)
        state->spinner = scene::instance().add<CUiMum>();
    state->spinner->start(notice.empty() ? kDefaultNotice : notice,
                          {sender, std::move(callback), timeout, main_frame::nowTick()});
}

void show(std::string_view notice, double timeout, Callback callback) {
    show(notice, timeout, nullptr, std::move(callback));
}

void showUntilHidden(std::string_view notice) {
    // The callback is there to pass the check in show(), which refuses a timeout of 0 without one.
    show(notice, 0, [](double, Notice) { return true; });
}

void hide() {
    if (state->spinner)
        state->spinner->setVisible(false);
}

bool isShown() {
    return state->spinner && state->spinner->isVisible();
}

void widgetChanged(const CWidget& widget) {
    if (state->spinner && &widget != state->spinner.get())
        state->spinner->tellChanged();
}

void process(double, double nowTick) {
    if (isShown())
        state->spinner->process(nowTick);
}

} // namespace qz::mum
