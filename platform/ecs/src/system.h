#pragma once

#include "ecs/resources.h"

#include <functional>
#include <tuple>

// A system is a function whose parameters say what it works on:
//
//     const T&   reads the resource         Res<T>     asks whether it changed, and changes it only sometimes
//     T&         changes it in every run    Local<T>   state of the system's own, kept between its runs
namespace ecs {

/// A resource as one system sees it. It may be absent.
template <typename Value>
class Res {
public:
    Res(Resources& resources, Tick last_run) : resources_(resources), last_run_(last_run) {}

    explicit operator bool() const { return resources_.find<Value>() != nullptr; }
    const Value& operator*() const { return resources_.get<Value>(); }
    const Value* operator->() const { return &**this; }

    /// Since the system's previous run; in its first run everything has.
    bool changed() const { return resources_.changed_after<Value>(last_run_); }

    Value& edit() const { return resources_.edit<Value>(); }
    void replace(Value value) const { resources_.insert(std::move(value)); }

private:
    Resources& resources_;
    Tick last_run_;
};

template <typename State>
class Local {
public:
    explicit Local(State& state) : state_(state) {}

    State& operator*() const { return state_; }
    State* operator->() const { return &state_; }

private:
    State& state_;
};

namespace detail {

template <typename Declared>
struct Parameter;

template <typename Value>
struct Parameter<const Value&> {
    const Value& fetch(Resources& resources, Tick) { return resources.get<Value>(); }
};

template <typename Value>
struct Parameter<Value&> {
    Value& fetch(Resources& resources, Tick) { return resources.edit<Value>(); }
};

template <typename Value>
struct Parameter<Res<Value>> {
    Res<Value> fetch(Resources& resources, Tick last_run) { return {resources, last_run}; }
};

template <typename State>
struct Parameter<Local<State>> {
    State state{};
    Local<State> fetch(Resources&, Tick) { return Local<State>(state); }
};

} // namespace detail

using System = std::function<void(Resources&)>;

template <typename... Declared>
System make_system(void (*function)(Declared...)) {
    auto parameters = std::make_shared<std::tuple<detail::Parameter<Declared>...>>();
    return [function, parameters, last_run = Tick{0}](Resources& resources) mutable {
        std::apply([&](auto&... parameter) { function(parameter.fetch(resources, last_run)...); }, *parameters);
        last_run = resources.advance();
    };
}

} // namespace ecs
