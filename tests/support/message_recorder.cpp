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

// Collects messages from the window system's single observer hook and compares them with expected
// sequences. Constructors enter their recorder in this shared list and set the hook; each message
// then goes through observe() to every recorder's offer(), which decides whether to keep it.
// expectSequence() looks for the first departure from the table and reports it as a test failure
// at the caller's line. The list holds plain pointers, so the destructor takes its recorder out
// again and the last one clears the hook.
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

// Joins the names in the order of this list: sent and parent together give "sent|parent".
std::string mark_names(unsigned marks) {
    std::string text;
    for (const auto& [mark, name] :
         {std::pair{sent, "sent"}, std::pair{posted, "posted"}, std::pair{parent, "parent"},
          std::pair{defwinproc, "defwinproc"}, std::pair{optional, "optional"}})
        if (marks & mark) text += std::string(text.empty() ? "" : "|") + name;
    return text;
}

std::string describe(const ExpectedMessage& expected) {
    std::string text = message_name(expected.msg);
    if (expected.marks) text += " " + mark_names(expected.marks);
    if (expected.mp1) text += " mp1 " + parameter(*expected.mp1);
    if (expected.mp2) text += " mp2 " + parameter(*expected.mp2);
    return text;
}

std::string describe(std::size_t index, const RecordedMessage& m) {
    char line[200];
    std::snprintf(line, sizeof line, "%4zu %-16s %-22s hwnd %s mp1 %s mp2 %s", index,
                  mark_names(m.marks).c_str(), message_name(m.msg).c_str(), hex(m.hwnd).c_str(),
                  parameter(m.mp1).c_str(), parameter(m.mp2).c_str());
    return line;
}

// Where the recorded messages first depart from the sequence; empty when they keep to it.
std::string departure(const std::vector<ExpectedMessage>& expected,
                      const std::vector<RecordedMessage>& recorded, Match match) {
    // Each match moves this past the message found, so no recorded message serves two expected
    // ones. The numbers in the failure texts count from 0, as in dump().
    std::size_t next = 0;  // the first recorded message not yet matched
    for (const ExpectedMessage& e : expected) {
        auto from = recorded.begin() + static_cast<std::ptrdiff_t>(next);
        // A strict match looks only at the very next message, the other searches onwards and takes
        // the earliest that fits. That holds for optional ones too: if B, A was recorded and the
        // table has an optional A, then B, A is found at 1, next becomes 2 and B is reported as
        // missing.
        auto found =
            match == Match::Strict
                ? (from != recorded.end() && e.matches(*from) ? from : recorded.end())
                : std::find_if(from, recorded.end(), [&](const RecordedMessage& r) { return e.matches(r); });
        if (found != recorded.end())
            next = static_cast<std::size_t>(found - recorded.begin()) + 1;
        else if (e.is_optional())
            continue;
        else if (match == Match::Strict)
            return "message " + std::to_string(next) + " should be " + describe(e);
        else
            return describe(e) + " does not come at or after message " + std::to_string(next);
    }
    // The loop ends with the table, so recorded messages left over show up only here.
    if (match == Match::Strict && next < recorded.size())
        return "message " + std::to_string(next) + " was not expected";
    return {};
}

}  // namespace

