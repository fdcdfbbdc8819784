// A virtual X server (Xvfb) on a free display number for as long as the object lives, for the
// desktop window's end-to-end tests and its benchmark.
#pragma once

#include <sys/types.h>

#include <string>

namespace test_support {

class VirtualXServer {
public:
    VirtualXServer();
    ~VirtualXServer();
    VirtualXServer(const VirtualXServer&) = delete;
    VirtualXServer& operator=(const VirtualXServer&) = delete;

    // Its display name, such as ":1"; empty when the server did not start.
    const std::string& display() const { return display_; }

private:
    void start();
    void stop();

    pid_t pid_ = -1;
    std::string display_;
};

}  // namespace test_support
