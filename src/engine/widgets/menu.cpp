/*
 * Menu entries that run a routine when a touch is released on them. An entry raises the touch
 * event first and then calls activate(), which ToggleEntry overrides to step to its next choice
 * before the routine runs. Label and toggle entries take their size from what they show.
 */
#include "engine/widgets/menu.h"

#include "core/trap.h"
#include "engine/label.h"

namespace qz::engine {
namespace {

constexpr double kPressedTextScale = 1.15;

} // namespace

MenuEntry::MenuEntry() {
    setAnchor(kAnchorCentre);
    setTouchByDefault(true);
    setCascadeTint(true);
}

void MenuEntry::activate() {
    // A copy, because the routine may replace itself.
    if (const std::function<void()> routine = mRoutine)
        trap(routine);
}

void MenuEntry::onTouch(WidgetEvent event) {
    raise(event);
    // The handler of the event just raised may have removed the entry, hence the check.
    if (event == WidgetEvent::Release && isAlive())
        activate();
}

LabelEntry::LabelEntry(std::string_view text, const TextStyle& style)
    : mLabel(add<Label>(text, style)) {
    setSize(mLabel->size());
}

void LabelEntry::setText(std::string_view text) {
    mLabel->setText(text);
    // The size has to follow each change of the text or font, as onResized() centres the label by
    // it.
    setSize(mLabel->size());
}

std::string LabelEntry::text() const {
    return mLabel->text();
}

void LabelEntry::setFontSize(double size) {
    mLabel->setFontSize(size);
    setSize(mLabel->size());
}

void LabelEntry::onTouch(WidgetEvent event) {
    mLabel->setScale(isPressed() ? kPressedTextScale : 1);
    MenuEntry::onTouch(event);
}

void LabelEntry::onResized() {
    mLabel->setPosition(size().centre());
}

ImageEntry::ImageEntry(std::string_view normal, std::string_view selected) : mSelected(selected) {
    fitToImage();
    setImage(normal);
}

void ImageEntry::draw(Painter& painter) {
    drawStretched(painter, isPressed() && !mSelected.empty() ? mSelected : image(), box());
}

void ToggleEntry::addChoice(Owned<MenuEntry> choice) {
    // Touches are meant for the toggle itself, not for the choice it shows.
    choice->setTouchEnabled(false);
    mChoices.emplace_back(adopt(std::move(choice)));
    showChoice();
}

void ToggleEntry::activate() {
    if (!mChoices.empty()) {
        // Wraps around: with 3 choices, 2 is followed by 0.
        mCurrent = (mCurrent + 1) % mChoices.size();
        showChoice();
    }
    MenuEntry::activate();
}

void ToggleEntry::showChoice() {
    for (const Handle<MenuEntry>& choice : mChoices)
        choice->setVisible(false);
    // Needs at least one choice, which both callers ensure.
    MenuEntry& shown = *mChoices[mCurrent];
    shown.setVisible(true);
    setSize(shown.size());
    shown.setPosition(size().centre());
}

} // namespace qz::engine
