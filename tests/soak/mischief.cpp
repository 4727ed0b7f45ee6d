#include "soak/mischief.h"

#include "base/storage.h"
#include "consts/eopr.h"
#include "server/refusal.h"

namespace qz::soak {
namespace {

constexpr std::size_t kActionsPerOutage = 40;
/// On both sides of the spinner's delay, of the link's patience and of a battle's.
constexpr double kDelays[] = {0.1, 0.3, 0.6, 1, 1, 2, 3, 6, 11, 11, 65};
constexpr double kAbsences[] = {30, 600, 3600, 6 * 3600, 24 * 3600, 8 * 24 * 3600};
/// One of each way that a refusal is shown.
constexpr const char* kRefusals[] = {"Error", "BadRequest", "NotEnoughRmb", "BattleNoPlayer"};

driver::Message opResult(eopr::Code code) {
    return {"OpResult", Value::table({{"result", code}})};
}

} // namespace

void Mischief::stir() {
    struct Trouble {
        const char* name;
        void (Mischief::*cause)();
        std::size_t actionsApart;
    };
    static constexpr Trouble kTroubles[] = {
        {"delay", &Mischief::delayReply, 150},
        {"refusal", &Mischief::refuseRequest, 200},
        {"drop", &Mischief::dropLink, 600},
        {"outage", &Mischief::beginOutage, 3000},
        {"second_login", &Mischief::signInElsewhere, 2000},
        {"thrown_out", &Mischief::throwOut, 2000},
        {"absence", &Mischief::stayAway, 1000},
    };
    if (mDice.oneIn(kActionsPerOutage))
        mGame.link().setReachable(true);
    for (const Trouble& trouble : kTroubles) {
        if (!mGame.link().isConnected() || !mDice.oneIn(trouble.actionsApart))
            continue;
        mDiary.note(std::string("! ") + trouble.name);
        mDiary.count("troubles", trouble.name);
        (this->*trouble.cause)();
    }
}

void Mischief::relent() {
    mGame.link().setReachable(true);
    mGame.link().cancelInterceptions();
}

void Mischief::dropLink() {
    mDiary.setLinkBroken(true);
    mGame.link().drop();
}

void Mischief::beginOutage() {
    mGame.link().setReachable(false);
    dropLink();
}

void Mischief::delayReply() {
    mGame.link().intercept({.delay = mDice.among(kDelays)});
}

// The server answers as it does when it refuses that request so: in the request's reply or an
// OpResult, then the acknowledgement.
void Mischief::refuseRequest() {
    const std::string name = mDice.among(kRefusals);
    const double delay = mDice.oneIn(4) ? 1.0 : 0.0;
    // The server finds the lineup empty only when it is asked for a battle, and says so before it
    // has chosen the battle's reply: in an OpResult.
    if (name == "BattleNoPlayer") {
        mGame.link().intercept(
            {.request = "StartBattle",
             .delay = delay,
             .reachesServer = false,
             .answers = {opResult(eopr::BattleNoPlayer), opResult(eopr::MsgProcess)}});
        return;
    }
    mGame.link().intercept(
        {.delay = delay, .reachesServer = false, .refusal = server::Refusal{eopr::code(name)}});
}

void Mischief::signInElsewhere() {
    const Value account = storage::get("account");
    mGame.link().signInElsewhere(account["userName"].asString(), account["password"].asString());
}

void Mischief::throwOut() {
    mGame.link().push(opResult(eopr::ErrAndLeave));
    // As a server that throws a player out, which hears nothing more from that connection.
    dropLink();
}

void Mischief::stayAway() {
    mGame.step(mDice.among(kAbsences));
}

} // namespace qz::soak
