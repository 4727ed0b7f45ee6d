/*
 * Maps a title to its track, measures a player's progress on that track, and sums the speed of the
 * titles held. Progress comes from counters in the player's record, from the collection or from
 * the caller's friend count; nothing here writes to them.
 */
#include "rules/titles.h"

#include "consts/elog.h"
#include "rules/global.h"

namespace qz {
namespace {

int countCollected(const CollectionView& collected) {
    int count = 0;
    // Titles are left out, so gaining one does not advance the handbook track.
    for (const auto& [kind, ids] : collected.entries())
        if (kind != toInt(HasItemType::Title))
            count += ids.size();
    return count;
}

int countStars(const PlayerView& owner) {
    int stars = 0;
    // Stars are added up afresh from each stage's assessment on every call, so the cost grows with
    // the stages recorded.
    for (const StageMap& chapter : owner.scene().all())
        for (const StageView& stage : chapter.all())
            stars += egame::AssessStar(static_cast<FightAssess>(stage.assess()));
    return stars;
}

} // namespace

TitleTrack trackOf(const settings::TitleRow& title) {
    // Starts at 1 because 0 is None, the answer for a tag that is not listed.
    for (int track = 1; track <= global::titleName.last(); ++track)
        if (global::titleName[track] == title.shortcut)
            return static_cast<TitleTrack>(track);
    return TitleTrack::None;
}

int titleSpeed(const PlayerView& owner) {
    int speed = 0;
    // A title or level that the settings lack adds nothing, where a bare lookup could fail.
    for (const auto& [id, level] : owner.titleInfo().entries())
        if (const auto* levels = settings::PlayerTitles.find(id); levels && levels->contains(level))
            speed += levels->at(level).speed;
    return speed;
}

std::int64_t titleProgress(TitleTrack track, const PlayerView& owner,
                           const CollectionView& collected, int friendCount) {
    switch (track) {
    case TitleTrack::Vip:
        return owner.allRmb().get(elog::LogMoney::PrePair);
    case TitleTrack::Handbook:
        return countCollected(collected);
    case TitleTrack::Friends:
        return friendCount;
    case TitleTrack::MoneyTree:
        return owner.goodMoneyAllTimes();
    case TitleTrack::Conquests:
        return owner.slaveAbout().get(PlayerView::kConquests);
    case TitleTrack::Rescues:
        return owner.slaveAbout().get(PlayerView::kRescues);
    case TitleTrack::WormHole:
        return owner.wormholes();
    case TitleTrack::Stars:
        return countStars(owner);
    // Stages, Arena and None end here.
    default:
        return 0;
    }
}

} // namespace qz
