// Owner tree: who frees whom and in which order; visitor protocol: the visit frame.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "core/kxbasevisitor.h"

using namespace zant;

namespace {

// Checks two base classes with small probes that log what happens to them. A Probe adds its id to
// this shared list when it is destroyed, so the list gives the order of deletion; a test clears it
// before it starts counting. CountingVisitor logs its callbacks in a similar way, and the visitor
// test reads that log after calling Iterate on single nodes.
std::vector<int> freed;

class Probe : public TKxComponent {
public:
    Probe(TKxComponent* owner, int id) : TKxComponent(owner), id_(id) {}
    // Runs before the base destructor, which frees the children, so an owner's id comes before
    // those of its children: 0, 3, 2, 1.
    ~Probe() override { freed.push_back(id_); }

private:
    int id_;
};

TEST(KxComponent, OwnerFreesChildrenLastFirst) {
    freed.clear();
    auto* owner = new Probe(nullptr, 0);
    new Probe(owner, 1);
    new Probe(owner, 2);
    new Probe(owner, 3);
    ASSERT_EQ(owner->ChildCount(), 3);
    delete owner;
    EXPECT_EQ(freed, (std::vector<int>{0, 3, 2, 1}));
}

TEST(KxComponent, ChildFreedDirectlyLeavesItsOwner) {
    freed.clear();
    Probe owner(nullptr, 0);
    auto* only = new Probe(&owner, 1);
    EXPECT_EQ(only->Owner(), &owner);
    delete only;
    // An owner without children returns null here, not an empty list.
    EXPECT_EQ(owner.Children(), nullptr);

    auto* a = new Probe(&owner, 2);
    auto* b = new Probe(&owner, 3);
    delete a;
    ASSERT_EQ(owner.ChildCount(), 1);
    EXPECT_EQ(owner.Children()->front(), b);
}

TEST(KxComponent, UnownedAndRemoved) {
    TKxComponent loose;
    EXPECT_EQ(loose.Owner(), nullptr);
    TKxComponent owner;
    auto child = std::make_unique<TKxComponent>(&owner);
    // Detaches without deleting; from here on the unique_ptr alone is responsible for the child.
    owner.RemoveComponent(child.get());
    EXPECT_EQ(child->Owner(), nullptr);
    EXPECT_EQ(owner.Children(), nullptr);
    // Another owner's child is left alone, so it is still freed exactly once.
    TKxComponent other;
    auto stranger = new TKxComponent(&other);
    owner.RemoveComponent(stranger);
    EXPECT_EQ(stranger->Owner(), &other);
    EXPECT_EQ(other.ChildCount(), 1);
    // Inserting into a new owner moves the child.
    owner.InsertComponent(stranger);
    EXPECT_EQ(other.Children(), nullptr);
    EXPECT_EQ(stranger->Owner(), &owner);
}

TEST(KxComponent, DeepChainIsFreedWithoutExhaustingTheStack) {
    auto* root = new TKxComponent();
    TKxComponent* last = root;
    // Each component owns the next, 200000 levels deep; one nested destructor call per level could
    // use up the stack.
    for (int i = 0; i < 200000; ++i) last = new TKxComponent(last);
    delete root;
    SUCCEED();
}

class CountingVisitor : public TKxVisitorAbs {
public:
    void PreExecute(TKxVisitedAbs*) override { calls.push_back("pre"); }
    void Execute(TKxVisitedAbs* obj) override {
        TKxVisitorAbs::Execute(obj);
        calls.push_back("exec");
        depthSeen = Depth;
        // Tag 13 marks the node whose visit has to fail.
        if (obj->GetTag() == 13) throw std::runtime_error("bad node");
    }
    void PostExecute(TKxVisitedAbs*) override { calls.push_back("post"); }
    std::vector<std::string> calls;
    int depthSeen = -1;
};

TEST(KxVisitor, VisitFrame) {
    TKxVisitedAbs good, bad, next;
    bad.SetTag(13);
    CountingVisitor v;
    good.Iterate(&v);
    EXPECT_EQ(v.calls, (std::vector<std::string>{"pre", "exec", "post"}));
    EXPECT_EQ(v.depthSeen, 1);
    EXPECT_EQ(v.Depth, 0);
    EXPECT_EQ(v.GetVisited(), &good);

    v.calls.clear();
    bad.Iterate(&v);  // the error skips PostExecute and is contained
    EXPECT_EQ(v.calls, (std::vector<std::string>{"pre", "exec"}));
    // The depth has to come back to 0 after an error too, or the next visit would start one level
    // too deep.
    EXPECT_EQ(v.Depth, 0);
    next.Iterate(&v);
    EXPECT_EQ(v.GetVisited(), &next);

    v.calls.clear();
    v.Enabled = false;
    next.Iterate(&v);
    EXPECT_TRUE(v.calls.empty());
    EXPECT_EQ(v.Depth, 0);
}

}  // namespace
