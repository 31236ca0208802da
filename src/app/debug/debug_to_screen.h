#pragma once
// A developer's view of the last 20 error lines of the log, shown in a label on its object when it has one.

#include <deque>
#include <string>
#include <string_view>

#include "base/log.h"
#include "engine/core/component.h"

namespace Varnholt {

class DebugToScreen : public engine::Component {
public:
    static constexpr std::size_t kMaxEntries = 20;

    /// Starts listening to the log; nothing shows before.
    void Init();
    /// Keeps an error line; other levels are ignored.
    void HandleLog(std::string_view logString, base::LogLevel type);

    const std::string& Text() const { return myLog; }
    void OnDestroy() override;

private:
    std::string myLog;
    std::deque<std::string> myLogQueue;
    bool onload = false;
    int m_sink = 0;
};

}  // namespace Varnholt
