#include "game/gameplay/TrafficOrder.h"

#include <algorithm>

#include "game/gameplay/TrafficFlow.h"

namespace trundlo {

void TrafficOrder::Update(const std::vector<TrafficCar>& cars) {
    const std::size_t n = cars.size();
    looks_ = 0;
    if (order_.size() != n) {
        order_.resize(n);
        for (std::size_t i = 0; i < n; ++i) order_[i] = static_cast<int>(i);
    }
    along_.resize(n);
    lane_.resize(n);
    for (std::size_t i = 0; i < n; ++i) {
        along_[i] = cars[i].along;
        lane_[i] = cars[i].lane;
    }
    auto before = [&](int a, int b) {
        const auto ua = static_cast<std::size_t>(a), ub = static_cast<std::size_t>(b);
        if (lane_[ua] != lane_[ub]) return lane_[ua] < lane_[ub];
        if (along_[ua] != along_[ub]) return along_[ua] < along_[ub];
        return a < b;
    };
    // Insertion: each car moves down past those it has overtaken in the order, at most all.
    for (std::size_t i = 1; i < n; ++i) {
        const int car = order_[i];
        std::size_t k = i;
        for (; k > 0 && before(car, order_[k - 1]); --k) {
            order_[k] = order_[k - 1];
            ++looks_;
        }
        order_[k] = car;
        ++looks_;
    }
    rank_.resize(n);
    for (std::size_t k = 0; k < n; ++k) rank_[static_cast<std::size_t>(order_[k])] = k;
}

TrafficNeighbours TrafficOrder::Around(std::size_t car) const {
    TrafficNeighbours out;
    const std::size_t k = rank_[car];
    const int lane = lane_[car];
    const float along = along_[car];
    auto at = [&](std::size_t position) { return static_cast<std::size_t>(order_[position]); };
    // Cars at just the same distance come before this one when their number is lower; the
    // lowest of them is the one it follows, as any car at or beyond it is a car ahead.
    std::size_t first = k;
    for (; first > 0 && lane_[at(first - 1)] == lane && along_[at(first - 1)] == along; --first)
        ++looks_;
    ++looks_;
    std::size_t ahead = first < k ? first : k + 1;
    if (ahead < order_.size() && lane_[at(ahead)] == lane) {
        out.ahead = order_[ahead];
        float d = along_[at(ahead)] - along - TrafficFlow::kCarLength;
        if (d < out.gap)
            out.gap = d;
        else
            out.ahead = -1;
    }
    if (first > 0 && lane_[at(first - 1)] == lane)
        out.behind = std::min(out.behind, along - along_[at(first - 1)] - TrafficFlow::kCarLength);
    return out;
}

void TrafficOrder::LaneRange(int lane, std::size_t& first, std::size_t& last) const {
    auto lo = std::lower_bound(order_.begin(), order_.end(), lane, [&](int car, int l) {
        return lane_[static_cast<std::size_t>(car)] < l;
    });
    auto hi = std::upper_bound(lo, order_.end(), lane, [&](int l, int car) {
        return l < lane_[static_cast<std::size_t>(car)];
    });
    first = static_cast<std::size_t>(lo - order_.begin());
    last = static_cast<std::size_t>(hi - order_.begin());
}

}  // namespace trundlo
