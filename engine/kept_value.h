#pragma once

// The value of a pure function at the argument it was last asked for, given again while
// the argument stays the same: for the quantities every body of one instant, or every
// instant at one place, asks for anew.
template <typename Argument, typename Value>
class KeptValue {
public:
    template <typename Compute>
    const Value& At(const Argument& argument, Compute compute) {
        if (!valid_ || !(argument_ == argument)) {
            value_ = compute(argument);
            argument_ = argument;
            valid_ = true;
        }
        return value_;
    }

private:
    bool valid_ = false;
    Argument argument_{};
    Value value_{};
};
