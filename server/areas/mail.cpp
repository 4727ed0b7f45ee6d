// The mail box.
#include "server/mail.h"

#include "consts/game_set.h"
#include "platform/clock.h"
#include "rules/records/social.h"
#include "server/area.h"
#include "server/arena.h"
#include "server/friends.h"
#include "server/world.h"

namespace qz::server {
namespace {

// Stores mail in each player's box and keeps the client's copy in step by pushing additions,
// updates and deletions. The public send functions build a mail with compose and pass it to
// deliver, which numbers it, stores it, pushes it and then tidies the box. The doType chosen at
// sending decides what deal does later: pay out a prize, start an arena fight or just mark the
// mail as dealt with.
constexpr int kMostMails = 100;
/// A place among the bots: one that a veteran can beat.
constexpr int kVeteranAttacker = 23;

/// By id, which is the order of arrival.
RecordMap<MailView> mailBox(const Role& role) {
    return RecordMap<MailView>(role.memory("mail").child("box"));
}

void push(Role& role, FriendType change, const MailView& mail) {
    role.send("SC_SyncMailOp", Value::table({{change, mail.value()}}));
}

void discard(Role& role, const MailView& mail) {
    push(role, FriendType::Del, mail);
    mailBox(role).erase(mail.id());
}

/// Old mail makes room, but no attachment is ever thrown away unclaimed.
void tidy(Role& role) {
    for (const MailView& mail : mailBox(role).all()) {
        const bool expired = platform::clock::now() - mail.time() > GameSet.MailOutTime;
        const bool unclaimed = mail.doType() == MailDoType::Get && !mail.isDeal();
        // The size is read anew for each mail, and the oldest come first. With 101 mails, the
        // oldest without an unclaimed prize goes, and from then on just the expired ones.
        // Unclaimed prizes alone can keep the box above the limit.
        if (!unclaimed && (expired || mailBox(role).size() > kMostMails))
            discard(role, mail);
    }
}

// The mail has no id yet; deliver assigns it. Without a sender, the three sender fields stay
// unset.
MailView compose(MailType type, MailDoType action, std::string_view text,
                 const Role* sender = nullptr) {
    const MailView mail(Value::table());
    mail.setMailType(type);
    mail.setDoType(action);
    mail.setIsDeal(false);
    mail.setMsg(text);
    mail.setTime(platform::clock::now());
    if (sender) {
        mail.setPlrId(sender->id());
        mail.setPlrName(sender->player().name());
        mail.setCardId(sender->player().icon());
    }
    return mail;
}

void deliver(Role& to, const MailView& mail) {
    if (to.isBot())
        return;
    // The counter lies beside the box and does not fall when mail is deleted, so ids are not
    // reused: after a lastId of 7, the next mail is 8.
    const NumberMap counters(to.memory("mail"));
    counters.add("lastId", 1);
    mail.setId(counters.get("lastId"));
    mailBox(to).set(mail.id(), mail);
    push(to, FriendType::Add, mail);
    // The new mail counts too, and can itself be discarded at once if it has no prize and 100
    // unclaimed ones fill the box.
    tidy(to);
}

MailView namedMail(const Request& request) {
    const MailView mail = mailBox(request.role).at(checkedNumber(request.payload));
    expect(mail.exists(), "MailNotFound");
    return mail;
}

// A second attempt at a prize or a fight is refused with an error, while for other mail it is
// silently ignored.
void deal(Request& request) {
    const MailView mail = namedMail(request);
    if (mail.doType() == MailDoType::Get) {
        expect(!mail.isDeal(), "AlreadyClaimed");
        Prize prize{.money = mail.prize().money(), .rmb = mail.prize().rmb()};
        for (const auto& [id, count] : mail.prize().items())
            prize.items[id] = count;
        request.role.give(prize);
    } else if (mail.doType() == MailDoType::Fight) {
        expect(!mail.isDeal(), "MailAvenged");
        // Nothing here reads who won, so one fight settles the mail.
        fightInArena(request, request.role.world().role(mail.plrId()));
    } else if (mail.isDeal()) {
        return;
    }
    mail.setIsDeal(true);
    request.role.sync();
    push(request.role, FriendType::Update, mail);
}

void welcome(Role& role) {
    sendSystemMail(role, "星图已经展开。每天记得来签到、聚餐，再去酒馆看看有没有新的英雄。");
    sendSystemMail(role, "欢迎来到雾港棋谭的世界！请收下这份见面礼，愿星光照亮你的旅途。",
                   Prize{.money = 5000,
                         .rmb = 100,
                         .items = {{GameSet.RegainStamina, 2}, {GameSet.WorldChatProp, 3}}});
}

// The chat mail comes from the first friend, so the role must have at least one by now, or `at`
// throws. The attacker's place likewise needs 24 bots or more.
void furnishVeteran(Role& role) {
    World& world = role.world();
    sendFightMail(role, world.role(world.botIds().at(kVeteranAttacker)),
                  "我在竞技场击败了你，不服就来反击吧！");
    sendChatMail(role, world.role(friendIds(role).at(0)), "好久不见！今晚一起去探索虫洞吗？");
}

void sendBox(Role& role) {
    role.send("SC_SyncMailInfo", Value::list(mailBox(role).value().values()));
}

// Tidying on each new day lets old mail expire even when nothing new arrives.
const AreaRegistration area({
    .name = "mail",
    .requests = {{"CS_DealMail", deal},
                 {"CS_DelMail",
                  [](Request& request) { discard(request.role, namedMail(request)); }}},
    .onCreate = welcome,
    .onVeteran = furnishVeteran,
    .onNewDay = tidy,
    .onLogin = sendBox,
});

} // namespace

// Passing a prize, even an empty one, makes the mail a Get mail, which tidy spares until it is
// claimed.
void sendSystemMail(Role& to, std::string_view text, const std::optional<Prize>& prize) {
    const MailView mail = compose(MailType::Sys, prize ? MailDoType::Get : MailDoType::None, text);
    if (prize)
        mail.value().set(MailView::kPrize, prize->mapForm());
    deliver(to, mail);
}

// The attacker must be recorded as the sender, because deal finds the opponent through plrId.
void sendFightMail(Role& to, const Role& attacker, std::string_view text) {
    deliver(to, compose(MailType::Fight, MailDoType::Fight, text, &attacker));
}

void sendChatMail(Role& to, const Role& sender, std::string_view text) {
    deliver(to, compose(MailType::Chat, MailDoType::Chat, text, &sender));
}

} // namespace qz::server
