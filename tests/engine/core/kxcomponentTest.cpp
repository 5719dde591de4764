// The owner tree: an owner frees its children last first, at every nesting depth, and freeing a
// deep tree neither exhausts the stack nor depends on per-thread objects that are gone at exit.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <vector>

#include "core/kxcomponent.h"

using namespace zant;

namespace {

/// A component that writes its number to a shared list when it is freed.
class Recorded : public TKxComponent {
public:
    Recorded(TKxComponent* owner, int number, std::vector<int>* freed)
        : TKxComponent(owner), number_(number), freed_(freed) {}
    ~Recorded() override {
        if (freed_ != nullptr) freed_->push_back(number_);
    }

private:
    int number_;
    std::vector<int>* freed_;
};

/// A tree of Recorded components and the order in which its root must free them: an object
/// first, then its children last first, each with its own children before the next one.
struct Tree {
    std::unique_ptr<Recorded> root;
    std::vector<int> expectedOrder;
};

/// A chain `depth` objects long; the object at each depth of `branchDepths` also owns
/// `branches` leaves, created after its chain child.
Tree buildTree(int depth, const std::vector<int>& branchDepths, int branches,
               std::vector<int>* freed) {
    Tree tree;
    int number = 0;
    tree.root = std::make_unique<Recorded>(nullptr, number++, freed);
    std::vector<std::vector<int>> childrenOf{{}};
    std::vector<TKxComponent*> chain{tree.root.get()};
    for (int d = 1; d < depth; ++d) {
        childrenOf.emplace_back();
        childrenOf[d - 1].push_back(number);
        chain.push_back(new Recorded(chain.back(), number++, freed));
    }
    for (int d : branchDepths) {
        for (int b = 0; b < branches; ++b) {
            childrenOf[d - 1].push_back(number);
            childrenOf.emplace_back();  // a leaf
            new Recorded(chain[d - 1], number++, freed);
        }
    }
    // The numbers were given in creation order, so childrenOf is indexed by number: the chain
    // first (0 .. depth-1), then the leaves.
    std::vector<int> pending{0};
    while (!pending.empty()) {
        const int next = pending.back();
        pending.pop_back();
        tree.expectedOrder.push_back(next);
        // Pushed in creation order, so the last child comes off the stack first.
        for (int child : childrenOf[next]) pending.push_back(child);
    }
    return tree;
}

TEST(KxComponentTest, OwnerFreesItsChildrenLastFirstAtEveryDepth) {
    struct Case {
        const char* id;
        int depth;
        std::vector<int> branchDepths;
        int branches;
    };
    const Case cases[] = {
        {"free-1.shallow", 3, {1, 2, 3}, 3},
        {"free-1.around-the-nesting-limit", 300, {255, 256, 257, 258, 259}, 3},
        {"free-1.far-below-it", 1200, {1, 300, 600, 900, 1200}, 4},
        {"free-1.very-deep-chain", 100000, {50000, 100000}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        std::vector<int> freed;
        Tree tree = buildTree(c.depth, c.branchDepths, c.branches, &freed);
        tree.root.reset();
        ASSERT_EQ(freed.size(), tree.expectedOrder.size());
        for (std::size_t i = 0; i < freed.size(); ++i) {
            ASSERT_EQ(freed[i], tree.expectedOrder[i]) << "at position " << i;
        }
    }
}

/// A component that, when freed, writes its number and then frees a sibling it was given.
class FreesSibling : public TKxComponent {
public:
    FreesSibling(TKxComponent* owner, int number, std::vector<int>* freed)
        : TKxComponent(owner), number_(number), freed_(freed) {}
    ~FreesSibling() override {
        freed_->push_back(number_);
        delete sibling;
    }
    TKxComponent* sibling = nullptr;

private:
    int number_;
    std::vector<int>* freed_;
};

// A child's destructor may free another child of the same owner while the owner frees its
// children: that one leaves the owner's list and is not freed again, whether others remain in
// the list or it was the last one there.
TEST(KxComponentTest, ChildFreeingASiblingDuringItsOwnersTeardown) {
    for (const bool othersRemain : {true, false}) {
        SCOPED_TRACE(othersRemain ? "others remain" : "the sibling is the last one");
        std::vector<int> freed;
        auto owner = std::make_unique<Recorded>(nullptr, 0, &freed);
        if (othersRemain) new Recorded(owner.get(), 1, &freed);
        auto* sibling = new Recorded(owner.get(), 2, &freed);
        auto* freer = new FreesSibling(owner.get(), 3, &freed);
        freer->sibling = sibling;
        owner.reset();
        const std::vector<int> expected =
            othersRemain ? std::vector<int>{0, 3, 2, 1} : std::vector<int>{0, 3, 2};
        EXPECT_EQ(freed, expected);
    }
}

// The owner sits in the object itself, or in the side block while the object has children, a
// name or a tag: it must come through every way into and out of that block, and so must the
// owner's list.
TEST(KxComponentTest, OwnerKeptWhileTheSideBlockComesAndGoes) {
    TKxComponent first, second;
    auto* child = new TKxComponent(&first);
    const auto expectOwnedBy = [&](TKxComponent& owner, const char* step) {
        SCOPED_TRACE(step);
        EXPECT_EQ(child->Owner(), &owner);
        ASSERT_EQ(owner.ChildCount(), 1);
        EXPECT_EQ(owner.Children()->front(), child);
    };
    child->SetName(u"n");
    expectOwnedBy(first, "name given");
    child->SetTag(7);
    child->SetName(u"");
    expectOwnedBy(first, "name gone, tag kept");
    EXPECT_EQ(child->GetTag(), 7);
    auto* grandchild = new TKxComponent(child);
    child->SetTag(0);
    expectOwnedBy(first, "tag gone, a child kept");
    EXPECT_EQ(grandchild->Owner(), child);
    delete grandchild;
    expectOwnedBy(first, "child freed");
    EXPECT_EQ(child->ChildCount(), 0);
    EXPECT_EQ(child->GetName(), u"");

    child->SetName(u"m");
    second.InsertComponent(child);
    expectOwnedBy(second, "moved with its name");
    EXPECT_EQ(first.ChildCount(), 0);
    EXPECT_EQ(child->GetName(), u"m");
    // `second` frees it, name and all, when it goes.
}

/// Owns a deep tree until the process ends, like the engine's global options object.
struct HeldUntilExit {
    std::unique_ptr<Recorded> root;
    ~HeldUntilExit() { root.reset(); }
};

TEST(KxComponentDeathTest, DeepTreeFreedAtProcessExit) {
    // Static objects are destroyed after the exiting thread's own objects: freeing a deep tree
    // then must not rely on any of those.
    EXPECT_EXIT(
        {
            {
                Tree warmUp = buildTree(2000, {1000}, 3, nullptr);
                warmUp.root.reset();
            }
            static HeldUntilExit held;
            held.root = std::move(buildTree(2000, {1000}, 3, nullptr).root);
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "");
}

}  // namespace
