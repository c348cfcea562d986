#pragma once

class QWidget;

// The update check and download dialog over parent. True when the caller must refresh its
// pages (new definition files were installed).
bool RunUpdateDialog(QWidget* parent);
