// Records the messages that reach window procedures and checks them against named sequence
// tables, in the manner of Wine's message tests:
//
//     const MessageSequence kLoadSequence = {"load", {
//         {WM_CREATE, sent},
//         {WM_CONTROL, sent, MPFROM2SHORT(ID_EDITCTL, MLN_CHANGE)},   // raised by the import
//         {WM_HELP, sent | parent | defwinproc | optional},           // passed up, when unhandled
//         {WM_USER + 1, posted},                                       // mark clean comes after it
//     }};
//     MessageRecorder recorder("Edit");          // every window of a class, from its creation on
//     ... run the program ...
//     expectSequence(recorder, kLoadSequence);
//
// Marks: "sent" when WinSendMsg delivered the message (also when a procedure sends it while it
// handles a posted message), "posted" when WinDispatchMsg delivered it from the queue; "parent"
// when it went to the parent or owner of a recorded window (for a recorder that records them,
// see with_parents); "defwinproc" when it was sent while WinDefWindowProc ran, on behalf of a
// procedure that left a message to it; "optional" when the expected message may be missing. An
// expected message without sent or posted takes either; parent and defwinproc must agree. The
// recorder sees a message at the window's current procedure, before any subclass passes it on.
// Parameters of an expected message that are not given match anything; other messages may come
// in between unless the match is strict. A failure names the sequence, lists the expected
// messages beside the recorded ones by name and points at the test's line.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/window.h"
#include "tests/support/where.h"

namespace test_support {

enum Mark : unsigned {
    sent = 1U << 0,
    posted = 1U << 1,
    parent = 1U << 2,
    defwinproc = 1U << 3,
    optional = 1U << 4,
};
constexpr Mark operator|(Mark a, Mark b) {
    return static_cast<Mark>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}

struct RecordedMessage {
    HWND hwnd = 0;
    ULONG msg = 0;
    MPARAM mp1 = nullptr;
    MPARAM mp2 = nullptr;
    Mark marks = sent;  // sent or posted, with parent and defwinproc as they hold
};

class MessageRecorder {
public:
    // Every window of a class: a registered name, or "#1" for frames ... "#10" for edit controls.
    explicit MessageRecorder(std::string class_name);
    // One window.
    explicit MessageRecorder(HWND hwnd);
    // Every window whose current procedure is this one.
    explicit MessageRecorder(PFNWP procedure);
    ~MessageRecorder();
    MessageRecorder(const MessageRecorder&) = delete;
    MessageRecorder& operator=(const MessageRecorder&) = delete;

    // Records only these messages from now on (all when empty), e.g. for strict comparisons.
    MessageRecorder& only(std::vector<ULONG> messages);
    // Records also what the parents and owners of the recorded windows receive, marked parent.
    MessageRecorder& with_parents();

    const std::vector<RecordedMessage>& messages() const { return messages_; }
    void clear() { messages_.clear(); }
    // The recorded messages, one a line, by name.
    std::string dump() const;

private:
    friend struct RecorderObserver;
    void offer(RecordedMessage message);
    bool records(HWND hwnd) const;
    bool is_parent_of_recorded(HWND hwnd) const;

    std::string class_name_;
    HWND hwnd_ = 0;
    PFNWP procedure_ = nullptr;
    bool with_parents_ = false;
    std::vector<ULONG> only_;
    std::vector<HWND> windows_;  // the recorded windows that received a message
    std::vector<RecordedMessage> messages_;
};

struct ExpectedMessage {
    ULONG msg;
    unsigned marks = 0;
    std::optional<MPARAM> mp1;
    std::optional<MPARAM> mp2;

    ExpectedMessage(ULONG m) : msg(m) {}
    ExpectedMessage(ULONG m, Mark k) : msg(m), marks(k) {}
    ExpectedMessage(ULONG m, Mark k, MPARAM p1) : msg(m), marks(k), mp1(p1) {}
    ExpectedMessage(ULONG m, Mark k, MPARAM p1, MPARAM p2) : msg(m), marks(k), mp1(p1), mp2(p2) {}
    bool matches(const RecordedMessage& recorded) const;
    bool is_optional() const { return (marks & optional) != 0; }
};

// A sequence table: its name, for failures, and its messages in order.
struct MessageSequence {
    std::string_view name;
    std::vector<ExpectedMessage> messages;
};

enum class Match {
    InOrder,  // the expected messages come in this order, others may come between them
    Strict,   // the recorded messages are exactly these, but for missing optional ones
};

void expectSequence(const MessageRecorder& recorder, const MessageSequence& expected,
                    Match match = Match::InOrder, Where where = Where::current());
void expectSequence(const MessageRecorder& recorder, const std::vector<ExpectedMessage>& expected,
                    Match match = Match::InOrder, Where where = Where::current());

}  // namespace test_support
