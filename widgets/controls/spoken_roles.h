#pragma once

namespace lumetra {

// Two roles that Qt's own accessibility does not give a widget, chosen by a property set when the
// widget is made: a notification, which a screen reader speaks when it appears, and a scroll bar
// read as the number it sets (its steps divided by the scale the property holds).
inline constexpr const char* kNotificationRole = "lumetraNotification";
inline constexpr const char* kValueScale = "lumetraValueScale";

// Lets Qt's accessibility find the two; once a run, before the first such widget is read.
void InstallSpokenRoles();

}  // namespace lumetra
