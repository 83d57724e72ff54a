/*
 * Checks AccessRestriction through TestMainWindow, which owns a menu bar wired like the main
 * window's, twelve pattern labels with check boxes, and the restriction itself. Tests act only by
 * triggering menu actions and ticking boxes. They then read back label visibility, tick values and
 * whether each menu is enabled or checked. ChooseOperation and RefreshNormalView do to labels and
 * menus what the main window does, and every refresh ends in KeepEditingLocked, so the restriction
 * always has the last say after an operation change or a label release.
 */
#include "main/access_restriction.h"

#include "common/controls.h"
#include "common/menu.h"
#include "main/main_menus.h"

#include <QMenuBar>
#include <QWidget>
#include <gtest/gtest.h>
#include <memory>
#include <set>

namespace {

// Indexed by operation number in WireOperationMenus, so entry k names the menu bound to operation
// k; the last two are the menus the label restriction leaves enabled.
constexpr const char *OperationMenuNames[] = {"pl", "mai", "by", "dv", "bld", "min", "bun", "free1", "free2"};
// Holds no "free1" or "free2", but holds "tool", which is no operation menu.
constexpr const char *LockedByLabelRestriction[] = {"pl", "mai", "by", "dv", "bld", "min", "bun", "tool"};

// The parts of the main window the restriction works on: twelve pattern labels with
// their boxes, the menus it names, and an operation change and normal-view refresh
// that do to labels and menus what the main window's do.
class TestMainWindow : public AccessRestrictionHost {
public:
    // m_menus is built on m_bar, and m_items on m_menus; the member declaration order below gives
    // that order.
    TestMainWindow()
        : m_menus(&m_bar)
    {
        WireOperationMenus();
        for (int i = 0; i < 12; ++i) {
            // Each label starts with a non-empty caption, so it counts as named until Unname
            // clears it.
            m_labels.add(i, new rt::Label(&m_window, QStringLiteral("パターン%1").arg(i)));
            m_boxes.add(i, new rt::CheckBox(&m_window));
        }
        // Made last, after the menus are wired and all twelve labels and boxes exist.
        restriction = std::make_unique<AccessRestriction>(*this, m_items);
    }

    rt::Label &PatternLabel(int index) override { return *m_labels[index]; }
    rt::CheckBox &PatternCheckBox(int index) override { return *m_boxes[index]; }
    rt::MenuItem &Menu(const QString &name) const { return m_menus.item(name); }

    // Unnamed labels hidden outside edit mode; pme disabled and pmk enabled; the
    // restriction's last word.
    void RefreshNormalView() override
    {
        // Counted so a test can tell that a menu caused exactly one refresh.
        ++refreshes;
        // In edit mode unnamed labels keep whatever visibility they have; only the normal view
        // hides them.
        if (!editMode) {
            for (int i = 0; i < 12; ++i) {
                if (m_labels[i]->Caption().isEmpty()) {
                    m_labels[i]->setVisible(false);
                    m_boxes[i]->setVisible(false);
                }
            }
        }
        Menu(QStringLiteral("pme")).setEnabled(false);
        Menu(QStringLiteral("pmk")).setEnabled(true);
        // Runs after pme and pmk are set, so under the editing restriction pmk ends disabled even
        // though the line above enabled it.
        restriction->KeepEditingLocked();
    }

    // Every label and box shown, then the refresh.
    void ChooseOperation(const QString &menu)
    {
        // Reached only through an enabled operation menu, so the list shows which menus the label
        // restriction let through.
        chosen.push_back(menu);
        for (int i = 0; i < 12; ++i) {
            m_labels[i]->setVisible(true);
            m_boxes[i]->setVisible(true);
        }
        RefreshNormalView();
    }

    // Triggers the QAction itself, so the call passes through whatever is connected to the item,
    // as a user's click would.
    void Choose(const QString &name) { Menu(name).action()->trigger(); }
    void Choose(const char *name) { Choose(QString::fromLatin1(name)); }
    void Tick(std::initializer_list<int> indices)
    {
        for (int i : indices)
            m_boxes[i]->setValue(1);
    }
    // Shown and Hidden both need the label and its box to agree; a label shown with its box hidden
    // is neither.
    bool Shown(int index) const { return m_labels[index]->Visible() && m_boxes[index]->Visible(); }
    bool Hidden(int index) const { return !m_labels[index]->Visible() && !m_boxes[index]->Visible(); }
    int Ticked(int index) const { return m_boxes[index]->Value(); }
    bool Enabled(const char *name) const { return Menu(QString::fromLatin1(name)).Enabled(); }
    bool Checked(const char *name) const { return Menu(QString::fromLatin1(name)).Checked(); }
    void Unname(int index) { m_labels[index]->setCaption(QString()); }

    std::unique_ptr<AccessRestriction> restriction;
    bool editMode = false;
    int refreshes = 0;
    std::vector<QString> chosen;

private:
    // The main window's menu bar; an operation menu shows every label and box again.
    void WireOperationMenus()
    {
        for (int operation = 0; operation < 9; ++operation) {
            const QString menu = QString::fromLatin1(OperationMenuNames[operation]);
            // menu is captured by value because the loop's QString goes out of scope when each
            // pass ends.
            m_items.operation(operation).Click.connect(&m_window, [this, menu] { ChooseOperation(menu); });
        }
    }

