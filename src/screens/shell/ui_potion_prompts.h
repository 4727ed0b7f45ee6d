#pragma once

#include "consts/egame.h"
#include "interface/prompt.h"

namespace qz {

/// A dialog for a player who has run out of something that a potion brings back. It drinks the
/// potion itself, and leaves every other button to the routine of setup().
class CUiPotionPrompt : public CWidget {
public:
    /// The routine gets the button's number, from 1.
    void setup(std::function<void(int)> callback) { mMessageInfo = std::move(callback); }

protected:
    struct Potion {
        ToolRegainAttrType kind;
        int typeId;
        std::string_view image;
        std::string_view cappedText;
    };

    /// `buttons` are in the order of their numbers, and one of them is "use".
    CUiPotionPrompt(const std::string& layout, const Potion& potion,
                    const std::vector<std::string>& buttons);

private:
    void onSetTexture();
    void onButton(int number);
    void onUse(int number);

    Potion mPotion;
    int mPotionCount = 0;
    std::function<void(int)> mMessageInfo;
};

class CUiStaminaPrompt : public CUiPotionPrompt {
public:
    explicit CUiStaminaPrompt(const std::string& layout);
};

class CUiEnergyPrompt : public CUiPotionPrompt {
public:
    explicit CUiEnergyPrompt(const std::string& layout);
};

namespace prompt {

/// The answers are for: go (to the meal), use (without a potion), exit.
void staminaNonePrompt(const Holder* sender, Answers answers);
/// The answers are for: use (without a potion), exit.
void energyNonePrompt(const Holder* sender, Answers answers);

} // namespace prompt
} // namespace qz
