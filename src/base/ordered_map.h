/*
 * Pairs a linked list, which holds the entries in order, with a hash index from each key to its
 * list node, so lookup, insertion and erasure need no walk through the list. The list owns the
 * values and the index stores iterators into it, so adding or removing an entry must change both.
 * List iterators stay valid while other entries come and go, which is what lets the index keep
 * them.
 */
#pragma once
// A map that keeps its entries in the order they were first inserted, for lists shown as they came.

#include <cstddef>
#include <list>
#include <unordered_map>
#include <utility>

namespace base {

template <class Key, class Value, class Hash = std::hash<Key>>
class OrderedMap {
public:
    using value_type = std::pair<const Key, Value>;
    using iterator = typename std::list<value_type>::iterator;
    using const_iterator = typename std::list<value_type>::const_iterator;

    OrderedMap() = default;
    OrderedMap(const OrderedMap& other) { *this = other; }
    // Entries are inserted again one by one because copied index iterators would still point into
    // the other map's list.
    OrderedMap& operator=(const OrderedMap& other) {
        if (this != &other) {
            clear();
            for (const value_type& entry : other) insert(entry.first, entry.second);
        }
        return *this;
    }
    // Moving a list keeps its nodes, so the index's iterators stay right in the new map.
    OrderedMap(OrderedMap&&) noexcept = default;
    OrderedMap& operator=(OrderedMap&&) noexcept = default;

    iterator begin() { return m_entries.begin(); }
    iterator end() { return m_entries.end(); }
    const_iterator begin() const { return m_entries.begin(); }
    const_iterator end() const { return m_entries.end(); }
    std::size_t size() const { return m_entries.size(); }
    bool empty() const { return m_entries.empty(); }

    iterator find(const Key& key) {
        auto found = m_index.find(key);
        return found == m_index.end() ? m_entries.end() : found->second;
    }
    const_iterator find(const Key& key) const {
        auto found = m_index.find(key);
        return found == m_index.end() ? m_entries.end() : const_iterator(found->second);
    }
    bool contains(const Key& key) const { return m_index.contains(key); }

    /// Adds the entry at the end; an existing key keeps its place and value.
    std::pair<iterator, bool> insert(const Key& key, Value value) {
        if (auto found = m_index.find(key); found != m_index.end()) return {found->second, false};
        m_entries.emplace_back(key, std::move(value));
        iterator added = std::prev(m_entries.end());
        m_index.emplace(key, added);
        return {added, true};
    }
    /// Sets the value; a new key goes at the end, an existing one keeps its place.
    iterator insert_or_assign(const Key& key, Value value) {
        // insert gets a copy, so value is still whole for the assignment when the key exists.
        auto [it, added] = insert(key, value);
        if (!added) it->second = std::move(value);
        return it;
    }
    // A missing key gains a default Value at the end, so a plain read can add an entry.
    Value& operator[](const Key& key) { return insert(key, Value{}).first->second; }

    bool erase(const Key& key) {
        auto found = m_index.find(key);
        if (found == m_index.end()) return false;
        m_entries.erase(found->second);
        m_index.erase(found);
        return true;
    }
    iterator erase(const_iterator position) {
        // The index goes first, because the key it is looked up by lives in the node the next line
        // frees.
        m_index.erase(position->first);
        return m_entries.erase(position);
    }
    void clear() {
        m_index.clear();
        m_entries.clear();
    }

private:
    std::list<value_type> m_entries;
    std::unordered_map<Key, iterator, Hash> m_index;
};

}  // namespace base
