#pragma once

// True when Qt has an application display name of its own, which it would append to every
// window title on Linux ("KELP Dump - R 1.1.0 — KELP Dump").
bool ApplicationDisplayNameIsSet();
