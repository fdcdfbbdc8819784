// Records the messages that reach window procedures, sent or posted, and checks them against
// expected sequences:
//
//     MessageRecorder recorder("Edit");          // every window of a class, from its creation on
//     ... run the program ...
//     expectSequence(recorder, {
//         {WM_CONTROL, sent, MPFROM2SHORT(ID_EDITCTL, MLN_CHANGE)},   // raised by the import
//         {WM_USER + 1, posted},                                       // mark clean comes after it
//     });
//
// A message is "sent" when WinSendMsg delivered it (also when a procedure sends it while it
// handles a posted message) and "posted" when WinDispatchMsg delivered it from the queue. The
// recorder sees a message at the window's current procedure, before any subclass passes it on.
// Fields of an expected message that are not given match anything; other messages may come in
// between unless the match is strict. A failure lists the expected and the recorded messages by
// name.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/window.h"
#include "tests/support/where.h"

namespace test_support {

enum Delivery : unsigned char { sent, posted };

struct RecordedMessage {
    HWND hwnd = 0;
    ULONG msg = 0;
    MPARAM mp1 = nullptr;
    MPARAM mp2 = nullptr;
    Delivery delivery = sent;
};

class MessageRecorder {
public:
    // Every window of a class: a registered name, or "#1" for frames ... "#10" for edit controls.
    explicit MessageRecorder(std::string class_name);
    // One window.
    explicit MessageRecorder(HWND hwnd);
    ~MessageRecorder();
    MessageRecorder(const MessageRecorder&) = delete;
    MessageRecorder& operator=(const MessageRecorder&) = delete;

    // Records only these messages from now on (all when empty), e.g. for strict comparisons.
    MessageRecorder& only(std::vector<ULONG> messages);

    const std::vector<RecordedMessage>& messages() const { return messages_; }
    void clear() { messages_.clear(); }
    // The recorded messages, one a line, by name.
    std::string dump() const;

private:
    friend struct RecorderObserver;
    void offer(const RecordedMessage& message);

    std::string class_name_;
    HWND hwnd_ = 0;
    std::vector<ULONG> only_;
    std::vector<RecordedMessage> messages_;
};

struct ExpectedMessage {
    ULONG msg;
    std::optional<Delivery> delivery;
    std::optional<MPARAM> mp1;
    std::optional<MPARAM> mp2;

    ExpectedMessage(ULONG m) : msg(m) {}
    ExpectedMessage(ULONG m, Delivery d) : msg(m), delivery(d) {}
    ExpectedMessage(ULONG m, Delivery d, MPARAM p1) : msg(m), delivery(d), mp1(p1) {}
    ExpectedMessage(ULONG m, Delivery d, MPARAM p1, MPARAM p2) : msg(m), delivery(d), mp1(p1), mp2(p2) {}
    bool matches(const RecordedMessage& recorded) const;
};

enum class Match {
    InOrder,  // the expected messages come in this order, others may come between them
    Strict,   // the recorded messages are exactly these
};

void expectSequence(const MessageRecorder& recorder, const std::vector<ExpectedMessage>& expected,
                    Match match = Match::InOrder, Where where = Where::current());

}  // namespace test_support
