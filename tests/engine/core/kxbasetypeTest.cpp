// The shared vocabulary: counts and ordinals of every enumeration, the constant tables and the
// error array's capacity.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "core/kxbasetype.h"

using namespace zant;

namespace {

// One row states one expectation: the enumeration has expectedCount values, and its name table
// holds expectedName at ordinal. The row carries plain pointers and ints instead of the
// enumeration type, so rows for unrelated enumerations can share one array and one loop. The
// strings are literals and the name table belongs to EnumTraits, so a row owns nothing.
struct OrdinalCase {
    // Used only as text in the failure trace. The compiler doesn't tie it to the template argument
    // beside it, so when a row is copied for another enumeration this string and both EnumTraits
    // arguments have to change together.
    const char* type;
    // Taken from EnumTraits, so it follows the enumeration as it stands now. The hand-written
    // number to hold it against is expectedCount.
    int count;
    // Borrowed pointer to the first entry of the enumeration's name table. Passing the table as a
    // pointer loses its length, so count is the only bound available, and the ordinal has to be
    // checked against it before the table is indexed.
    const char* const* names;
    // Repeated in each row of the same enumeration. TTokenType, for instance, has sixteen rows
    // that all say 151. Adding a value to an enumeration means raising this number in all its rows
    // and moving its last row too, because that row's ordinal is the count minus one: 151 goes
    // with 150, 494 with 493.
    int expectedCount;
    // Zero-based index into names. TOutputFmt with 31 values is sampled at 0, 10, 20 and 30, where
    // 30 is both a tenth value and the last; TDBObjType with 37 values gets 0, 10, 20, 30 and then
    // 36. An enumeration with a single value, such as TRebuildFlag, has just the row for 0. A
    // value inserted at position 25 would leave the rows for 0, 10 and 20 matching by name and
    // shift what the rows from 30 onwards find.
    int ordinal;
    // The exact spelling, letter case included. Case can vary inside one enumeration: TDBObjType
    // has both ttObjUnknown and ttobjServer, so a new row should copy the enumerator as it is
    // declared and not follow the pattern of its neighbours.
    const char* expectedName;
};

// Counts and the ordinals every tenth value (and the last) must keep.
const OrdinalCase kOrdinals[] = {
    {"TDbVendor", EnumTraits<TDbVendor>::count, EnumTraits<TDbVendor>::names, 15, 0, "DbVMssql"},
    {"TDbVendor", EnumTraits<TDbVendor>::count, EnumTraits<TDbVendor>::names, 15, 14, "DbVHive"},
    {"TParserType", EnumTraits<TParserType>::count, EnumTraits<TParserType>::names, 12, 0, "ptGeneric"},
    {"TParserType", EnumTraits<TParserType>::count, EnumTraits<TParserType>::names, 12, 11, "ptMdx"},
    {"TOutputFmt", EnumTraits<TOutputFmt>::count, EnumTraits<TOutputFmt>::names, 31, 0, "ofSql"},
    {"TOutputFmt", EnumTraits<TOutputFmt>::count, EnumTraits<TOutputFmt>::names, 31, 10, "ofproc"},
    {"TOutputFmt", EnumTraits<TOutputFmt>::count, EnumTraits<TOutputFmt>::names, 31, 20, "ofdbobject"},
    {"TOutputFmt", EnumTraits<TOutputFmt>::count, EnumTraits<TOutputFmt>::names, 31, 30, "ofUnknown"},
    {"TCaseOption", EnumTraits<TCaseOption>::count, EnumTraits<TCaseOption>::names, 5, 0, "coUppercase"},
    {"TCaseOption", EnumTraits<TCaseOption>::count, EnumTraits<TCaseOption>::names, 5, 4, "coInitCapEachWord"},
    {"TLinefeedsCommaOption", EnumTraits<TLinefeedsCommaOption>::count, EnumTraits<TLinefeedsCommaOption>::names, 4, 0, "lfAfterComma"},
    {"TLinefeedsCommaOption", EnumTraits<TLinefeedsCommaOption>::count, EnumTraits<TLinefeedsCommaOption>::names, 4, 3, "lfNolinebreakComma"},
    {"TLinefeedsAndOrOption", EnumTraits<TLinefeedsAndOrOption>::count, EnumTraits<TLinefeedsAndOrOption>::names, 3, 0, "lfbeforeAndOr"},
    {"TLinefeedsAndOrOption", EnumTraits<TLinefeedsAndOrOption>::count, EnumTraits<TLinefeedsAndOrOption>::names, 3, 2, "lfNolinebreak"},
    {"TAssignmentOption", EnumTraits<TAssignmentOption>::count, EnumTraits<TAssignmentOption>::names, 2, 0, "aoCompact"},
    {"TAssignmentOption", EnumTraits<TAssignmentOption>::count, EnumTraits<TAssignmentOption>::names, 2, 1, "aoFixed"},
    {"TAlignOption", EnumTraits<TAlignOption>::count, EnumTraits<TAlignOption>::names, 3, 0, "aloLeft"},
    {"TAlignOption", EnumTraits<TAlignOption>::count, EnumTraits<TAlignOption>::names, 3, 2, "aloNone"},
    {"TAlignStyle", EnumTraits<TAlignStyle>::count, EnumTraits<TAlignStyle>::names, 2, 0, "asStacked"},
    {"TAlignStyle", EnumTraits<TAlignStyle>::count, EnumTraits<TAlignStyle>::names, 2, 1, "asWrapped"},
    {"TAlignStyleStacked", EnumTraits<TAlignStyleStacked>::count, EnumTraits<TAlignStyleStacked>::names, 2, 0, "assCompact"},
    {"TAlignStyleStacked", EnumTraits<TAlignStyleStacked>::count, EnumTraits<TAlignStyleStacked>::names, 2, 1, "assFixed"},
    {"TCompactMode", EnumTraits<TCompactMode>::count, EnumTraits<TCompactMode>::names, 3, 0, "cpmNone"},
    {"TCompactMode", EnumTraits<TCompactMode>::count, EnumTraits<TCompactMode>::names, 3, 2, "cpmpp"},
    {"TEmptyLinesOption", EnumTraits<TEmptyLinesOption>::count, EnumTraits<TEmptyLinesOption>::names, 3, 0, "eloRemove"},
    {"TEmptyLinesOption", EnumTraits<TEmptyLinesOption>::count, EnumTraits<TEmptyLinesOption>::names, 3, 2, "eloPreserve"},
    {"TFmtType", EnumTraits<TFmtType>::count, EnumTraits<TFmtType>::names, 2, 0, "tftGeneral"},
    {"TFmtType", EnumTraits<TFmtType>::count, EnumTraits<TFmtType>::names, 2, 1, "tftCaseOnly"},
    {"TKxHighlightingElement", EnumTraits<TKxHighlightingElement>::count, EnumTraits<TKxHighlightingElement>::names, 34, 0, "sfkIdentifer"},
    {"TKxHighlightingElement", EnumTraits<TKxHighlightingElement>::count, EnumTraits<TKxHighlightingElement>::names, 34, 10, "sfkDQString"},
    {"TKxHighlightingElement", EnumTraits<TKxHighlightingElement>::count, EnumTraits<TKxHighlightingElement>::names, 34, 20, "sfkOraclecommand"},
    {"TKxHighlightingElement", EnumTraits<TKxHighlightingElement>::count, EnumTraits<TKxHighlightingElement>::names, 34, 30, "sfkSybasesystemobj"},
    {"TKxHighlightingElement", EnumTraits<TKxHighlightingElement>::count, EnumTraits<TKxHighlightingElement>::names, 34, 33, "sfkUserCustomized"},
    {"TKxStreamCharSet", EnumTraits<TKxStreamCharSet>::count, EnumTraits<TKxStreamCharSet>::names, 4, 0, "kxcsAnsi"},
    {"TKxStreamCharSet", EnumTraits<TKxStreamCharSet>::count, EnumTraits<TKxStreamCharSet>::names, 4, 3, "kxcsUtf8"},
    {"TTokenType", EnumTraits<TTokenType>::count, EnumTraits<TTokenType>::names, 151, 0, "ttPunctuation"},
    {"TTokenType", EnumTraits<TTokenType>::count, EnumTraits<TTokenType>::names, 151, 10, "ttDBString"},
    {"TTokenType", EnumTraits<TTokenType>::count, EnumTraits<TTokenType>::names, 151, 20, "ttSemicolon"},
    {"TTokenType", EnumTraits<TTokenType>::count, EnumTraits<TTokenType>::names, 151, 30, "ttSymbol"},
    {"TTokenType", EnumTraits<TTokenType>::count, EnumTraits<TTokenType>::names, 151, 40, "ttGreaterThanOrEqual"},
    {"TTokenType", EnumTraits<TTokenType>::count, EnumTraits<TTokenType>::names, 151, 50, "ttOpenSquareBracket"},
    {"TTokenType", EnumTraits<TTokenType>::count, EnumTraits<TTokenType>::names, 151, 60, "ttAs"},
    {"TTokenType", EnumTraits<TTokenType>::count, EnumTraits<TTokenType>::names, 151, 70, "ttInsert"},
    {"TTokenType", EnumTraits<TTokenType>::count, EnumTraits<TTokenType>::names, 151, 80, "ttIntersect"},
    {"TTokenType", EnumTraits<TTokenType>::count, EnumTraits<TTokenType>::names, 151, 90, "ttTobeDeleted"},
    {"TTokenType", EnumTraits<TTokenType>::count, EnumTraits<TTokenType>::names, 151, 100, "ttEnd"},
    {"TTokenType", EnumTraits<TTokenType>::count, EnumTraits<TTokenType>::names, 151, 110, "ttRaise"},
    {"TTokenType", EnumTraits<TTokenType>::count, EnumTraits<TTokenType>::names, 151, 120, "ttWhile"},
    {"TTokenType", EnumTraits<TTokenType>::count, EnumTraits<TTokenType>::names, 151, 130, "ttLongBool"},
    {"TTokenType", EnumTraits<TTokenType>::count, EnumTraits<TTokenType>::names, 151, 140, "ttString"},
    {"TTokenType", EnumTraits<TTokenType>::count, EnumTraits<TTokenType>::names, 151, 150, "ttCurrency"},
    {"TDBObjType", EnumTraits<TDBObjType>::count, EnumTraits<TDBObjType>::names, 37, 0, "ttObjUnknown"},
    {"TDBObjType", EnumTraits<TDBObjType>::count, EnumTraits<TDBObjType>::names, 37, 10, "ttObjDataType"},
    {"TDBObjType", EnumTraits<TDBObjType>::count, EnumTraits<TDBObjType>::names, 37, 20, "ttobjServer"},
    {"TDBObjType", EnumTraits<TDBObjType>::count, EnumTraits<TDBObjType>::names, 37, 30, "ttobjMiningModel"},
    {"TDBObjType", EnumTraits<TDBObjType>::count, EnumTraits<TDBObjType>::names, 37, 36, "ttobjTriggeredTable"},
    {"TTokenStatus", EnumTraits<TTokenStatus>::count, EnumTraits<TTokenStatus>::names, 13, 0, "tsOriginal"},
    {"TTokenStatus", EnumTraits<TTokenStatus>::count, EnumTraits<TTokenStatus>::names, 13, 12, "tsDummyStatus"},
    {"TCodeSource", EnumTraits<TCodeSource>::count, EnumTraits<TCodeSource>::names, 4, 0, "csOriginal"},
    {"TCodeSource", EnumTraits<TCodeSource>::count, EnumTraits<TCodeSource>::names, 4, 3, "csAddedInPP"},
    {"TTokenStmtMark", EnumTraits<TTokenStmtMark>::count, EnumTraits<TTokenStmtMark>::names, 5, 0, "tsmNone"},
    {"TTokenStmtMark", EnumTraits<TTokenStmtMark>::count, EnumTraits<TTokenStmtMark>::names, 5, 4, "tsmEndSql"},
    {"TTokenKeywordLevel", EnumTraits<TTokenKeywordLevel>::count, EnumTraits<TTokenKeywordLevel>::names, 4, 0, "tklNone"},
    {"TTokenKeywordLevel", EnumTraits<TTokenKeywordLevel>::count, EnumTraits<TTokenKeywordLevel>::names, 4, 3, "tklThird"},
    {"TWordType", EnumTraits<TWordType>::count, EnumTraits<TWordType>::names, 7, 0, "wtNotAWord"},
    {"TWordType", EnumTraits<TWordType>::count, EnumTraits<TWordType>::names, 7, 6, "wtOperator"},
    {"TCommentStyle", EnumTraits<TCommentStyle>::count, EnumTraits<TCommentStyle>::names, 7, 0, "eNotAComment"},
    {"TCommentStyle", EnumTraits<TCommentStyle>::count, EnumTraits<TCommentStyle>::names, 7, 6, "eDoublehyphen"},
    {"TPPGetTokenOption", EnumTraits<TPPGetTokenOption>::count, EnumTraits<TPPGetTokenOption>::names, 6, 0, "pgtNoLineBreak"},
    {"TPPGetTokenOption", EnumTraits<TPPGetTokenOption>::count, EnumTraits<TPPGetTokenOption>::names, 6, 5, "pgtNoTailerCmt"},
    {"TActionOnToken", EnumTraits<TActionOnToken>::count, EnumTraits<TActionOnToken>::names, 4, 0, "aotNone"},
    {"TActionOnToken", EnumTraits<TActionOnToken>::count, EnumTraits<TActionOnToken>::names, 4, 3, "aotModify"},
    {"TKxTokenLocation", EnumTraits<TKxTokenLocation>::count, EnumTraits<TKxTokenLocation>::names, 1, 0, "tlparensofsubquery"},
    {"TSqlStatementType", EnumTraits<TSqlStatementType>::count, EnumTraits<TSqlStatementType>::names, 660, 0, "sstUnknown"},
    {"TSqlStatementType", EnumTraits<TSqlStatementType>::count, EnumTraits<TSqlStatementType>::names, 660, 10, "sstDropSequenceStmt"},
    {"TSqlStatementType", EnumTraits<TSqlStatementType>::count, EnumTraits<TSqlStatementType>::names, 660, 20, "sstplsql_createprocedure"},
    {"TSqlStatementType", EnumTraits<TSqlStatementType>::count, EnumTraits<TSqlStatementType>::names, 660, 30, "sstDropTable"},
    {"TSqlStatementType", EnumTraits<TSqlStatementType>::count, EnumTraits<TSqlStatementType>::names, 660, 40, "sstMssqlCreateProcedure"},
    {"TSqlStatementType", EnumTraits<TSqlStatementType>::count, EnumTraits<TSqlStatementType>::names, 660, 50, "sstMssqlDBCC"},
    {"TSqlStatementType", EnumTraits<TSqlStatementType>::count, EnumTraits<TSqlStatementType>::names, 660, 60, "sstMssqlAlterAssembly"},
    {"TSqlStatementType", EnumTraits<TSqlStatementType>::count, EnumTraits<TSqlStatementType>::names, 660, 70, "sstMssqlAlterLogin"},
    {"TSqlStatementType", EnumTraits<TSqlStatementType>::count, EnumTraits<TSqlStatementType>::names, 660, 80, "sstMssqlAlterService"},
    {"TSqlStatementType", EnumTraits<TSqlStatementType>::count, EnumTraits<TSqlStatementType>::names, 660, 90, "sstMssqlBackupServiceMasterKey"},
    {"TSqlStatementType", EnumTraits<TSqlStatementType>::count, EnumTraits<TSqlStatementType>::names, 660, 100, "sstMssqlContinue"},
    {"TSqlStatementType", EnumTraits<TSqlStatementType>::count, EnumTraits<TSqlStatementType>::names, 660, 110, "sstMssqlCreateEventNotification"},
    {"TSqlStatementType", EnumTraits<TSqlStatementType>::count, EnumTraits<TSqlStatementType>::names, 660, 120, "sstMssqlCreateRole"},
    {"TSqlStatementType", EnumTraits<TSqlStatementType>::count, EnumTraits<TSqlStatementType>::names, 660, 130, "sstMssqlCreateXmlSchemaCollection"},
    {"TSqlStatementType", EnumTraits<TSqlStatementType>::count, EnumTraits<TSqlStatementType>::names, 660, 140, "sstMssqlDropContract"},
    {"TSqlStatementType", EnumTraits<TSqlStatementType>::count, EnumTraits<TSqlStatementType>::names, 660, 150, "sstMssqlDropindex"},
    {"TSqlStatementType", EnumTraits<TSqlStatementType>::count, EnumTraits<TSqlStatementType>::names, 660, 160, "sstMssqlDropRoute"},
    {"TSqlStatementType", EnumTraits<TSqlStatementType>::count, EnumTraits<TSqlStatementType>::names, 660, 170, "sstMssqlDropType"},
    {"TSqlStatementType", EnumTraits<TSqlStatementType>::count, EnumTraits<TSqlStatementType>::names, 660, 180, "sstMssqlKillQueryNotificationSubscription"},
    {"TSqlStatementType", EnumTraits<TSqlStatementType>::count, EnumTraits<TSqlStatementType>::names, 660, 190, "sstMssqlRestoreDatabase"},
    {"TSqlStatementType", EnumTraits<TSqlStatementType>::count, EnumTraits<TSqlStatementType>::names, 660, 200, "sstMssqlReturn"},
    {"TSqlStatementType", EnumTraits<TSqlStatementType>::count, EnumTraits<TSqlStatementType>::names, 660, 210, "sstMssqlUpdateStatistics"},
    {"TSqlStatementType", EnumTraits<TSqlStatementType>::count, EnumTraits<TSqlStatementType>::names, 660, 220, "sstMssqlCommit"},
    {"TSqlStatementType", EnumTraits<TSqlStatementType>::count, EnumTraits<TSqlStatementType>::names, 660, 230, "sstOracleAlterCluster"},
    {"TSqlStatementType", EnumTraits<TSqlStatementType>::count, EnumTraits<TSqlStatementType>::names, 660, 240, "sstOracleAlterOperator"},
    {"TSqlStatementType", EnumTraits<TSqlStatementType>::count, EnumTraits<TSqlStatementType>::names, 660, 250, "sstOracleAlterSystem"},
    {"TSqlStatementType", EnumTraits<TSqlStatementType>::count, EnumTraits<TSqlStatementType>::names, 660, 260, "sstOracleComment"},
    {"TSqlStatementType", EnumTraits<TSqlStatementType>::count, EnumTraits<TSqlStatementType>::names, 660, 270, "sstOracleCreateFunction"},
    {"TSqlStatementType", EnumTraits<TSqlStatementType>::count, EnumTraits<TSqlStatementType>::names, 660, 280, "sstOracleCreatePackageBody"},
    {"TSqlStatementType", EnumTraits<TSqlStatementType>::count, EnumTraits<TSqlStatementType>::names, 660, 290, "sstOracleCreateSynonym"},
    {"TSqlStatementType", EnumTraits<TSqlStatementType>::count, EnumTraits<TSqlStatementType>::names, 660, 300, "sstOracleDropDatabase"},
    {"TSqlStatementType", EnumTraits<TSqlStatementType>::count, EnumTraits<TSqlStatementType>::names, 660, 310, "sstOracleDropMaterializedView"},
    {"TSqlStatementType", EnumTraits<TSqlStatementType>::count, EnumTraits<TSqlStatementType>::names, 660, 320, "sstOracleDropSequence"},
    {"TSqlStatementType", EnumTraits<TSqlStatementType>::count, EnumTraits<TSqlStatementType>::names, 660, 330, "sstOracleExplainPlan"},
    {"TSqlStatementType", EnumTraits<TSqlStatementType>::count, EnumTraits<TSqlStatementType>::names, 660, 340, "sstOracleSavePoint"},
    {"TSqlStatementType", EnumTraits<TSqlStatementType>::count, EnumTraits<TSqlStatementType>::names, 660, 350, "sstMySQLBackupTable"},
    {"TSqlStatementType", EnumTraits<TSqlStatementType>::count, EnumTraits<TSqlStatementType>::names, 660, 360, "sstMySQLCreateIndex"},
    {"TSqlStatementType", EnumTraits<TSqlStatementType>::count, EnumTraits<TSqlStatementType>::names, 660, 370, "sstMySQLDropDatabase"},
    {"TSqlStatementType", EnumTraits<TSqlStatementType>::count, EnumTraits<TSqlStatementType>::names, 660, 380, "sstMySQLFlush"},
    {"TSqlStatementType", EnumTraits<TSqlStatementType>::count, EnumTraits<TSqlStatementType>::names, 660, 390, "sstMySQLLoadTable"},
    {"TSqlStatementType", EnumTraits<TSqlStatementType>::count, EnumTraits<TSqlStatementType>::names, 660, 400, "sstMySQLReplace"},
    {"TSqlStatementType", EnumTraits<TSqlStatementType>::count, EnumTraits<TSqlStatementType>::names, 660, 410, "sstMySQLRollback"},
    {"TSqlStatementType", EnumTraits<TSqlStatementType>::count, EnumTraits<TSqlStatementType>::names, 660, 420, "sstMySQLShowColumns"},
    {"TSqlStatementType", EnumTraits<TSqlStatementType>::count, EnumTraits<TSqlStatementType>::names, 660, 430, "sstMySQLShowIndex"},
    {"TSqlStatementType", EnumTraits<TSqlStatementType>::count, EnumTraits<TSqlStatementType>::names, 660, 440, "sstMySQLShowWarnings"},
    {"TSqlStatementType", EnumTraits<TSqlStatementType>::count, EnumTraits<TSqlStatementType>::names, 660, 450, "sstMySQLStopSlave"},
    {"TSqlStatementType", EnumTraits<TSqlStatementType>::count, EnumTraits<TSqlStatementType>::names, 660, 460, "sstMySQLFetchCursor"},
    {"TSqlStatementType", EnumTraits<TSqlStatementType>::count, EnumTraits<TSqlStatementType>::names, 660, 470, "sstDb2Alterprocedure"},
    {"TSqlStatementType", EnumTraits<TSqlStatementType>::count, EnumTraits<TSqlStatementType>::names, 660, 480, "sstDb2Begindeclaresection"},
    {"TSqlStatementType", EnumTraits<TSqlStatementType>::count, EnumTraits<TSqlStatementType>::names, 660, 490, "sstDb2Createdistincttype"},
    {"TSqlStatementType", EnumTraits<TSqlStatementType>::count, EnumTraits<TSqlStatementType>::names, 660, 500, "sstDb2Createsequence"},
    {"TSqlStatementType", EnumTraits<TSqlStatementType>::count, EnumTraits<TSqlStatementType>::names, 660, 510, "sstDb2Declareglobaltemporarytable"},
    {"TSqlStatementType", EnumTraits<TSqlStatementType>::count, EnumTraits<TSqlStatementType>::names, 660, 520, "sstDb2Flushpackagecache"},
    {"TSqlStatementType", EnumTraits<TSqlStatementType>::count, EnumTraits<TSqlStatementType>::names, 660, 530, "sstDb2Locktable"},
    {"TSqlStatementType", EnumTraits<TSqlStatementType>::count, EnumTraits<TSqlStatementType>::names, 660, 540, "sstDb2Resignal"},
    {"TSqlStatementType", EnumTraits<TSqlStatementType>::count, EnumTraits<TSqlStatementType>::names, 660, 550, "sstDb2SetCurrentIsolation"},
    {"TSqlStatementType", EnumTraits<TSqlStatementType>::count, EnumTraits<TSqlStatementType>::names, 660, 560, "sstDb2SetPassthru"},
    {"TSqlStatementType", EnumTraits<TSqlStatementType>::count, EnumTraits<TSqlStatementType>::names, 660, 570, "sstDb2While"},
    {"TSqlStatementType", EnumTraits<TSqlStatementType>::count, EnumTraits<TSqlStatementType>::names, 660, 580, "sstDb2IfStmt"},
    {"TSqlStatementType", EnumTraits<TSqlStatementType>::count, EnumTraits<TSqlStatementType>::names, 660, 590, "sstDb2LoopStmt"},
    {"TSqlStatementType", EnumTraits<TSqlStatementType>::count, EnumTraits<TSqlStatementType>::names, 660, 600, "sstPlsql_CursorDecl"},
    {"TSqlStatementType", EnumTraits<TSqlStatementType>::count, EnumTraits<TSqlStatementType>::names, 660, 610, "sstPlsql_NullStmt"},
    {"TSqlStatementType", EnumTraits<TSqlStatementType>::count, EnumTraits<TSqlStatementType>::names, 660, 620, "sstPlsql_ProcedureDecl"},
    {"TSqlStatementType", EnumTraits<TSqlStatementType>::count, EnumTraits<TSqlStatementType>::names, 660, 630, "sstMdxAlterDimension"},
    {"TSqlStatementType", EnumTraits<TSqlStatementType>::count, EnumTraits<TSqlStatementType>::names, 660, 640, "sstMdxCreateSessionCube"},
    {"TSqlStatementType", EnumTraits<TSqlStatementType>::count, EnumTraits<TSqlStatementType>::names, 660, 650, "sstMdxCalculate"},
    {"TSqlStatementType", EnumTraits<TSqlStatementType>::count, EnumTraits<TSqlStatementType>::names, 660, 659, "sstAlterIndex"},
    {"TSyntaxParseError", EnumTraits<TSyntaxParseError>::count, EnumTraits<TSyntaxParseError>::names, 11, 0, "spError"},
    {"TSyntaxParseError", EnumTraits<TSyntaxParseError>::count, EnumTraits<TSyntaxParseError>::names, 11, 10, "spFatalError"},
    {"TActionOnParseError", EnumTraits<TActionOnParseError>::count, EnumTraits<TActionOnParseError>::names, 2, 0, "aopAbort"},
    {"TActionOnParseError", EnumTraits<TActionOnParseError>::count, EnumTraits<TActionOnParseError>::names, 2, 1, "aopContinue"},
    {"TKxFindSqlstateType", EnumTraits<TKxFindSqlstateType>::count, EnumTraits<TKxFindSqlstateType>::names, 8, 0, "stNormal"},
    {"TKxFindSqlstateType", EnumTraits<TKxFindSqlstateType>::count, EnumTraits<TKxFindSqlstateType>::names, 8, 7, "stStoredProcedureBody"},
    {"TActionOnRawSqlStatement", EnumTraits<TActionOnRawSqlStatement>::count, EnumTraits<TActionOnRawSqlStatement>::names, 3, 0, "arsNone"},
    {"TActionOnRawSqlStatement", EnumTraits<TActionOnRawSqlStatement>::count, EnumTraits<TActionOnRawSqlStatement>::names, 3, 2, "arsModify"},
    {"TRebuildFlag", EnumTraits<TRebuildFlag>::count, EnumTraits<TRebuildFlag>::names, 1, 0, "rfClearRemovedVars"},
    {"TParameterInOutMode", EnumTraits<TParameterInOutMode>::count, EnumTraits<TParameterInOutMode>::names, 5, 0, "pioUnknown"},
    {"TParameterInOutMode", EnumTraits<TParameterInOutMode>::count, EnumTraits<TParameterInOutMode>::names, 5, 4, "pioINOUT"},
    {"TMssqlTriggerType", EnumTraits<TMssqlTriggerType>::count, EnumTraits<TMssqlTriggerType>::names, 3, 0, "mttDMLTrigger"},
    {"TMssqlTriggerType", EnumTraits<TMssqlTriggerType>::count, EnumTraits<TMssqlTriggerType>::names, 3, 2, "mttLogonTrigger"},
    {"TTableEffectType", EnumTraits<TTableEffectType>::count, EnumTraits<TTableEffectType>::names, 15, 0, "tetUnknown"},
    {"TTableEffectType", EnumTraits<TTableEffectType>::count, EnumTraits<TTableEffectType>::names, 15, 14, "tetCTE"},
    {"TSelectSetType", EnumTraits<TSelectSetType>::count, EnumTraits<TSelectSetType>::names, 8, 0, "sltNone"},
    {"TSelectSetType", EnumTraits<TSelectSetType>::count, EnumTraits<TSelectSetType>::names, 8, 7, "sltExceptAll"},
    {"TSelectDistinctType", EnumTraits<TSelectDistinctType>::count, EnumTraits<TSelectDistinctType>::names, 4, 0, "sdtNone"},
    {"TSelectDistinctType", EnumTraits<TSelectDistinctType>::count, EnumTraits<TSelectDistinctType>::names, 4, 3, "sdtUnique"},
    {"TDistinctType", EnumTraits<TDistinctType>::count, EnumTraits<TDistinctType>::names, 6, 0, "dtNone"},
    {"TDistinctType", EnumTraits<TDistinctType>::count, EnumTraits<TDistinctType>::names, 6, 5, "dtDistinctRow"},
    {"TSelectJoinType", EnumTraits<TSelectJoinType>::count, EnumTraits<TSelectJoinType>::names, 13, 0, "sjtNone"},
    {"TSelectJoinType", EnumTraits<TSelectJoinType>::count, EnumTraits<TSelectJoinType>::names, 13, 12, "sjtOuterApply"},
    {"TSelectJoinQual", EnumTraits<TSelectJoinQual>::count, EnumTraits<TSelectJoinQual>::names, 3, 0, "sjqNone"},
    {"TSelectJoinQual", EnumTraits<TSelectJoinQual>::count, EnumTraits<TSelectJoinQual>::names, 3, 2, "sjqOn"},
    {"TJoinTableType", EnumTraits<TJoinTableType>::count, EnumTraits<TJoinTableType>::names, 3, 0, "jttNone"},
    {"TJoinTableType", EnumTraits<TJoinTableType>::count, EnumTraits<TJoinTableType>::names, 3, 2, "jttJoin"},
    {"TKxFieldType", EnumTraits<TKxFieldType>::count, EnumTraits<TKxFieldType>::names, 5, 0, "lftUnknown"},
    {"TKxFieldType", EnumTraits<TKxFieldType>::count, EnumTraits<TKxFieldType>::names, 5, 4, "lftColumn"},
    {"TKxSortItemType", EnumTraits<TKxSortItemType>::count, EnumTraits<TKxSortItemType>::names, 3, 0, "sitNone"},
    {"TKxSortItemType", EnumTraits<TKxSortItemType>::count, EnumTraits<TKxSortItemType>::names, 3, 2, "sitSubquery"},
    {"TKxTableType", EnumTraits<TKxTableType>::count, EnumTraits<TKxTableType>::names, 13, 0, "lttUnknown"},
    {"TKxTableType", EnumTraits<TKxTableType>::count, EnumTraits<TKxTableType>::names, 13, 10, "lttTableValueConstructor"},
    {"TKxTableType", EnumTraits<TKxTableType>::count, EnumTraits<TKxTableType>::names, 13, 12, "lttMssqlChangeTable"},
    {"TDCTRDmlType", EnumTraits<TDCTRDmlType>::count, EnumTraits<TDCTRDmlType>::names, 4, 0, "dctrUnknown"},
    {"TDCTRDmlType", EnumTraits<TDCTRDmlType>::count, EnumTraits<TDCTRDmlType>::names, 4, 3, "dctrDelete"},
    {"TkxTempTableType", EnumTraits<TkxTempTableType>::count, EnumTraits<TkxTempTableType>::names, 7, 0, "tttnone"},
    {"TkxTempTableType", EnumTraits<TkxTempTableType>::count, EnumTraits<TkxTempTableType>::names, 7, 6, "tttGlobalTemp"},
    {"TKxUDFType", EnumTraits<TKxUDFType>::count, EnumTraits<TKxUDFType>::names, 4, 0, "uftUnknown"},
    {"TKxUDFType", EnumTraits<TKxUDFType>::count, EnumTraits<TKxUDFType>::names, 4, 3, "uftMultiStatementTableValued"},
    {"TKxDeclareVarType", EnumTraits<TKxDeclareVarType>::count, EnumTraits<TKxDeclareVarType>::names, 3, 0, "dvtGeneric"},
    {"TKxDeclareVarType", EnumTraits<TKxDeclareVarType>::count, EnumTraits<TKxDeclareVarType>::names, 3, 2, "dvtTable"},
    {"TKxMssqlSetType", EnumTraits<TKxMssqlSetType>::count, EnumTraits<TKxMssqlSetType>::names, 5, 0, "mstUnknown"},
    {"TKxMssqlSetType", EnumTraits<TKxMssqlSetType>::count, EnumTraits<TKxMssqlSetType>::names, 5, 4, "mstXmlMethod"},
    {"TKxMssqlExecType", EnumTraits<TKxMssqlExecType>::count, EnumTraits<TKxMssqlExecType>::names, 4, 0, "metExecSp"},
    {"TKxMssqlExecType", EnumTraits<TKxMssqlExecType>::count, EnumTraits<TKxMssqlExecType>::names, 4, 3, "metNoExecKeyword"},
    {"TKxAlterTableOptionType", EnumTraits<TKxAlterTableOptionType>::count, EnumTraits<TKxAlterTableOptionType>::names, 37, 0, "atoAddColumn"},
    {"TKxAlterTableOptionType", EnumTraits<TKxAlterTableOptionType>::count, EnumTraits<TKxAlterTableOptionType>::names, 37, 10, "atoAddConstraint"},
    {"TKxAlterTableOptionType", EnumTraits<TKxAlterTableOptionType>::count, EnumTraits<TKxAlterTableOptionType>::names, 37, 20, "atoDropConstraintUnique"},
    {"TKxAlterTableOptionType", EnumTraits<TKxAlterTableOptionType>::count, EnumTraits<TKxAlterTableOptionType>::names, 37, 30, "atoOracleLogClause"},
    {"TKxAlterTableOptionType", EnumTraits<TKxAlterTableOptionType>::count, EnumTraits<TKxAlterTableOptionType>::names, 37, 36, "atoDb2Misc"},
    {"TKxConstraintType", EnumTraits<TKxConstraintType>::count, EnumTraits<TKxConstraintType>::names, 24, 0, "ctUnknown"},
    {"TKxConstraintType", EnumTraits<TKxConstraintType>::count, EnumTraits<TKxConstraintType>::names, 24, 10, "ctMySQLAutoIncrement"},
    {"TKxConstraintType", EnumTraits<TKxConstraintType>::count, EnumTraits<TKxConstraintType>::names, 24, 20, "ctDb2DatalinkOption"},
    {"TKxConstraintType", EnumTraits<TKxConstraintType>::count, EnumTraits<TKxConstraintType>::names, 24, 23, "ctDb2CompressSystemDefault"},
    {"TKxConstraintLevel", EnumTraits<TKxConstraintLevel>::count, EnumTraits<TKxConstraintLevel>::names, 2, 0, "clColumn"},
    {"TKxConstraintLevel", EnumTraits<TKxConstraintLevel>::count, EnumTraits<TKxConstraintLevel>::names, 2, 1, "clTable"},
    {"TCRKeyMatchType", EnumTraits<TCRKeyMatchType>::count, EnumTraits<TCRKeyMatchType>::names, 4, 0, "ckmNone"},
    {"TCRKeyMatchType", EnumTraits<TCRKeyMatchType>::count, EnumTraits<TCRKeyMatchType>::names, 4, 3, "ckmSimple"},
    {"TCRKeyActionType", EnumTraits<TCRKeyActionType>::count, EnumTraits<TCRKeyActionType>::names, 4, 0, "catNone"},
    {"TCRKeyActionType", EnumTraits<TCRKeyActionType>::count, EnumTraits<TCRKeyActionType>::names, 4, 3, "catDeleteUpdate"},
    {"TCRKeyReferenceType", EnumTraits<TCRKeyReferenceType>::count, EnumTraits<TCRKeyReferenceType>::names, 5, 0, "ckrNoAction"},
    {"TCRKeyReferenceType", EnumTraits<TCRKeyReferenceType>::count, EnumTraits<TCRKeyReferenceType>::names, 5, 4, "ckrSetDefault"},
    {"TForceOptionType", EnumTraits<TForceOptionType>::count, EnumTraits<TForceOptionType>::names, 3, 0, "fotNone"},
    {"TForceOptionType", EnumTraits<TForceOptionType>::count, EnumTraits<TForceOptionType>::names, 3, 2, "fotNoForce"},
    {"TReplaceOptionType", EnumTraits<TReplaceOptionType>::count, EnumTraits<TReplaceOptionType>::names, 2, 0, "rotNone"},
    {"TReplaceOptionType", EnumTraits<TReplaceOptionType>::count, EnumTraits<TReplaceOptionType>::names, 2, 1, "rotReplace"},
    {"TViewRestrictionType", EnumTraits<TViewRestrictionType>::count, EnumTraits<TViewRestrictionType>::names, 5, 0, "vrtNone"},
    {"TViewRestrictionType", EnumTraits<TViewRestrictionType>::count, EnumTraits<TViewRestrictionType>::names, 5, 4, "vrtWithLocalCheckOption"},
    {"TCreateIndexOption", EnumTraits<TCreateIndexOption>::count, EnumTraits<TCreateIndexOption>::names, 9, 0, "ctoNone"},
    {"TCreateIndexOption", EnumTraits<TCreateIndexOption>::count, EnumTraits<TCreateIndexOption>::names, 9, 8, "ctoXML"},
    {"TDeclStmtType", EnumTraits<TDeclStmtType>::count, EnumTraits<TDeclStmtType>::names, 12, 0, "dstNone"},
    {"TDeclStmtType", EnumTraits<TDeclStmtType>::count, EnumTraits<TDeclStmtType>::names, 12, 11, "dstFunctionSpec"},
    {"TKxFieldDataType", EnumTraits<TKxFieldDataType>::count, EnumTraits<TKxFieldDataType>::names, 109, 0, "lfdNone"},
    {"TKxFieldDataType", EnumTraits<TKxFieldDataType>::count, EnumTraits<TKxFieldDataType>::names, 109, 10, "lfdNumeric"},
    {"TKxFieldDataType", EnumTraits<TKxFieldDataType>::count, EnumTraits<TKxFieldDataType>::names, 109, 20, "lfdInteger4"},
    {"TKxFieldDataType", EnumTraits<TKxFieldDataType>::count, EnumTraits<TKxFieldDataType>::names, 109, 30, "lfdIeeesingle"},
    {"TKxFieldDataType", EnumTraits<TKxFieldDataType>::count, EnumTraits<TKxFieldDataType>::names, 109, 40, "lfdSmallint"},
    {"TKxFieldDataType", EnumTraits<TKxFieldDataType>::count, EnumTraits<TKxFieldDataType>::names, 109, 50, "lfdNationalCharacter"},
    {"TKxFieldDataType", EnumTraits<TKxFieldDataType>::count, EnumTraits<TKxFieldDataType>::names, 109, 60, "lfdNationalChar"},
    {"TKxFieldDataType", EnumTraits<TKxFieldDataType>::count, EnumTraits<TKxFieldDataType>::names, 109, 70, "lfdIntervalYTM"},
    {"TKxFieldDataType", EnumTraits<TKxFieldDataType>::count, EnumTraits<TKxFieldDataType>::names, 109, 80, "lfdtinyblob"},
    {"TKxFieldDataType", EnumTraits<TKxFieldDataType>::count, EnumTraits<TKxFieldDataType>::names, 109, 90, "lfdEnum"},
    {"TKxFieldDataType", EnumTraits<TKxFieldDataType>::count, EnumTraits<TKxFieldDataType>::names, 109, 100, "lfdpldt_userdef"},
    {"TKxFieldDataType", EnumTraits<TKxFieldDataType>::count, EnumTraits<TKxFieldDataType>::names, 109, 108, "lfdGeoGraphy"},
    {"TNodeTag", EnumTraits<TNodeTag>::count, EnumTraits<TNodeTag>::names, 494, 0, "T_Invalid"},
    {"TNodeTag", EnumTraits<TNodeTag>::count, EnumTraits<TNodeTag>::names, 494, 10, "T_BindV"},
    {"TNodeTag", EnumTraits<TNodeTag>::count, EnumTraits<TNodeTag>::names, 494, 20, "T_CreateViewAttribute"},
    {"TNodeTag", EnumTraits<TNodeTag>::count, EnumTraits<TNodeTag>::names, 494, 30, "T_CreateIndexOption"},
    {"TNodeTag", EnumTraits<TNodeTag>::count, EnumTraits<TNodeTag>::names, 494, 40, "T_CheckPointStmt"},
    {"TNodeTag", EnumTraits<TNodeTag>::count, EnumTraits<TNodeTag>::names, 494, 50, "T_DropTableStmt"},
    {"TNodeTag", EnumTraits<TNodeTag>::count, EnumTraits<TNodeTag>::names, 494, 60, "T_ErrorStmt"},
    {"TNodeTag", EnumTraits<TNodeTag>::count, EnumTraits<TNodeTag>::names, 494, 70, "T_hierarchial_query_clause"},
    {"TNodeTag", EnumTraits<TNodeTag>::count, EnumTraits<TNodeTag>::names, 494, 80, "T_LockTable"},
    {"TNodeTag", EnumTraits<TNodeTag>::count, EnumTraits<TNodeTag>::names, 494, 90, "T_Mssql_CurrentDate"},
    {"TNodeTag", EnumTraits<TNodeTag>::count, EnumTraits<TNodeTag>::names, 494, 100, "T_MssqlBreak"},
    {"TNodeTag", EnumTraits<TNodeTag>::count, EnumTraits<TNodeTag>::names, 494, 110, "T_MssqlIfelse"},
    {"TNodeTag", EnumTraits<TNodeTag>::count, EnumTraits<TNodeTag>::names, 494, 120, "T_MssqlDropIndex"},
    {"TNodeTag", EnumTraits<TNodeTag>::count, EnumTraits<TNodeTag>::names, 494, 130, "T_Mssql_ParameterDecl"},
    {"TNodeTag", EnumTraits<TNodeTag>::count, EnumTraits<TNodeTag>::names, 494, 140, "T_MssqlSet"},
    {"TNodeTag", EnumTraits<TNodeTag>::count, EnumTraits<TNodeTag>::names, 494, 150, "T_MssqlPermission"},
    {"TNodeTag", EnumTraits<TNodeTag>::count, EnumTraits<TNodeTag>::names, 494, 160, "T_MssqlWaitfor"},
    {"TNodeTag", EnumTraits<TNodeTag>::count, EnumTraits<TNodeTag>::names, 494, 170, "T_MssqlBulkInsert"},
    {"TNodeTag", EnumTraits<TNodeTag>::count, EnumTraits<TNodeTag>::names, 494, 180, "T_OracleDate"},
    {"TNodeTag", EnumTraits<TNodeTag>::count, EnumTraits<TNodeTag>::names, 494, 190, "T_OracleParallel_clause"},
    {"TNodeTag", EnumTraits<TNodeTag>::count, EnumTraits<TNodeTag>::names, 494, 200, "T_OracleDomain_index_clause"},
    {"TNodeTag", EnumTraits<TNodeTag>::count, EnumTraits<TNodeTag>::names, 494, 210, "T_OracleStoreintablespace"},
    {"TNodeTag", EnumTraits<TNodeTag>::count, EnumTraits<TNodeTag>::names, 494, 220, "T_OracleSegment_attributes_clause"},
    {"TNodeTag", EnumTraits<TNodeTag>::count, EnumTraits<TNodeTag>::names, 494, 230, "T_OracleEnable_disable_clause_item"},
    {"TNodeTag", EnumTraits<TNodeTag>::count, EnumTraits<TNodeTag>::names, 494, 240, "T_OracleIndex_org_table_clause_item"},
    {"TNodeTag", EnumTraits<TNodeTag>::count, EnumTraits<TNodeTag>::names, 494, 250, "T_Plsql_ProcBasicStmt"},
    {"TNodeTag", EnumTraits<TNodeTag>::count, EnumTraits<TNodeTag>::names, 494, 260, "T_Plsql_GotoStmt"},
    {"TNodeTag", EnumTraits<TNodeTag>::count, EnumTraits<TNodeTag>::names, 494, 270, "T_Plsql_ForallStmt"},
    {"TNodeTag", EnumTraits<TNodeTag>::count, EnumTraits<TNodeTag>::names, 494, 280, "T_PlSql_bounds_clause"},
    {"TNodeTag", EnumTraits<TNodeTag>::count, EnumTraits<TNodeTag>::names, 494, 290, "T_Plsql_ConstructorSpec"},
    {"TNodeTag", EnumTraits<TNodeTag>::count, EnumTraits<TNodeTag>::names, 494, 300, "T_OracleCreateMaterializedViewLogStmt"},
    {"TNodeTag", EnumTraits<TNodeTag>::count, EnumTraits<TNodeTag>::names, 494, 310, "T_SelectLimit_clause"},
    {"TNodeTag", EnumTraits<TNodeTag>::count, EnumTraits<TNodeTag>::names, 494, 320, "T_SelectStmt"},
    {"TNodeTag", EnumTraits<TNodeTag>::count, EnumTraits<TNodeTag>::names, 494, 330, "T_Db2CreateTableOptions"},
    {"TNodeTag", EnumTraits<TNodeTag>::count, EnumTraits<TNodeTag>::names, 494, 340, "T_MssqlOpenXml"},
    {"TNodeTag", EnumTraits<TNodeTag>::count, EnumTraits<TNodeTag>::names, 494, 350, "T_VariableSetStmt"},
    {"TNodeTag", EnumTraits<TNodeTag>::count, EnumTraits<TNodeTag>::names, 494, 360, "T_MySQLCreateFunction"},
    {"TNodeTag", EnumTraits<TNodeTag>::count, EnumTraits<TNodeTag>::names, 494, 370, "T_MySQLRepeatStmt"},
    {"TNodeTag", EnumTraits<TNodeTag>::count, EnumTraits<TNodeTag>::names, 494, 380, "T_Db2SequenceValue"},
    {"TNodeTag", EnumTraits<TNodeTag>::count, EnumTraits<TNodeTag>::names, 494, 390, "T_Db2CallStmt"},
    {"TNodeTag", EnumTraits<TNodeTag>::count, EnumTraits<TNodeTag>::names, 494, 400, "T_Db2CloseCursorStmt"},
    {"TNodeTag", EnumTraits<TNodeTag>::count, EnumTraits<TNodeTag>::names, 494, 410, "T_Db2ExploitationRuleItem"},
    {"TNodeTag", EnumTraits<TNodeTag>::count, EnumTraits<TNodeTag>::names, 494, 420, "T_Db2ReturnCodesDeclaration"},
    {"TNodeTag", EnumTraits<TNodeTag>::count, EnumTraits<TNodeTag>::names, 494, 430, "T_XmlElement"},
    {"TNodeTag", EnumTraits<TNodeTag>::count, EnumTraits<TNodeTag>::names, 494, 440, "T_MdxExpNode"},
    {"TNodeTag", EnumTraits<TNodeTag>::count, EnumTraits<TNodeTag>::names, 494, 450, "T_MdxMemberNode"},
    {"TNodeTag", EnumTraits<TNodeTag>::count, EnumTraits<TNodeTag>::names, 494, 460, "T_MdxBinOpNode"},
    {"TNodeTag", EnumTraits<TNodeTag>::count, EnumTraits<TNodeTag>::names, 494, 470, "T_MdxCalcPropNode"},
    {"TNodeTag", EnumTraits<TNodeTag>::count, EnumTraits<TNodeTag>::names, 494, 480, "T_SequenceOption"},
    {"TNodeTag", EnumTraits<TNodeTag>::count, EnumTraits<TNodeTag>::names, 494, 490, "T_PivotTable"},
    {"TNodeTag", EnumTraits<TNodeTag>::count, EnumTraits<TNodeTag>::names, 494, 493, "T_AlterIndexStmt"},
    {"TKxOwnerLocation", EnumTraits<TKxOwnerLocation>::count, EnumTraits<TKxOwnerLocation>::names, 84, 0, "elUnknown"},
    {"TKxOwnerLocation", EnumTraits<TKxOwnerLocation>::count, EnumTraits<TKxOwnerLocation>::names, 84, 10, "elcomputeclause"},
    {"TKxOwnerLocation", EnumTraits<TKxOwnerLocation>::count, EnumTraits<TKxOwnerLocation>::names, 84, 20, "elfield"},
    {"TKxOwnerLocation", EnumTraits<TKxOwnerLocation>::count, EnumTraits<TKxOwnerLocation>::names, 84, 30, "elCreateFunction"},
    {"TKxOwnerLocation", EnumTraits<TKxOwnerLocation>::count, EnumTraits<TKxOwnerLocation>::names, 84, 40, "eldroptable"},
    {"TKxOwnerLocation", EnumTraits<TKxOwnerLocation>::count, EnumTraits<TKxOwnerLocation>::names, 84, 50, "elmssqluse"},
    {"TKxOwnerLocation", EnumTraits<TKxOwnerLocation>::count, EnumTraits<TKxOwnerLocation>::names, 84, 60, "elForeignKeyRefTable"},
    {"TKxOwnerLocation", EnumTraits<TKxOwnerLocation>::count, EnumTraits<TKxOwnerLocation>::names, 84, 70, "elinsertvalues"},
    {"TKxOwnerLocation", EnumTraits<TKxOwnerLocation>::count, EnumTraits<TKxOwnerLocation>::names, 84, 80, "ouputList"},
    {"TKxOwnerLocation", EnumTraits<TKxOwnerLocation>::count, EnumTraits<TKxOwnerLocation>::names, 84, 83, "elPivotTableColumn"},
    {"TKxOpType", EnumTraits<TKxOpType>::count, EnumTraits<TKxOpType>::names, 62, 0, "Expr_Unknown"},
    {"TKxOpType", EnumTraits<TKxOpType>::count, EnumTraits<TKxOpType>::names, 62, 10, "Expr_NotLike"},
    {"TKxOpType", EnumTraits<TKxOpType>::count, EnumTraits<TKxOpType>::names, 62, 20, "Expr_Assign"},
    {"TKxOpType", EnumTraits<TKxOpType>::count, EnumTraits<TKxOpType>::names, 62, 30, "Expr_Typename"},
    {"TKxOpType", EnumTraits<TKxOpType>::count, EnumTraits<TKxOpType>::names, 62, 40, "Expr_YearToMonth"},
    {"TKxOpType", EnumTraits<TKxOpType>::count, EnumTraits<TKxOpType>::names, 62, 50, "Expr_Other"},
    {"TKxOpType", EnumTraits<TKxOpType>::count, EnumTraits<TKxOpType>::names, 62, 60, "Expr_MultisetUnion"},
    {"TKxOpType", EnumTraits<TKxOpType>::count, EnumTraits<TKxOpType>::names, 62, 61, "Expr_NotSupported"},
    {"TKxOPGroupCompareType", EnumTraits<TKxOPGroupCompareType>::count, EnumTraits<TKxOPGroupCompareType>::names, 4, 0, "gctNone"},
    {"TKxOPGroupCompareType", EnumTraits<TKxOPGroupCompareType>::count, EnumTraits<TKxOPGroupCompareType>::names, 4, 3, "gctAll"},
    {"TJoinType", EnumTraits<TJoinType>::count, EnumTraits<TJoinType>::names, 14, 0, "JOIN_CROSS"},
    {"TJoinType", EnumTraits<TJoinType>::count, EnumTraits<TJoinType>::names, 14, 13, "JOIN_STRAIGHT"},
    {"TKxFuncType", EnumTraits<TKxFuncType>::count, EnumTraits<TKxFuncType>::names, 18, 0, "fntNormal"},
    {"TKxFuncType", EnumTraits<TKxFuncType>::count, EnumTraits<TKxFuncType>::names, 18, 17, "fntTryParse"},
    {"TKxTrimType", EnumTraits<TKxTrimType>::count, EnumTraits<TKxTrimType>::names, 4, 0, "trtnone"},
    {"TKxTrimType", EnumTraits<TKxTrimType>::count, EnumTraits<TKxTrimType>::names, 4, 3, "trtTrailing"},
};

// Runs the whole table as one test. Mismatched counts and names are recorded and the loop carries
// on, so one run can list many wrong rows; only an ordinal outside the name table ends the test
// early. What is compared here is the count and the name table. The numeric values of the
// enumerators themselves play no part, which is why StorageWidths checks two of them by cast.
TEST(KxBaseType, EveryEnumerationHasItsCountAndOrdinals) {
    for (const auto& c : kOrdinals) {
        // Every row fails at the same source lines, so without this trace a message could not be
        // matched to its row. It adds text such as "TTokenType #60" to each failure raised in this
        // pass, and it goes out of scope before the next row. The first operand is made a
        // std::string because a char pointer and a literal can't be joined with +.
        SCOPED_TRACE(std::string(c.type) + " #" + std::to_string(c.ordinal));
        // EXPECT rather than ASSERT, so the name is still checked when the count is off. The two
        // results together help to place a change: a wrong count with all names matching except
        // the last points to values added or removed near the end, while names that are wrong from
        // some ordinal onwards point to an insertion or removal before it. One changed enumeration
        // reports its count once per row.
        EXPECT_EQ(c.count, c.expectedCount);
        // Has to come before the next line and has to be an ASSERT, because it leaves the test
        // function instead of reading past the end of names. If a four-value enumeration shrank to
        // three, its row for ordinal 3 would fail here as 3 < 3, and names[3] would not be
        // touched. The price is that the rows after it are not run. Only the upper bound is
        // tested, so rows must use ordinals of zero or more.
        ASSERT_LT(c.ordinal, c.count);
        // Compares the characters. EXPECT_EQ on two char pointers would compare addresses, and
        // equal literals from different source files need not share one.
        EXPECT_STREQ(c.names[c.ordinal], c.expectedName);
    }
}

// Covers what the ordinal table leaves out: the storage size of four enumerations, the numeric
// value of the last enumerator in two of them, and the conversion between an enumerator and its
// name in both directions.
TEST(KxBaseType, StorageWidths) {
    // Both enumerations have more values than one byte can tell apart, 494 and 660 against 256, so
    // two bytes is the smallest width that holds them. Being a static_assert, a wrong width stops
    // this file from compiling instead of showing up as a failed test.
    static_assert(sizeof(TNodeTag) == 2 && sizeof(TSqlStatementType) == 2);
    // Here the highest ordinals are 150 and 36, so one byte is enough. For TTokenType it has to be
    // an unsigned byte, since a signed one ends at 127. There is room up to 255; growth past that
    // would need a wider type and a change to this line.
    static_assert(sizeof(TTokenType) == 1 && sizeof(TDBObjType) == 1);
    // The cast reads the enumerator's own value, while the kOrdinals row for 659 only looks at
    // position 659 of the name table. Together they show that the declaration and the table end at
    // the same place, 660 values numbered from 0. An explicit value given to some earlier
    // enumerator could shift this number without altering the count.
    EXPECT_EQ(static_cast<int>(sstAlterIndex), 659);
    // Same check for TNodeTag: 494 values, so the last one is 493.
    EXPECT_EQ(static_cast<int>(T_AlterIndexStmt), 493);
    // Value to text, for a value that none of the TOutputFmt rows in kOrdinals samples. The
    // returned text is the enumerator's identifier itself, not a display name.
    EXPECT_STREQ(EnumName(ofhtml), "ofhtml");
    // Starts at a value other than the one looked up below, so the later comparison can only hold
    // if EnumFromName really wrote to the variable. Its type also decides which enumeration is
    // searched, because the text argument says nothing about that.
    TOutputFmt fmt = ofSql;
    // Text to value: success is reported by the return value and the enumerator comes back through
    // the second argument. Callers need both, since a variable that still holds its old value
    // looks like any valid result.
    EXPECT_TRUE(EnumFromName("ofrtfkeeplayout", fmt));
    EXPECT_EQ(fmt, ofrtfkeeplayout);
    // Matching is case-sensitive, so text in capitals is reported as not found. What fmt holds
    // after a failed lookup isn't checked here, so callers should not build on it without reading
    // EnumFromName.
    EXPECT_FALSE(EnumFromName("OFRTF", fmt));
}

// The two word tables are indexed directly by enumerator, so their entries must stand in the same
// order as the enumeration. A value inserted in the enumeration but not in its table would make
// each later enumerator read its neighbour's word. The checks therefore include entries at the far
// end, where such a shift would show. All words are UTF-16 text and are compared exactly.
TEST(KxBaseType, VendorAndObjectTypeWords) {
    // The word can't be derived from the enumerator's name, and letter case follows no single
    // rule: this one and "postgres" are lower case, while "Netezza", "GreenPlum" and "Hive" are
    // capitalised. Code that compares vendor words has to use the table's spelling or fold case
    // itself.
    EXPECT_EQ(DbVendorStr[DbVAccess], u"msaccess");
    EXPECT_EQ(DbVendorStr[DbVPostgresql], u"postgres");
    EXPECT_EQ(DbVendorStr[DbvNetezza], u"Netezza");
    EXPECT_EQ(DbVendorStr[DbvGreenPlum], u"GreenPlum");
    // DbVHive has ordinal 14 and is the last of the 15 vendors, so this reads the final slot the
    // enumeration can reach. A table that had lost an entry further up would not have this word
    // here.
    EXPECT_EQ(DbVendorStr[DbVHive], u"Hive");
    // Ordinal 0, the start of the table. With ttobjTriggeredTable at ordinal 36 below, both ends
    // of the 37 object types are pinned.
    EXPECT_EQ(dbobjtypestr[ttObjUnknown], u"unknown");
    // A word that says more than the enumerator does, which is why this is a table of its own and
    // not the names from EnumTraits.
    EXPECT_EQ(dbobjtypestr[ttobjParameter], u"procedure parameter");
    EXPECT_EQ(dbobjtypestr[ttobjTriggeredTable], u"Triggered Table");
    // Unlike the two tables, the text here is the enumerator's identifier, returned as UTF-16. The
    // two operators tested are ordinals 0 and 61, the first and last of 62, so an offset in the
    // mapping would show at one end or the other.
    EXPECT_EQ(OperatorStr(Expr_Unknown), u"Expr_Unknown");
    EXPECT_EQ(OperatorStr(Expr_NotSupported), u"Expr_NotSupported");
}

// Tests the lookup in both directions and then the uniqueness of the names. Colours are numbers
// with red in the high byte: tomato is 0xFF6347, so red 0xFF, green 0x63 and blue 0x47. Code that
// hands such a value to an interface expecting blue first has to swap the outer bytes.
TEST(KxBaseType, ColorTable) {
    EXPECT_EQ(ColorTableValue("ivory"), 0xFFFFF0);
    EXPECT_EQ(ColorTableValue("tomato"), 0xFF6347);
    // Names are matched with their case, so the capital T makes this a miss, and a miss is -1.
    // That can't be mistaken for a colour, because 24-bit values run from 0 to 0xFFFFFF. Black is
    // 0, so a caller has to test for -1 and not for zero.
    EXPECT_EQ(ColorTableValue("Tomato"), -1);
    // The standard web colours give this value two names, aqua and cyan, and 0xFF00FF likewise
    // two, fuchsia and magenta. Going from value to name therefore needs a fixed choice, and these
    // two lines settle it. If the table lists both names of a pair, reordering its rows could
    // change the answer.
    EXPECT_STREQ(ColorTableName(0x00FFFF), "aqua");
    EXPECT_STREQ(ColorTableName(0xFF00FF), "fuchsia");
    // A value without a name gives a null pointer, not an empty string, so callers must test the
    // result before they use it as text. EXPECT_EQ is right here because the pointer itself is
    // being checked.
    EXPECT_EQ(ColorTableName(0x123456), nullptr);
    // A set keeps one copy of equal strings, so its size falls below the table's as soon as a name
    // occurs twice: two rows called "ivory" would leave it one short. Holding std::string makes
    // the comparison go by characters and not by address. Only names have to be unique. Two names
    // may share a value, and the test says nothing against that.
    std::set<std::string> names;
    for (const auto& row : ColorTable) names.insert(row.name);
    EXPECT_EQ(names.size(), ColorTable.size());
}

// Checks that the table is in strictly ascending order once its letters are folded to upper case,
// which is the order a binary search on upper-cased text depends on. New functions must be
// inserted at their sorted place, not appended.
TEST(KxBaseType, BuiltInFunctionTableIsSortedByUpperCaseText) {
    // Takes a view and copies it into a string of its own, because the characters behind a view
    // can't be changed through it. The table's entries stay as they are; only the copies are
    // folded.
    auto upper = [](std::u16string_view s) {
        std::u16string r(s);
        // Bound by reference so that the change lands in r. Only a to z are altered, by
        // subtracting 32: 'a' is 97 and becomes 65, 'A'. Digits, '@' and '_' keep their codes, and
        // no locale is involved. Folding up rather than down affects the order: '_' is 95, which
        // is after 'Z' at 90 but before 'a' at 97, so a table sorted by lower-case text could
        // place names with underscores differently and fail here.
        for (auto& ch : r)
            if (ch >= u'a' && ch <= u'z') ch = static_cast<char16_t>(ch - 32);
        return r;
    };
    // Starts at 1 because each pass looks back at entry i - 1. A table with no entries or just one
    // would run no comparison at all.
    for (std::size_t i = 1; i < MssqlBuiltInFunctionTable.size(); ++i)
        EXPECT_LT(upper(MssqlBuiltInFunctionTable[i - 1]), upper(MssqlBuiltInFunctionTable[i]))
            << ToUtf8(MssqlBuiltInFunctionTable[i]);
    // '@' has code 64, just below 'A' at 65, so names beginning with @@ sort ahead of those
    // beginning with a letter. Reading front and back requires a table that isn't empty.
    EXPECT_EQ(MssqlBuiltInFunctionTable.front(), u"@@CONNECTIONS");
    // With the order shown by the loop, the first and last entries fix the range, and everything
    // else lies between them. A function that sorts after YEAR would become the new last entry and
    // this line would have to change with it.
    EXPECT_EQ(MssqlBuiltInFunctionTable.back(), u"YEAR");
}

// Checks the constant sets mostly by size plus a few chosen members. Size alone would not notice
// one member being exchanged for another, and a few members alone would not notice an extra one,
// so the two kinds of check are used together.
TEST(KxBaseType, SetConstants) {
    EXPECT_TRUE(NonSolidToken.contains(ttReturn));
    EXPECT_FALSE(NonSolidToken.contains(ttCPPComment));
    // Any addition to the set or removal from it shows here, even for tokens that aren't named in
    // this test. Of the four members only ttReturn is named above.
    EXPECT_EQ(NonSolidToken.count(), 4);
    // Six operators are neither leaf nor non-leaf.
    EXPECT_EQ(KxLeafExprTypes.count() + KxNonLeafExprTypes.count() + 6,
              EnumTraits<TKxOpType>::count);
    // The * operator gives the intersection of two sets, so this says that no operator is in both.
    // The sum above depends on it, because an operator present in both sets would be counted twice
    // and could hide one that is missing from each. With 62 operators and six outside, the two
    // sets together hold 56.
    EXPECT_TRUE((KxLeafExprTypes * KxNonLeafExprTypes).empty());
    // These are the six operators from the sum above, named one by one. As the sets don't overlap
    // and hold 56 of the 62 between them, finding these six in neither proves that every other
    // operator is in exactly one. A new operator therefore has to join one of the sets, or be
    // added to this list with the 6 raised to 7.
    for (TKxOpType op : {Expr_BetweenTo, Expr_Typename, Expr_isoftype_list, Expr_ObjectAccess,
                         Expr_ArrayAccess, Expr_NextValueFor}) {
        // Absence has to be tested for each set separately. The empty intersection only rules out
        // membership in both, so an operator could still be in one of them.
        EXPECT_FALSE(KxLeafExprTypes.contains(op));
        EXPECT_FALSE(KxNonLeafExprTypes.contains(op));
    }
    // 11 of the 31 output formats. A new TOutputFmt value leaves this number alone unless it is
    // also put in the set, so whoever adds a format has to decide on its membership in each of the
    // three sets checked here.
    EXPECT_EQ(OutputLangSet.count(), 11);
    EXPECT_EQ(OutputKeepLayout.count(), 18);
    // The name of this format doesn't contain "keeplayout", as that of ofrtfkeeplayout does, yet
    // it belongs to the set. Membership has to be looked up in the set and can't be judged from
    // the name.
    EXPECT_TRUE(OutputKeepLayout.contains(oftxtmodifycase));
    // 14 here and 18 in OutputKeepLayout make 32, one more than the 31 formats there are, so at
    // least one format is in both sets. Unlike the leaf and non-leaf operators, these sets
    // overlap, and code must not treat them as alternatives.
    EXPECT_EQ(OutputNotModifyCase.count(), 14);
    EXPECT_FALSE(OutputNotModifyCase.contains(ofhtmlkeeplayoutmodifycase));
}

// Feeds 150 errors to an array with room for 100 and then looks at both sides of the limit.
// AddSyntaxError fills free slots in order, and once the array is full it writes each further
// error over the last one. So the first 99 errors and the most recent one survive, and the ones
// between are lost without any sign in the count.
TEST(KxBaseType, ErrorArrayNeverHoldsMoreThanHundred) {
    TSyntaxErrorArray errors;
    // The number of used slots is kept by the caller, next to the array and not inside it. It must
    // start at 0, and AddSyntaxError advances it through the argument, as nothing else in this
    // test changes it.
    int count = 0;
    // The calls for i from 0 to 99 fill the free slots, and the 50 calls from 100 to 149 find the
    // array full.
    for (int i = 0; i < 150; ++i) {
        TSyntaxError e;
        // Tags each error with the number of the call that added it, so the checks below can tell
        // which call last wrote a slot.
        e.errorxpos = i;
        // Negative on purpose: the stored entry is expected to hold 0 instead, as the last check
        // shows.
        e.errorypos = -5;
        AddSyntaxError(errors, count, e);
    }
    // The count stops at the capacity and doesn't go on to 150, so it can be used as the loop
    // bound over the array: indexes 0 to 99 are all valid. It also means that 100 may stand for
    // exactly 100 errors or for any larger number.
    EXPECT_EQ(count, 100);
    // The slot before the last still holds what call 98 put there, so a full array doesn't move
    // its entries. Had the older errors been shifted down to make room, this slot would hold 148.
    EXPECT_EQ(errors[98].errorxpos, 98);
    EXPECT_EQ(errors[99].errorxpos, 149);  // later errors replace the last entry
    // The -5 passed in was stored as 0. Slot 99 was last written by a call that found the array
    // full, so this shows that the correction applies on the replacing path too. Only the vertical
    // position is tested with a negative value here.
    EXPECT_EQ(errors[99].errorypos, 0);
}

}  // namespace
