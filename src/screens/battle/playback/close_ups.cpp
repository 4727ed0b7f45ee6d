/*
 * Plays the prelude of a big skill with a copy of the actor's card while the real one is hidden.
 * bigSkillType() gathers what the later steps need in a Show and picks one of three openings. An
 * opening plays a charge animation, whose end sets off the skill, either directly or through
 * strike(), which also sends the pose out and back. Each path finishes with the Show's `end`,
 * which removes the pose and tells the caller.
 */
#include "screens/battle/playback/close_ups.h"

#include "core/format.h"
#include "core/trap.h"
#include "interface/zorder.h"
#include "screens/battle/playback/card_effects.h"
#include "screens/battle/playback/skill_name.h"

namespace qz::ui_combat {
namespace {

using namespace engine;

constexpr const char* kCutIn = "images/effect/Ajinengshifang_01/Ajinengshifang_01.sam";
constexpr const char* kCutInPicture =
    "images/effect/Ajinengshifang_01/Ajinengshifang_01_500x417.png";

/// In points a second.
constexpr double kPoseSpeed = 800;
constexpr double kPoseScale = 0.5;
constexpr double kPoseScaleTime = 0.2;
/// Under the pose, and under its after-images.
constexpr int kChargeZ = -1;

// The number comes from a settings row, so it is checked against 1 to 7 before anything on the
// stage is touched.
CloseUpKind kindOf(const SkillShowRow& row) {
    const auto kind = static_cast<CloseUpKind>(row.isBigSkill);
    if (kind < CloseUpKind::Bounce || kind > CloseUpKind::CutInGlide)
        fail(format("the skill %d has no close-up %d", row.id, row.isBigSkill));
    return kind;
}

} // namespace

/// One close-up. Its steps hold copies.
struct CloseUps::Show {
    CloseUpKind kind;
    PreparedSkill skill;
    Handle<Sprite> pose;
    Vec2 start;
    /// The time of the way to the screen's centre, wherever the pose goes.
    double time;
    Step end;

    Slot& actor() const { return *skill.use.actor; }
    const SkillShowRow& row() const { return *skill.use.row; }
};

void CloseUps::bigSkillType(const PreparedSkill& skill, const Step& onEnd) const {
    const SkillShowRow& row = *skill.use.row;
    const CloseUpKind kind = kindOf(row);
    Slot* actor = skill.use.actor;
    const Handle<Sprite> pose = mLayer.getImageByCard(*actor);
    actor->widget().setVisible(false);

    // `onEnd` comes last, so whatever it starts finds the pose gone and the halo back.
    const auto end = [actor, pose, onEnd] {
        actor->isCardDeath();
        actor->setHaloVisible(true);
        pose.remove();
        onEnd();
    };
    const Vec2 start = pose->position();
    // A pose 400 points from the centre gets 400 / 800 = 0.5 seconds.
    const Show show{kind, skill, pose, start, (kScreenCentre - start).length() / kPoseSpeed, end};
    if (kind == CloseUpKind::Bounce)
        poseAndBounce(show);
    else if (kind == CloseUpKind::FadingDash || kind == CloseUpKind::Dash)
        chargeAndDash(show);
    else
        cutIn(show);

    playMusic(row.maleCastMusicPath, row.name);
    // Every kind but the bounce adds the way out and the way back: 1.5 seconds of stagnateTime and
    // a way of 0.5 make 2.5.
    mEffects.setDarkenTime(row.stagnateTime + (kind == CloseUpKind::Bounce ? 0 : 2 * show.time));
}

// The three openings

void CloseUps::poseAndBounce(const Show& show) const {
    // The charge and the pose run on separate clocks. The hold may end first and remove the pose,
    // hence the check of the handle before the bounce.
    Animation& charge = makeCharge(show, [show] {
        show.skill.show();
        if (show.pose)
            show.pose->run(bounce(show.actor().getCamp()));
    });
    show.skill.use.setFlip(charge);
    playEffect(charge);

    Action hold = delay(show.row().stagnateTime);
    if (!show.actor().record().isEliteOrBoss()) {
        hold = sequence(scaleTo(kPoseScaleTime, kPoseScale), hold,
                        scaleTo(kPoseScaleTime, show.pose->scale()));
    }
    show.pose->run(sequence(hold, call(show.end)));
}

void CloseUps::chargeAndDash(const Show& show) const {
    Animation& charge = makeCharge(show, [this, show] { strike(show); });
    show.skill.use.setFlip(charge);
    playEffect(charge);

    // Nothing scales the pose back: it is a copy that `end` removes.
    if (show.kind == CloseUpKind::Dash || !show.actor().record().isEliteOrBoss())
        resize(*show.pose, kPoseScaleTime, kPoseScale);
    if (show.kind == CloseUpKind::FadingDash)
        show.actor().setHaloVisible(false);
}

void CloseUps::cutIn(const Show& show) const {
    getSkillNamePicture(mLayer, show.row());
    // Made now but started by the cut-in's end, so the order is cut-in, charge, strike.
    const Handle<Animation> charge = makeCharge(show, [this, show] { strike(show); });
    Animation& cutIn =
        mLayer.playFlashAnim(kCutIn, kScreenCentre, [charge] { playEffect(*charge); });
    cutIn.setZ(zorder::EffectLayer3);
    cutIn.replaceImage(kCutInPicture, show.actor().record().image);
}

// Returns the charge unstarted, so that the caller can flip it or hold it back before
// playEffect().
Animation& CloseUps::makeCharge(const Show& show, Step onEnd) const {
    Animation& charge =
        mLayer.getFlashAnim(show.row().effectBgPath, show.actor().middle(), std::move(onEnd));
    charge.setZ(kChargeZ);
    return charge;
}

// The pose's way there and back

void CloseUps::strike(const Show& show) const {
    // The motion out runs beside the sequence below, which only waits for it. With a time of 0.5
    // and a stagnateTime of 1.5, the skill is set off at 0.5, the way back starts at 2 and `end`
    // follows at 2.5.
    advance(show);
    show.pose->run(sequence(delay(show.time), call(show.skill.show), delay(show.row().stagnateTime),
                            retreat(show), call(show.end)));
}

void CloseUps::advance(const Show& show) const {
    Sprite& pose = *show.pose;
    switch (show.kind) {
    case CloseUpKind::CutInHop:
        return pose.run(thereAndBack(0.1, {0, 20}));
    case CloseUpKind::CutInGlide:
        return pose.run(moveTo(show.time, kScreenCentre));
    case CloseUpKind::FadingDash:
    case CloseUpKind::CutInFadingDash:
        pose.run(fadeOut(show.time));
        // The fading kinds need the after-images of the plain dashes as well.
        [[fallthrough]];
    default:
        mEffects.shadowEffect(pose, show.start, show.skill.use.firstTarget().getBigSkillPos(),
                              show.time);
    }
}

Action CloseUps::retreat(const Show& show) {
    // The hop has already brought the pose back, so the sequence gets an empty action here.
    if (show.kind == CloseUpKind::CutInHop)
        return {};
    const Action back = moveTo(show.time, show.start);
    return show.kind == CloseUpKind::CutInGlide ? back : parallel(back, fadeIn(show.time));
}

} // namespace qz::ui_combat
