/*
 * Shows a menu of cases, runs the chosen one in the menu's place and returns through a back menu.
 * Scene changes go through showScene(), which parks the launcher's scene and the root scene when
 * they leave the stage and lets a case's own scene end. The parked root is what a case gets when
 * it asks for the root scene, so main() has to run before a case can.
 */
#include "showcase/test.h"

#include "base/log.h"
#include "core/console.h"
#include "core/trap.h"
#include "engine/director.h"
#include "engine/sprite.h"
#include "engine/widgets/menu.h"
#include "interface/scene.h"
#include "platform/files.h"

namespace qz::showcase {

using namespace engine;

namespace {

constexpr int LINE_SPACE = 40;
/// The z and tag of the back menu; those of a case's entry add the case's number.
constexpr int kMenuTag = 10000;
constexpr int kCloseInset = 30;
constexpr const char* kCloseImage = "showcase/images/close.png";
constexpr TextStyle kEntryStyle{.size = 32, .color = {255, 244, 214}, .outline = 2};

/// The showcase's files are also named from the folder around the assets, and from their own.
void addSearchPaths() {
    const std::string around = platform::files::packagePath() + "../";
    platform::files::addSearchPath(around + "assets/scripts");
    platform::files::addSearchPath(around);
}

} // namespace

Launcher::Launcher(const Settings& settings) : Launcher(listCases(settings), settings.window) {}

Launcher::Launcher(std::vector<Case> cases, Size window)
    : mCases(std::move(cases)), mWindow(window) {}

// Gives the stage back to the root scene if that is parked; when a case has it on stage already,
// mParkedRoot is empty. The launcher's own scene, parked by the same call, ends with this object.
Launcher::~Launcher() {
    if (mParkedRoot)
        showScene(std::move(mParkedRoot));
    if (CScene* root = scene::existing()) {
        // runCase() adds a back menu whenever it shows the root scene, so there may be several
        // under this tag.
        while (Node* backMenu = root->childByTag(kMenuTag))
            backMenu->remove();
    }
}

void Launcher::main() {
    addSearchPaths();
    Owned<> launcher = make<Node>();
    // Set before the launcher is first shown, because showScene() knows the launcher's scene by
    // this handle.
    mScene = *launcher;
    launcher->add<Sprite>("ui/bg_night.png").setAnchor(kAnchorBottomLeft);

    auto& layer = launcher->add<Layer>();
    layer.setName("launcher");
    layer.setTouchHandler({.began =
                               [this](Vec2 touch) {
                                   BeginPos = touch;
                                   return true;
                               },
                           .moved = [this](Vec2 touch) { drag(touch); }});
    addCloseMenu(layer);
    addCaseMenu(layer);
    showScene(std::move(launcher));
}

void Launcher::addCloseMenu(Node& layer) {
    auto& close = layer.add<Menu>().add<ImageEntry>(kCloseImage, kCloseImage);
    close.setName("close");
    close.setPosition(mWindow.width - kCloseInset, mWindow.height - kCloseInset);
    close.onActivate([this] {
        mClosed = true;
        showScene(make<Node>());
        mParkedLauncher.reset();
    });
}

void Launcher::addCaseMenu(Node& layer) {
    mMenu = layer.add<Menu>();
    mMenu->setName("cases");
    int number = 0;
    for (const Case& listed : mCases) {
        // Numbers start at 1, so the first case has the tag 10001, and runCase() takes 10001 off
        // again to reach index 0.
        const int tag = kMenuTag + ++number;
        auto& entry = mMenu->adopt(make<LabelEntry>(listed.name, kEntryStyle), tag);
        entry.setName(listed.name);
        entry.setTag(tag);
        // A line of text is higher than a row, and would take the touches of its neighbour.
        entry.setSize({entry.size().width, LINE_SPACE});
        // Rows count down from the top: in a window 960 high, the third case lies at 840.
        entry.setPosition({mWindow.width / 2, mWindow.height - number * LINE_SPACE});
        entry.onActivate([this, tag] { runCase(tag); });
    }
    // The extra row keeps the last case clear of the edge. Thirty cases give a height of 1240, so
    // a window of 960 scrolls by up to 280, which lifts the last entry from -240 to 40.
    mMenu->setSize({mWindow.width, (number + 1) * LINE_SPACE});
    // CurPos belongs to the launcher, not the scene, so a newly built menu takes up the place that
    // drag() last stored.
    mMenu->setPosition(CurPos);
}

void Launcher::addBackMenu(Node& scene) {
    auto& menu = scene.adopt(make<Menu>(), kMenuTag);
    menu.setTag(kMenuTag);
    menu.setTouchPriority(-kMenuTag);
    auto& back = menu.add<LabelEntry>("MainMenu ", kEntryStyle);
    back.onActivate([this] {
        showScene(std::move(mParkedLauncher));
        Director::current().trimCaches();
    });
    menu.setPosition({mWindow.width - back.size().width / 2, LINE_SPACE});
}

// Moves the menu by the distance from the last accepted touch, between 0 and the part of it that
// exceeds the window. A menu shorter than the window has a limit of 0 and stays where it is.
void Launcher::drag(Vec2 touch) {
    const float next = mMenu->position().y + touch.y - BeginPos.y;
    const float limit = std::max(0.f, mMenu->size().height - mWindow.height);
    if (next < 0 || next > limit) {
        // Past an end the menu is pinned and BeginPos stays. At 95 with a limit of 100, a move of
        // 10 gives 105 and pins it at 100; it leaves the end once the finger is back beyond
        // BeginPos.
        mMenu->setPosition(0, std::clamp(next, 0.f, limit));
        return;
    }
    mMenu->setY(next);
    BeginPos = touch;
    CurPos = mMenu->position();
}

// Runs the case behind a menu entry. If its test() throws, the error is logged and the method
// returns before it changes the scene.
void Launcher::runCase(int tag) {
    const Case& chosen = mCases.at(static_cast<std::size_t>(tag - kMenuTag - 1));
    core::print("Run\t" + chosen.name);
    CaseScene result;
    try {
        result = chosen.test();
    } catch (const std::exception& error) {
        log::error("%s", error.what());
        return;
    }
    // A case without the root flag must bring its own scene. An empty result, from either source,
    // fails the check below, outside the try block.
    Owned<> next = std::move(result.isRootScene ? mParkedRoot : result.own);
    require(next != nullptr, "testcase - test() must return scene object");

    addBackMenu(*next);
    Director::current().trimCaches();
    showScene(std::move(next));
}

void Launcher::showScene(Owned<> next) {
    // The scene that left comes back with its ownership. If it is neither of the two lasting ones,
    // it ends with this variable.
    Owned<> left = Director::current().replaceScene(std::move(next));
    if (left.get() == mScene.get())
        mParkedLauncher = std::move(left);
    else if (left.get() == scene::existing())
        mParkedRoot = std::move(left);
}

} // namespace qz::showcase
