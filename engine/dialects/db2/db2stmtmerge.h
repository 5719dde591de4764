// The WHEN items of a DB2 MERGE and the MERGE statement that binds them:
//   MERGE INTO t USING s ON t.id = s.id
//   WHEN MATCHED AND s.qty = 0 THEN
//     DELETE
//   WHEN NOT MATCHED THEN
//     INSERT ( id, qty )
//     VALUES ( s.id, s.qty )
//   ELSE IGNORE
// The grammar keeps each WHEN clause as a holder of its words (Token1 WHEN, Token2 THEN, Node1
// the match condition, Node2 the action, Node3 a SIGNAL); the statement makes one item per
// holder when it binds its tree.
#pragma once

#include <memory>
#include <vector>

#include "statements/mergestatement.h"
#include "statements/sqlstatement.h"

namespace zant {

class TKx_DummyNode;

/// TKx_Db2MergeWhenClauseItem – WHEN [NOT] MATCHED [AND condition] THEN action: UPDATE SET
/// (Int1 1 of ActionNode), INSERT (columns) VALUES (values) (2), DELETE (3), or a SIGNAL in
/// place of the action. The word holders belong to the parse tree; the fields that DoParse makes
/// belong to the item.
class TKx_Db2MergeWhenClauseItem : public TKx_Node {
public:
    explicit TKx_Db2MergeWhenClauseItem(TKxComponent* AOwner = nullptr);
    ~TKx_Db2MergeWhenClauseItem() override;
    const char* ClassName() const override { return "TKx_Db2MergeWhenClauseItem"; }

    TSourceToken* WhenToken = nullptr;
    /// Token1 MATCHED or NOT, Token2 MATCHED after NOT or AND, Token3 AND after NOT MATCHED;
    /// Node1 the condition after AND.
    TKx_DummyNode* MatchCondition = nullptr;
    TSourceToken* ThenToken = nullptr;
    /// Int1 the action; Token1.. its words; Node5 the assignments or the INSERT columns, Node4
    /// the VALUES items. nullptr when a SIGNAL takes the action's place.
    TKx_DummyNode* ActionNode = nullptr;
    /// SIGNAL SQLSTATE 'x' [SET MESSAGE_TEXT = value]: Token1.. its words, Node1 the value;
    /// nullptr otherwise.
    TKx_DummyNode* SignalStatement = nullptr;
    /// Filled by DoParse; each made with the item as its owner.
    std::unique_ptr<TKxFieldList> SetFields;
    std::unique_ptr<TKxFieldList> InsertColumnFields;
    std::unique_ptr<TKxFieldList> InsertValueFields;

    /// Turns the assignments and the INSERT lists into fields of the owner statement; never
    /// raises (the fields made so far stay).
    void DoParse(TCustomSqlStatement* owner);
    WideString GetAsText() override;
    WideString GetAsPrettyText() override;
    void Iterate(TKxVisitorAbs* visitor) override;
    void p3_linebreak() override;
    void p3_subnode() override;

private:
    WideString buildText(bool pretty);
};

/// The MERGE statement of DB2: the generic statement with the WHEN items and ELSE IGNORE of the
/// DB2 form; its class name stays that of the generic statement.
class TDb2MergeSqlStatement : public TMergeSqlStatement {
public:
    explicit TDb2MergeSqlStatement(TDbVendor vendor = DbVDB2);
    ~TDb2MergeSqlStatement() override;
    int DoParseStatement(TCustomSqlStatement* owner) override;
    void clear() override;
    void Iterate(TKxVisitorAbs* visitor) override;
    void BuildSql() override;
    void p3_linebreak() override;
    void p3_subnode() override;

    /// One item per WHEN clause, in written order; owned.
    std::vector<std::unique_ptr<TKx_Db2MergeWhenClauseItem>> WhenItems;
};

}  // namespace zant
