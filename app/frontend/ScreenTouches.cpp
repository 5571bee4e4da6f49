/*
 * Collects finger events between frames and passes them to Input in one batch. Down, Move and Up
 * update a stored touch per device finger, and FeedInput sends the list and then settles it for
 * the next frame.
 */
#include "app/frontend/ScreenTouches.h"

#include <set>
#include <vector>

namespace frontend {

using engine::TouchPhase;

int ScreenTouches::Number(int64_t finger) {
    if (auto it = numbers_.find(finger); it != numbers_.end()) return it->second;
    // With numbers 0 and 2 held, the next finger gets 1. A finger already known keeps its number.
    std::set<int> used;
    for (auto& [f, id] : numbers_) used.insert(id);
    int id = 0;
    while (used.count(id)) ++id;
    numbers_[finger] = id;
    return id;
}

int ScreenTouches::Down(int64_t finger, engine::Vector2 pos) {
    engine::Touch& t = touches_[finger];
    t.fingerId = Number(finger);
    t.position = pos;
    t.phase = TouchPhase::Began;
    t.deltaPosition = {};
    return t.fingerId;
}

int ScreenTouches::Move(int64_t finger, engine::Vector2 pos) {
    engine::Touch& t = touches_[finger];
    t.fingerId = Number(finger);
    t.deltaPosition = pos - t.position;
    t.position = pos;
    // A finger that lands and moves within one frame must still be reported as begun, or the game
    // would miss its start.
    if (t.phase != TouchPhase::Began) t.phase = TouchPhase::Moved;
    return t.fingerId;
}

int ScreenTouches::Up(int64_t finger, engine::Vector2 pos) {
    engine::Touch& t = touches_[finger];
    t.fingerId = Number(finger);
    t.position = pos;
    t.phase = TouchPhase::Ended;
    // The number is free at once, but the touch itself stays until FeedInput has reported its end.
    numbers_.erase(finger);
    return t.fingerId;
}

void ScreenTouches::Clear() {
    touches_.clear();
    numbers_.clear();
}

void ScreenTouches::FeedInput() {
    std::vector<engine::Touch> list;
    for (auto& [f, t] : touches_) list.push_back(t);
    engine::Input::SetTouches(std::move(list));
    for (auto it = touches_.begin(); it != touches_.end();) {
        if (it->second.phase == TouchPhase::Ended) {
            it = touches_.erase(it);
            continue;
        }
        it->second.phase = TouchPhase::Stationary;
        it->second.deltaPosition = {};
        ++it;
    }
}

}  // namespace frontend
