/*
 * Turns a look command into colours. MakeLook settles which colour style a look id uses, SchemeFor
 * picks that style's fixed colour set, and the set is spread into both a QPalette for ordinary
 * widgets and RibbonColors for the ribbon. Derived shades such as light, mid and shadow come from
 * a few base colours, and disabled text shares one grey across all looks.
 */
#include "frame/looks.h"

#include "resources/command_ids.h"

namespace zapis {

namespace {

// Initialised positionally in SchemeFor, so the order of these fields decides which colour lands
// where; moving or inserting a field silently shifts every look's colours.
struct Scheme {
    // palette
    QColor window, button, base, alternate, text, highlight, highlightedText, dark;
    // ribbon
    QColor barTop, barBottom, pageTop, pageBottom, panelTop, panelBottom, border, caption, captionText,
        tabText, activeTabText, hoverTop, hoverBottom, hoverBorder, orbTop, orbBottom;
};

// Greyed, yet readable (4.5:1) on every look's panels and buttons.
const QColor kDisabledText(0x55, 0x55, 0x55);

// A "#rrggbb" string becomes the colour; a malformed string gives an invalid QColor.
QColor Hex(const char* text) {
    return QColor(QString::fromLatin1(text));
}

// LookBlue has no case of its own: it and any unknown id fall through to the default set.
Scheme SchemeFor(int look) {
    switch (look) {
    case cmd::LookStandard:
        return {Hex("#ece9e2"), Hex("#e3e6ee"), Hex("#ffffff"), Hex("#f3f5fa"), Hex("#1b1b1b"),
                Hex("#316ac5"), Hex("#ffffff"), Hex("#7a96c8"), Hex("#e4ecfb"), Hex("#a9c3ef"),
                Hex("#dbe6fa"), Hex("#b5cbf1"), Hex("#f6f9ff"), Hex("#d2e0f8"), Hex("#6a8dcb"),
                Hex("#9cb9e9"), Hex("#143d85"), Hex("#0e2f6a"), Hex("#0e2f6a"), Hex("#fff2c8"),
                Hex("#ffd08a"), Hex("#d9a441"), Hex("#5d87d6"), Hex("#1b4796")};
    case cmd::LookBlack:
        return {Hex("#d8d9dc"), Hex("#cdd0d4"), Hex("#ffffff"), Hex("#eeeff1"), Hex("#1a1a1a"),
                Hex("#5b6d86"), Hex("#ffffff"), Hex("#5d6066"), Hex("#5a5a5a"), Hex("#2e2e2e"),
                Hex("#eceef1"), Hex("#c6cad0"), Hex("#f7f7f8"), Hex("#d8dbe0"), Hex("#8e939b"),
                Hex("#b8bcc3"), Hex("#2e2e2e"), Hex("#ffffff"), Hex("#1e1e1e"), Hex("#fff3cc"),
                Hex("#ffd46e"), Hex("#d8ad4f"), Hex("#8a8a8a"), Hex("#1c1c1c")};
    case cmd::LookAqua:
        return {Hex("#e2f0f1"), Hex("#d3e9ec"), Hex("#ffffff"), Hex("#f1f8f9"), Hex("#16282b"),
                Hex("#1d7480"), Hex("#ffffff"), Hex("#6fa9b0"), Hex("#def1f3"), Hex("#a9d6db"),
                Hex("#e6f5f6"), Hex("#bfe2e6"), Hex("#f6fbfc"), Hex("#d6ecef"), Hex("#75b3ba"),
                Hex("#aed8dc"), Hex("#1d5a61"), Hex("#1b535a"), Hex("#1b535a"), Hex("#fff4cf"),
                Hex("#ffd67a"), Hex("#d7ab4c"), Hex("#55b5bf"), Hex("#17727c")};
    case cmd::LookSilver:
        return {Hex("#e9ebee"), Hex("#dde0e5"), Hex("#ffffff"), Hex("#f4f5f7"), Hex("#1c1f24"),
                Hex("#5d7398"), Hex("#ffffff"), Hex("#9aa1ad"), Hex("#f1f2f5"), Hex("#d0d4db"),
                Hex("#f3f4f6"), Hex("#d7dbe1"), Hex("#fbfbfc"), Hex("#e3e6ea"), Hex("#a6adb8"),
                Hex("#cdd2d9"), Hex("#4b5462"), Hex("#2f3845"), Hex("#2f3845"), Hex("#fff5d2"),
                Hex("#ffd983"), Hex("#d6ad55"), Hex("#c3c9d2"), Hex("#6d7888")};
    default: // blue
        return {Hex("#e6eef9"), Hex("#dae6f5"), Hex("#ffffff"), Hex("#f2f6fc"), Hex("#15253d"),
                Hex("#2f68b8"), Hex("#ffffff"), Hex("#7ea2d6"), Hex("#e3edf9"), Hex("#bfd5f0"),
                Hex("#eaf2fb"), Hex("#c6daf2"), Hex("#f5f9fe"), Hex("#dbe7f6"), Hex("#8db2e3"),
                Hex("#c0d8f1"), Hex("#2c5490"), Hex("#15428b"), Hex("#15428b"), Hex("#fff5cc"),
                Hex("#ffd96b"), Hex("#dbb85c"), Hex("#6fa8ea"), Hex("#1f5db0")};
    }
}

QPalette MakePalette(const Scheme& s) {
    QPalette palette;
    palette.setColor(QPalette::Window, s.window);
    palette.setColor(QPalette::WindowText, s.text);
    palette.setColor(QPalette::Base, s.base);
    palette.setColor(QPalette::AlternateBase, s.alternate);
    palette.setColor(QPalette::Text, s.text);
    palette.setColor(QPalette::Button, s.button);
    palette.setColor(QPalette::ButtonText, s.text);
    palette.setColor(QPalette::Highlight, s.highlight);
    palette.setColor(QPalette::HighlightedText, s.highlightedText);
    palette.setColor(QPalette::ToolTipBase, QColor(0xff, 0xff, 0xf0));
    palette.setColor(QPalette::ToolTipText, s.text);
    palette.setColor(QPalette::Link, s.highlight);
    // lighter(125) multiplies the button colour's HSV value by 1.25 and lighter(110) by 1.1; Mid,
    // Dark and Shadow are built from the dark colour instead.
    palette.setColor(QPalette::Light, s.button.lighter(125));
    palette.setColor(QPalette::Midlight, s.button.lighter(110));
    palette.setColor(QPalette::Mid, s.dark.lighter(130));
    palette.setColor(QPalette::Dark, s.dark);
    palette.setColor(QPalette::Shadow, s.dark.darker(160));
    // Disabled text of every listed role gets the shared grey, and a disabled selection is drawn
    // in the look's dark colour.
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        palette.setColor(QPalette::Disabled, role, kDisabledText);
    }
    palette.setColor(QPalette::Disabled, QPalette::Highlight, s.dark);
    return palette;
}

// Mostly a field-by-field copy; the text, hover text and disabled text are the same colours the
// palette uses, so the ribbon and the widgets agree.
RibbonColors MakeRibbonColors(const Scheme& s) {
    RibbonColors c;
    c.barTop = s.barTop;
    c.barBottom = s.barBottom;
    c.pageTop = s.pageTop;
    c.pageBottom = s.pageBottom;
    c.panelTop = s.panelTop;
    c.panelBottom = s.panelBottom;
    c.panelBorder = s.border;
    c.captionBack = s.caption;
    c.captionText = s.captionText;
    c.tabText = s.tabText;
    c.activeTabText = s.activeTabText;
    c.hoverTop = s.hoverTop;
    c.hoverBottom = s.hoverBottom;
    c.hoverBorder = s.hoverBorder;
    c.appButtonTop = s.orbTop;
    c.appButtonBottom = s.orbBottom;
    c.text = s.text;
    c.hoverText = s.text; // every look highlights in light yellow
    c.disabledText = kDisabledText;
    // A hovered tab keeps its text colour: light text needs a dark highlight.
    c.tabHover = s.tabText.lightness() > 128 ? s.barTop.lighter(118) : s.pageTop.lighter(103);
    return c;
}

} // namespace

// Standard keeps the caller's colour style but is drawn with its own scheme. The four coloured
// looks become their own colour style. Any other id keeps the colour style and is drawn with it.
// So MakeLook(cmd::LookAqua, x) gives the aqua scheme for any x, and MakeLook of an unlisted id
// with cmd::LookSilver gives silver.
Look MakeLook(int lookId, int colourStyle) {
    Look look;
    switch (lookId) {
    case cmd::LookStandard:
        look.colourStyle = colourStyle;
        break;
    case cmd::LookBlue:
    case cmd::LookBlack:
    case cmd::LookAqua:
    case cmd::LookSilver:
        look.colourStyle = lookId;
        break;
    default: // the Office 2007 look with its colour style unchanged
        look.colourStyle = colourStyle;
        break;
    }
    const Scheme scheme = SchemeFor(lookId == cmd::LookStandard ? cmd::LookStandard : look.colourStyle);
    look.palette = MakePalette(scheme);
    look.ribbon = MakeRibbonColors(scheme);
    return look;
}

} // namespace zapis
