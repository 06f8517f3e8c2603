// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A seam: a value the program reads at one place (a function, a folder, a view) that a test, a
// tool or a window replaces for a scope only. Replacing it gives a guard, and the seam holds the
// value of the newest guard still alive: when a guard goes, the value before it comes back, so
// nothing can leave a seam changed. Guards may end in any order (two race windows overlap).
// With no guard alive the seam is empty, which stands for the real thing. Main thread only.

#include <algorithm>
#include <utility>
#include <vector>

namespace kestrova {

template <typename Value>
class Seam {
public:
    class [[nodiscard]] Replacement {
    public:
        Replacement(Seam& seam, Value value) : seam_(seam), value_(std::move(value)) { seam_.alive_.push_back(this); }
        ~Replacement() { std::erase(seam_.alive_, this); }
        Replacement(const Replacement&) = delete;
        Replacement& operator=(const Replacement&) = delete;

    private:
        friend class Seam;
        Seam& seam_;
        Value value_;
    };

    // The newest replacement's value; empty for the real one.
    const Value& Current() const { return alive_.empty() ? empty_ : alive_.back()->value_; }

private:
    std::vector<Replacement*> alive_;
    Value empty_{};
};

}  // namespace kestrova
