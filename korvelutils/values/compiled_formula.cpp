/*
 * Turns a formula tree into a flat list of stack steps once, then runs that list for each
 * evaluation. Emit walks the tree with operands before their operator, folding constant parts and
 * giving each variable a slot. Value() reads the variables into their slots, then runs the steps
 * over a scratch stack whose size Emit worked out. Results must match FloatOperator::Value(), so a
 * change to the arithmetic in one belongs in the other too.
 */
#include "korvelutils/values/compiled_formula.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/mathf.hpp"
#include "korvelutils/values/formula_arithmetic.hpp"

namespace KorvelUtils {

using Type = FloatOperator::Type;

namespace {
bool HasVariable(const FloatOperator& node) {
    if (node.type == Type::Variable) return true;
    return std::any_of(node.children.begin(), node.children.end(), HasVariable);
}
}  // namespace

CompiledFloatFormula::CompiledFloatFormula(const FloatOperator& tree) {
    Emit(tree, 0);
    // Both buffers get their final size here, so Value() can index them without bounds checks or
    // allocation.
    stack_.resize(std::max<std::size_t>(stackSize_, 1));
    values_.resize(variables_.size());
}

// `depth` is how many values already lie on the stack when this node's steps begin; the node
// leaves exactly one more, at that index. For x + y at depth 0, x lands in slot 0 and y is emitted
// at depth 1, so the stack needs two slots.
void CompiledFloatFormula::Emit(const FloatOperator& node, std::size_t depth) {
    stackSize_ = std::max(stackSize_, depth + 1);
    // A part without variables always gives the same value: work it out once, here.
    if (node.type == Type::Constant || !HasVariable(node)) {
        // Operators without operands also end here, since they contain no variable, and take the
        // tree's own value for that case.
        steps_.push_back({Op::Const, 0, node.Value()});
        return;
    }
    if (node.type == Type::Variable) {
        // One read per evaluation for each named variable, however often the formula names it.
        unsigned slot = static_cast<unsigned>(variables_.size());
        if (!node.variableName.empty()) {
            auto it = std::find(names_.begin(), names_.end(), node.variableName);
            if (it != names_.end()) slot = static_cast<unsigned>(it - names_.begin());
        }
        // No earlier slot matched. variables_ and names_ grow together so that one index serves
        // both: names x, y, x get slots 0, 1, 0.
        if (slot == variables_.size()) {
            variables_.push_back(node.func ? node.func : [] { return 0.0f; });
            names_.push_back(node.variableName);
        }
        steps_.push_back({Op::Var, slot, 0});
        return;
    }
    // There is at least one child from here on: a node without a variable beneath it has already
    // returned, so c[0] can be read.
    const auto& c = node.children;
    const std::size_t n = c.size();
    auto binary = [&](Op two, Op withK, Op many) {
        // Only a constant on the right is carried inline; a constant on the left is pushed as
        // usual, because operand order matters for subtraction, division, remainder and power. For
        // (x * 2) + y the steps are Var 0, MulK 2, Var 1, Add2; x = 3 and y = 4 give 3, 6, then 6
        // and 4, then 10.
        if (n == 2 && !HasVariable(c[1])) {
            Emit(c[0], depth);
            steps_.push_back({withK, 1, c[1].Value()});
        } else if (n == 2) {
            Emit(c[0], depth);
            Emit(c[1], depth + 1);
            steps_.push_back({two, 2, 0});
        } else {
            // Operand i starts above the i results before it, so the operands end up side by side
            // in order, as the many-operand steps expect. A single operand takes this path too.
            for (std::size_t i = 0; i < n; ++i) Emit(c[i], depth + i);
            steps_.push_back({many, static_cast<unsigned>(n), 0});
        }
    };
    switch (node.type) {
        case Type::Adition:
            binary(Op::Add2, Op::AddK, Op::AddN);
            return;
        case Type::Subtraction:
            binary(Op::Sub2, Op::SubK, Op::SubN);
            return;
        case Type::Multiplication:
            binary(Op::Mul2, Op::MulK, Op::MulN);
            return;
        case Type::Division:
            binary(Op::Div2, Op::DivK, Op::DivN);
            return;
        case Type::Remainder:
            binary(Op::Rem2, Op::RemK, Op::RemN);
            return;
        case Type::Power:
            binary(Op::Pow2, Op::PowK, Op::PowN);
            return;
        case Type::Min:
        case Type::Max:
            for (std::size_t i = 0; i < n; ++i) Emit(c[i], depth + i);
            steps_.push_back({node.type == Type::Min ? Op::MinN : Op::MaxN, static_cast<unsigned>(n), 0});
            return;
        case Type::Round:
        case Type::Floor:
        case Type::Ceil:
            // Extra operands are ignored (and never evaluated) by the tree too.
            Emit(c[0], depth);
            steps_.push_back({node.type == Type::Round   ? Op::Round
                              : node.type == Type::Floor ? Op::Floor
                                                         : Op::Ceil,
                              1, 0});
            return;
        case Type::Clamp:
            if (n < 3) {  // evaluates to 0 without reading its operands
                steps_.push_back({Op::Const, 0, 0.0f});
                return;
            }
            for (std::size_t i = 0; i < 3; ++i) Emit(c[i], depth + i);
            steps_.push_back({Op::Clamp, 3, 0});
            return;
        default:
            // Still pushes one value, so that a parent's operand positions stay right.
            steps_.push_back({Op::Zero, 0, 0});
            return;
    }
}

// Although const, this writes to the shared scratch buffers, so two evaluations of one object must
// not overlap.
float CompiledFloatFormula::Value() const {
    // A default-constructed formula has no steps and empty buffers; it must return before s[0] is
    // read.
    if (steps_.empty()) return 0;
    float* s = stack_.data();
    float* vars = values_.data();
    // All variables are read before any step runs, so repeated uses of a name see the same reading
    // within one evaluation.
    for (std::size_t i = 0; i < variables_.size(); ++i) vars[i] = variables_[i]();
    std::size_t top = 0;  // next free slot
    for (const Step& st : steps_) {
        switch (st.op) {
            case Op::Const:
                s[top++] = st.k;
                break;
            case Op::Var:
                s[top++] = vars[st.n];
                break;
            case Op::Zero:
                s[top++] = 0;
                break;
            case Op::Add2:  // the tree's sum starts from +0: -0 + -0 gives +0 there
                --top, s[top - 1] = (0.0f + s[top - 1]) + s[top];
                break;
            case Op::Sub2:
                --top, s[top - 1] -= s[top];
                break;
            case Op::Mul2:
                --top, s[top - 1] *= s[top];
                break;
            case Op::Div2:
                --top, s[top - 1] /= s[top];
                break;
            case Op::Rem2:
                --top, s[top - 1] = std::fmod(s[top - 1], s[top]);
                break;
            case Op::Pow2:
                --top, s[top - 1] = detail::Pow(s[top - 1], s[top]);
                break;
            case Op::AddK:
                // Starts from +0 for the same reason as Add2.
                s[top - 1] = (0.0f + s[top - 1]) + st.k;
                break;
            case Op::SubK:
                s[top - 1] -= st.k;
                break;
            case Op::MulK:
                s[top - 1] *= st.k;
                break;
            case Op::DivK:
                s[top - 1] /= st.k;
                break;
            case Op::RemK:
                s[top - 1] = std::fmod(s[top - 1], st.k);
                break;
            case Op::PowK:
                s[top - 1] = detail::Pow(s[top - 1], st.k);
                break;
            case Op::Round:
                s[top - 1] = Mathf::Round(s[top - 1]);
                break;
            case Op::Floor:
                s[top - 1] = std::floor(s[top - 1]);
                break;
            case Op::Ceil:
                s[top - 1] = std::ceil(s[top - 1]);
                break;
            case Op::Clamp: {
                // Drops two of the three operands, leaving v on top with lo and hi just above it:
                // with top at 3, top becomes 1 and the operands are s[0], s[1] and s[2]. The lower
                // bound is tested first, as in the tree.
                top -= 2;
                float v = s[top - 1], lo = s[top], hi = s[top + 1];
                s[top - 1] = v < lo ? lo : (v > hi ? hi : v);
                break;
            }
            default: {
                const std::size_t n = st.n;
                // The n operands are the topmost values, the first one lowest. With top = 4 and n
                // = 3 they are s[1] to s[3]; the result then replaces s[1] and top becomes 2.
                float* a = s + top - n;
                float r = 0;
                switch (st.op) {
                    case Op::AddN:
                        for (std::size_t i = 0; i < n; ++i) r += a[i];
                        break;
                    case Op::MinN:
                        r = Mathf::MaxValue;
                        for (std::size_t i = 0; i < n; ++i) r = detail::FoldMin(r, a[i]);
                        break;
                    case Op::MaxN:
                        r = -Mathf::MaxValue;
                        for (std::size_t i = 0; i < n; ++i) r = detail::FoldMax(r, a[i]);
                        break;
                    default:
                        r = a[0];
                        // Folds from the left: operands 10, 3, 2 under SubN give 7, then 5.
                        for (std::size_t i = 1; i < n; ++i) {
                            if (st.op == Op::SubN)
                                r -= a[i];
                            else if (st.op == Op::MulN)
                                r *= a[i];
                            else if (st.op == Op::DivN)
                                r /= a[i];
                            else if (st.op == Op::RemN)
                                r = std::fmod(r, a[i]);
                            else
                                r = detail::Pow(r, a[i]);
                        }
                        break;
                }
                top -= n;
                s[top++] = r;
                break;
            }
        }
    }
    // The root was emitted at depth 0, so its result is the one value left, in slot 0.
    return s[0];
}

}  // namespace KorvelUtils
