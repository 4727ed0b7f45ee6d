// What a screen was playing when the player was sent back to the login ends there: it shows nothing
// over the login, claims nothing and leads nowhere.
#include "support/client_test.h"

namespace qz::test {
namespace {

struct Leftover {
    const char* name;
    /// After a veteran's sign-in: starts what is to be cut short.
    const char* start;
    /// At the login, after the return.
    const char* after;
};

/// Crosses the worm hole until its event is the one of the type that follows.
constexpr const char* kCross = R"(include ring entry=wormhole
                                  set player energy=99
                                  tap worm_hole/use
                                  while no received SC_WormholesBeginRet type=)";

const std::string kFingerGuessing = std::string(kCross) + R"(2
      send CS_WormholesBegin =nil
    end
    wait until state finger_guessing within 4
    tap my_1
    wait 1
    tap my_1
    wait 1
    tap my_1
    wait 0.2)";

const std::string kSusliksBoss = std::string(kCross) + R"(3
      send CS_WormholesBegin =nil
    end
    wait until state hit_susliks within 4
    wait 4.8
    while hidden boss_hole
      repeat 9
        if visible susliks_${i}
          if visible susliks_${i}_pose
            tap susliks_${i}
            wait 0.25
          end
        end
      end
      wait 0.05
    end
    wait until visible boss_time within 1.1
    tap hit_susliks/boss)";

/// Two bombs defused, the third explodes: the signing out comes while its explosion plays.
const std::string kBombExplosion = std::string(kCross) + R"(4
      send CS_WormholesBegin =nil
    end
    wait until state def_bomb within 4
    tap bomb_2
    tap bomb_3
    wait until label bomb_1/second 0 within 11
    wait until label bomb_1/point 0 within 1.1
    wait 0.1)";

const std::string kGoldBox = std::string(kCross) + R"(5
      send CS_WormholesBegin =nil
    end
    wait until visible flying_prize within 12)";

/// Souls of two heroes not yet recruited: 30 of 30, and 25 of 30 with five universal ones.
constexpr const char* kSouls = R"(take 120130053
                                  take 120130054
                                  set item 120231053 count=30
                                  set item 120231054 count=25
                                  set item 120230053 count=5
                                  tap main/bag
                                  tap pack/spirit
                                  wait 0.5
                                  )";

const std::string kRecruit = std::string(kSouls) + R"(tap spirit_list/list_view[2]/call
    expect received SC_ChipToCardRet type=1
    wait 0.3
    expect visible recruit)";

const std::string kUniversalRecruit = std::string(kSouls) + R"(tap spirit_list/list_view[1]/use
    tap spirit_all_power/list_view[0]/call
    expect received SC_ChipToCardRet type=2
    wait 0.3
    expect visible recruit)";

/// The recruited hero, on a layer over every screen.
constexpr const char* kNoFlight = R"(expect not visible recruit
                                     wait 2
                                     expect state login
                                     expect not visible recruit)";

const Leftover kLeftovers[] = {
    {"TheRecruitedHeroesFlight", kRecruit.c_str(), kNoFlight},
    {"TheUniversalChipsRecruit", kUniversalRecruit.c_str(), kNoFlight},
    {"TheLastThrowOfTheFingerGuessing", kFingerGuessing.c_str(),
     R"(wait 4
        expect state login
        expect not sent CS_WormholesEnd
        expect no text "骚年")"},
    {"TheBossOfTheSusliks", kSusliksBoss.c_str(),
     R"(wait 6
        expect state login
        expect not sent CS_WormholesEnd)"},
    {"TheExplosionOfTheBombs", kBombExplosion.c_str(),
     R"(wait 3
        expect state login
        expect no text "骚年")"},
    {"TheGoldBoxPrizesFlight", kGoldBox.c_str(),
     R"(expect not visible flying_prize
        wait 2
        expect state login
        expect not visible flying_prize)"},
};

void PrintTo(const Leftover& leftover, std::ostream* out) {
    *out << leftover.name;
}

class SignedOut : public ClientTest, public testing::WithParamInterface<Leftover> {};

INSTANTIATE_TEST_SUITE_P(, SignedOut, testing::ValuesIn(kLeftovers),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_P(SignedOut, WhatTheScreenPlayedEndsAtTheReturnToTheLogin) {
    play("include veteran");
    play(GetParam().start);
    play(R"(push SC_ReLoadPlayer
            expect state login
            if visible btn2
              tap btn2
            end)");
    play(GetParam().after);
}

} // namespace
} // namespace qz::test
