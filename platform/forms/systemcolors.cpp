/*
 * Maps the five system color values handled here to palette roles and resolves a value to the
 * color it shows, converting any other value as plain RGB.
 */
#include "systemcolors.h"

#include "qtcolor.h"

std::optional<QPalette::ColorRole> systemColorRole(TColor color) {
    switch (color) {
    case clWindow:
        return QPalette::Base;
    case clWindowText:
        return QPalette::WindowText;
    case clBtnFace:
        return QPalette::Button;
    case clBtnShadow:
        return QPalette::Dark;
    case clBtnHighlight:
        return QPalette::Light;
    default:
        return std::nullopt;
    }
}

QColor toQColor(TColor color, const QPalette& palette) {
    if (const auto role = systemColorRole(color))
        return palette.color(*role);
    return toQColor(color);
}
