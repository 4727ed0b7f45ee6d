// The two prototypes of the treasure snatch. They read no data and send nothing, and no other
// screen leads to them.

#include "engine/widgets/layout_loader.h"
#include "interface/layout_mgr.h"
#include "screens/items/bag_list.h"

namespace qz {
namespace {

constexpr int kSampleRows = 10;

ListView& addSampleList(CWidget& screen, std::string_view placeholder, std::string_view rowLayout) {
    ListView& list = screen.bindList(placeholder, rowLayout, kRowSpacing, [](Widget&, int) {});
    list.initChildWithDataLength(kSampleRows, true);
    return list;
}

/// The players to snatch from.
class CUiSnatchMain : public CWidget {
public:
    explicit CUiSnatchMain(const std::string& layout) : CWidget(layout) {
        addSampleList(*this, "view", "layouts/snatch_list.json");
        onTap("close", [] { layout_mgr::switchState("snatch_skill"); });
    }
};

/// The things to snatch, and the box of the truce.
class CUiSnatchSkill : public CWidget {
public:
    explicit CUiSnatchSkill(const std::string& layout) : CWidget(layout) {
        ListView& list = addSampleList(*this, "skill_view", "layouts/snatch_skill_list.json");
        onRowTap(list, "snatch", [](int) { layout_mgr::switchState("snatch_main"); });

        Widget& view = at("view");
        Widget& truce = view.adopt(engine::loadLayout("layouts/snatch_avoidwar.json"));
        truce.setPosition(view.size().centre());
        truce.setVisible(false);
        onTap("avoidwar", [&truce] { truce.setVisible(true); });
        onTap("snatch_avoidwar.close", [&truce] { truce.setVisible(false); });
    }
};

const layout_mgr::ScreenClass<CUiSnatchMain> kMainClass("ui_snatch_main.CUiSnatchMain");
const layout_mgr::ScreenClass<CUiSnatchSkill> kSkillClass("ui_snatch_skill.CUiSnatchSkill");

} // namespace
} // namespace qz
