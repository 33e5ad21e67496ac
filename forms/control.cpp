#include "control.h"

Control::Control(QString n, ControlKind k, TwipRect r) : name(std::move(n)), kind(k), rect(r)
{
    switch (kind) {
    case ControlKind::Label:
        focusable = false;
        backColor = Systemfarge::Knappeflate;
        break;
    case ControlKind::TextBox:
    case ControlKind::ComboBox:
        backColor = Systemfarge::Vindauge;
        border = true;
        break;
    case ControlKind::Button:
        backColor = Systemfarge::Knappeflate;
        foreColor = Systemfarge::Knappetekst;
        alignment = Alignment::Center;
        break;
    case ControlKind::CheckBox:
    case ControlKind::OptionButton:
        backColor = Systemfarge::Knappeflate;
        break;
    }
}
