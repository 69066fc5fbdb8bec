#pragma once
// LabeledEvent: an event paired with a label; it is raised only when asked with an equal label.
// LabeledEvent<Label> holds a GameEvent without arguments; LabeledEvent<Label, Event, Arg> holds a
// typed event and passes a value on.
#include <string>

#include "engine/core/game_event.hpp"
#include "korvelutils/values/message_type.hpp"
#include "korvelutils/values/typed_events.hpp"

namespace KorvelUtils {

template <typename L, typename... Rest>
struct LabeledEvent;

/// An event without arguments, raised only when asked with a label equal to its own.
template <typename L>
struct LabeledEvent<L> {
    L label{};
    GameEvent<> gameEvent;

    /// Raises the event when `other` equals the label.
    void TryInvoke(const L& other) const {
        if (label == other) gameEvent.Invoke();
    }
};

/// A typed event, raised with a value only when asked with a label equal to its own.
template <typename L, typename E, typename T>
struct LabeledEvent<L, E, T> {
    L label{};
    E gameEvent;

    /// Raises the event with `value` when `other` equals the label.
    void TryInvoke(const L& other, T value) const {
        if (label == other) gameEvent.Invoke(value);
    }
};

using IdentifierEvent = LabeledEvent<std::string>;
using BooleanIdentifierEvent = LabeledEvent<std::string, BooleanEvent, bool>;
using IntegerIdentifierEvent = LabeledEvent<std::string, IntegerEvent, int>;
using FloatIdentifierEvent = LabeledEvent<std::string, FloatEvent, float>;
using CharIdentifierEvent = LabeledEvent<std::string, CharEvent, char>;
using StringIdentifierEvent = LabeledEvent<std::string, StringEvent, std::string>;

using MessageEvent = LabeledEvent<MessageType>;
using BooleanMessageEvent = LabeledEvent<MessageType, BooleanEvent, bool>;
using IntegerMessageEvent = LabeledEvent<MessageType, IntegerEvent, int>;
using FloatMessageEvent = LabeledEvent<MessageType, FloatEvent, float>;
using CharMessageEvent = LabeledEvent<MessageType, CharEvent, char>;
using StringMessageEvent = LabeledEvent<MessageType, StringEvent, std::string>;

}  // namespace KorvelUtils
