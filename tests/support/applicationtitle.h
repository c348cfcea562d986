#pragma once

#include <QString>

#include <gtest/gtest.h>

class QWidget;

// True when Qt has an application display name of its own, which it would append to every
// window title on Linux ("KELP Dump - R 1.1.0 — KELP Dump").
bool ApplicationDisplayNameIsSet();

// Success when window carries the program's own icon in every size of its desktop entry (the
// PNGs built into the program) and the application names that desktop entry.
::testing::AssertionResult HasApplicationIdentity(const QWidget& window, const QString& desktopId);