    QWidget m_window;
    QMenuBar m_bar;
    rt::MenuBar m_menus;
    MainMenus m_items{m_menus};
    rt::ControlArray<rt::Label> m_labels;
    rt::ControlArray<rt::CheckBox> m_boxes;
};

// The empty case checks that ctlo with nothing ticked hides no label yet still locks the menus.
TEST(AccessRestriction, LabelRestrictionHidesExactlyTheTickedLabelsAndLocksTheMenus)
{
    const std::set<int> cases[] = {{2, 7}, {}, {0, 11}};
    for (const std::set<int> &ticked : cases) {
        SCOPED_TRACE(testing::PrintToString(ticked));
        TestMainWindow main;
        // pl first, so all twelve labels are shown before any are ticked.
        main.Choose("pl");
        for (int i : ticked)
            main.Tick({i});

        main.Choose("ctlo");

        for (int i = 0; i < 12; ++i)
            EXPECT_EQ(main.Hidden(i), ticked.count(i) == 1) << i;
        for (const char *name : LockedByLabelRestriction)
            EXPECT_FALSE(main.Enabled(name)) << name;
        EXPECT_TRUE(main.Enabled("free1"));
        EXPECT_TRUE(main.Enabled("free2"));
    }
}

// dv is locked under the restriction, so only pl and free1 reach ChooseOperation; free1 shows
// every label again but leaves the boxes ticked.
TEST(AccessRestriction, UnderTheLabelRestrictionOnlyTheFreeMenusChooseAnOperation)
{
    TestMainWindow main;
    main.Choose("pl");
    main.Tick({2, 7});
    main.Choose("ctlo");

    main.Choose("dv");
    main.Choose("free1");

    EXPECT_EQ(main.chosen, (std::vector<QString>{QStringLiteral("pl"), QStringLiteral("free1")}));
    // The operation change brings every label back; the ticks stay.
    for (int i = 0; i < 12; ++i)
        EXPECT_TRUE(main.Shown(i)) << i;
    EXPECT_EQ(main.Ticked(2), 1);
    EXPECT_EQ(main.Ticked(7), 1);
}

TEST(AccessRestriction, ReleasingLabelsUnticksAllAndRefreshesTheNormalView)
{
    struct Case {
        bool editMode;
        bool unnamedShown;
    };
    // In the edit-mode case, pl's refresh ran before editMode was set and hid labels 4 and 9, yet
    // both must be shown after ctrn. So the release shows labels again before its refresh, and
    // only the normal view re-hides unnamed ones.
    for (const Case c : {Case{false, false}, Case{true, true}}) {
        SCOPED_TRACE(c.editMode ? "edit mode" : "normal view");
        TestMainWindow main;
        main.Unname(4);
        main.Unname(9);
        main.Choose("pl");
        main.editMode = c.editMode;
        // Label 9 is both unnamed and ticked, so its visibility after release is decided by the
        // name, not the tick.
        main.Tick({2, 7, 9});
        main.Choose("ctlo");
        const int refreshesBefore = main.refreshes;

        main.Choose("ctrn");

        EXPECT_EQ(main.refreshes, refreshesBefore + 1);
        for (int i = 0; i < 12; ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(main.Ticked(i), 0);
            const bool unnamed = i == 4 || i == 9;
            EXPECT_EQ(main.Shown(i), !unnamed || c.unnamedShown);
            EXPECT_EQ(main.Hidden(i), unnamed && !c.unnamedShown);
        }
        for (const char *name : LockedByLabelRestriction)
            EXPECT_TRUE(main.Enabled(name)) << name;
    }
}

// sgt is enabled by hand first, so the test can see ho disable it; after hy it stays disabled,
// since only stgg brings it back.
TEST(AccessRestriction, EditingRestrictionLocksAndReleasesTheEditingAndRepairMenus)
{
    TestMainWindow main;
    EXPECT_TRUE(main.Checked("hy"));
    EXPECT_FALSE(main.Checked("ho"));
    EXPECT_FALSE(main.restriction->EditingRestricted());
    main.Menu(QStringLiteral("sgt")).setEnabled(true); // as "障害対策（実行可）" leaves it

    main.Choose("ho");

    EXPECT_TRUE(main.restriction->EditingRestricted());
    EXPECT_TRUE(main.Checked("ho"));
    EXPECT_FALSE(main.Checked("hy"));
    for (const char *name : {"pmk", "pme", "sgt", "stgg"})
        EXPECT_FALSE(main.Enabled(name)) << name;

    main.Choose("hy");

    EXPECT_FALSE(main.restriction->EditingRestricted());
    EXPECT_TRUE(main.Checked("hy"));
    EXPECT_FALSE(main.Checked("ho"));
    // pme too, outside edit mode; sgt waits for stgg.
    for (const char *name : {"pmk", "pme", "stgg"})
        EXPECT_TRUE(main.Enabled(name)) << name;
    EXPECT_FALSE(main.Enabled("sgt"));
}

TEST(AccessRestriction, TheEditingRestrictionHoldsThroughEveryNormalViewRefresh)
{
    // An operation change and the label release both refresh the normal view.
    for (const char *refreshing : {"free1", "pl", "ctrn"}) {
        SCOPED_TRACE(refreshing);
        TestMainWindow main;
        main.Choose("ho");

        main.Choose(refreshing);

        // At least one: the operation path refreshes once, and ctrn with no labels restricted may
        // add none of its own.
        EXPECT_GE(main.refreshes, 1);
        EXPECT_FALSE(main.Enabled("pmk"));
        EXPECT_FALSE(main.Enabled("pme"));
        EXPECT_TRUE(main.Checked("ho"));

        main.Choose("hy");
        main.Choose(refreshing);

        EXPECT_TRUE(main.Enabled("pmk"));
        // pme stays off after hy because RefreshNormalView disables it whatever the restriction
        // says.
        EXPECT_FALSE(main.Enabled("pme"));
    }
}

} // namespace
