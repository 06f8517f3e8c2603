// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A seam: a value the program reads at one place (a function, a folder, a log) that a test, a
// tool or a window replaces for a scope only. Replacing it gives a guard that puts the previous
// value back when the guard goes, so nothing can leave a seam changed, and guards nest. The
// empty value stands for the real one.

#include <utility>

namespace kestrova {

template <typename Value>
class Seam {
public:
    class [[nodiscard]] Replacement {
    public:
        Replacement(Seam& seam, Value value) : seam_(seam), previous_(std::exchange(seam.value_, std::move(value))) {}
        ~Replacement() { seam_.value_ = std::move(previous_); }
        Replacement(const Replacement&) = delete;
        Replacement& operator=(const Replacement&) = delete;

    private:
        Seam& seam_;
        Value previous_;
    };

    // The replacement in force; empty for the real one.
    const Value& Current() const { return value_; }

private:
    Value value_{};
};

}  // namespace kestrova
