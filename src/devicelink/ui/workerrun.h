#pragma once

#include <functional>

class QObject;

// Runs work on a thread of its own and returns when it has ended. Meanwhile runLoop runs an
// event loop (QEventLoop::exec, QDialog::exec) so that windows stay painted; quitLoop, called
// in the GUI thread through `context` when work has ended, must make runLoop return. An
// exception thrown by work is thrown again here, once the thread has ended.
void RunOnWorker(const std::function<void()>& work, QObject* context,
                 const std::function<void()>& runLoop, const std::function<void()>& quitLoop);
