#pragma once
// A set of integers that remembers the order in which members were first added.
#include <algorithm>
#include <cstdint>
#include <vector>

namespace _Scripts {

class OrderedIntSet {
  public:
    OrderedIntSet() = default;
    explicit OrderedIntSet(const std::vector<int32_t>& values) {
        for (int32_t v : values) Add(v);
    }
    // True when `v` was not a member before.
    bool Add(int32_t v) {
        if (Contains(v)) return false;
        values_.push_back(v);
        return true;
    }
    bool Contains(int32_t v) const {
        return std::find(values_.begin(), values_.end(), v) != values_.end();
    }
    void Clear() { values_.clear(); }
    const std::vector<int32_t>& values() const { return values_; }
    std::size_t size() const { return values_.size(); }

  private:
    std::vector<int32_t> values_;
};

}  // namespace _Scripts