// The window system's message observer while any recorder lives: offers each message to all.
struct RecorderObserver {
    static void observe(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2, pm::testing::Delivery delivery) {
        Mark marks = delivery == pm::testing::Delivery::Posted ? posted : sent;
        // The depth is above 0 while the default procedure runs, so whatever is delivered
        // meanwhile gets this mark on top of sent or posted.
        if (pm::testing::default_procedure_depth > 0) marks = marks | defwinproc;
        for (MessageRecorder* recorder : recorders())
            recorder->offer(RecordedMessage{hwnd, msg, mp1, mp2, marks});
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

MessageRecorder::MessageRecorder(PFNWP procedure) : procedure_(procedure) {
    RecorderObserver::install(this);
}

MessageRecorder::~MessageRecorder() {
    std::erase(recorders(), this);
    // Other recorders may still be alive and need the hook, so it goes only with the last.
    if (recorders().empty()) pm::testing::message_observer = nullptr;
}

MessageRecorder& MessageRecorder::only(std::vector<ULONG> messages) {
    only_ = std::move(messages);
    return *this;
}

MessageRecorder& MessageRecorder::with_parents() {
    with_parents_ = true;
    return *this;
}

// A window handle decides alone and needs no lookup. Otherwise the window must still be found, and
// a procedure takes precedence over the class name. The procedure is compared at each message, so
// a window subclassed in between starts or stops matching.
bool MessageRecorder::records(HWND hwnd) const {
    if (hwnd_) return hwnd == hwnd_;
    const pm::Window* window = pm::find_window(hwnd);
    if (!window) return false;
    return procedure_ ? window->proc == procedure_ : window->class_name == class_name_;
}

// The children are asked first, which finds a parent even before its recorded child has received
// anything. The second search also finds owners, but only of windows that offer() has already
// noted in windows_.
bool MessageRecorder::is_parent_of_recorded(HWND hwnd) const {
    const pm::Window* window = pm::find_window(hwnd);
    if (window &&
        std::any_of(window->children.begin(), window->children.end(), [&](HWND c) { return records(c); }))
        return true;
    return std::any_of(windows_.begin(), windows_.end(), [&](HWND recorded) {
        const pm::Window* window = pm::find_window(recorded);
        return window && (window->parent == hwnd || window->owner == hwnd);
    });
}

void MessageRecorder::offer(RecordedMessage message) {
    const bool own = records(message.hwnd);
    // Noted before the filter below, so that with only() a window's owner is recognised even if
    // none of the window's own messages were kept.
    if (own && std::find(windows_.begin(), windows_.end(), message.hwnd) == windows_.end())
        windows_.push_back(message.hwnd);
    if (!only_.empty() && std::find(only_.begin(), only_.end(), message.msg) == only_.end()) return;
    if (!own) {
        if (!with_parents_ || !is_parent_of_recorded(message.hwnd)) return;
        message.marks = message.marks | parent;
    }
    messages_.push_back(message);
}

std::string MessageRecorder::dump() const {
    std::string text;
    for (std::size_t i = 0; i < messages_.size(); ++i) text += describe(i, messages_[i]) + "\n";
    return text.empty() ? "(no messages)\n" : text;
}

// With neither or both of sent and posted expected, either delivery fits. Parent and defwinproc
// must agree both ways: an expected {WM_HELP, sent} does not match one recorded as sent and
// defwinproc. The optional mark plays no part here.
bool ExpectedMessage::matches(const RecordedMessage& recorded) const {
    const unsigned delivery = marks & (sent | posted);
    const unsigned kept = parent | defwinproc;
    return recorded.msg == msg && (!delivery || (delivery & recorded.marks)) &&
           (marks & kept) == (recorded.marks & kept) && (!mp1 || *mp1 == recorded.mp1) &&
           (!mp2 || *mp2 == recorded.mp2);
}

void expectSequence(const MessageRecorder& recorder, const MessageSequence& expected, Match match,
                    Where where) {
    const auto& recorded = recorder.messages();
    const std::string failure = departure(expected.messages, recorded, match);
    if (failure.empty()) return;
    constexpr int kColumn = 56;
    std::string table;
    for (std::size_t i = 0; i < std::max(expected.messages.size(), recorded.size()); ++i) {
        // The five spaces stand where the recorded side has its four-digit index and a space. Rows
        // are paired by position, not by match, so after an extra message the two sides run
        // shifted.
        std::string left = i < expected.messages.size() ? "     " + describe(expected.messages[i]) : "";
        // The larger of the two lengths pads short entries and keeps long ones whole; a plain
        // resize to the column would cut them.
        left.resize(std::max<std::size_t>(left.size(), kColumn), ' ');
        table += left + " " + (i < recorded.size() ? describe(i, recorded[i]) : "") + "\n";
    }
    std::string heading = "expected";
    heading += match == Match::Strict ? " exactly" : " in order";
    heading.resize(kColumn, ' ');
    // A non-fatal failure: the test goes on after it.
    ADD_FAILURE_AT(where.file_name(), where.line())
        << "sequence \"" << expected.name << "\": " << failure << "\n"
        << heading << " recorded\n"
        << table;
}

void expectSequence(const MessageRecorder& recorder, const std::vector<ExpectedMessage>& expected,
                    Match match, Where where) {
    // Hands on the caller's place; the default argument would name this line instead.
    expectSequence(recorder, MessageSequence{"", expected}, match, where);
}

}  // namespace test_support
