// The part of `global` that names images, animations and sounds. A list gives an empty path for a
// number that it lacks: `qualityPath[item.quality]`.
#pragma once

#include <map>
#include <string>

#include "consts/egame.h"
#include "consts/numbered.h"

namespace qz::global {

using Path = std::string;
using Paths = Numbered<Path>;

/// The enabled and the disabled look of a button's skin or caption.
struct TwoLooks {
    Path Normal;
    Path Gray;

    const Path& look(bool enabled) const { return enabled ? Normal : Gray; }
};

struct Extent {
    int width = 0;
    int height = 0;
};

// Frames and badges by quality

/// The frame of a 100-point icon.
extern const Paths qualityPath;
extern const Paths qualityPathSmall;
/// The frame of a hero's full picture.
extern const Paths qualityPathBig;
/// The frames of equipment, skills and props; of hero cards; of a stage's drops.
extern const Paths EquipqualityPath;
extern const Paths HeroQualityProp;
extern const Paths chellengeRewardQualityIcon;
/// A hero's quality badge.
extern const Paths qualityIcon;
/// The pedestal of a battle slot.
extern const Paths combatLampstand;

// Badges by element

extern const Paths heroElementSmall;
extern const Paths heroElementBig;
extern const Paths elementIconPath;

// Button skins

extern const TwoLooks ButtonPath;
extern const TwoLooks PurpleButtonPath;
extern const TwoLooks smallredButtonPath;
extern const TwoLooks smallButtonPath;
extern const TwoLooks WashButton;
extern const TwoLooks equipUpGradeButton;
extern const TwoLooks ListenAddButton;
extern const TwoLooks RaidButtonGrayPath;
/// `Gray` marks the current tab of the bag, here and in the five captions.
extern const TwoLooks PackButtonPath;
extern const TwoLooks PackHeroButtonImage;
extern const TwoLooks PackSpiritButtonImage;
extern const TwoLooks PackEquipButtonImage;
extern const TwoLooks PackSkillButtonImage;
extern const TwoLooks PackToolsButtonImage;
/// The background of a list row.
extern const struct RowBackgrounds {
    Path Normal;
    Path Choose;
} RaidChapterPath;

// Button captions

extern const TwoLooks SureButtonImage;
extern const TwoLooks UpGradeButtonImage;
extern const TwoLooks StrenghButtonImage;
extern const TwoLooks OneStrenghButtonImage;
extern const TwoLooks InheritButtonImage;
extern const TwoLooks BreakButtonImage;
extern const TwoLooks DevelopButtonImage;
extern const TwoLooks WashButtonImage;
extern const TwoLooks equipCommonMakeButtonImage;
extern const TwoLooks equipRmbMakeButtonImage;
extern const TwoLooks equipCommonUpGradeButtonImage;
extern const TwoLooks equipRmbUpGradeButtonImage;
extern const TwoLooks ListenAddButtonImage;
extern const TwoLooks AddSkillMateril;
extern const TwoLooks ChooseSkillMateril;
extern const TwoLooks getImage;
extern const TwoLooks athleticsImage;
/// A welfare bag that can be claimed, that was claimed, and that is not earned yet.
extern const struct ClaimCaptions {
    Path get;
    Path notGet;
    Path obtain;
} ButtonWord;

// Start-up, the player and settings

extern const Path logoImage;
extern const Path logoIcon;
extern const Path loginBackground;
/// The badge of a server's state word.
extern const std::map<std::string, Path, std::less<>> severState;
/// The six heads that a player can wear.
extern const Paths playerIcon;
/// The frame of a player's head.
extern const Path systemImageOutLine;
/// The face of an empty place or an unknown player.
extern const Path noHeroIcon;
/// A hidden prize.
extern const Path iconUnKnow;
/// The frame of the prizes of lotteries and welfare bags.
extern const Path propQuality;
/// The captions of the settings rows.
extern const Paths setIamge;

// Heroes, equipment and war souls

extern const struct StarImages {
    Path Light;
    Path black;
} starIcon;
extern const struct StatIcons {
    Path attack;
    Path defense;
    Path blood;
} developAttrImage;
/// The empty charm, armour, weapon and skill slots.
extern const Paths equipIconPath;
/// The stat caption by EquipPoint.
extern const Paths equipUpGradeAttrImage;
extern const Path chooseInheritHeroImage;
/// The title of the universal-soul panel.
extern const Path chipInforImage;
/// By war soul: its name and the name of its effect.
extern const Paths warSoulIcon;
extern const Paths warSoulEffectIcon;

// Battle

extern const struct VersusScene { Path image; } enterBattle;
/// The scene of arena and conquer battles.
extern const struct PvpScene {
    Path bgMusic;
    Path image;
} pvpCombat;
/// The banner of each wave.
extern const Paths combatWave;
extern const struct BuffAnimations {
    Path attack;
    Path defense;
    Path hpAdd;
    Path hit;
    Path dodge;
    Path crit;
} combatBufferPath;
/// The looping marker of the card that acts next.
extern const struct OrderMarker { Path src; } AttackOrder;
/// The box that a beaten enemy drops.
extern const Path boxAnim;

/// The glyph sheet of skill names, the size of a cell and of the sheet.
extern const Path skillFontImage;
inline constexpr Extent skillFont{32, 32};
inline constexpr Extent skillFontSize{512, 512};
/// The banner behind a skill name, its anchor on either side, and its time in seconds.
extern const Path skillFontImageBar;
inline constexpr struct BannerAnchors {
    egame::Position me{320, 32};
    egame::Position foe{320, 928};
} skillFontBarPoint;
inline constexpr double skillFontTime = 1.5;

/// The colour of a damage number, by its number of digits.
inline constexpr struct DamageColors {
    egame::Rgb less9{255, 0, 0};
    egame::Rgb less99{255, 0, 0};
    egame::Rgb less999{255, 0, 0};
    egame::Rgb less9999{255, 0, 0};
} FontColor;

// The world map

/// The title of each chapter.
extern const Paths sceneIdImage;
/// What stands on each chapter's island.
extern const Paths sceneLandmark;
/// A boss stage, an elite stage, and one that is done, current or not open yet.
extern const struct StageStates {
    Path Boss;
    Path Elite;
    Path Have;
    Path Ing;
    Path Not;
} sceneStateImage;
/// The frame of a stage, by its rule.
extern const Paths raidImageOutLine;
/// By world: its title, locked look, button, background, and open and closed chapter cases.
extern const Paths exploreIamge;
extern const Paths exploreLockIamge;
extern const Paths exploreCloseIamge;
extern const Paths exploreTitleImage;
extern const Paths exploreBackGroundIamge;
extern const Paths exploreSceneOpenIamge;
extern const Paths exploreSceneCloseIamge;
/// The you-are-here marker.
extern const Path exploreSitIamge;
extern const struct StarBoxCases {
    Path Disppear;
    Path ExistLeft;
    Path ExistRight;
} exploreStarSelectImage;
struct BoxImages {
    Path close;
    Path open;
};
extern const Numbered<BoxImages> starBox;
/// The looping mark of a stage chosen for a sweep.
extern const Path selectAnim;

// Activities

/// By page, which is the ActiveType plus 1.
extern const Paths activityIcon;
struct WealTab {
    /// "sign", "login", "online" or "lv".
    std::string wealClass;
    Path image;
};
extern const Numbered<WealTab> WealIcon;
extern const struct MealButtons {
    Path DayTimeNomal;
    Path DayTimeGray;
    Path PeriodTimeNomal;
    Path PeriodTimeGray;
} dineTogetherImage;
/// An empty oracle site, and a locked one.
extern const Path iconListenUnKnow;
extern const Path iconListenUnOpen;
extern const struct GuessResults {
    Path Fail;
    Path Flat;
    Path Win;
} fingerGuessImage;
/// By FingerGuessType.
extern const Paths fingerGuessIcon;
/// The four steps of the susliks' countdown.
extern const Paths finalTimeCountImage;
/// The badges of the title levels 1 to 4, 5 to 7 and 8 to 10.
extern const Paths Titleicon;
/// The selected and the unselected caption of each tab: titles, heroes, equipment, skills.
extern const Paths titleHeadline;

// Arena, mail and store

/// The frames of the ranks 1 to 3, and of any other.
extern const Paths rankQualityPath;
/// The selected and the unselected caption of each tab: all, system, chat.
extern const Paths mailHeadline;
/// The icon and the heart of a chat mail from a friend, then from anybody else.
extern const Paths mailchat;
/// The head of a system mail.
extern const Path SystemIcon;
/// The tavern's frames: 1 the right face, 2 the bottom one, 3 the top and left ones.
extern const Paths shopImageOutLine;
extern const struct LockImages {
    Path lock;
    Path unlock;
} shopLock;

// The reward popup

struct GiftTitle {
    /// Four comma-separated indices into the popup's glyph sheet.
    std::string font;
};

/// The titles of the reward popup. A group without a comment has the one entry 1.
extern const struct GiftTitles {
    /// By sign-in box.
    Numbered<GiftTitle> signGift;
    Numbered<GiftTitle> shopGift;
    /// By VIP level.
    Numbered<GiftTitle> shopVipGift;
    Numbered<GiftTitle> battleGift;
    Numbered<GiftTitle> battleThreeGift;
    Numbered<GiftTitle> purchaseRmbGift;
    Numbered<GiftTitle> mailGift;
    Numbered<GiftTitle> athleticsBox;
    Numbered<GiftTitle> athleticsExchange;
    /// By star box.
    Numbered<GiftTitle> starCollectGift;
    /// By the bag's class.
    Numbered<GiftTitle> wealBag;
} giftFont;

// Sounds

/// An empty path is no sound.
extern const struct Sounds {
    Path Button;
    Path star;
    Path upgrade;
    Path succeed;
    Path develop;
    Path call;
    Path equip_strengh;
    Path inherit;
    Path lucky_charm;
    Path turntable;
} SoundEffect;

} // namespace qz::global
