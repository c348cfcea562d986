#include "devicelink/ui/workerrun.h"

#include <QObject>
#include <QThread>

#include <exception>
#include <memory>

void RunOnWorker(const std::function<void()>& work, QObject* context,
                 const std::function<void()>& runLoop, const std::function<void()>& quitLoop) {
    std::exception_ptr failure;
    // The queued "ended" call may still be waiting when runLoop returned for another reason;
    // it must then do nothing, as quitLoop may refer to a loop that is gone.
    auto quit = std::make_shared<std::function<void()>>(quitLoop);
    std::unique_ptr<QThread> worker(QThread::create([&work, &failure] {
        try {
            work();
        } catch (...) {
            failure = std::current_exception();
        }
    }));
    QObject::connect(
        worker.get(), &QThread::finished, context,
        [quit] {
            if (*quit)
                (*quit)();
        },
        Qt::QueuedConnection);
    worker->start();
    runLoop();
    worker->wait();
    *quit = nullptr;
    if (failure)
        std::rethrow_exception(failure);
}
