/*
 * Test helper that installs itself as the ZEB message handler when constructed and stores each
 * message's text, type, function and level for later comparison.
 */
#ifndef CapturingHandlerH
#define CapturingHandlerH

#include <string>
#include <tuple>
#include <vector>

#include "ZEB_MessageHandler.h"

struct CapturedMessage {
    std::string text;
    ZEB::msg_type_t type;
    std::string function;
    int level;
    bool operator==(const CapturedMessage &o) const
    {
        return std::tie(text, type, function, level) == std::tie(o.text, o.type, o.function, o.level);
    }
};

// Records every message instead of writing it; current while it lives.
class CapturingHandler : public ZEB::MessageHandler {
public:
    CapturingHandler() { ZEB::MessageHandlerRegistry::instance().setMessageHandler(this); }
    void msg(const std::string &text, ZEB::msg_type_t t, const char *functionName, int level) override
    {
        // A null function name is stored as an empty string, so no std::string is built from null
        // and captured messages compare by value.
        messages.push_back({ text, t, functionName ? functionName : "", level });
    }
    std::vector<CapturedMessage> messages;
};

#endif // CapturingHandlerH
