#pragma once

#include "engine/image.h"
#include "engine/node.h"

#include <functional>

namespace qz::engine {

struct AnimationFile;
struct AnimationSection;

/// Plays the named sections of a ".sam" file (docs/animation-format.md). It has the file's size, is
/// anchored at its centre, and draws nothing until a section is played. It advances while it is in
/// the scene, hidden or not. A missing file or section is logged and ends on the next frame, so
/// nothing waits for it for ever.
class Animation : public Node {
public:
    enum class Playback {
        Once, ///< shows nothing after its end
        Hold, ///< stays on its last frame
        Loop,
    };
    using SectionEndHandler = std::function<void(const std::string& section)>;
    using TimeEventHandler = std::function<void(const std::string& section, int eventId)>;

    explicit Animation(std::string_view path);

    /// Starts the section from its beginning.
    void play(std::string_view section, Playback playback = Playback::Hold);
    /// Freezes on the present frame.
    void pause();
    void resume();
    /// Shows nothing more, and reports no end.
    void stop();

    bool isPlaying() const { return mState == State::Playing; }
    const std::string& path() const { return mPath; }
    const std::string& section() const { return mSectionName; }
    bool hasSection(std::string_view section) const;
    /// In seconds; 0 for an unknown section.
    double duration(std::string_view section) const;

    /// Draws another file wherever this node would draw `original`, which is the full path or the
    /// bare file name of one of its images.
    void replaceImage(std::string_view original, std::string_view replacement);
    /// What it draws with, replacements included.
    const std::vector<Image>& images() const { return mImages; }

    /// Called at each end of a section, looped or not. Handlers may play, stop or remove the node.
    void onSectionEnd(SectionEndHandler handler) { mOnSectionEnd = std::move(handler); }
    void onTimeEvent(TimeEventHandler handler) { mOnTimeEvent = std::move(handler); }

protected:
    void draw(Painter& painter) override;
    void update(double seconds) override;

private:
    enum class State { Stopped, Playing, Paused, Held };

    void setState(State state);
    bool fireTimeEvents();
    void endSection();

    std::string mPath;
    std::shared_ptr<const AnimationFile> mFile;
    std::vector<Image> mImages;
    const AnimationSection* mSection = nullptr;
    std::string mSectionName;
    Playback mPlayback = Playback::Hold;
    State mState = State::Stopped;
    double mTime = 0;
    std::size_t mNextEvent = 0;
    unsigned mPlayCount = 0;
    SectionEndHandler mOnSectionEnd;
    TimeEventHandler mOnTimeEvent;
};

} // namespace qz::engine
