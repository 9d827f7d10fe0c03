// Work that may run beside the caller, where the system has a thread to give.
#pragma once

#include <new>
#include <system_error>
#include <thread>
#include <utility>

// A thread that does `work`, or none, which is not joinable, when the system refuses one.
template <typename Work>
std::jthread ThreadIfAny(Work&& work) {
    try {
        return std::jthread(std::forward<Work>(work));
    } catch (const std::system_error&) {
    } catch (const std::bad_alloc&) {
    }
    return {};
}
