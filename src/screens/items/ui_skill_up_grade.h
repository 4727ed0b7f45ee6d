#pragma once

#include "core/value.h"
#include "interface/widget.h"
#include "network/request_lock.h"
#include "rules/records/item.h"
#include "screens/items/skill_exp_bar.h"

namespace qz {

/// Raises a book, or a hero's innate skill, by devouring other books. A caller switches to the
/// state and then calls one of the two openings; `lastState` is the hero detail's return tag.
class CUiSkillUpGrade : public CWidget {
public:
    explicit CUiSkillUpGrade(const std::string& layout);

    /// The book with bag key `id`. With a `cardId`, the way back leads to that hero's detail.
    void onUpdataSkillUpGradeInfo(int id, int cardId = 0, std::string lastState = {});
    /// The innate skill of the card with bag key `id`.
    void onUpdataGiftSkillUpGradeInfo(int id, std::string lastState);
    /// Adds the books that the chooser returns to those chosen before.
    void onUpdataSkillMaterialList(const std::vector<int>& added);

    void onSkillUpGradeRet(const Value& msgData);
    void onGiftSkillUpGradeRet(const Value& msgData);

private:
    void open(bool isGift, int id, int cardId, std::string lastState);
    void drawProgress();
    void drawButtons();
    void drawMaterial(Widget& row, int index);
    void startFloating();

    void onAdd();
    void onUpGrade();
    void onExit();

    /// False for a reply that has no skill to be shown on.
    bool showResult(const Value& msgData);
    void playLevelUp(int levelsGained);
    void devour(int levelsGained);
    void finishDevouring(int levelsGained);

    ItemView target() const;
    /// The keys of the books that may still be chosen, in the skill list's order.
    std::vector<int> candidates() const;

    ListView& mListView;
    Widget& mSkill;
    const engine::Vec2 mSkillHome;
    SkillExpBar& mExpBar;
    engine::Animation& mBigLevelUp;
    engine::Animation& mSmallLevelUp;
    engine::Animation& mDevourBurst;
    RequestLock mRequest;

    bool mIsGift = false;
    int mUpGradeId = 0;
    int mUpGradeCardId = 0;
    std::string mLastState;
    /// The keys of the chosen books, in the order chosen.
    std::vector<int> mUpGradeMateril;
    /// False from the request until its effects have ended.
    bool mCanUpGrade = true;
};

} // namespace qz
