#include "interface/layout_mgr.h"

namespace qz {
namespace {

/// The prompt that once followed an upgrade inside the skill list. No state shows it.
class CUiSkillUpPrompt : public CWidget {
public:
    explicit CUiSkillUpPrompt(const std::string& layout) : CWidget(layout) {
        at("exp").setPercent(kShownPercent);
        onTap("exit", &CUiSkillUpPrompt::close);
        onTap("goon_up", &CUiSkillUpPrompt::close);
    }

private:
    static constexpr double kShownPercent = 50;

    /// What lies below takes touches again, since only this layout covered it.
    void close() { setVisible(false); }
};

const layout_mgr::ScreenClass<CUiSkillUpPrompt> kScreenClass("ui_skill_up_prompt.CUiSkillUpPrompt");

} // namespace
} // namespace qz
