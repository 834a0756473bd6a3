#pragma once

#include <memory>

/// A box whose copies all share one value.
template <class T>
class AsRefWrapped {
public:
    AsRefWrapped(T value) : _value(std::make_shared<T>(std::move(value))) {}

    T& Value() const { return *_value; }
    operator T() const { return *_value; }
    void Set(T value) const { *_value = std::move(value); }

private:
    std::shared_ptr<T> _value;
};
