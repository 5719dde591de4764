// The first and last tokens a walk for a node's end leaves in the nodes it passes: each is what
// a walk of that node alone finds, and the grammar's StartToken and EndToken stay as they were.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <unordered_set>
#include <vector>

#include "engine/core/nodetree.h"
#include "facade/quorinparser.h"
#include "platform/widestringlist.h"
#include "statements/gettextvisitor.h"
#include "statements/sqlstatement.h"

using namespace zant;
using namespace zant::testing;

namespace {

TSourceToken* walkFor(TKx_Node* node, int32_t mode) {
    TKxGetTokenVisitor v;
    v.Node = node;
    v.Mode = mode;
    v.FindToken();
    return v.Token;
}

/// Every node a walk opens, once each, in the order met.
class NodeCollector : public TKxVisitorAbs {
public:
    std::vector<TKx_Node*> nodes;
    void PreExecute(TKxVisitedAbs* obj) override {
        if (TKx_Node* n = obj->AsKxNode(); n != nullptr && seen_.insert(n).second)
            nodes.push_back(n);
    }

private:
    std::unordered_set<TKx_Node*> seen_;
};

TEST(WalkedTokens, KeptApartFromTheGrammarsTokens) {
    Script s(u"a b c /* only */ d");
    PartsNode root;
    auto* inner = new PartsNode(&root);
    inner->add(s.find(u"b")).add(s.find(u"c"));
    auto* commentOnly = new PartsNode(&root);
    commentOnly->add(s.find(u"/* only */"));
    auto* empty = new PartsNode(&root);
    root.add(s.find(u"a")).add(inner).add(commentOnly).add(empty).add(s.find(u"d"));

    EXPECT_EQ(root.GetEndToken(), s.find(u"d"));
    // The walk answers for the nodes inside without setting what the grammar sets.
    EXPECT_EQ(inner->StartToken, nullptr);
    EXPECT_EQ(inner->EndToken, nullptr);
    EXPECT_EQ(inner->WalkedStart, s.find(u"b"));
    EXPECT_EQ(inner->WalkedEnd, s.find(u"c"));
    // No solid token: its first token is its end, as a walk of it alone finds.
    EXPECT_EQ(commentOnly->WalkedEnd, s.find(u"/* only */"));
    EXPECT_EQ(empty->WalkedStart, nullptr);
    EXPECT_EQ(empty->WalkedEnd, nullptr);
    EXPECT_EQ(inner->GetStartToken(), s.find(u"b"));
    EXPECT_EQ(inner->GetEndToken(), s.find(u"c"));
    EXPECT_EQ(commentOnly->GetEndToken(), s.find(u"/* only */"));
    EXPECT_EQ(empty->GetEndToken(), nullptr);
}

TEST(WalkedTokens, AListItsOwnerVisitsKeepsNothing) {
    // A list's own visit is empty: its owner opens the list's frame and visits the items and
    // the separators between them itself (as routine parameters are walked).
    class Owner : public TKx_Node {
    public:
        using TKx_Node::TKx_Node;
        TKx_List* Items = nullptr;
        std::vector<TSourceToken*> Tokens;
        void Iterate(TKxVisitorAbs* visitor) override {
            VisitFrame(visitor, [&] {
                visitor->PreExecute(this);
                visitor->PreExecute(Items);
                for (TSourceToken* t : Tokens) t->Iterate(visitor);
                visitor->PostExecute(Items);
                visitor->PostExecute(this);
            });
        }
    };
    Script s(u"a , b");
    PartsNode root;
    auto* owner = new Owner(&root);
    owner->Items = new TKx_List(owner);
    owner->Tokens = {s.find(u"a"), s.find(u","), s.find(u"b")};
    root.add(owner);

    EXPECT_EQ(root.GetEndToken(), s.find(u"b"));
    EXPECT_EQ(owner->WalkedEnd, s.find(u"b"));
    EXPECT_EQ(owner->Items->WalkedStart, nullptr);
    EXPECT_EQ(owner->Items->WalkedEnd, nullptr);
    EXPECT_EQ(owner->Items->GetEndToken(), walkFor(owner->Items, 2));
}

TEST(WalkedTokens, NodesAroundAFailedVisit) {
    // A visit that fails after its node opened never closes it; the nodes around it still
    // answer what their own walks find.
    class Failing : public TKx_Node {
    public:
        using TKx_Node::TKx_Node;
        TSourceToken* Token = nullptr;
        void Iterate(TKxVisitorAbs* visitor) override {
            VisitFrame(visitor, [&] {
                visitor->PreExecute(this);
                Token->Iterate(visitor);
                throw std::runtime_error("visit fails");
            });
        }
    };
    Script s(u"a b c");
    PartsNode root;
    auto* around = new PartsNode(&root);
    auto* failing = new Failing(around);
    failing->Token = s.find(u"b");
    around->add(s.find(u"a")).add(failing);
    root.add(around).add(s.find(u"c"));

    EXPECT_EQ(root.GetEndToken(), s.find(u"c"));
    for (TKx_Node* n : {static_cast<TKx_Node*>(around), static_cast<TKx_Node*>(failing)}) {
        SCOPED_TRACE(n == around ? "around" : "failing");
        const TSourceToken* first = n->GetStartToken();
        const TSourceToken* last = n->GetEndToken();
        EXPECT_EQ(first, walkFor(n, 1));
        EXPECT_EQ(last, walkFor(n, 2));
    }
}

TEST(WalkedTokens, EveryNodeOfParsedStatementsAgreesWithItsOwnWalk) {
    struct Case {
        const char* id;
        TDbVendor vendor;
        const char* sql;
    };
    const Case cases[] = {
        {"select", DbVMssql,
         "select a.x, sum(b.y) as s, case when a.z > 1 then 'p' else 'q' end\n"
         "from t1 a join t2 b on a.id = b.id where a.x in (1, 2) and b.y between 3 and 4\n"
         "group by a.x, a.z order by 1 desc"},
        // A WITH clause is visited before its query opens.
        {"cte", DbVMssql,
         "with c (n) as (select 1 union all select n + 1 from c where n < 5)\n"
         "select n from c where n > (select min(n) from c)"},
        {"set", DbVMssql, "(select a from t) union (select b from u) except select c from v"},
        {"procedure", DbVMssql,
         "create procedure p @a int, @b varchar(10) = 'x' as\nbegin\n"
         "  declare @c int\n  set @c = (@a + 1) * 2 -- twice\n"
         "  if @c > 3 begin update t set x = @c where y = @b end\n"
         "  else insert into t (x, y) values (@c, @b)\n"
         "  while @c > 0 begin set @c = @c - 1; exec q @c end\nend"},
        {"dml", DbVMssql,
         "delete from t where x = 1 and not exists (select 1 from u where u.x = t.x);\n"
         "merge t using s on t.k = s.k when matched then update set v = s.v;"},
        {"oracle", DbVOracle,
         "select e.name, nvl(d.dname, 'none') from emp e, dept d\n"
         "where e.deptno = d.deptno(+) and rownum < 10"},
        // Parameters and arguments: lists whose frames their statements open.
        {"exec", DbVMssql, "exec dbo.p @x = 1, @y = 'a', @z = @w output"},
        {"mysql", DbVMysql, "select a, concat(b, '-', c) from t where d like 'x%' limit 5"},
        {"db2", DbVDB2, "select a, b from t where c = ? fetch first 5 rows only"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        TQuorinParser parser(c.vendor);
        TWideStringList lines;
        lines.SetText(FromUtf8(c.sql));
        parser.SetSqlText(lines);
        parser.Parse();
        int checked = 0;
        for (int i = 0; i < parser.SqlStatements.Count(); ++i) {
            TCustomSqlStatement* stmt = parser.SqlStatements.GetStatement(i);
            walkFor(stmt, 2);
            NodeCollector collect;
            stmt->Iterate(&collect);
            // Taken before any node is walked again: that walk would leave its own answers.
            struct Kept {
                TKx_Node* node;
                TSourceToken* start;
                TSourceToken* end;
            };
            std::vector<Kept> kept;
            for (TKx_Node* n : collect.nodes)
                if (n->WalkedStart != nullptr || n->WalkedEnd != nullptr)
                    kept.push_back({n, n->WalkedStart, n->WalkedEnd});
            for (const Kept& k : kept) {
                SCOPED_TRACE(k.node->ClassName());
                ++checked;
                if (k.start != nullptr) {
                    EXPECT_EQ(k.start, walkFor(k.node, 1));
                }
                if (k.end != nullptr) {
                    EXPECT_EQ(k.end, walkFor(k.node, 2));
                }
            }
        }
        EXPECT_GT(checked, 0);
    }
}

}  // namespace
