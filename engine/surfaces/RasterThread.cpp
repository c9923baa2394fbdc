// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/surfaces/RasterThread.h"

#include <QSemaphore>
#include <QThread>
#include <QThreadPool>

#include <exception>

void PaintOnOneRasterThread(const std::function<void()>& paint) {
    QThreadPool* pool = QThreadPool::globalInstance();
    // A pool thread waiting here for a task on its own pool could wait for a free thread that
    // never comes. With no pool, there is no other thread to hand the painting to.
    if (pool == nullptr || pool->contains(QThread::currentThread())) {
        paint();
        return;
    }
    QSemaphore done;
    std::exception_ptr failure;
    // The lambda takes the locals by reference. That holds because acquire below blocks until
    // release, which runs only after failure has been set.
    pool->start([&] {
        try {
            paint();
        } catch (...) {
            failure = std::current_exception();
        }
        done.release();
    });
    done.acquire();
    if (failure)
        std::rethrow_exception(failure);
}
