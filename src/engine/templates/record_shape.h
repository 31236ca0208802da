#pragma once
// The template fields of a described type, flattened: a member that is itself a described record
// contributes its members under dotted names ("m_InAnimation.m_FadeAni.m_Duration"), and a member
// that is a list of described records becomes a list, filled from child elements one item each.

#include <boost/describe/class.hpp>
#include <boost/describe/members.hpp>
#include <boost/mp11/algorithm.hpp>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/templates/field_parser.h"

namespace engine {

struct RecordShape;

/// One field that reads from text. `owner` is the object the shape was made for (a component or a
/// list item), whatever the depth of the record that holds the member.
struct FieldInfo {
    std::string name;
    /// References are filled once the whole tree exists.
    bool late = false;
    std::function<bool(void* owner, std::string_view text, FieldContext&, std::string& error)> set;
};

/// A list of records, filled from child elements.
struct ListInfo {
    std::string name;
    const RecordShape& (*item)() = nullptr;
    /// Appends a default item and returns it.
    std::function<void*(void* owner)> append;
    /// The item at an index; null when there is none.
    std::function<void*(void* owner, std::size_t index)> at;
    std::function<void(void* owner)> clear;
};

struct RecordShape {
    std::vector<FieldInfo> fields;
    std::vector<ListInfo> lists;

    const FieldInfo* Field(std::string_view name) const;
    const ListInfo* List(std::string_view name) const;
};

namespace field {

/// A described struct that has no text form of its own: its members are fields.
template <class T>
constexpr bool IsRecord() {
    if constexpr (!std::is_class_v<T> || std::is_base_of_v<Component, T> || kIsVector<T> || kIsRef<T>) {
        return false;
    } else if constexpr (requires(T & value, std::string_view text, FieldContext & context, std::string & error) {
                             FieldParser<T>::Parse(text, value, context, error);
                         }) {
        return false;
    } else if constexpr (requires(T & value, std::string_view text, FieldContext & context, std::string & error) {
                             value.ParseTemplateField(text, context, error);
                         }) {
        return false;
    } else {
        return boost::describe::has_describe_members<T>::value;
    }
}

template <class T>
constexpr bool IsRecordList() {
    if constexpr (kIsVector<T>)
        return IsRecord<typename T::value_type>();
    else
        return false;
}

}  // namespace field

template <class R>
const RecordShape& ShapeOf();

/// Adds the members of R, reached from the shape's owner through `reach`, under `prefix`.
template <class R, class Reach>
void DescribeInto(RecordShape& shape, const std::string& prefix, Reach reach) {
    using Members =
        boost::describe::describe_members<R, boost::describe::mod_any_access | boost::describe::mod_inherited>;
    boost::mp11::mp_for_each<Members>([&](auto member) {
        using Field = std::remove_cvref_t<decltype(std::declval<R&>().*member.pointer)>;
        auto pointer = member.pointer;
        std::string name = prefix + member.name;
        if constexpr (field::kIsEvent<Field>) {
            // Callbacks are code, not fields.
        } else if constexpr (field::IsRecord<Field>()) {
            DescribeInto<Field>(shape, name + ".",
                                [reach, pointer](void* owner) -> Field* { return &(reach(owner)->*pointer); });
        } else if constexpr (field::IsRecordList<Field>()) {
            using Item = typename Field::value_type;
            ListInfo list;
            list.name = std::move(name);
            list.item = &ShapeOf<Item>;
            list.append = [reach, pointer](void* owner) -> void* { return &(reach(owner)->*pointer).emplace_back(); };
            list.at = [reach, pointer](void* owner, std::size_t index) -> void* {
                Field& items = reach(owner)->*pointer;
                return index < items.size() ? &items[index] : nullptr;
            };
            list.clear = [reach, pointer](void* owner) { (reach(owner)->*pointer).clear(); };
            shape.lists.push_back(std::move(list));
        } else {
            shape.fields.push_back(
                {std::move(name), field::IsLate<Field>(),
                 [reach, pointer](void* owner, std::string_view text, FieldContext& context, std::string& error) {
                     return ParseFieldValue(text, reach(owner)->*pointer, context, error);
                 }});
        }
    });
}

/// The shape of a described type, made once.
template <class R>
const RecordShape& ShapeOf() {
    static const RecordShape shape = [] {
        RecordShape made;
        if constexpr (boost::describe::has_describe_members<R>::value)
            DescribeInto<R>(made, "", [](void* owner) { return static_cast<R*>(owner); });
        return made;
    }();
    return shape;
}

}  // namespace engine
