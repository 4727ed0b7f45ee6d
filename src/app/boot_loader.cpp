/*
 * Brings the installed assets up to the server's version before the game starts. The constructor
 * chooses the first phase, and then each process() call does one piece of work and either sets the
 * next phase or leaves the loader stopped. An update goes step by step: a finished step becomes
 * the current version, and the next begins until the newest is reached. Failures stop the loader
 * with a text in mStatus.
 */
#include "app/boot_loader.h"

#include <utility>

#include "app/full_install.h"
#include "app/staged_step.h"
#include "app/update_step.h"
#include "base/log.h"
#include "platform/files.h"
#include "platform/installer.h"
#include "platform/profile.h"

namespace qz {
namespace {

namespace files = platform::files;

constexpr std::size_t kLongestVersionText = 4096;

} // namespace

BootLoader::BootLoader(UpdateSettings settings) : mSettings(std::move(settings)) {
    // Comes first, so that a step left half done is dealt with before the assets are wiped or
    // their version is read.
    recoverStagedStep();
    if (checkFullInstall()) {
        // The wiping itself waits for the first process() call, by which time the status is
        // already set.
        mPhase = Phase::Wiping;
        mStatus = "游戏初始化中。。。";
    } else {
        startup();
    }
}

BootLoader::~BootLoader() = default;

void BootLoader::process() {
    // Stopped unless the phase carries on, so that an exception isn't met again in every frame.
    switch (const Phase phase = std::exchange(mPhase, Phase::Stopped)) {
    case Phase::Wiping:
        wipeDownloadedAssets();
        return startup();
    case Phase::Starting:
        // Starting lasts for one call, and the next finds the loader ready.
        mPhase = Phase::Ready;
        return;
    case Phase::FetchingVersion:
        return fetchVersion();
    case Phase::Updating:
        return pollStep();
    default:
        // Ready and Stopped need no work, so the phase taken out above is put back.
        mPhase = phase;
    }
}

void BootLoader::startup() {
    const std::string& writable = files::writablePath();
    // Downloaded files are listed before those of the package.
    files::setSearchPaths({writable, writable + "assets/", files::packagePath()});
    // Off a phone, or without an address for packages, there is nothing to update from, and the
    // version is not fetched.
    if (!platform::isPhone() || mSettings.packageUrl.empty()) {
        mStatus = "游戏正在启动，请稍等...";
        mPhase = Phase::Starting;
        return;
    }
    mStatus = "正检查版本更新,请稍候...";
    mPhase = Phase::FetchingVersion;
    mVersionDownload.emplace(mSettings.versionUrl(), [this](std::string_view bytes) {
        // Collects the reply piece by piece and returns false once it exceeds 4096 bytes, so that
        // a wrong reply can't grow without limit.
        return (mVersionText += bytes).size() <= kLongestVersionText;
    });
}

void BootLoader::fetchVersion() {
    const auto status = mVersionDownload->poll();
    if (status == platform::Download::Status::Running)
        mPhase = Phase::FetchingVersion;
    else if (status != platform::Download::Status::Done || mVersionText.empty())
        stop("获取最新版本失败！");
    else
        checkUpdate();
}

void BootLoader::checkUpdate() {
    log::info(files::assetExists(version::kAssetPath)
                  ? "checkUpdate的时候获取到data目录的version!"
                  : "checkUpdate的时候获取到assert目录的version!");
    mCurrent = version::current();
    mNewest = CVersion::parse(mVersionText);
    log::info("checkUpdate的时候:本地版本号%s, 服务器最新版本号%s", mCurrent.toString(),
              mNewest.toString());

    // Equal versions are ready, and a client newer than the server is stopped. A lower major
    // version goes straight to the start of the newest one: from 17.3.2 to 18.0.4 the first target
    // is 18.0.0. Within the same major version, nextVersion() gives the target.
    if (mCurrent == mNewest)
        mPhase = Phase::Ready;
    else if (mNewest < mCurrent)
        stop(format("版本号错误，请重新安装！\n服务器 %s，客户端 %s", mNewest.toString(),
                    mCurrent.toString()));
    else if (mCurrent.major < mNewest.major)
        update2Ver({mNewest.major, 0, 0});
    else
        update2Ver(mCurrent.nextVersion());
}

void BootLoader::update2Ver(CVersion target) {
    // Set before the check, because the text of a failure names the target too.
    mTarget = target;
    // A newest version such as 18.0.150 is one that the steps pass by.
    if (mNewest < mTarget)
        return onStepFailed(UpdateError::Unreachable);
    mStatus = stepText("更新 %s-%s .....", {});
    mStep = std::make_unique<UpdateStep>(mSettings, mCurrent, mTarget);
    mPhase = Phase::Updating;
}

void BootLoader::pollStep() {
    switch (mStep->poll()) {
    case UpdateStep::Stage::Downloading:
        mStatus = stepText("更新 %s-%s ..... [%d%%]", mStep->percent());
        break;
    case UpdateStep::Stage::Unzipping:
    case UpdateStep::Stage::Installing:
        mStatus = stepText("解压中 %s-%s ..... [%d%%]，即将完成更新", mStep->percent());
        break;
    case UpdateStep::Stage::Done:
        return onStepDone();
    case UpdateStep::Stage::Failed:
        return onStepFailed(mStep->error());
    }
    // Reached while the step is still running; process() has set the phase to Stopped, so it must
    // be renewed for the next call.
    mPhase = Phase::Updating;
}

void BootLoader::onStepDone() {
    // Written before mCurrent moves on, since stepText() shows the step as running from mCurrent
    // to mTarget.
    mStatus = stepText("更新 %s-%s ..... [%s]", "完成");
    // On Android a full package replaces the app itself, so the loader stops here and leaves the
    // rest to the installer.
    if (mStep->isFullPackage() && platform::profile() == platform::Profile::Android) {
        stop("等待安装完成。。。");
        platform::installer::reinstall(apkStoragePath(), kInstallerName);
        return;
    }
    // The target is now installed and is the start of the next step, if the newest version is not
    // yet reached.
    mCurrent = mTarget;
    if (mCurrent == mNewest)
        mPhase = Phase::Ready;
    else
        update2Ver(mCurrent.nextVersion());
}

void BootLoader::onStepFailed(UpdateError code) {
    // A network failure has a plain text of its own; the others show the step and the error code.
    stop(code == UpdateError::Network ? "更新失败，网络错误"
                                      : stepText("更新 %s-%s 失败，错误代码：%d", code));
}

void BootLoader::stop(std::string status) {
    mStatus = std::move(status);
    mPhase = Phase::Stopped;
}

std::string BootLoader::stepText(const char* pattern, const Value& last) const {
    return format(pattern, mCurrent.toString(), mTarget.toString(), last);
}

} // namespace qz
