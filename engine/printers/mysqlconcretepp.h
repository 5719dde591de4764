// The printers of the MySQL unit: CREATE DATABASE, whose statement class serves every dialect.
// Each is created by its owner class's CreatePP and builds the owner's formatted text in one
// string from the owner's tokens' pretty texts.
#pragma once

#include "printers/basepp.h"

namespace zant {

/// TMySQLCreateDatbaseSqlStatementPP – printer of CREATE DATABASE: the words on one line, the
/// character-set and collation clauses together on a second line after two blanks.
class TMySQLCreateDatbaseSqlStatementPP : public TCustomPP {
public:
    using TCustomPP::TCustomPP;
    const char* ClassName() const override { return "TMySQLCreateDatbaseSqlStatementPP"; }
    WideString GetAsPrettyText() override;
};

}  // namespace zant
