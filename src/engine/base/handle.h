#pragma once

#include <concepts>
#include <memory>
#include <stdexcept>

namespace engine {

/// An owning handle. Parents hold their children by it.
template <class T>
using Ref = std::shared_ptr<T>;

/// Remembers a node without owning it, and reads null once the node is gone.
template <class T>
class Weak {
public:
    Weak() = default;
    Weak(T& node) : owner_(node.weak_from_this()), node_(&node) {}
    Weak(T* node) {
        if (node) *this = Weak(*node);
    }
    template <std::derived_from<T> U>
    Weak(const Ref<U>& node) : Weak(node.get()) {}

    T* get() const { return owner_.expired() ? nullptr : node_; }
    explicit operator bool() const { return get() != nullptr; }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (owner_.expired()) throw std::logic_error("a node was used after it had gone");
        return *node_;
    }

private:
    std::weak_ptr<const void> owner_;
    T* node_ = nullptr;
};

}  // namespace engine
