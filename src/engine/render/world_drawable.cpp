// Anything the world pass draws; joins its application's draw list while it is shown.
#include "engine/render/world_drawable.h"

#include <atomic>

#include "engine/render/world_draw_list.h"

namespace engine {
namespace {

std::uint64_t NextSerial() {
    static std::atomic<std::uint64_t> next{1};
    return next.fetch_add(1, std::memory_order_relaxed);
}

}  // namespace

WorldDrawable::WorldDrawable() : m_serial(NextSerial()) {}

WorldDrawable::~WorldDrawable() { LeaveDrawList(); }

void WorldDrawable::JoinDrawList(WorldDrawList& list) {
    if (m_list == &list) return;
    LeaveDrawList();
    list.Add(*this);
}

void WorldDrawable::LeaveDrawList() {
    if (m_list) m_list->Remove(*this);
}

}  // namespace engine
