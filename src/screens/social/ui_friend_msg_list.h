#pragma once

#include "screens/social/player_rows.h"

namespace qz {

/// The friend requests that wait for an answer.
class CUiFriendMsgList : public CPlayerRows {
public:
    explicit CUiFriendMsgList(const std::string& layout);

    void enter(const std::string& state, const std::string& previous) override;
    void InitFriendMsgList();

private:
    void drawRow(Widget& row, int index) override;
    void onConsent(int index);
    void answer(int index, const char* request);
};

} // namespace qz
