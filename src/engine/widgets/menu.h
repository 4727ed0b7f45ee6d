#pragma once

#include "engine/text.h"
#include "engine/widgets/input_layers.h"

namespace qz::engine {

class Label;

/// A layer that holds entries. Turning its touches off turns off all of them.
class Menu : public InputLayer {};

/// Something to tap in a menu, anchored at its centre. A plain one draws nothing.
class MenuEntry : public Widget {
public:
    MenuEntry();

    void onActivate(std::function<void()> routine) { mRoutine = std::move(routine); }
    /// What a tap does. The routine runs inside the error trap.
    virtual void activate();

protected:
    void onTouch(WidgetEvent event) override;

private:
    std::function<void()> mRoutine;
};

/// An entry of text, which has the text's size and swells under the finger.
class LabelEntry : public MenuEntry {
public:
    explicit LabelEntry(std::string_view text = {}, const TextStyle& style = {});

    void setText(std::string_view text) override;
    std::string text() const override;
    void setFontSize(double size) override;

protected:
    void onTouch(WidgetEvent event) override;
    void onResized() override;

private:
    Handle<Label> mLabel;
};

/// An entry of two pictures, of which the second shows under the finger.
class ImageEntry : public MenuEntry {
public:
    ImageEntry(std::string_view normal, std::string_view selected);

protected:
    void draw(Painter& painter) override;

private:
    Image mSelected;
};

/// An entry that shows one of its choices, and the next after each tap.
class ToggleEntry : public MenuEntry {
public:
    void addChoice(Owned<MenuEntry> choice);
    /// Counted from 0.
    std::size_t choice() const { return mCurrent; }
    void activate() override;

private:
    void showChoice();

    std::vector<Handle<MenuEntry>> mChoices;
    std::size_t mCurrent = 0;
};

} // namespace qz::engine
