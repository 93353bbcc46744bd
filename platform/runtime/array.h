#pragma once
// Arrays with explicit bounds (for example 1..10000). Reading or writing
// outside the bounds fails with "Subscript out of range" (9) and never touches
// memory outside the array. Copies are deep, as array values are.

#include "errors.h"

#include <algorithm>
#include <vector>

namespace rt {

template <class T>
class Array {
public:
    Array() = default;
    Array(int lower, int upper) { redim(lower, upper); }

    // Resizes to lower..upper, every element value-initialised. An upper bound
    // below lower - 1 fails with subscript out of range; lower - 1 makes an empty array.
    void redim(int lower, int upper)
    {
        if (upper < lower - 1)
            raiseError(ErrSubscript);
        lower_ = lower;
        data_.assign(static_cast<std::size_t>(upper - lower + 1), T{});
    }

    int lbound() const { return lower_; }
    int ubound() const { return lower_ + static_cast<int>(data_.size()) - 1; }
    int size() const { return static_cast<int>(data_.size()); }
    bool contains(int i) const { return i >= lower_ && i <= ubound(); }

    T &operator()(int i)
    {
        check(i);
        return data_[static_cast<std::size_t>(i - lower_)];
    }
    const T &operator()(int i) const
    {
        check(i);
        return data_[static_cast<std::size_t>(i - lower_)];
    }

    // Unchecked access for loops whose bounds were checked beforehand.
    T *data() { return data_.data(); }
    const T *data() const { return data_.data(); }

    void fill(const T &value) { std::fill(data_.begin(), data_.end(), value); }
    bool operator==(const Array &) const = default;

private:
    void check(int i) const
    {
        if (i < lower_ || i > ubound())
            raiseError(ErrSubscript);
    }

    int lower_ = 0;
    std::vector<T> data_;
};

} // namespace rt
