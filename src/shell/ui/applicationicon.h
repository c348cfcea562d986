#pragma once

#include <QIcon>
#include <QLatin1StringView>

// The icon of a window program, drawn from the scalable picture of its desktop entry in every
// size the desktop asks for (16 to 256 pixels) and built into the program. desktopId names
// both ("example.kelptools.KELPConfig"). Null when the program carries no such icon.
QIcon ApplicationIcon(QLatin1StringView desktopId);

// Gives every window of the program that icon and tells the window system which desktop entry
// the windows belong to, so task bars and docks show the program's name and icon.
void SetApplicationIdentity(QLatin1StringView desktopId);
