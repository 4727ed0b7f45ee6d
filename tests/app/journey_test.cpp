/*
 * Tests the journey language itself, against a small screen built for it and against the login
 * traffic. The fixture writes two layouts into the data directory and adds a screen that reads
 * them; its buttons and rows report each tap in the label `said`, where the scripts look for the
 * result. Some scripts must pass, and others must fail with a given reason. The last test needs no
 * sample screen and works on messages, records, shakes and the link.
 */
#include "support/client_test.h"

#include "interface/scene.h"
#include "interface/shake.h"
#include "interface/widget.h"
#include "platform/files.h"

#include <gmock/gmock.h>

namespace qz {
namespace {

// Each child is a case for the scripts. `buried` at 500,800 lies under `lid`, which takes touches
// from 420 to 580 across and 750 to 850 up. `far` sits at height 50 in a page 900 high, seen
// through a window of 120. `secret` starts hidden.
constexpr std::string_view kLayout = R"({"Panel": "root", "touch": true, "children": [
    {"Label": "said", "text": "-", "at": [320, 900]},
    {"Button": "plain", "style": "gold", "text": "确定", "at": [100, 800]},
    {"Button": "secret", "style": "gold", "at": [300, 800], "visible": false},
    {"Button": "buried", "style": "gold", "text": "埋", "at": [500, 800]},
    {"Panel": "lid", "rect": [420, 750, 160, 100], "touch": true},
    {"Button": "broken", "style": "gold", "at": [100, 700]},
    {"Scroll": "page", "rect": [300, 600, 200, 120], "inner": [200, 900], "children": [
        {"Button": "far", "style": "gold", "at": [100, 50]}]},
    {"List": "list", "rect": [10, 100, 620, 400]}]})";

constexpr std::string_view kRowLayout = R"({"Row": "row", "children": [
    {"Label": "name", "at": [100, "50%"]}, {"Button": "pick", "style": "gold", "at": [520, "50%"]}]})";

// A screen on which every tap leaves a trace: a button writes its own name into `said`, a row the
// number of its index.
class SampleScreen : public CWidget {
public:
    SampleScreen() : CWidget("sample.json") {
        setLayoutName("sample");
        setZOrder(100);
        for (const char* button : {"plain", "secret", "buried", "far"})
            onTap(button, &SampleScreen::say, button);
        // The image does not exist, so the failure arises inside a tap callback and not in the
        // script's own step.
        onTap("broken", [this] { at("said").setImage("no/such.png"); });
        // Row texts follow the index, so `list/"row 29"` and `list[29]` are the same row.
        ListView& list = bindList("list", "sample_row.json", 0, [](Widget& row, int index) {
            row.at("name").setText("row " + std::to_string(index));
        });
        onRowTap(list, "pick", [this](int index) { say(std::to_string(index)); });
        // Indices run from 0 to 49; `list[50]` is the first that is not there.
        list.initChildWithDataLength(50);
    }

private:
    void say(const std::string& text) { at("said").setText(text); }
};

class Journeys : public test::ClientTest {
protected:
    // The layouts must be on disk before the screen is made, since its constructor names them.
    // Waiting for the login state first gives the scene time to be up.
    void showSample() {
        play("wait until state login");
        platform::files::writeFile(mGame.options().dataDirectory + "sample.json", kLayout);
        platform::files::writeFile(mGame.options().dataDirectory + "sample_row.json", kRowLayout);
        scene::instance().add<SampleScreen>();
    }

    // Returns the message of the failure. `checkErrors` comes after the script so that an error
    // which stopped no step is reported too. "it passed" contains none of the expected reasons, so
    // a script that wrongly succeeds fails the match.
    std::string failureOf(const std::string& script) {
        try {
            mJourney.play(script);
            mJourney.checkErrors();
            return "it passed";
        } catch (const driver::JourneyError& error) {
            return error.what();
        }
    }
};

TEST_F(Journeys, ActOnTargetsOfEveryKind) {
    showSample();
    // Targets are named by text, path, index, row text and coordinates; 100,800 is the centre of
    // `plain`. In the loop `said` holds "far", which has "fa", so the `else` branch runs each time
    // and `sum` becomes 1 + 2 + 3 = 6, the row tapped last.
    play(R"(tap "确定"
            expect label sample/said plain
            tap sample/list[30]/pick  # scrolled into view first
            expect label said 30
            tap list/"row 29"/pick
            expect label said 29
            tap 100,800
            expect text "pla" in sample
            tap far
            expect label said far
            expect hidden secret
            expect rows sample/list 50
            reveal list[0]
            drag list by 0,300
            expect not visible list[0]
            let sum 0
            repeat 3
              if not label said has "fa"
                let sum 100
              else
                let sum ${sum} + ${i}
              end
            end
            tap list[${sum}]/pick
            expect label said 6)");
}

TEST_F(Journeys, FailWithTheLineAndTheReason) {
    showSample();
    const std::pair<std::string, std::string> cases[] = {
        {"\ntap sample/secret", "script:2: tap sample/secret\nsample/secret is hidden"},
        {"tap buried", "is covered by"},
        {"tap \"埋\"", "is covered by"},
        {"tap login/enter_game", "is covered by"},
        {"tap list[50]/pick", "is not there"},
        {"tap broken", "no/such.png"},
        {"expect label said 7", "it is \"-\""},
        {"expect hidden misspelt", "there is no misspelt"},
        {"expect not selected misspelt", "there is no misspelt"},
        {"wait until state home within 0.1", "the state is login"},
        {"expect sent Login", "there were no messages"},
        {"expect error \"nothing\"", "no such error"},
        {"tap plain twice", "unexpected 'twice'"},
        {"tap ${nowhere}", "no such variable"},
        {"repeat 2\nwait 1", "has no 'end'"},
    };
    for (const auto& [script, reason] : cases)
        EXPECT_THAT(failureOf(script), testing::HasSubstr(reason)) << script;
}

TEST_F(Journeys, WatchAndDisturbTheTraffic) {
    // The first login is refused, the second answered late: at 0.7 seconds the reply to a login
    // delayed by 0.8 must not be there, and the next 0.5 seconds leave room for it and for what
    // follows. The item given at the end is counted as money: 1234 + 6 = 1240.
    play(R"(server veteran
            refuse Login with MoneyNotEnough
            wait until state login
            type login/accountbox ann
            type login/passwordbox secret
            tap login/enter_game
            wait until sent Login userName=ann isSdk=nil
            expect nothing sent
            expect received LoginRet result=@MoneyNotEnough info={}

            restart
            delay Login 0.8
            wait until state login
            type login/accountbox ann
            type login/passwordbox secret
            tap login/enter_game
            wait 0.7
            expect no received LoginRet
            allow error "home"
            wait until received SyncItemInfo within 0.5

            set player money=1234
            expect record player_infor.money 1234
            give 130210009 6
            expect record player_infor.money 1240)");

    const Holder listener;
    int jolts = 0;
    // The callback stores the count it is given and returns false for any count but 0. The last
    // count after `shake 5` must be 5.
    shake::shakeSpecifiedNumber(1, &listener, [&](int count) { return (jolts = count) == 0; });
    play(R"(shake 5
            drop link
            expect not connected)");
    EXPECT_EQ(jolts, 5);
}

} // namespace
} // namespace qz
