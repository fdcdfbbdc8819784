// The message recorder: a message observer of the window system that keeps what tests ask for.
#include "tests/support/message_recorder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>

#include "pm/core/testing.h"
#include "pm/core/window.h"
#include "tests/support/names.h"

namespace test_support {

namespace {

std::vector<MessageRecorder*>& recorders() {
    static std::vector<MessageRecorder*> all;
    return all;
}

std::string hex(std::uintptr_t value) {
    char text[24];
    std::snprintf(text, sizeof text, "0x%08lX", static_cast<unsigned long>(value));
    return text;
}

std::string parameter(MPARAM mp) {
    return hex(reinterpret_cast<std::uintptr_t>(mp));
}

const char* delivery_name(Delivery delivery) {
    return delivery == sent ? "sent  " : "posted";
}

std::string describe(const ExpectedMessage& expected) {
    std::string text = message_name(expected.msg);
    if (expected.delivery) text += std::string(" ") + (*expected.delivery == sent ? "sent" : "posted");
    if (expected.mp1) text += " mp1 " + parameter(*expected.mp1);
    if (expected.mp2) text += " mp2 " + parameter(*expected.mp2);
    return text;
}

}  // namespace

// The window system's message observer while any recorder lives: offers each message to all.
struct RecorderObserver {
    static void observe(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2, pm::testing::Delivery delivery) {
        const RecordedMessage message{hwnd, msg, mp1, mp2,
                                      delivery == pm::testing::Delivery::Posted ? posted : sent};
        for (MessageRecorder* recorder : recorders()) recorder->offer(message);
    }

    static void install(MessageRecorder* recorder) {
        recorders().push_back(recorder);
        pm::testing::message_observer = &observe;
    }
};

MessageRecorder::MessageRecorder(std::string class_name) : class_name_(std::move(class_name)) {
    RecorderObserver::install(this);
}

MessageRecorder::MessageRecorder(HWND hwnd) : hwnd_(hwnd) {
    RecorderObserver::install(this);
}

MessageRecorder::~MessageRecorder() {
    std::erase(recorders(), this);
    if (recorders().empty()) pm::testing::message_observer = nullptr;
}

MessageRecorder& MessageRecorder::only(std::vector<ULONG> messages) {
    only_ = std::move(messages);
    return *this;
}

void MessageRecorder::offer(const RecordedMessage& message) {
    if (!only_.empty() && std::find(only_.begin(), only_.end(), message.msg) == only_.end()) return;
    if (hwnd_) {
        if (message.hwnd != hwnd_) return;
    } else {
        const pm::Window* window = pm::find_window(message.hwnd);
        if (!window || window->class_name != class_name_) return;
    }
    messages_.push_back(message);
}

std::string MessageRecorder::dump() const {
    std::string text;
    char line[160];
    for (std::size_t i = 0; i < messages_.size(); ++i) {
        const RecordedMessage& m = messages_[i];
        std::snprintf(line, sizeof line, "%4zu %s %-22s hwnd %s mp1 %s mp2 %s\n", i,
                      delivery_name(m.delivery), message_name(m.msg).c_str(), hex(m.hwnd).c_str(),
                      parameter(m.mp1).c_str(), parameter(m.mp2).c_str());
        text += line;
    }
    return text.empty() ? "(no messages)\n" : text;
}

bool ExpectedMessage::matches(const RecordedMessage& recorded) const {
    return recorded.msg == msg && (!delivery || *delivery == recorded.delivery) &&
           (!mp1 || *mp1 == recorded.mp1) && (!mp2 || *mp2 == recorded.mp2);
}

void expectSequence(const MessageRecorder& recorder, const std::vector<ExpectedMessage>& expected,
                    Match match, Where where) {
    const auto& recorded = recorder.messages();
    std::string failure;
    if (match == Match::Strict) {
        for (std::size_t i = 0; i < std::max(expected.size(), recorded.size()) && failure.empty(); ++i) {
            if (i >= expected.size())
                failure = "message " + std::to_string(i) + " was not expected";
            else if (i >= recorded.size() || !expected[i].matches(recorded[i]))
                failure = "message " + std::to_string(i) + " should be " + describe(expected[i]);
        }
    } else {
        std::size_t next = 0;
        for (const ExpectedMessage& e : expected) {
            const auto found =
                std::find_if(recorded.begin() + static_cast<std::ptrdiff_t>(next), recorded.end(),
                             [&](const RecordedMessage& r) { return e.matches(r); });
            if (found == recorded.end()) {
                failure = describe(e) + " does not come at or after message " + std::to_string(next);
                break;
            }
            next = static_cast<std::size_t>(found - recorded.begin()) + 1;
        }
    }
    if (failure.empty()) return;
    std::string wanted;
    for (const ExpectedMessage& e : expected) wanted += "     " + describe(e) + "\n";
    ADD_FAILURE_AT(where.file_name(), where.line())
        << failure << "\nexpected" << (match == Match::Strict ? " exactly" : " in order") << ":\n"
        << wanted << "recorded:\n"
        << recorder.dump();
}

}  // namespace test_support
