#include "app/client.h"

#include "app/boot_loader.h"
#include "app/main_frame.h"
#include "app/qz.h"
#include "app/splash.h"
#include "base/collectgar.h"
#include "base/import.h"
#include "base/log.h"
#include "base/storage.h"
#include "base/tick_mgr.h"
#include "consts/eopr.h"
#include "core/trap.h"
#include "interface/layout_mgr.h"
#include "interface/message.h"
#include "interface/mum.h"
#include "interface/scene.h"
#include "interface/shake.h"
#include "interface/sound.h"
#include "network/network_mgr.h"
#include "platform/files.h"
#include "platform/memory.h"
#include "platform/random.h"
#include "platform/window.h"
#include "replies/session.h"
#include "screens/battle/combat_mgr.h"
#include "screens/shell/ui_login.h"
#include "screens/shell/ui_resource_load.h"
#include "settings/settings.h"
#include "settings/system_tables.h"

#include <filesystem>
#include <set>

namespace qz {
namespace {

namespace files = platform::files;

constexpr const char* kSdCard = "/sdcard/";
constexpr unsigned kFramesPerHeapMeasure = 60;
constexpr int kMultiplierPerFile = 100;
constexpr const char* kCantKeepAccountText = "无法保存账号，请清理存储空间后重新登录";

std::string locateAsset(const std::string& path) {
    return files::findAsset(path).value_or("");
}

/// A machine that only plays the part of a phone has no SD card.
std::string logDirectory() {
    std::error_code error;
    return (std::filesystem::is_directory(kSdCard, error) ? kSdCard : files::writablePath()) +
           "Game_Log";
}

/// Where the storage file and, on the phones, the patches, the log and the account kit's file
/// are kept; ends in "/" unless it is the working directory.
std::string dataFolder(const ClientOptions& options) {
    const bool inWorkingDirectory = !platform::isPhone() && options.dataDirectory.empty();
    return inWorkingDirectory ? "" : files::writablePath();
}

void preparePlatform(const ClientOptions& options) {
    platform::returnLargeBlocksOnFree();
    platform::setProfile(options.profile);
    platform::random::fix(options.seed);
    if (!options.dataDirectory.empty())
        files::setWritablePath(options.dataDirectory);
}

void prepareDataFolder(const ClientOptions& options) {
    storage::setFile(dataFolder(options) + "storage.db");

    if (options.profile == platform::Profile::Android)
        core::logInit(logDirectory(), "moonquill");
    // The box is modal, so an error that comes back every frame gets only one.
    setTrapHandler([shown = std::set<std::string>()](const Failure& failure) mutable {
        if (shown.insert(failure.message).second)
            platform::showMessageBox(failure.message + "\n" + failure.trace, "Script error");
    });
}

collectgar::Collector collectorOf(engine::Director& director) {
    // Measuring walks the allocator's lists, which is too slow for every frame.
    const auto heapKilobytes = [frame = 0u, size = 0.0]() mutable {
        if (frame++ % kFramesPerHeapMeasure == 0)
            size = platform::heapKilobytes();
        return size;
    };
    return {heapKilobytes, [&director](int stepMultiplier) {
                director.trimCachesStep(stepMultiplier / kMultiplierPerFile);
            }};
}

void G_OnLoginBack(const platform::AccountKit::Answer& answer) {
    log::must("account kit login callback: accountid %s, status %s, customstring %s",
              answer.accountid, answer.status, answer.customstring);
    mum::hide();
    // The loading screen's button opens the kit again once the player has made room.
    if (answer.status == platform::AccountKit::kCantKeepAccount)
        message::show("", kCantKeepAccountText, "ok");
    if (answer.status != platform::AccountKit::kSuccess)
        return;
    storage::set("account",
                 Value::table({{"userName", answer.accountid}, {"password", answer.sessionid}}));
    tick_mgr::registerTimer(0, 0.01, [] { layout_mgr::switchState("login"); });
}

void pollAccountKit() {
    if (const auto answer = ui_login::accountKit().poll())
        G_OnLoginBack(*answer);
}

void G_OnExit() {
    network_mgr::closeWebsocket();
    layout_mgr::uninit();
}

} // namespace

Client::Client(const ClientOptions& options) : mDirector(locateAsset), mOptions(options) {
    trap([&] {
        preparePlatform(options);
        // A second copy would finish or drop the first one's update under it, and overwrite its
        // settings: it stops at the splash before it reads or writes anything there.
        mDataLock = files::lockFolder(dataFolder(options));
        if (mDataLock) {
            prepareDataFolder(options);
            mBootLoader = std::make_unique<BootLoader>(options.update);
        } else {
            log::warn("%s is in use by another copy of the game", dataFolder(options));
        }
        mSplash = mDirector.runScene<Splash>();
        mSplash->setStatus(mBootLoader ? mBootLoader->status() : kDataFolderInUse);
    });
}

Client::~Client() {
    trap(G_OnExit);
    // Popups that are still up go while the modules that they use are there.
    mDirector.runScene<engine::Node>();
    mDirector.step(0);
    dropModules();
    setTrapHandler({});
    core::closeLogFiles();
}

void Client::installCallbacks() {
    if (mOptions.audible)
        sound::openDevice();
    collectgar::setCollector(collectorOf(mDirector));
    network_mgr::setHooks(netclient::linkHooks());
    network_mgr::setServer(mOptions.serverHost, mOptions.serverPort);
    network_mgr::setWebSocketFactory(mOptions.connect);
}

void Client::boot() {
    mBootLoader->process();
    mSplash->setStatus(mBootLoader->status());
    if (mBootLoader->isReady()) {
        mBootLoader.reset();
        startUp();
    }
}

void Client::startUp() {
    importModules();
    installCallbacks();
    // Without the tables the game can't go on, and the splash stays with its status line.
    if (!settings::init(true, "CL")) {
        log::error("初始化载入所有CSV配置 失败");
        return;
    }
    // A patch may have replaced pictures that the splash has loaded.
    mDirector.runScene<engine::Node>();
    mDirector.step(0);
    mDirector.trimCaches();

    mDirector.setStatsShown(mOptions.showStats);
    eopr::init(settings::opResultNames());
    layout_mgr::init();
    combat_mgr::init();
    scene::instance();
    mRunning = true;
    if (mOptions.startsGame && layout_mgr::switchState("load_resource"))
        layout_mgr::get<CUiResourceLoad>().setLoad(true);
}

void Client::handle(const platform::InputEvent& event) {
    trap([&] {
        if (const auto* sample = std::get_if<platform::AccelerationEvent>(&event))
            shake::onAcceleration(sample->x, sample->y, sample->z);
        mInput.handle(event);
    });
}

void Client::step(double elapsed) {
    if (mBootLoader) {
        trap([this] { boot(); });
    } else if (mRunning) {
        trap(network_mgr::poll);
        trap(pollAccountKit);
        trap([elapsed] { main_frame::process(elapsed); });
    }
    trap([&] { mDirector.step(elapsed); });
}

} // namespace qz
