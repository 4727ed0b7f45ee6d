// The alliance screens: a prototype with placeholder rows, which nothing in the game opens.
#pragma once

#include <initializer_list>

#include "interface/widget.h"

namespace qz {

/// Offers to found an alliance or to join one.
class CUiUnion : public CWidget {
public:
    explicit CUiUnion(const std::string& layout);

    void onUpdate();

private:
    void showFounding(bool founding);
};

/// The alliances that can be joined.
class CUiUnionAdd : public CWidget {
public:
    explicit CUiUnionAdd(const std::string& layout);

    void onUpdate();

private:
    Widget& addBox(std::string_view layout, double drop);
    void onApply(int index);
    void openBox(Widget& box, const char* logLine);
    void closeBox(Widget& box, const char* logLine);
    void setTouchable(std::initializer_list<const char*> names, bool touchable);

    ListView& mList;
    Widget& mInfoBox;
    Widget& mUnionBox;
};

class CUiUnionMain : public CWidget {
public:
    explicit CUiUnionMain(const std::string& layout);
};

/// A page below the main screen: a list of `rows` placeholder rows, or none.
class CUnionPage : public CWidget {
protected:
    CUnionPage(const std::string& layout, const char* logLine, const std::string& list = {},
               int rows = 0);
};

struct CUiUnionControl : CUnionPage {
    explicit CUiUnionControl(const std::string& layout)
        : CUnionPage(layout, "联盟管理界面", "union_control_list", 10) {}
};

struct CUiUnionMember : CUnionPage {
    explicit CUiUnionMember(const std::string& layout)
        : CUnionPage(layout, "联盟主界面", "union_member_list", 15) {}
};

struct CUiUnionRanking : CUnionPage {
    explicit CUiUnionRanking(const std::string& layout)
        : CUnionPage(layout, "联盟排行界面", "union_ranking_list", 15) {}
};

struct CUiUnionContribution : CUnionPage {
    explicit CUiUnionContribution(const std::string& layout) : CUnionPage(layout, "联盟主界面") {}
};

} // namespace qz
