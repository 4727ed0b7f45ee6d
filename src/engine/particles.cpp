/*
 * Simulates a particle emitter as a node. Each update ages and moves the living particles, erases
 * the expired and then emits, so a new particle is first drawn at age 0. newParticle makes the
 * random choices at birth; from then on advance and draw work from the particle, its age and the
 * shared settings. start resets the run, and updating switches itself off once emission has ended
 * and no particle is left.
 */
#include "engine/particles.h"

#include "engine/assets.h"
#include "engine/color_blend.h"
#include "engine/painter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace qz::engine {
namespace {

// Keeps lives above zero, because emit, advance and draw divide by them.
constexpr float kShortestLife = 0.01f;
/// A stalled frame must not throw the particles out of their shape.
constexpr double kLongestStep = 0.1;

float pick(Varied varied) {
    return varied.mean + varied.spread * Director::current().randomSigned();
}

Color pick(Color mean, Color spread) {
    const auto channel = [](float middle, float reach) {
        return static_cast<int>(pick(Varied{middle, reach}));
    };
    return {channel(mean.r, spread.r), channel(mean.g, spread.g), channel(mean.b, spread.b),
            channel(mean.a, spread.a)};
}

float radians(float degrees) {
    return degrees * std::numbers::pi_v<float> / 180;
}

Vec2 towards(float angle) {
    return {std::cos(angle), std::sin(angle)};
}

} // namespace

ParticleSystem::ParticleSystem(std::string_view path)
    : ParticleSystem(Director::current().assets().particles(std::string(path))) {}

ParticleSystem::ParticleSystem(ParticleSettings settings) : mSettings(std::move(settings)) {
    start();
}

void ParticleSystem::start() {
    mParticles.clear();
    mElapsed = 0;
    mDue = 0;
    mEmitting = true;
    setUpdating(true);
}

void ParticleSystem::update(double seconds) {
    // An endless emitter that nobody sees can wait; a finite one must come to its end.
    if (mEmitting && mSettings.duration < 0 && !isShown())
        return;
    // Only flight and emission use the capped step; ages and the emitter's own time take the full
    // one. After a stall of 2 seconds, particles are 2 seconds older but have flown for 0.1.
    const auto step = static_cast<float>(std::min(seconds, kLongestStep));
    for (Particle& particle : mParticles) {
        particle.age += static_cast<float>(seconds);
        advance(particle, step);
    }
    std::erase_if(mParticles,
                  [](const Particle& particle) { return particle.age >= particle.life; });

    if (mEmitting) {
        emit(step);
        mElapsed += static_cast<float>(seconds);
        // A negative duration never ends; a duration of 0 stops after a single update.
        mEmitting = mSettings.duration < 0 || mElapsed < mSettings.duration;
    } else if (mParticles.empty()) {
        setUpdating(false);
        if (mRemovesWhenDone)
            remove();
    }
}

void ParticleSystem::emit(float seconds) {
    // Without a rate, emits just fast enough to keep about `count` alive: 50 particles of 2
    // seconds make 25 a second. mDue carries the fraction from one update to the next.
    const float steadyRate =
        static_cast<float>(mSettings.count) / std::max(mSettings.life.mean, kShortestLife);
    mDue += (mSettings.rate > 0 ? mSettings.rate : steadyRate) * seconds;
    for (; mDue >= 1 && std::ssize(mParticles) < mSettings.count; --mDue)
        mParticles.push_back(newParticle());
    // While the system is full, the debt stays at one particle at most, so that freed places do
    // not fill in a burst.
    mDue = std::min(mDue, 1.f);
}

ParticleSystem::Particle ParticleSystem::newParticle() const {
    const float angle = radians(pick(mSettings.angle));
    const Vec2 direction = towards(angle);
    const Vec2 scatter{pick({0, mSettings.area.x}), pick({0, mSettings.area.y})};

    Particle particle;
    particle.birthplace = position();
    const float radius = pick(mSettings.radius);
    // Radius and speed share one direction, so a particle sets out along the line through its
    // scatter point.
    particle.offset = scatter + direction * radius;
    particle.velocity = direction * pick(mSettings.speed);
    particle.life = std::max(pick(mSettings.life), kShortestLife);
    particle.radialAccel = pick(mSettings.radialAccel);
    particle.tangentialAccel = pick(mSettings.tangentialAccel);
    particle.startSize = std::max(pick(mSettings.startSize), 0.f);
    // A negative mean stands for keeping the start size, and likewise the start radius below.
    particle.endSize =
        mSettings.endSize.mean < 0 ? particle.startSize : std::max(pick(mSettings.endSize), 0.f);
    particle.spin = pick(mSettings.spin);
    particle.startColor = pick(mSettings.startColor, mSettings.colorSpread);
    particle.endColor = pick(mSettings.endColor, mSettings.colorSpread);
    if (mSettings.facesFlight)
        particle.heading = -angle / radians(1);
    if (mSettings.orbits()) {
        const float endRadius = mSettings.endRadius.mean < 0 ? radius : pick(mSettings.endRadius);
        particle.orbit = {scatter, angle, radians(pick(mSettings.orbitSpeed)), radius, endRadius};
    }
    return particle;
}

void ParticleSystem::advance(Particle& particle, float seconds) const {
    // An orbit follows from the age alone, so neither frame rate nor the capped step bends it. The
    // age must be up to date before this runs.
    if (const std::optional<Orbit>& orbit = particle.orbit) {
        const float radius =
            std::lerp(orbit->startRadius, orbit->endRadius, particle.age / particle.life);
        particle.offset =
            orbit->centre + towards(orbit->startAngle + orbit->speed * particle.age) * radius;
        return;
    }
    const float distance = particle.offset.length();
    // At the centre there is no outward direction, so radial and tangential pulls vanish there
    // instead of dividing by zero. `around` is `outward` turned a quarter counterclockwise.
    const Vec2 outward = distance > 0 ? particle.offset / distance : Vec2();
    const Vec2 around(-outward.y, outward.x);
    const Vec2 acceleration =
        mSettings.gravity + outward * particle.radialAccel + around * particle.tangentialAccel;
    particle.velocity += acceleration * seconds;
    particle.offset += particle.velocity * seconds;
}

void ParticleSystem::draw(Painter& painter) {
    painter.state.additive |= mSettings.additive;
    const Transform toPixels = painter.state.transform;
    const Transform fromParent = transformToParent().inverse();
    for (const Particle& particle : mParticles) {
        const float progress = particle.age / particle.life;
        const float side = std::lerp(particle.startSize, particle.endSize, progress);
        const Color color = blend(particle.startColor, particle.endColor, progress);
        // The birthplace is in the parent's coordinates. Mapping it into the node's present ones
        // leaves a particle where it was born when the emitter moves on.
        const Vec2 origin =
            mSettings.followsEmitter ? Vec2() : fromParent.apply(particle.birthplace);
        // Starts from the saved transform each time, or the placements would pile up from particle
        // to particle.
        painter.state.transform =
            toPixels * Transform::placement(origin + particle.offset, {1, 1},
                                            particle.heading + particle.spin * particle.age);
        const Rect box(-side / 2, -side / 2, side, side);
        if (mSettings.image.empty())
            painter.fillRect(box, color);
        else
            painter.drawImage(mSettings.image, box, color);
    }
}

} // namespace qz::engine
