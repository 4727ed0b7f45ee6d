/*
 * Keeps the roles and shared tables in memory and runs each change to them as a transaction.
 * Lookups note in mTouched and mShared which documents a request may have changed. After the
 * request, commit() syncs the touched roles, compares each noted document with its bytes in mSaved
 * and writes those that differ; only then do the queued frames leave. On an exception, rollBack()
 * rebuilds the touched roles from mSaved. A role changed without being in mTouched would therefore
 * be neither saved nor restored.
 */
#include "server/world.h"

#include "core/trap.h"
#include "core/value_codec.h"
#include "network/framing.h"
#include "platform/clock.h"
#include "rules/common_fun.h"
#include "server/area.h"
#include "server/client_copy.h"
#include "server/newcomers.h"
#include "settings/system_tables.h"

namespace qz::server {
namespace {

constexpr int kFirstPlayerId = 100000;
constexpr std::string_view kRolePrefix = "role/";

std::string roleKey(int id) {
    return std::string(kRolePrefix) + std::to_string(id);
}

Value decodeDocument(const std::string& key, const std::string& bytes) {
    const std::optional<Value> document = decodeValue(bytes);
    require(document && document->isTable(), "the saved document " + key + " is damaged");
    return *document;
}

} // namespace

World::World(Database& database, Delivery deliver)
    : mDatabase(database), mDeliver(std::move(deliver)), mSaved(database.loadDocuments()) {
    // The key "role/100007" yields id 100007. Shared documents are passed over here and decoded
    // when shared() first asks for them.
    for (const auto& [key, bytes] : mSaved)
        if (key.starts_with(kRolePrefix))
            addRole(std::stoi(key.substr(kRolePrefix.size())), decodeDocument(key, bytes));
}

Role& World::addRole(int id, Value document) {
    return *(mRoles[id] = std::make_unique<Role>(*this, id, std::move(document)));
}

bool World::isBot(int id) {
    return id < kFirstPlayerId;
}

// Account 7 becomes role 100007. Account ids must not be negative, or the result would fall among
// the bots.
int World::roleIdOfAccount(int accountId) {
    return kFirstPlayerId + accountId;
}

std::vector<int> World::botIds() const {
    std::vector<int> ids;
    for (const auto& [id, row] : settings::MatchRobot)
        ids.push_back(id);
    return ids;
}

std::vector<int> World::playerIds() const {
    std::vector<int> ids;
    for (const auto& [id, role] : mRoles)
        if (!isBot(id))
            ids.push_back(id);
    return ids;
}

Role* World::findRole(int id) {
    if (!mRoles.contains(id) && !(isBot(id) && settings::MatchRobot.contains(id)))
        return nullptr;
    // Marked even if the caller only reads: an unchanged document costs a comparison in commit()
    // but no write.
    mTouched.insert(id);
    if (!mRoles.contains(id)) {
        // A bot is built when it is first needed, and reaches the database when it first changes.
        Role& bot = addRole(id, Value::table());
        furnishBot(bot);
        // The furnished state becomes the baseline, so commit() sees no difference until the bot
        // changes, and rollBack() can return to it. If furnishing throws, there is no entry yet
        // and rollBack() drops the bot.
        mSaved[roleKey(id)] = encodeValue(bot.mDocument);
    }
    return mRoles[id].get();
}

// Compares names without touching the roles; only the match goes through findRole(id). Bots are
// compared by botName(), since they may not have been built.
Role* World::findRole(std::string_view name) {
    for (const int id : playerIds())
        if (mRoles[id]->player().name() == name)
            return findRole(id);
    for (const int id : botIds())
        if (botName(id) == name)
            return findRole(id);
    return nullptr;
}

Role& World::role(int id) {
    Role* found = findRole(id);
    expect(found != nullptr, "PlayerNotFound");
    return *found;
}

Value World::shared(const std::string& name) {
    const std::string key = "shared/" + name;
    // Decoded at the first call of a transaction; later calls get the same entry. commit() and
    // rollBack() both empty the map, so a Value must not be kept for the next request.
    if (!mShared.contains(key))
        mShared[key] = mSaved.contains(key) ? decodeDocument(key, mSaved[key]) : Value::table();
    return mShared[key];
}

void World::expectFreeName(const std::string& name) {
    const auto [code, limit] = common_fun::checkName(name);
    if (code != eopr::Ok)
        refuse(code, {limit.value_or(0)});
    if (findRole(name))
        refuse(eopr::LoginPlayerReName);
}

void World::broadcast(std::string_view name, const Value& payload) {
    for (const int id : mOnline)
        sendToRole(id, name, payload);
}

void World::sendToRole(int id, std::string_view name, const Value& payload) {
    if (isOnline(id))
        algo::packMessage(algo::makeEnvelope(name, payload),
                          [&](std::string frame) { mOutbox.emplace_back(id, std::move(frame)); });
}

void World::transact(const std::function<void()>& change) {
    // Kept because the change itself may bring roles online or take them off.
    const std::set<int> wasOnline = mOnline;
    try {
        change();
        commit();
    } catch (...) {
        rollBack(wasOnline);
        throw;
    }
    for (const auto& [id, frame] : std::exchange(mOutbox, {}))
        mDeliver(id, frame);
}

void World::commit() {
    // Syncing comes before encoding because it also refreshes computed values, which belong in the
    // saved bytes. The loop runs over a copy, as a sync may touch further roles.
    for (const int id : std::set(mTouched))
        mRoles[id]->sync();

    Database::Documents changed;
    const auto note = [&](const std::string& key, const Value& document) {
        std::string bytes = encodeValue(document);
        if (const auto saved = mSaved.find(key); saved == mSaved.end() || saved->second != bytes)
            changed[key] = std::move(bytes);
    };
    for (const int id : mTouched)
        note(roleKey(id), mRoles[id]->mDocument);
    for (const auto& [key, document] : mShared)
        note(key, document);

    // mSaved is updated only after the write: if this throws, rollBack() still needs the old
    // bytes.
    mDatabase.saveDocuments(changed);
    for (auto& [key, bytes] : changed)
        mSaved[key] = std::move(bytes);
    mTouched.clear();
    mShared.clear();
}

void World::rollBack(const std::set<int>& wasOnline) {
    mOutbox.clear();
    mShared.clear();
    mOnline = wasOnline;
    for (const int id : std::exchange(mTouched, {})) {
        const auto saved = mSaved.find(roleKey(id));
        // Without saved bytes the role was made in this transaction, so it goes altogether.
        if (saved == mSaved.end()) {
            mRoles.erase(id);
            continue;
        }
        Role& role = *mRoles[id];
        role.mDocument = decodeDocument(saved->first, saved->second);
        role.mRefreshing = false;
        // The frames that were to tell the client of the changes have been dropped, so its copy
        // starts again from the restored records.
        if (role.online())
            role.mClientCopy = std::make_unique<ClientCopy>(role);
    }
}

Role& World::createRole(int id, const std::string& name, bool veteran) {
    // Noted before anything is furnished, so that a failure halfway makes rollBack() erase the
    // role.
    mTouched.insert(id);
    Role& role = addRole(id, Value::table());
    furnishNewcomer(role, name);
    catchUp(role);
    if (veteran)
        furnishVeteran(role);
    role.refresh();
    forgetNewBadges(role);
    return role;
}

void World::catchUp(Role& role) {
    const Value presence = role.memory("presence");
    const std::int64_t now = platform::clock::now();
    // At a role's first visit this falls back to now: no time has passed, yet the new day's hooks
    // run. A role seen 3600 seconds ago on the same day gets onTime with 3600 and no daily reset.
    const std::int64_t before = presence["seenAt"].asInt64(now);
    const bool newDay = !presence.has("seenAt") || !common_fun::isSameDay(before, now);
    presence.set("seenAt", now);
    if (now > before)
        for (const Area* area : areas())
            if (area->onTime)
                area->onTime(role, now - before);
    if (newDay)
        runHooks(&Area::onNewDay, role);
}

void World::goOnline(Role& role) {
    catchUp(role);
    role.refresh();
    role.memory("presence").set("loginTime", platform::clock::now());
    // Comes last: until then sendToRole() drops what catching up would send to a role that was
    // offline.
    mOnline.insert(role.id());
}

void World::enter(Role& role) {
    goOnline(role);
    role.send("LoginPlayerRet", Value::table({{"result", eopr::Ok}}));
    role.send("SyncPlrInfo", role.record());
    role.send("SyncItemInfo", role.bags().value());
    role.send("SC_SyncHasItem", role.collection().value());
    forgetNewBadges(role);
    // Taken after the full records were sent and the badges forgotten, so neither is pushed again;
    // what the login hooks change from here on is.
    role.mClientCopy = std::make_unique<ClientCopy>(role);
    runHooks(&Area::onLogin, role);
}

void World::resume(Role& role) {
    // After a restart of the server, the client has what was last saved.
    if (!role.mClientCopy)
        role.mClientCopy = std::make_unique<ClientCopy>(role);
    goOnline(role);
    role.sync();
    runHooks(&Area::onLogin, role);
    role.send("SC_ReConnectRet", Value::table({{"result", eopr::Ok}}));
}

} // namespace qz::server
