#pragma once

#include <type_traits>
#include <utility>

namespace Engine {

template <class Signature>
class FunctionRef;

/// A borrowed callable that never allocates. For parameters only: it doesn't keep the callable alive.
template <class Result, class... Args>
class FunctionRef<Result(Args...)> {
public:
    template <class F>
        requires std::is_invocable_r_v<Result, const F&, Args...>
    FunctionRef(const F& callable)
        : _callable(&callable), _call([](const void* erased, Args... args) -> Result {
              return (*static_cast<const F*>(erased))(std::forward<Args>(args)...);
          }) {}

    Result operator()(Args... args) const { return _call(_callable, std::forward<Args>(args)...); }

private:
    const void* _callable;
    Result (*_call)(const void*, Args...);
};

}  // namespace Engine
