#pragma once
// What a reader or loader has to tell the user. It is returned, never shown
// where it arises: the layers above show it through the platform
// (Platform::show), in the order it holds.
#include <QString>
#include <functional>
#include <vector>

enum class MsgIcon { None, Exclamation, Stop };

struct Message {
    QString text;
    MsgIcon icon = MsgIcon::None;
};

struct Report {
    std::vector<Message> messages;  // in the order they are shown
    bool mustEnd = false;           // the last message ends the program

    void add(const QString& text, MsgIcon icon) { messages.push_back({text, icon}); }
    // The message after which the program ends at once.
    void end(const QString& text, MsgIcon icon)
    {
        if (mustEnd)
            return;  // the program has ended at the first
        add(text, icon);
        mustEnd = true;
    }
    bool empty() const { return messages.empty(); }
};

// Progress of a long read: `started` once when the reading begins, then
// `advanced` with each new caption. Either may be empty.
struct ReadProgress {
    std::function<void(const QString& caption)> started;
    std::function<void(const QString& caption)> advanced;
};
