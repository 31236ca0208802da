#pragma once
// A chart table that a manager looks up in the table registry when it first needs it, and again while
// it is missing, so a manager made before the charts are loaded finds them once they are.

#include "data/table_manager.h"

namespace Varnholt {

template <class T>
class ChartHandle {
public:
    /// The table, or null while the registry has none (asked quietly).
    const T* get() const {
        if (!m_table && TableManager::isAlive()) {
            engine::Ref<TableManager> tables = TableManager::Instance();
            if (tables->template HasTable<T>()) m_table = tables->template GetTableClass<T>();
        }
        return m_table;
    }
    const T* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }

private:
    mutable const T* m_table = nullptr;
};

}  // namespace Varnholt
