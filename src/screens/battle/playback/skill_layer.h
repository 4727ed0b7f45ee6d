#pragma once

#include <functional>
#include <memory>
#include <set>

#include "engine/animation.h"
#include "engine/sprite.h"
#include "screens/battle/playback/slot.h"

namespace qz::ui_combat {

using Step = std::function<void()>;

/// The layer over the battle screen that holds every passing node and every timer of a playback,
/// so that removing it ends them all. It exists from the start of a playback to its end.
class SkillLayer {
public:
    SkillLayer() = default;
    ~SkillLayer() { mNode.remove(); }
    SkillLayer(const SkillLayer&) = delete;
    SkillLayer& operator=(const SkillLayer&) = delete;

    /// Throws when it exists already.
    void createLayer();
    /// Logs an error when there is none.
    void removeLayer();
    bool exists() const { return static_cast<bool>(mNode); }
    /// Throws when there is no layer.
    engine::Node& node() const { return *mNode; }

    /// Runs `step` after that many seconds; without a layer, never.
    void delayWork(double seconds, Step step) const;

    /// An animation that waits for playEffect. At its end it calls `onEnd` and removes itself.
    engine::Animation& getFlashAnim(std::string_view path, Vec2 position, Step onEnd = {}) const;
    /// The same, started at once.
    engine::Animation& playFlashAnim(std::string_view path, Vec2 position, Step onEnd = {}) const;
    /// A copy of the slot's card that can move in its stead. Throws for an empty slot.
    engine::Sprite& getImageByCard(const Slot& slot) const;

private:
    engine::Handle<> mNode;
    /// Keeps the playback's effects cached: loading one again each time it is due drops frames.
    mutable std::set<std::shared_ptr<const engine::AnimationFile>> mHeldFiles;
};

void playEffect(engine::Animation& animation);

/// Plays a sound effect under the player's switch, and warns of an empty path.
void playMusic(const std::string& soundPath, std::string_view skillName = {});

} // namespace qz::ui_combat
