#pragma once

#include <memory>
#include <optional>
#include <string>

#include "app/update_settings.h"
#include "base/version.h"
#include "core/value.h"
#include "platform/download.h"

namespace qz {

class UpdateStep;
enum class UpdateError;

/// What happens behind the splash: the full-install check, and on phones the walk to the newest
/// version. A failure leaves its text in status() for good; the next start tries again.
class BootLoader {
public:
    explicit BootLoader(UpdateSettings settings);
    ~BootLoader();

    /// Call it once a frame until the game may start.
    void process();

    bool isReady() const { return mPhase == Phase::Ready; }
    /// It has failed, or waits for a reinstall.
    bool hasStopped() const { return mPhase == Phase::Stopped; }
    const std::string& status() const { return mStatus; }

private:
    enum class Phase { Wiping, Starting, FetchingVersion, Updating, Ready, Stopped };

    void startup();
    void fetchVersion();
    void checkUpdate();
    void update2Ver(CVersion target);
    void pollStep();
    void onStepDone();
    void onStepFailed(UpdateError code);
    void stop(std::string status);
    /// Formats a status with the step's two versions and one more value.
    std::string stepText(const char* pattern, const Value& last) const;

    UpdateSettings mSettings;
    Phase mPhase = Phase::Starting;
    std::string mStatus;
    std::optional<platform::Download> mVersionDownload;
    std::string mVersionText;
    CVersion mCurrent;
    CVersion mTarget;
    CVersion mNewest;
    std::unique_ptr<UpdateStep> mStep;
};

} // namespace qz
