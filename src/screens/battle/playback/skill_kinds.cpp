/*
 * Builds the animation of a skill ahead of time and hands back a step, `show`, that sets it going.
 * `skillType` chooses the builder: a dash moves the actor's card itself, the kinds with one effect
 * per target go through `perTarget`, and those that cover an area go through `area`. Apart from
 * the dash, whose effect is made on arrival, the effects are created at once and wait on the layer
 * unplayed. Blows, camera shakes and the total badge come from shared pieces, and the harm itself
 * is shown by `Hits`.
 */
#include "screens/battle/playback/skill_kinds.h"

#include <memory>
#include <set>

#include "core/format.h"
#include "core/trap.h"
#include "engine/particles.h"
#include "screens/battle/playback/card_effects.h"

namespace qz::ui_combat {
namespace {

using namespace engine;

/// In points a second.
constexpr double kDashSpeed = 2000;
/// How long a dasher stays at its target, and when its blow lands.
constexpr double kDashStay = 0.2;

constexpr Rect kParticleRegion{0, 0, 32, 32};
constexpr double kParticleLinger = 0.35;

/// A step that calls `then` the `count`-th time that it, or any copy of it, is taken.
Step afterAll(std::size_t count, const Step& then) {
    // Copies of a step must count together, hence the shared counter: with three effects, the
    // third to end calls `then`. The count has to be at least 1, because 0 would wrap round at the
    // first call; `Sequencer::lookUp` refuses an action without targets.
    return [left = std::make_shared<std::size_t>(count), then] {
        if (--*left == 0)
            then();
    };
}

Action start(Handle<Animation> effect) {
    return call([effect] { playEffect(*effect); });
}

Vec2 campCentre(const SkillUse& use) {
    // The comparison yields the camp to show the effect in: the actor's own if `isShowInCamp` is
    // true, the other one if not. An actor of camp false with the flag false gives true.
    const egame::Position centre = egame::campPos(use.actor->getCamp() == use.row->isShowInCamp);
    return {centre.x, centre.y};
}

} // namespace

PreparedSkill SkillKinds::skillType(const SkillUse& use, const Step& onEnd) const {
    switch (static_cast<SkillKind>(use.row->type)) {
    case SkillKind::Dash:
        return dash(use, onEnd);
    case SkillKind::Projectile:
        return projectile(use, onEnd);
    case SkillKind::OnTarget:
        return onTarget(use, onEnd);
    case SkillKind::CampArea:
        return spot(use, campCentre(use), onEnd);
    case SkillKind::Columns:
        return columns(use, onEnd);
    case SkillKind::Row:
        return row(use, onEnd);
    case SkillKind::ParticleProjectile:
        return particleProjectile(use, onEnd);
    case SkillKind::FullScreen:
        return spot(use, kScreenCentre, onEnd);
    }
    // Reached by a type outside 1 to 8. The failure surfaces while the group is being prepared,
    // before any of its skills has started.
    fail(format("没有在skillShow里找到技能ID：%d 的配置信息！", use.row->id));
}

// The actor runs up to its first target; any others are not hit.

PreparedSkill SkillKinds::dash(const SkillUse& use, const Step& onEnd) const {
    Slot* actor = use.actor;
    const Node& target = use.firstTarget().widget();
    // Half the target's height, on the side the actor comes from. A target 400 points straight up
    // and 120 high gives a camp-true actor a way of 340 points, which takes 0.17 seconds.
    const Vec2 stopShort(0, target.size().height / (actor->getCamp() ? -2 : 2));
    const Vec2 way = target.position() - actor->widget().position() + stopShort;
    const double time = way.length() / kDashSpeed;

    // Runs on the layer, so the blow lands on time while the card is already on its way back. The
    // effect gets no `onEnd`, since the skill is over when the actor is home, not when the effect
    // is.
    const auto arrive = [this, use] {
        playEffect(makeEffect(use, use.firstTarget().aimPoint()));
        mLayer.node().run(
            sequence(delay(kDashStay), strike(use, use.hits.front()), shake(use, 0), badge(use)));
    };
    const Action steps =
        sequence(moveBy(time, way), call(arrive), delay(kDashStay), moveBy(time, -way),
                 call([actor] { actor->isRestoration(true); }));
    // `steps` is fixed when the skill is prepared, so the way is measured from where both cards
    // stood then. For 0.17 seconds each way it lasts 0.54 with the stay.
    const auto show = [actor, steps, onEnd] {
        actor->setActing(true);
        actor->isRestoration(false);
        actor->widget().run(sequence(steps, call(onEnd)));
    };
    return {use, show, steps.duration()};
}

// One effect for each target

PreparedSkill SkillKinds::projectile(const SkillUse& use, const Step& onEnd) const {
    // Each effect reports its own end, and the skill is over with the last of them.
    const Step onEffectEnd = afterAll(use.hits.size(), onEnd);
    std::vector<Action> tracks;
    for (const Hit& hit : use.hits) {
        const Handle<Animation> missile = makeEffect(use, use.actor->aimPoint(), onEffectEnd);
        // The flight runs on the missile and the track does not wait for it: the blow comes
        // `triggerFrame` seconds after the launch, whatever the flight takes. With a cast time of
        // 0.4 and a trigger of 0.5, the missile arrives 0.1 seconds before the blow.
        const Action flight = moveTo(use.row->castTime, hit.target->aimPoint());
        tracks.push_back(sequence(call([missile, flight] { missile->run(flight); }), start(missile),
                                  delay(use.row->triggerFrame), strike(use, hit)));
    }
    return perTarget(use, std::move(tracks), use.row->castTime + use.row->triggerFrame);
}

// Like `projectile` without the flight: the effect plays where the target is, and the blow follows
// after `triggerFrame`.
PreparedSkill SkillKinds::onTarget(const SkillUse& use, const Step& onEnd) const {
    const Step onEffectEnd = afterAll(use.hits.size(), onEnd);
    std::vector<Action> tracks;
    for (const Hit& hit : use.hits) {
        tracks.push_back(sequence(start(makeEffect(use, hit.target->aimPoint(), onEffectEnd)),
                                  delay(use.row->triggerFrame), strike(use, hit)));
    }
    return perTarget(use, std::move(tracks), use.row->castTime + use.row->triggerFrame);
}

PreparedSkill SkillKinds::particleProjectile(const SkillUse& use, const Step& onEnd) const {
    const Step onEffectEnd = afterAll(use.hits.size(), onEnd);
    std::vector<Action> tracks;
    for (const Hit& hit : use.hits) {
        const Handle<ParticleSystem> sparks =
            mLayer.node().add<ParticleSystem>(use.row->flyEffectPath);
        sparks->setImage(Image(use.row->flyEffectImagePath).cut(kParticleRegion));
        sparks->setPosition(use.actor->aimPoint());
        // Made now but launched later, so it must not emit while the skill waits its turn.
        sparks->stop();

        const Vec2 goal = hit.target->aimPoint();
        const Action flight = moveTo(use.row->castTime, goal);
        const auto launch = [sparks, flight] {
            sparks->start();
            // The emitter stays at the goal for 0.35 seconds after the flight, then removes
            // itself. The end of the skill does not depend on it but on the effect at the goal.
            sparks->run(sequence(flight, delay(kParticleLinger), removeSelf()));
        };
        // The blow comes together with the effect on arrival, after `castTime`; `triggerFrame`
        // delays only the camera shake here.
        tracks.push_back(sequence(call(launch), delay(use.row->castTime),
                                  start(makeEffect(use, goal, onEffectEnd)), strike(use, hit)));
    }
    return perTarget(use, std::move(tracks), use.row->triggerFrame);
}

PreparedSkill SkillKinds::perTarget(const SkillUse& use, std::vector<Action> tracks,
                                    double needTime) const {
    // A track of its own, so that the shake and the total come once for the skill and not once for
    // each target. All tracks start together, so `hurtTime` counts from the start of the skill.
    tracks.push_back(sequence(shake(use, use.row->triggerFrame), badge(use)));
    const auto show = [this, use, tracks = std::move(tracks)] {
        executeArr(*use.actor, use.row->cast);
        for (const Action& track : tracks)
            mLayer.node().run(track);
    };
    return {use, show, needTime};
}

// Effects that cover several targets. The actor plays no card effects.

PreparedSkill SkillKinds::spot(const SkillUse& use, Vec2 position, const Step& onEnd) const {
    // A single effect, so its end is the end of the skill. A big skill starts without the lead, as
    // its close-up has gone before.
    return area(use, {makeEffect(use, position, onEnd)}, use.isBig() ? 0 : use.row->castTime);
}

PreparedSkill SkillKinds::columns(const SkillUse& use, const Step& onEnd) const {
    // A set, so that targets in one column share an effect: columns 1, 1 and 3 make two effects,
    // and `onEnd` waits for two.
    std::set<int> struck;
    for (const Hit& hit : use.hits)
        struck.insert(columnOf(hit.target->number()));
    // The first target decides the side for all. The height comes from that side's first slot, and
    // the x of each effect from the slot whose number is the column.
    const bool atOwnSide = use.firstTarget().getCamp();
    const float y = mStage.slot(atOwnSide ? 1 : kSideSlots + 1).getImageWorldPos().y;

    const Step onEffectEnd = afterAll(struck.size(), onEnd);
    Effects effects;
    for (const int column : struck) {
        const Vec2 foot(mStage.slot(column).getImageWorldPos().x, y);
        effects.emplace_back(makeEffect(use, foot, onEffectEnd))->setFlipY(atOwnSide);
    }
    return area(use, std::move(effects), use.row->castTime);
}

PreparedSkill SkillKinds::row(const SkillUse& use, const Step& onEnd) const {
    const int target = use.firstTarget().number();
    // Finds column 2 of the target's row: slot 6 in column 3 gives 6 - 3 + 2 = 5, and so does slot
    // 4 in column 1.
    const Slot& middle = mStage.slot(target - columnOf(target) + 2);
    return area(use, {makeEffect(use, middle.getImageWorldPos(), onEnd)}, use.row->castTime);
}

PreparedSkill SkillKinds::area(const SkillUse& use, Effects effects, double lead) const {
    std::vector<Action> steps{delay(lead)};
    for (const Handle<Animation>& effect : effects)
        steps.push_back(start(effect));
    // Placed before the delay and given the same time, so that the first shake falls together with
    // the blows. With a lead of 0.3 and a trigger of 0.2, the effects start at 0.3 and the blows
    // land at 0.5.
    steps.push_back(shake(use, use.row->triggerFrame));
    steps.push_back(delay(use.row->triggerFrame));
    for (const Hit& hit : use.hits)
        steps.push_back(strike(use, hit));
    steps.push_back(badge(use));

    const auto show = [actor = use.actor, all = sequence(std::move(steps))] {
        // Undone by `Sequencer::skillEnd`, which `onEnd` leads to.
        actor->setActing(true);
        actor->widget().run(all);
    };
    return {use, show, use.row->castTime + use.row->triggerFrame};
}

// Shared pieces

Animation& SkillKinds::makeEffect(const SkillUse& use, Vec2 position, Step onEnd) const {
    // Not playing yet. It removes itself when its section ends, so callers that start it later
    // keep a handle to it.
    Animation& effect = mLayer.getFlashAnim(use.row->effectPath, position, std::move(onEnd));
    use.setFlip(effect);
    return effect;
}

Action SkillKinds::strike(const SkillUse& use, const Hit& hit) const {
    // Trapped by itself, so that a faulty harm record does not cut the skill short.
    return call([this, hit, skill = use.row] { trap([&] { mHits.injuries(hit, *skill); }); });
}

Action SkillKinds::shake(const SkillUse& use, double firstDelay) const {
    const int count = Value(use.row->shock.value_or(0)).asInt();
    // An empty action stands for no shake. A row without `shock` counts as 0 and ends here too.
    if (use.row->attackTime <= 0 || count <= 0)
        return {};
    // The pause is the one that `Hits::damage` puts between its numbers, which keeps shakes and
    // blows to the same beat.
    return call([this, count, firstDelay, pause = use.row->intervalTime] {
        mEffects.shakeCamera(count, firstDelay, pause);
    });
}

Action SkillKinds::badge(const SkillUse& use) const {
    if (use.row->hurtTime <= 0)
        return {};
    double total = 0;
    // Summed when the skill is prepared, from the report and not from what has been shown: amounts
    // of 120 and 80 give a badge of 200.
    for (const Hit& hit : use.hits)
        total += hit.harm.amount();
    return sequence(delay(use.row->hurtTime), call([this, total] { mHits.hurtSum(total); }));
}

} // namespace qz::ui_combat
