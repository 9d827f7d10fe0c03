// An open file descriptor that closes itself, and the folders that writes are made in.
#pragma once

#include <unistd.h>

#include <string>
#include <utility>

class Descriptor {
public:
    explicit Descriptor(int value = -1) : value_(value) {}
    ~Descriptor() { Close(); }
    Descriptor(Descriptor&& other) noexcept : value_(std::exchange(other.value_, -1)) {}
    Descriptor& operator=(Descriptor&& other) noexcept {
        Close();
        value_ = std::exchange(other.value_, -1);
        return *this;
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    explicit operator bool() const { return value_ >= 0; }
    int operator*() const { return value_; }
    bool Close() { return value_ < 0 || close(std::exchange(value_, -1)) == 0; }

private:
    int value_;
};

// A folder that may not be listed can still be written. An empty path is the current folder.
Descriptor OpenFolder(const std::string& path);
