#include "Common/GUI/X11StackingOrder.h"

#include <algorithm>

namespace x11_stacking_order {

namespace {

long _level(const std::vector<std::uint32_t>& stack, std::uint32_t window)
{
    const auto at = std::find(stack.begin(), stack.end(), window);
    return at == stack.end() ? -1 : static_cast<long>(at - stack.begin());
}

}   // namespace

std::vector<Move> moves(const std::vector<Child>& children, const std::vector<Kept>& kept)
{
    std::vector<std::uint32_t> stack;
    stack.reserve(children.size());
    for (const Child& child : children)
        stack.push_back(child.id);

    struct Placed
    {
        Kept kept;
        long level;
    };
    std::vector<Placed> order;
    for (const Kept& window : kept)
        if (const long level = _level(stack, window.id); level >= 0)
            order.push_back({window, level});
    if (order.empty())
        return {};
    std::stable_sort(order.begin(), order.end(), [](const Placed& a, const Placed& b) {
        return a.kept.layer != b.kept.layer ? a.kept.layer < b.kept.layer : a.level < b.level;
    });
    const auto is_kept = [&](std::uint32_t id) {
        return std::any_of(order.begin(), order.end(), [&](const Placed& placed) { return placed.kept.id == id; });
    };

    std::uint32_t below = 0;   // what the next kept window must stand over
    long floor = -1;
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        if (child->viewable && (!child->override_redirect || child->holds_client) && !is_kept(child->id)) {
            below = child->id;
            floor = _level(stack, below);
            break;
        }
    }
    // A screen locker of another program: nothing kept may stand over it, however it got there. Only over a managed
    // window: mutter keeps a window over the whole root below all it manages.
    std::uint32_t ceiling = 0;
    for (std::size_t level = static_cast<std::size_t>(floor + 1); floor >= 0 && level < children.size(); ++level) {
        const Child& child = children[level];
        if (child.viewable && child.override_redirect && !child.holds_client && !child.ours && child.covers_root
            && !is_kept(child.id)) {
            ceiling = child.id;
            break;
        }
    }

    // Each window goes right over the one before it, so the first placed ends lowest: bottom first, each over the
    // last, keeps the order.
    std::vector<Move> made;
    for (const Placed& placed : order) {
        const std::uint32_t window = placed.kept.id;
        const bool too_low = below != 0 && _level(stack, window) < _level(stack, below);
        const bool too_high = ceiling != 0 && _level(stack, window) > _level(stack, ceiling);
        if (too_low || too_high) {
            stack.erase(stack.begin() + _level(stack, window));
            stack.insert(stack.begin() + _level(stack, below) + 1, window);
            made.push_back({window, below});
        }
        below = window;
    }
    return made;
}

}   // namespace x11_stacking_order
