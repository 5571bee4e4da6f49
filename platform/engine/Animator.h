/*
 * Records what the game asks of an animator and hands it back on request. The setters write into
 * plain containers and the getters read them without changing anything; no code here advances time
 * or moves between states.
 */
#pragma once
// An animator, as state: the parameters and states the game set, for tests and front ends.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Component.h"

namespace engine {

class Animator : public Component {
  public:
    float speed = 1;
    void SetTrigger(std::string_view name) { triggers_.emplace_back(name); }
    void SetBool(std::string_view name, bool v) { bools_[std::string(name)] = v; }
    void SetFloat(std::string_view name, float v) { floats_[std::string(name)] = v; }
    void SetInteger(std::string_view name, int v) { ints_[std::string(name)] = v; }
    void Play(std::string_view state) { state_ = std::string(state); }

    // A name that was never set reads as false, and the lookup does not add it.
    bool GetBool(std::string_view name) const {
        auto it = bools_.find(std::string(name));
        return it != bools_.end() && it->second;
    }
    float GetFloat(std::string_view name) const {
        auto it = floats_.find(std::string(name));
        return it == floats_.end() ? 0.0f : it->second;
    }
    int GetInteger(std::string_view name) const {
        auto it = ints_.find(std::string(name));
        return it == ints_.end() ? 0 : it->second;
    }
    const std::vector<std::string>& triggers() const { return triggers_; }
    const std::string& state() const { return state_; }

  private:
    // In call order, with repeats kept: setting one trigger twice leaves two entries.
    std::vector<std::string> triggers_;
    // Each parameter type has its own map, so one name can hold a bool and a float at once.
    std::map<std::string, bool> bools_;
    std::map<std::string, float> floats_;
    std::map<std::string, int> ints_;
    std::string state_;
};

}  // namespace engine
