/*
 * Drives an edit box through the router with taps, keys, text and composition events. A tap gives
 * the box the focus, and what is typed goes to the box that has it. The cases compare box.text(),
 * the committed value, with texts(), what the screen shows; the two differ for a placeholder, a
 * composition and a password.
 */
#include "engine/widgets/edit_box.h"

#include <gmock/gmock.h>

#include "support/widget_stage.h"

namespace qz::engine {
namespace {

using platform::Key;
using testing::ElementsAre;

struct EditBoxTest : testing::Test, test::WidgetStage {
    void type(const std::string& text) { router.handle(platform::TextEvent{text}); }
    void press(Key key, bool shift = false) { router.handle(platform::KeyEvent{key, shift}); }

    // Declared before box, whose initializer looks the field up in this layer.
    Layer& layer = show(R"({"Field": "name", "size": [300, 50], "placeholder": "名字"})");
    EditBox& box = layer.at<EditBox>("name");
};

TEST_F(EditBoxTest, EditsWholeCharactersAtTheCaret) {
    // Nothing has the focus yet, so this text must vanish.
    type("lost");
    EXPECT_THAT(texts(), ElementsAre("名字"));
    tap(box);
    type("星a辰");
    press(Key::Left);
    press(Key::Backspace);
    type("之");
    press(Key::Home);
    press(Key::Backspace);
    press(Key::Delete);
    // Backspace took the a, the new character went in after the first, Backspace at the start did
    // nothing, and Delete took the first.
    EXPECT_EQ(box.text(), "之辰");

    press(Key::Right, true);
    press(Key::Cut);
    press(Key::End);
    press(Key::Paste);
    EXPECT_EQ(box.text(), "辰之");
    // Two points inside the left edge puts the caret before the first character.
    tap({box.worldBounds().x + 2, box.worldPosition().y});
    type("!");
    EXPECT_EQ(box.text(), "!辰之");
}

TEST_F(EditBoxTest, APasteObeysTheLimitAndTheFilters) {
    box.setMaxLength(4);
    tap(box);
    platform::setClipboardText("一\n二\xff\xe4三四五");
    press(Key::Paste);
    // The line break and the broken bytes are dropped and do not count towards the limit of four.
    EXPECT_EQ(box.text(), "一二三四");
    box.setDigitsOnly(true);
    press(Key::SelectAll);
    type("-1a2");
    EXPECT_EQ(box.text(), "12");
}

TEST_F(EditBoxTest, ACompositionShowsButIsNoTextUntilCommitted) {
    box.setText("你");
    tap(box);
    router.handle(platform::CompositionEvent{"hao", 99});
    // Until the composition is committed, Backspace must not eat the text before it.
    press(Key::Backspace);
    EXPECT_THAT(texts(), ElementsAre("你hao"));
    EXPECT_EQ(box.text(), "你");
    type("好");
    EXPECT_THAT(texts(), ElementsAre("你好"));
}

TEST_F(EditBoxTest, APasswordIsNeitherShownNorCopied) {
    box.setPassword(true);
    platform::setClipboardText("before");
    tap(box);
    type("pw");
    press(Key::SelectAll);
    press(Key::Copy);
    EXPECT_THAT(texts(), ElementsAre("●●"));
    EXPECT_EQ(platform::clipboardText(), "before");
}

TEST_F(EditBoxTest, EditingEndsOnReturnOnATapElsewhereAndWhenHidden) {
    std::vector<std::string> heard;
    const auto note = [&](const char* what) {
        // The inner lambda copies what, because the parameter is gone once note returns.
        return [&, what](EditBox&) { heard.push_back(what); };
    };
    box.setDelegate({note("began"), note("ended"),
                     [&](EditBox&, const std::string& text) { heard.push_back(text); },
                     note("return")});
    tap(box);
    type("x");
    press(Key::Enter);
    EXPECT_THAT(heard, ElementsAre("began", "x", "return", "ended"));

    tap(box);
    tap({5, 5});
    EXPECT_EQ(router.focus(), nullptr);
    tap(box);
    layer.setVisible(false);
    // Hiding is followed by a frame before the focus is checked.
    advance(kFrame);
    EXPECT_EQ(router.focus(), nullptr);
}

} // namespace
} // namespace qz::engine
