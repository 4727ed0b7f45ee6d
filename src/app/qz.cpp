/*
 * Brings in the client's modules in an order that keeps a module behind those that it depends on.
 * It starts from the names that declaredModules() returns and strikes out each name as it is dealt
 * with, so a name that both the fixed order and a group cover is imported once. The fixed order is
 * walked first, then the groups pick up what is left by prefix. A new module therefore needs a
 * line in the fixed order only when its place matters, but its name must begin with one of the
 * group prefixes to be found without one.
 */
#include "app/qz.h"

#include "base/import.h"

#include <algorithm>

namespace qz {
namespace {

/// Each module after those whose tables it reads while it is made: the logger and its formats
/// first, the enumerations and tuning before the rules, the builder before its parsers, the screen
/// base before the screens. A name that no module has is passed over.
constexpr std::string_view kImportOrder[] = {
    // The runtime base
    "base.log",
    "base.i18n",
    "base.loop",
    "base.util",
    "base.patch",
    "base.algo",
    "base.stream",
    "base.dumper",
    "base.tick_mgr",
    "base.frame_clock",
    "base.time_mgr",
    "base.data_mgr",
    // Constants
    "consts.egame",
    "consts.eopr",
    "consts.elog",
    // Configuration, tuning and shared rules
    "config",
    "global",
    "common_fun",
    "initbattle",
    "keyword_mgr",
    "collectgar",
    // The link
    "network.msghandler",
    "network.netclient",
    "network.messagedef",
    "network.msgdefine",
    "network.network_mgr",
    "network.request_lock",
    // The table loaders
    "settings.settings",
    "settings.load_item",
    "settings.load_shop",
    "settings.load_player",
    "settings.load_sys",
    "settings.load_skill",
    "settings.load_monster",
    "settings.load_scene",
    "settings.load_worm",
    // Controls and the builder
    "interface.zorder",
    "interface.controls.scroll_view",
    "interface.controls.table_view",
    "interface.controls.motion_clip_node",
    "interface.builder.ui_loader",
    "interface.builder.parsers.parse_node",
    "interface.builder.parsers.parse_layer",
    "interface.builder.parsers.parse_scene",
    "interface.builder.parsers.parse_ttf",
    "interface.builder.parsers.parse_progresstimer",
    "interface.builder.parsers.parse_sprite",
    "interface.builder.parsers.parse_editbox",
    "interface.builder.parsers.parse_scale9sprite",
    "interface.builder.parsers.parse_control",
    "interface.builder.parsers.parse_label",
    "interface.builder.parsers.parse_particle",
    "interface.builder.parsers.parse_menu",
    // The screen framework
    "interface.controls.novice_guide",
    "interface.controls.rich_text_view",
    "interface.scene",
    "interface.widget",
    "interface.ui_helper",
    "interface.animbutton_mgr",
    "interface.ui.ui_mum",
    "interface.ui.ui_prompt",
    "interface.ui.ui_sell_prompt",
    "interface.ui.ui_equip_make_propmt",
    "interface.ui.ui_listen_addTime_propmt",
    "interface.ui.ui_stamina_prompt",
    "interface.ui.ui_energy_prompt",
    "interface.ui.ui_gift_bag",
    "interface.ui.ui_title_prompt",
    "interface.ui.ui_resource_load",
    "interface.ui.ui_back_ground",
    "interface.ui.ui_login",
    "interface.ui.ui_sever",
    "interface.ui.ui_union_name",
    "interface.ui.ui_main",
    "interface.ui.ui_home",
    "interface.ui.home_ring",
    "interface.ui.home_water_ball",
    "interface.ui.ui_friend",
    "interface.ui.ui_friend_list",
    "interface.ui.ui_friend_msg_list",
    "interface.ui.ui_friend_add_list",
    "interface.ui.ui_title",
    "interface.ui.ui_ach_title",
    "interface.ui.ui_ach_hero_icon",
    "interface.ui.ui_ach_skill_icon",
    "interface.ui.ui_ach_equip_icon",
    "interface.ui.ui_msg_mail",
    "interface.ui.ui_chat",
    "interface.ui.ui_base_infor",
    "interface.ui.ui_base_infor_change",
    "interface.ui.ui_status",
    "interface.ui.ui_combatready",
    "interface.ui.ui_pack",
    "interface.ui.ui_hero_list",
    "interface.ui.ui_spirit_list",
    "interface.ui.ui_spirit_break",
    "interface.ui.ui_spirit_all_powerful",
    "interface.ui.ui_equip_list",
    "interface.ui.ui_tools_list",
    "interface.ui.ui_hero_info",
    "interface.ui.ui_skill_list",
    "interface.ui.ui_skill_add",
    "interface.ui.ui_inherit_begin",
    "interface.ui.ui_inherit_choose_hero",
    "interface.ui.ui_inherit_view",
    "interface.ui.ui_develop",
    "interface.ui.ui_develop_view",
    "interface.ui.ui_equip_up_grade",
    "interface.ui.ui_equip_strengh",
    "interface.ui.ui_equip_up_grade_view_rmb",
    "interface.ui.ui_equip_up_grade_view_common",
    "interface.ui.ui_equip_make",
    "interface.ui.ui_skill_up_grade",
    "interface.ui.ui_combat",
    "interface.ui.ui_entrybattle",
    "interface.ui.ui_explore",
    "interface.ui.ui_raid",
    "interface.ui.ui_challenge",
    "interface.ui.ui_active",
    "interface.ui.ui_conquer",
    "interface.ui.ui_conquer_rescue",
    "interface.ui.ui_conquer_slave",
    "interface.ui.ui_lucky_charm",
    "interface.ui.ui_dine_together",
    "interface.ui.ui_listen_oracle",
    "interface.ui.ui_listen_oracle_choose",
    "interface.ui.ui_worm_hole",
    "interface.ui.ui_finger_guessing",
    "interface.ui.ui_hit_susliks",
    "interface.ui.ui_def_bomb",
    "interface.ui.ui_athletics",
    "interface.ui.ui_athletics_rank",
    "interface.ui.ui_athletics_nowaday",
    "interface.ui.ui_athletics_state",
    "interface.ui.ui_snatch_main",
    "interface.ui.ui_snatch_skill",
    "interface.ui.ui_war_soul",
    "interface.ui.ui_war_soul_info",
    "interface.ui.ui_union",
    "interface.ui.ui_union_add",
    "interface.ui.ui_union_main",
    "interface.ui.ui_union_control",
    "interface.ui.ui_union_ranking",
    "interface.ui.ui_union_contribution",
    "interface.ui.ui_union_member",
    "interface.ui.ui_set_up",
    "interface.ui.ui_lineup",
    "interface.ui.ui_lineup_list",
    "interface.ui.ui_lineup_list_change",
    "interface.ui.ui_lineup_info",
    "interface.ui.ui_check_lineup_info",
    "interface.ui.ui_reinforcements",
    "interface.ui.ui_reinforcements_list",
    "interface.ui.ui_shop",
    "interface.ui.ui_shop_hotel",
    "interface.ui.ui_shop_vip",
    "interface.ui.ui_shop_gift",
    "interface.ui.ui_shop_goods",
    "interface.ui.ui_shop_boon",
    "interface.ui.ui_shop_purchase",
    "interface.ui.ui_result",
    "interface.ui.ui_upgradetips",
    "interface.ui.ui_activity_tip",
    "interface.ui.ui_promoteway",
    "interface.ui.ui_help_list",
    "interface.ui.ui_mission_list",
    "interface.ui.ui_mission",
    "interface.ui.ui_gobooty",
    "interface.ui.ui_booty",
    "interface.ui.ui_weal",
    "interface.ui.ui_note",
    // The managers
    "interface.combat_mgr",
    "interface.shake",
    "interface.mask",
    "interface.layout_mgr",
    "interface.message",
    "interface.mum",
    "interface.prompt",
    "interface.infor",
    "interface.gift_bag",
    "interface.all_message_box",
    "interface.sound",
    // The frame
    "frame.storage",
    "frame.main_frame",
};

/// A module that the order above lacks is imported after it, by the first group that its name
/// begins with and by name within the group. Modules of no group, such as the server's, are not
/// the client's.
constexpr std::string_view kGroups[] = {
    "base.",       "consts.",    "global",   "common_fun", "initbattle",
    "keyword_mgr", "collectgar", "rules.",   "network.",   "settings.",
    "interface.",  "screens.",   "replies.", "frame.",     "app.",
};

/// Whoever wants the types of these parsers imports them.
constexpr std::string_view kOnRequest[] = {
    "interface.builder.parsers.parse_animation",
    "interface.builder.parsers.parse_motionClipNode",
};

} // namespace

// Client::startUp() calls this before it installs the callbacks and loads the tables, once the
// boot loader is ready. Nothing is caught here, so an exception from one import ends the walk and
// leaves the modules after it without their import.
void importModules() {
    // A list of its own, holding the names still to be dealt with. Nothing below sorts it, and the
    // removals keep the order of the rest, so the order by name within a group rests on the order
    // that declaredModules() gives.
    std::vector<std::string> waiting = declaredModules();
    // This has to come before the groups: both names begin with "interface." and are not in the
    // fixed order, so the group pass would otherwise import them.
    for (const std::string_view name : kOnRequest)
        std::erase(waiting, name);
    for (const std::string_view name : kImportOrder) {
        // std::erase returns how many entries it removed. Zero means that no module has declared
        // the name, or that an earlier line of the order has already taken it, and import() is not
        // called. For "frame.main_frame", which main_frame.cpp declares, the entry is removed and
        // the import follows.
        if (std::erase(waiting, name) > 0)
            import(name);
    }
    // Starts only when the whole fixed order is done, so a module that is picked up here comes
    // after "frame.main_frame" whatever its prefix. Between two such modules the groups decide:
    // one under "network." comes before one under "settings.".
    for (const std::string_view group : kGroups) {
        // A plain prefix test, so the dot matters: "rules." takes only names below it, while
        // "global" takes the module of that name and also anything longer that begins with it.
        const auto inGroup = [group](const std::string& name) { return name.starts_with(group); };
        for (const std::string& name : waiting) {
            if (inGroup(name))
                import(name);
        }
        // Removed after the loop, because erasing inside it would invalidate the iterators that
        // the range-for is using. The removal also lets the first matching group win, as later
        // groups no longer see the name. Whatever is still waiting after the last group is dropped
        // without an import.
        std::erase_if(waiting, inGroup);
    }
}

} // namespace qz
