/*
 * Keeps a component's own flags and its table of named operations, and hands what depends on the
 * frame to the current engine: enabling, delayed calls and routines. A delayed call travels by
 * name from Invoke to the engine, which looks the name up again through CallByName when it is due.
 */
#include "engine/scene/component.hpp"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "engine/core/log.hpp"
#include "engine/scene/engine.hpp"
#include "engine/scene/game_object.hpp"

std::string_view Component::TypeName() const {
    // Demangled once per dynamic type and kept, so log lines name the component's class.
    thread_local std::map<const std::type_info*, std::string> names;
    const std::type_info& ti = typeid(*this);
    auto it = names.find(&ti);
    if (it == names.end()) {
        int status = 0;
        std::unique_ptr<char, void (*)(void*)> d(abi::__cxa_demangle(ti.name(), nullptr, nullptr, &status),
                                                 std::free);
        // Map nodes do not move, so the returned view stays valid until the thread ends. A failed
        // demangling keeps the raw name.
        it = names.emplace(&ti, status == 0 && d ? d.get() : ti.name()).first;
    }
    return it->second;
}

void Component::SetEnabled(bool e) {
    if (enabled_ == e) return;
    enabled_ = e;
    // Before the component is on an object only the flag changes; afterwards Refresh runs OnEnable
    // or OnDisable if the change calls for it.
    if (gameObject_) Engine::Current().Refresh(*this);
}

bool Component::HierarchyActive() const { return gameObject_ && gameObject_->ActiveInHierarchy(); }

bool Component::IsActiveAndEnabled() const {
    return enabled_ && gameObject_ && gameObject_->ActiveInHierarchy();
}

bool Component::CompareTag(std::string_view tag) const { return gameObject_->CompareTag(tag); }

void Component::Invoke(std::string_view name, float delay) {
    // Checked here, so that an unknown name is reported while the caller is still running, not
    // when the delay is over.
    if (!callables_ || callables_->find(name) == callables_->end()) {
        Log::Error(std::string(TypeName()) + ".Invoke: no operation named \"" + std::string(name) +
                   "\" (register it with Callable)" + Engine::Current().RunningHookSuffix());
        return;
    }
    Engine::Current().ScheduleInvoke(*this, std::string(name), delay);
}

void Component::CancelInvoke() { Engine::Current().CancelInvokes(*this); }

bool Component::IsInvoking(std::string_view name) const { return Engine::Current().HasInvoke(*this, name); }

bool Component::CallByName(std::string_view name) {
    if (!callables_) return false;
    auto it = callables_->find(name);
    if (it == callables_->end()) return false;
    auto fn = it->second;  // the call may re-register names
    fn();
    return true;
}

void Component::StartRoutine(Routine routine) { Engine::Current().StartRoutine(this, std::move(routine)); }

void Component::StopAllRoutines() { Engine::Current().StopRoutines(*this); }
