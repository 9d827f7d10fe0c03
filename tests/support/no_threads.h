// While it lives, the system refuses every new thread, as it does to a program at its limit.
#pragma once

#include <gtest/gtest.h>
#include <pthread.h>

#include <cstddef>

class NoNewThreads {
public:
    NoNewThreads() {
        EXPECT_EQ(pthread_getattr_default_np(&usual_), 0);
        pthread_attr_t unstartable;
        pthread_attr_init(&unstartable);
        // No address space has room for such a stack.
        pthread_attr_setstacksize(&unstartable, std::size_t{1} << 62);
        EXPECT_EQ(pthread_setattr_default_np(&unstartable), 0);
        pthread_attr_destroy(&unstartable);
    }
    ~NoNewThreads() {
        EXPECT_EQ(pthread_setattr_default_np(&usual_), 0);
        pthread_attr_destroy(&usual_);
    }
    NoNewThreads(const NoNewThreads&) = delete;
    NoNewThreads& operator=(const NoNewThreads&) = delete;

private:
    pthread_attr_t usual_{};
};
