// What the screens that strengthen, make and upgrade equipment have in common.
#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/action.h"
#include "engine/animation.h"
#include "interface/widget.h"
#include "rules/equipment.h"

namespace qz::smithy {

inline constexpr std::string_view kTopUpQuestion = "星元不足 %d ,是否前往充值？";

/// Whether the reply to a make or an upgrade tells of one done. One without `result` does.
bool isCompleted(const Value& reply);

bool canForge(const ItemView& piece);
/// Each gate tells the player what is in the way.
bool passesForgeGate(const ItemView& piece);
bool passesWearerGate(const ItemView& piece);

/// The icon, the quality's frame and the coloured name of a kind of equipment.
void drawKind(Widget& picture, Widget& frame, Widget& name, const settings::ItemRow& kind);

/// Adds an animation that waits to be played, and pauses after each time.
engine::Animation& addEffect(engine::Node& parent, std::string_view samPath, engine::Vec2 position);

/// A control that floats or shakes about the place where its layout put it.
class Showpiece {
public:
    explicit Showpiece(Widget& control) : mControl(control), mHome(control.position()) {}

    Widget& control() const { return mControl; }
    engine::Vec2 home() const { return mHome; }

    /// Repeats the motion from home, in place of any other.
    void repeat(const engine::Action& motion) const;
    /// Up and down above home.
    void hover() const;
    /// To both sides of home: first up (1) or first down (-1).
    void sway(int direction = 1) const;
    /// Stops where it is.
    void freeze() const { mControl.stopAllActions(); }
    void goHome() const;

private:
    Widget& mControl;
    engine::Vec2 mHome;
};

/// Lights a piece on show with copies of its icon and, where given, of its frame and its case.
class Glow {
public:
    explicit Glow(Widget& picture, Widget* frame = nullptr, Widget* back = nullptr);

    /// Follows the drawing of a piece. Copies of a picture that has not changed are kept.
    void copyPictures() const;
    /// Shows the copies for as long as the action runs on them.
    void play(const engine::Action& action, std::function<void()> onEnd) const;
    /// Hides them, and forgets `onEnd`.
    void stop() const;

private:
    /// The icon first.
    std::vector<Widget*> mParts;
};

/// The component `RecipeSheet`: a piece with its values, and the materials of a recipe.
class RecipeSheet {
public:
    explicit RecipeSheet(CWidget& screen);

    const Showpiece& piece() const { return mEquip; }
    /// The controls of the materials. Those of a longer recipe count, but are not shown.
    const std::vector<Widget*>& materials() const { return mMaterilNode; }

    void drawPiece(const settings::ItemRow& kind, double attr, double speed, int forge) const;
    void hidePiece() const;
    void onAddEuqipMaterial(const equipment::Quote& quote) const;

private:
    CWidget& mScreen;
    Showpiece mEquip;
    std::vector<Widget*> mMaterilNode;
};

/// The kind of a recipe's material, from 0; null when there is none.
const settings::ItemRow* materialKind(const equipment::Quote& quote, std::size_t place);
/// Tells where an item is found.
void showSource(const settings::ItemRow& kind);

} // namespace qz::smithy
