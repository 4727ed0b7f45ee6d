#pragma once

#include "core/value.h"
#include "interface/widget.h"
#include "network/request_lock.h"

namespace qz {

/// The changes that a training proposes, to be accepted or given up.
class CUiDevelopView : public CWidget {
public:
    explicit CUiDevelopView(const std::string& layout);

    void enter(const std::string& state, const std::string& previous) override;
    /// Shows the proposal `msgData` for the card with bag key `id`.
    void onUpdataDevelopViewInfor(const Value& msgData, int id, bool useRmb, int count);
    /// The reply to an acceptance.
    void onDevelopViewRet();

private:
    void drawChange(const std::string& stat, double current, int change);

    void onAccept();
    void onGiveUp();

    RequestLock mRequest;
    int mId = -1;
    bool mUseRmb = false;
    int mCount = 0;
};

} // namespace qz
