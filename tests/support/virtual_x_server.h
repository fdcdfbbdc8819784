// A virtual X server (Xvfb) on a free display number for as long as the object lives, for the
// desktop window's end-to-end tests and its benchmark.
#pragma once

#include <sys/types.h>

#include <string>

namespace test_support {

class VirtualXServer {
public:
    // The screen as Xvfb takes it: width x height x depth.
    explicit VirtualXServer(const std::string& screen = "1280x800x24");
    ~VirtualXServer();
    VirtualXServer(const VirtualXServer&) = delete;
    VirtualXServer& operator=(const VirtualXServer&) = delete;

    // Its display name, such as ":1"; empty when the server did not start.
    const std::string& display() const { return display_; }
    // Ends the server now, as when a desktop goes away under its programs.
    void stop();

private:
    void start(const std::string& screen);

    pid_t pid_ = -1;
    std::string display_;
};

}  // namespace test_support
