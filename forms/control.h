#pragma once
// A control of an open window: a plain object holding what the widget shows.
// Colours are 0xBBGGRR; values with the top bit set name a system colour.

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>

using Farge = std::uint32_t;

namespace Systemfarge {
// The desktop's own colours, resolved by the front-end from its palette.
inline constexpr Farge Vindaugstekst = 0x80000008;  // standard text colour
inline constexpr Farge Knappeflate = 0x8000000F;    // button face
inline constexpr Farge Knappetekst = 0x80000012;    // button text
inline constexpr Farge Vindauge = 0x80000005;       // text box background
inline constexpr Farge Rullefelt = 0x80000000;      // scroll bar
inline bool erSystemfarge(Farge f) { return (f & 0x80000000u) != 0; }
}  // namespace Systemfarge

enum class ControlKind { Label, TextBox, Button, CheckBox, OptionButton, ComboBox };
enum class Alignment { Left, Center, Right };

struct TwipRect {
    int left = 0, top = 0, width = 0, height = 0;
    int right() const { return left + width; }
    int bottom() const { return top + height; }
    bool operator==(const TwipRect&) const = default;
};

class Control {
public:
    Control(QString name, ControlKind kind, TwipRect rect);

    QString name;
    ControlKind kind;
    TwipRect rect;

    QString text;  // caption of labels, buttons, boxes; text of text boxes and lists
    Farge foreColor = Systemfarge::Vindaugstekst;
    Farge backColor = Systemfarge::Knappeflate;

    double fontPt = 9.75;
    bool bold = true;
    bool italic = false;
    bool underline = false;

    bool border = false;  // single-line frame (labels); text boxes default to a 3D frame
    Alignment alignment = Alignment::Left;
    bool wordWrap = true;
    bool visible = true;
    bool enabled = true;
    // Text boxes: reaching the box by Tab selects its whole text. Boxes that hold whole lines to
    // correct switch it off, so that one keystroke cannot replace a line.
    bool selectAllOnTab = true;

    bool checked = false;         // check boxes and option buttons
    QStringList items;            // drop-down lists: fixed items
    int listIndex = -1;           // drop-down lists: picked item, -1 for none
    // Drop-down lists: the text field takes typing, which changes text and nothing else; only
    // a pick of an item runs onClick.
    bool editable = false;

    int tabIndex = -1;            // position in the window's tab order, -1 for none
    bool focusable = true;        // labels never take focus

    std::function<void()> onClick;  // run after the learner's click, tick or pick

    bool isLabel() const { return kind == ControlKind::Label; }

    // A control's font: its size in points and its marks.
    struct FontKey {
        double pt;
        bool bold, italic, underline;
        bool operator==(const FontKey&) const = default;
    };
    // The font a control has unless its window says otherwise.
    static FontKey standardFont() { return {9.75, true, false, false}; }
    FontKey fontKey() const { return {fontPt, bold, italic, underline}; }
};
